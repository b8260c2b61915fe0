// The global records of this subsystem, declared in one place.
#pragma once

#include <cstdint>
#include <string>

#include "day/day_record.h"

// The day record of the run: allocated once at program start, released at shut-down.
extern TDG* DG;

// Reserves the block (not cleared: the day start clears it) and stores it in DG; a second call keeps it.
void DG_Alloc();
// Releases the block and clears DG.
void DG_Free();

// The game-type names of the working tables (not part of the day record), by game type 0..14.
struct TVIName {
  std::uint8_t Order;  // place on the boards' fund display, 0 = not shown
  std::string Code;    // two letters
  std::string Short;   // up to five characters
  std::string Name;    // up to twenty characters, "~" around one letter kept
};
extern TVIName VI_Names[VI_Cnt];

// The day file whose last save failed; empty while the day in memory is saved.
extern std::string DaySave_FailedPath;

// Back to the state at program entry (tests); DG is allocated and zero-filled so tests can use it.
void ResetDayGlobals();
