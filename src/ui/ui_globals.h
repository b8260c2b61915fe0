// The global state of the operator interface, declared in one place. The main timer's interval,
// tick counter and blink phase belong to the audio block (voice/voice_globals.h).
#pragma once
#include <cstdint>
#include <string>

class TMyComp_TK3;

// The two characters the ball field hands to the sales dialog ("*n": only row n, "+n": focus on row n).
extern std::string PRO_RowCmd;

<<<<<<< HEAD
// The three small tickets on Panel_TK3 while the main window exists (ui/ticket_tables.h).
extern TMyComp_TK3* TableTK3;

// The ticket the next ticket window shows (0: none, as for the hidden window made at start).
extern std::int32_t FormTK_nTK;
=======
// The operator has been told that the day file cannot be saved (once per run of failed saves).
extern bool SaveWarning_Told;
>>>>>>> 0554492 (A ball is in the day file before it is spoken, and at start the board's ball list follows the day's draw; a round's end is saved once, with the next round open, and its ball-order block is written once; leftovers of replacements are erased at start; a day file that cannot be saved is told in an error box once per run of failures and by a warning on the main window, F6 keeps a day it could not save, and a city letter that cannot stand in a file name is G)

// Back to the state at program entry (tests).
void Ui_ResetGlobals();
