/*
 * Brings the application up and down in a fixed order. The program mode comes first, then the
 * shared blocks, the serial settings and the configuration; the day start runs last, once these
 * are in place.
 */
#include "app/app_start.h"

#include "app/app_type.h"
#include "app/config_record.h"
#include "app/folders.h"
#include "app/logs.h"
#include "app/serial_record.h"
#include "day/day_globals.h"
#include "day/day_start.h"
#include "day/fund_additions.h"
#include "draw/ticket_base.h"
#include "draw/ticket_views_start.h"

void uPoint_Ini() {
  LogStepStart("uPoint_Ini");
  DG_Alloc();
  Dodat_AllocBufs();
  TkBase_Create();
  uGraf_Ini();
  LogStepDone("uPoint_Ini");
}

// Releases the blocks in the reverse order of their creation in uPoint_Ini.
void uPoint_Fin() {
  TkBase_Free();
  Dodat_FreeBufs();
  DG_Free();
}

void AppIni_Start() {
  AppType_Init();
  AppHalt_Ini();
  uPoint_Ini();
  CfgCOM_Ini();
  CFG_Ini();
  uDGStart_Run();
}

void AppIni_Stop() {
  uPoint_Fin();
  AppHalt_Fin();
}

void AppBegin_Start() { AppIni_Start(); }
void AppBegin_Stop() { AppIni_Stop(); }
