// The per-round fund additions (their tables are in day/day_globals.h): whatever moved a fund
// between two rounds besides the round's part, its gift and its payout, recomputed for every closed
// round of the day from the archives.
#pragma once
#include <array>
#include <cstdint>

#include "day/day_globals.h"

// Reserves the tables, cleared; a second call keeps them.
void Dodat_AllocBufs();
void Dodat_FreeBufs();
// Dodato[r].LIN and .BIN := 0 for every row 0..150.
void Dodat_ClearRoundAdds();
// Recomputes Dodato, DodatSum, DodatIgra and DodatFnd from the day record.
void Dodat_Compute();
