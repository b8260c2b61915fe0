#include "ui/form_life.h"

#include "app/logs.h"
#include "app/msg_boxes.h"
#include "draw/board_ball_list.h"
#include "link/link_globals.h"
#include "platform/program_info.h"
#include "ui/program_run.h"

void FormBingo_LogRun() { Log_App(std::string("RUN ") + cApp_Title + " " + plat::ProgramPath(), true); }

void FormBingo_LogEnd() { Log_App(std::string("END ") + cApp_Title, true); }

void FormBingo_StartDay() {
  uIzvlW_Ini();
  uKugW_Refresh();
}

void FormBingo_Calc() {}

bool FormBingo_CloseQuery() {
  if (!MsgBox_YesNo("Izlazom iz programa iskljucuje se i BUBANJ?")) return false;
  BubTepor.AltN = 0;
  return MsgBox_YesNo("Da li je BUBANJ iskljucen?");
}
