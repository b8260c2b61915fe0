// The global records of this subsystem, declared in one place.
#pragma once
#include <cstdint>
#include <string>

#include "app/dates.h"

// The day key, the name of the current day file.
extern std::string sDayKey;
// Today's date "yymmdd", set by the day start.
extern std::string sToday;
// The ticket-number prompt was cancelled.
extern bool bTkChkCancel;
// The selected voice 0..4.
extern std::int32_t WAV_ID;
// The snapshot of the last date text.
extern TDateSnap Dates_Snap;

// Back to the state at program entry (tests).
void ResetAppGlobals();
