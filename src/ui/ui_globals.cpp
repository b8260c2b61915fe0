#include "ui/ui_globals.h"

std::string PRO_RowCmd;
<<<<<<< HEAD
TMyComp_TK3* TableTK3 = nullptr;
std::int32_t FormTK_nTK = 0;

// TableTK3 belongs to the main window, which frees it; the pointer only forgets it here.
void Ui_ResetGlobals() {
  PRO_RowCmd.clear();
  TableTK3 = nullptr;
  FormTK_nTK = 0;
=======
bool SaveWarning_Told = false;

void Ui_ResetGlobals() {
  PRO_RowCmd.clear();
  SaveWarning_Told = false;
>>>>>>> 0554492 (A ball is in the day file before it is spoken, and at start the board's ball list follows the day's draw; a round's end is saved once, with the next round open, and its ball-order block is written once; leftovers of replacements are erased at start; a day file that cannot be saved is told in an error box once per run of failures and by a warning on the main window, F6 keeps a day it could not save, and a city letter that cannot stand in a file name is G)
}
