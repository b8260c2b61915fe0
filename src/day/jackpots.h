// The jackpots J1, J2, J3 and the super premiums: which of them is in play at the present ball,
// the round-to-round move of the J3 maximum ball, and the bonus figures of the information board.
#pragma once
#include <cstdint>

// Super-premium mode 1 or 2: the super line premium applies.
bool SUP_IsLin(std::uint8_t mode);
// Mode 1 or 3: the super bingo premium applies.
bool SUP_IsBin(std::uint8_t mode);

// The J3 jackpot applies to the current round.
bool J3_Igra();
// Balls drawn are within the J3 maximum ball.
bool J3_LopOK();
// J3 in play now; a super bingo premium in reach takes its place when CFG.cJ3_SUP_Ne is set.
bool J3_Aktivan();
bool J1_Aktivan();
bool J2_Aktivan();
// The bonus of the current game type is paid from J1.
bool JP_Igra();
bool J1_LopOK();
bool JP_Aktivan();

// Moves the J3 maximum ball by its step at a round close, back to the day's start past its cap.
void J3_MxLopUpdate();

// The bonus amount of the information board: the bonus payout plus the super bingo premium in reach.
std::int32_t INF_BON_Calc();
// The bonus maximum ball of the information board, 0 when none.
std::uint8_t INF_MxL_Calc();
// The last ball count from max(count, 3) up to limit (90 when limit < count) at which the super
// bingo premium is still at least amount.
std::uint8_t INF_MxL_Find(std::int32_t amount, std::uint8_t count, std::uint8_t limit);
