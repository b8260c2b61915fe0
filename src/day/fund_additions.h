// The per-round fund additions: whatever moved a fund between two rounds besides the round's part,
// its gift and its payout, recomputed for every closed round of the day from the archives.
#pragma once
#include <array>
#include <cstdint>

#include "day/round_records.h"

// Per round 0..150 and game type 0..14, five amounts by prize category.
using TDodatTbl = RangeArray<RangeArray<TPKL, 0, 14>, 0, Kolo_Max>;
// [0] the funds as played, [1] the additions, [2] the funds left after the payouts.
using TDodatFnd = std::array<TDodatTbl, 3>;

// The additions of the day: [0..4] LIN, LnM, LN2, BON, BIN; [5] unused; [6] bonus additions of game
// type 10 rounds carrying a J2 part; [7] the same for game type 9 and J3.
extern std::array<std::int32_t, 8> DodatSum;
// [g] additions of all categories in rounds of game type g (0..13); [14] the total.
extern std::array<std::int32_t, 15> DodatIgra;
// The working tables, reserved by Dodat_AllocBufs (nullptr before).
extern TDodatFnd* DodatFnd;

// Reserves the tables, cleared; a second call keeps them.
void Dodat_AllocBufs();
void Dodat_FreeBufs();
// Dodato[r].LIN and .BIN := 0 for every row 0..150.
void Dodat_ClearRoundAdds();
// Recomputes Dodato, DodatSum, DodatIgra and DodatFnd from the day record.
void Dodat_Compute();

// Back to the state at program entry (tests): sums zero, the tables reserved and cleared.
void ResetFundAdditions();
