// The day's totals for the report and the money frames: tickets and stakes by price, parts and
// payouts by game type and by ticket base, funds, gifts, super premiums and jockers. Rebuilt whole
// from the day record every time; kept in memory only.
#pragma once
#include <array>
#include <cstdint>

#include "day/round_records.h"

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

// Super premiums of closed round r (the report's rule): the mode value is itself a factor.
std::int32_t ClosedRoundSuperLine(int r);
std::int32_t ClosedRoundSuperBingo(int r);

void DaySum_Compute();
// Sum of DaySumIgra a[13] over game types 0..11.
std::int32_t DaySum_KLBTotal();
// All tables := 0, and the jocker-ball flag KugJoker := 0.
void DaySum_Clear();
void DaySum_AddRounds();
void DaySum_AddFunds();
void DaySum_Totals();
void DaySum_ByCategory();

// Back to the state at program entry (tests).
void ResetDaySums();
