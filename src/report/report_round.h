// What the round table and the per-round detail read of one closed round r (KoloArh[r] with
// IgreArh[r]); indexes taken from the day file are checked, so a damaged entry reads as 0.
#pragma once
#include <cstdint>

#include "day/round_records.h"

// The last round listed in the report: Kolo - 1, 0 when no round is closed.
int LastReportedRound();
// The price of one ticket of round r.
long double RoundTicketPrice(int r);
// The addition of round r in prize category k for its game type, as the last recalculation left it.
std::int32_t RoundAddition(int r, int k);
// The super-premium table entries at the round's line and bingo balls (no mode, no limit).
std::int32_t RoundSuperLineEntry(int r);
std::int32_t RoundSuperBingoEntry(int r);
// The automatic maximum-ball rule of the round's game type as the day record holds it now.
TAutoMxL RoundAutoMaxBall(int r);
