/*
 * Carries the day through start, recalculation and shut-down by calling other modules in a fixed
 * order, with the ImaPromene flag in the shared DG record marking a recalculation still due.
 */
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

void LogRun() { Log_App(std::string("RUN ") + cApp_Title + " " + plat::ProgramPath(), true); }

void LogEnd() { Log_App(std::string("END ") + cApp_Title, true); }

void StartWindowDay() {
  LoadBaseInPlay(DG->TkB);
  Kolo_Sledece();
  Intervl_Refresh();
  RL_Make();
  uIzvlW_Ini();
  uKugW_Refresh();
  DG->ImaPromene = 1;
  CalcAndSave();
  DG->ImaPromene = 1;  // the first tick recalculates, saves and redraws again
  RL_Make();
}

void CalcAndSave() {
  AppMain_Calc();
  UpdateSaveWarning();
}

void CalcPending() {
  // DG is tested first because the flag lives in it.
  if (!DG || DG->ImaPromene == 0) return;
  CalcAndSave();
  DG->ImaPromene = 0;
}

bool AskDrumOnClose() {
  if (!MsgBox_YesNo("Izlazom iz programa iskljucuje se i BUBANJ?")) return false;
  // The power goes off before the second question, so a no there keeps the window open with AltN
  // still 0.
  BubTepor.AltN = 0;
  return MsgBox_YesNo("Da li je BUBANJ iskljucen?");
}
