// Tells the operator that the day file cannot be saved: one error box for each run of failed saves,
// and a warning on the main window that stays until a save succeeds again.
#pragma once
#include <string>

inline constexpr char cSaveWarning_Label[] = "Label_DanNijeSnimljen";

// The warning while the last save of the day file failed; empty while the day is saved.
std::string SaveWarningText();
// After every recalculation and on every main-timer tick: the warning shown or hidden, and the box
// once when a run of failures begins.
void UpdateSaveWarning();
