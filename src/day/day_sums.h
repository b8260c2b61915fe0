// The day's totals for the report and the money frames (the tables are in day/day_globals.h):
// tickets and stakes by price, parts and payouts by game type and by ticket base, funds, gifts,
// super premiums and jockers. Rebuilt whole from the day record every time; kept in memory only.
#pragma once
#include <array>
#include <cstdint>

#include "day/day_globals.h"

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
