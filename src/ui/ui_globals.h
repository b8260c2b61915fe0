// The global state of the operator interface, declared in one place. The main timer's interval,
// tick counter and blink phase belong to the audio block (voice/voice_globals.h).
#pragma once
#include <string>

// The two characters the ball field hands to the sales dialog ("*n": only row n, "+n": focus on row n).
extern std::string PRO_RowCmd;

// Back to the state at program entry (tests).
void Ui_ResetGlobals();
