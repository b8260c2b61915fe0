// The state of the game day, declared in one place: the day record, the game-type names, the day
// sums, the fund additions and the failed save.
#pragma once
#include <array>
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

// The day sums (day/day_sums.h).
// Sixteen columns by category code (KatKod), a and b.
struct TDaySumAB {
  RangeArray<std::int32_t, 0, Kat_Cnt - 1> a;
  RangeArray<std::int32_t, 0, Kat_Cnt - 1> b;
};

inline constexpr int DaySum_Cene = 101;  // prices 0..100 of the ticket tables

// Per game type: a the parts Kat[0..13] (with the super premiums in 3 and 4, the BON payouts in
// 15), b the super premiums, the LIN, LN2, BIN payouts and the BON payouts in 15. Row 14 adds rows
// 0..11 in columns 0..13.
extern RangeArray<TDaySumAB, 0, 14> DaySumIgra;
// Per ticket base and price below 100: tickets paid; [b][0] also every round's free tickets.
extern std::array<std::array<std::int32_t, DaySum_Cene>, 4> DaySumTkCnt;
// Per ticket base and price below 100: the stakes.
extern std::array<std::array<std::int32_t, DaySum_Cene>, 4> DaySumTkUpl;
// Gifts per game type in LIN, LN2, BON, BIN (LnM is not summed); row 14 adds rows 0..11.
extern RangeArray<TPKL, 0, 14> DaySumPKL;
// [0] LIN, [2] LN2, [3] BON, [4] BIN parts of the closed rounds.
extern std::array<std::int32_t, 5> DaySumDeo;
// [0] super line, [1] super bingo premiums of the closed rounds.
extern std::array<std::int32_t, 2> DaySumSUP;
extern std::int32_t DaySumKLB;
extern std::int32_t DaySumJocker;
extern std::int32_t DaySumJckKolo;  // closed rounds with a jocker of kind "91" or J3
// Over game types 0..11: [0] LIN, [2] LN2, [3] BON, [4] BIN funds in force; [10], [12], [13], [14]
// the same opening funds.
extern std::array<std::int32_t, 15> DaySumFnd;
extern std::array<std::int32_t, 5> DaySumDeoIgre;   // over DaySumIgra rows 0..11: a[5], a[7], a[8], a[9]
extern std::array<std::int32_t, 5> DaySumIsplIgre;  // ... b[5], b[7], b[15], b[9]
extern std::array<std::int32_t, 5> DaySumKlbIgre;   // [3] a[13] over rows 0..11
// Per ticket base over archive entries 1..Kolo: a the parts Kat[0..13], b the payouts 5..9.
extern std::array<TDaySumAB, 4> DaySumTkB;
extern std::array<std::int32_t, 16> DaySumKatTot;   // DaySumTkB a[j] over the bases
extern std::array<std::int32_t, 11> DaySumIsplTot;  // [k - 5]: DaySumTkB b[k] over the bases
// Cleared here; the report fills them with its per-base totals.
extern std::array<std::int32_t, 4> DaySumTkCntB;
extern std::array<std::int32_t, 4> DaySumTkUplB;

// Every day-sum table := 0.
void ZeroDaySumTables();

// The fund additions (day/fund_additions.h).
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
// DodatSum and DodatIgra := 0; DodatFnd reserved when it is not (Dodat_AllocBufs) and all zeros.
void ZeroFundAdditionTables();

// Back to the state at program entry (tests): DG is allocated and zero-filled so tests can use it,
// the sums are zero, the fund tables reserved and cleared.
void ResetDayGlobals();
