#include "ui/ui_globals.h"

std::string PRO_RowCmd;
TMyComp_TK3* TableTK3 = nullptr;
std::int32_t FormTK_nTK = 0;
bool SaveWarning_Told = false;

// TableTK3 belongs to the main window, which frees it; the pointer only forgets it here.
void ResetUiGlobals() {
  PRO_RowCmd.clear();
  TableTK3 = nullptr;
  FormTK_nTK = 0;
  SaveWarning_Told = false;
}
