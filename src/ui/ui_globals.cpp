#include "ui/ui_globals.h"

std::string PRO_RowCmd;

void Ui_ResetGlobals() { PRO_RowCmd.clear(); }
