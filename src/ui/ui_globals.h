// The global state of the operator interface, declared in one place.
#pragma once
#include <cstdint>
#include <string>

// The two characters the ball field hands to the sales dialog ("*n": only row n, "+n": focus on row n).
extern std::string PRO_RowCmd;

// Main-timer heartbeat: tick counter 0..999 and the blink phase (true on even ticks).
extern std::int32_t nMainTimer_Tick;
extern bool Blink;
// Main-timer interval in ms (Audio.ini, section "Main_Timer").
extern std::int32_t nMainTimer_Interval;

// Back to the state at program entry (tests).
void Ui_ResetGlobals();
