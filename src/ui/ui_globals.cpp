/*
 * Defines the variables that the operator interface's windows share. ResetUiGlobals repeats the
 * initial value of each one, so a variable added here needs a line there too.
 */
#include "ui/ui_globals.h"

TFormBingo* FormBingo = nullptr;
bool IdlePassRunning = false;
TFormF1* FormF1 = nullptr;
std::array<TCifarskaBtn*, 91> CifButtons{};
std::string PRO_RowCmd;
TMyComp_TK3* TableTK3 = nullptr;
std::int32_t FormTK_nTK = 0;
bool SaveWarning_Told = false;
std::string FormChkTK_sTK;
std::string sDobTk_Sel;

void ResetUiGlobals() {
  FormBingo = nullptr;
  IdlePassRunning = false;
  FormF1 = nullptr;
  CifButtons.fill(nullptr);
  PRO_RowCmd.clear();
  TableTK3 = nullptr;
  FormTK_nTK = 0;
  SaveWarning_Told = false;
  FormChkTK_sTK.clear();
  sDobTk_Sel.clear();
}
