// The global records of this subsystem, declared in one place.
#pragma once

#include "day/day_record.h"

// The day record of the run: allocated once at program start, released at shut-down.
extern TDG* DG;

// Reserves the block (not cleared: the day start clears it) and stores it in DG; a second call keeps it.
void DG_Alloc();
// Releases the block and clears DG.
void DG_Free();

// Back to the state at program entry (tests); DG is allocated and zero-filled so tests can use it.
void Day_ResetGlobals();
