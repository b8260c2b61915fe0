// The global state of the operator interface, declared in one place. The main timer's interval,
// tick counter and blink phase belong to the audio block (voice/voice_globals.h).
#pragma once
#include <cstdint>
#include <string>

class TMyComp_TK3;

// The two characters the ball field hands to the sales dialog ("*n": only row n, "+n": focus on row n).
extern std::string PRO_RowCmd;

// The three small tickets on Panel_TK3 while the main window exists (ui/ticket_tables.h).
extern TMyComp_TK3* TableTK3;

// The ticket the next ticket window shows (0: none, as for the hidden window made at start).
extern std::int32_t FormTK_nTK;

// The operator has been told that the day file cannot be saved (once per run of failed saves).
extern bool SaveWarning_Told;

// Back to the state at program entry (tests).
void ResetUiGlobals();
