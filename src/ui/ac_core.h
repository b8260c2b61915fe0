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

// The sales dialog with PRO_RowCmd (F4, and "*n" / "+n" in the ball field).
void AcCore_Kolo_PRO();
// The ticket check; bAuto offers the ticket from the round's winners (F2, "B" / "L" in the ball field).
void AcCore_ProveraTK(bool bAuto);

// A command that is not built yet.
void AcCore_NotBuilt();
