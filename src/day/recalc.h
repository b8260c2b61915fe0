// The recalculation after every change of the day's state: the ball and the evaluation (normal
// mode), the round's money and line phase, the fund additions and day sums, then the saves.
#pragma once

// The whole recalculation by program mode; the day file and CfgC2.cfg are saved in every mode but
// the report mode. Always true. Runs any number of times with the same result.
bool AppMain_Calc();
// Everything AppMain_Calc computes, without the two saves.
void RecalcWithoutSave();
// The saves that end AppMain_Calc outside the report mode: the day file, then CfgC2.cfg when valid.
void SaveAfterRecalc();
// The money of the current round and the line phase (normal mode).
void AppMain_KoloFix();
// DaySum_Compute.
void App_DaySum();
