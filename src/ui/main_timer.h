// The main timer's own steps, without widgets.
#pragma once

// nMainTimer_Tick := (tick + 1) mod 1000; Blink := the tick is even.
void AdvanceTick();
// The day is under way from round 2, or in round 1 after its first ball: the new-day flag goes.
void ClearNewDayFlag();
