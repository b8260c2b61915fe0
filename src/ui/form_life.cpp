#include "ui/form_life.h"

#include "app/logs.h"
#include "app/msg_boxes.h"
#include "day/day_globals.h"
#include "day/recalc.h"
#include "day/round_engine.h"
#include "draw/board_ball_list.h"
#include "draw/ranking_list.h"
#include "draw/sold_runs.h"
#include "draw/ticket_base.h"
#include "link/link_globals.h"
#include "platform/program_info.h"
#include "ui/program_run.h"
#include "ui/save_warning.h"

void FormBingo_LogRun() { Log_App(std::string("RUN ") + cApp_Title + " " + plat::ProgramPath(), true); }

void FormBingo_LogEnd() { Log_App(std::string("END ") + cApp_Title, true); }

void FormBingo_StartDay() {
  TkBase_LoadInPlay(DG->TkB);
  Kolo_Sledece();
  Intervl_Refresh();
  RL_Make();
  uIzvlW_Ini();
  uKugW_Refresh();
  DG->ImaPromene = 1;
  FormBingo_Calc();
  DG->ImaPromene = 1;  // the first tick recalculates, saves and redraws again
  RL_Make();
}

void FormBingo_Calc() {
  AppMain_Calc();
  SaveWarning_Update();
}

void FormBingo_CalcPending() {
  if (!DG || DG->ImaPromene == 0) return;
  FormBingo_Calc();
  DG->ImaPromene = 0;
}

bool FormBingo_CloseQuery() {
  if (!MsgBox_YesNo("Izlazom iz programa iskljucuje se i BUBANJ?")) return false;
  BubTepor.AltN = 0;
  return MsgBox_YesNo("Da li je BUBANJ iskljucen?");
}
