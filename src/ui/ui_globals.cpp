#include "ui/ui_globals.h"

std::string PRO_RowCmd;
std::int32_t nMainTimer_Tick = 0;
bool Blink = false;
std::int32_t nMainTimer_Interval = 400;

void Ui_ResetGlobals() {
  PRO_RowCmd.clear();
  nMainTimer_Tick = 0;
  Blink = false;
  nMainTimer_Interval = 400;
}
