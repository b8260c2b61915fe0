#include "ui/main_timer.h"

#include <string>

#include "app/logs.h"
#include "app/msg_boxes.h"
#include "day/day_globals.h"
#include "ui/ui_globals.h"

void MainTimer_Advance() {
  nMainTimer_Tick = (nMainTimer_Tick + 1) % 1000;
  Blink = nMainTimer_Tick % 2 == 0;
}

void MainTimer_NewDay() {
  if (DG && (DG->Kolo > 1 || (DG->Kolo == 1 && DG->BrLop > 0))) DG->bNoviDan = 0;
}

void MainTimer_IntervalBox() {
  const std::int32_t r = MsgBox_InputInt("Main Timer Interval", "Unesite interval za Main Timer: ", 100, 10000,
                                         std::to_string(nMainTimer_Interval).substr(0, 6));
  LogW_Setup("MainTimer.Interval = " + std::to_string(r));
  if (r >= 100) nMainTimer_Interval = r % 10001;
  LogW_Setup("MainTimer.Interval = " + std::to_string(nMainTimer_Interval));
}
