// The global records of this subsystem, declared in one place.
#pragma once
#include <string>

// The rule buffer of the day report: 77 horizontal box characters and the top-right corner, filled
// at the start of every report; rules and box edges are cut from it.
extern std::string RepLine;

// Back to the state at program entry (tests).
void ResetReportGlobals();
