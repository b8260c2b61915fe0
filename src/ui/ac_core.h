// The command core: every menu action of the main window calls exactly one routine here. The core
// checks the rules of the moment, changes the common records, logs, and sets the refresh flag; it
// draws nothing.
#pragma once
#include <string>

// The window's creation and destruction hooks.
void AcCore_FormCreate();   // the program's INI file of folders and file names, then Audio.ini
void AcCore_FormDestroy();  // writes the program's INI file

// The version text of the status bar.
std::string AcCore_GetVer();

// The sales dialog with PRO_RowCmd (F4, and "*n" / "+n" in the ball field); not in the
// numbers-board-only operation.
void AcCore_Kolo_PRO();
// The ticket check (ac_core_day.cpp); bAuto offers the newest winner of the round (F2, "B" / "L" in
// the ball field), false the ticket already chosen (the winners list and dialog).
void AcCore_ProveraTK(bool bAuto);

// The new-round dialog, shown modally; when accepted the sales dialog follows.
void ShowNewRoundDialog();
// The window's file dialog for an old day file, then OpenOldDayFile.
void OpenOldDayDialog();

// A command that is not built yet.
void ShowNotBuilt();
