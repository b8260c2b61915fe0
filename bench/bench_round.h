// The round every benchmark measures: ticket base 3 with its first n tickets sold in one run by
// seller 0, game type 0 with no maximum ball, and 40 balls 1, 38, 75, ... drawn.
#pragma once

inline constexpr int kBenchBalls = 40;

// The day record, configuration and ticket base of that round, before any ball.
void BenchRound_Sell(int n);
// Ball k (0..39) of the round.
int BenchRound_Ball(int k);
// Draws the 40 balls into the day record without recalculating.
void BenchRound_DrawAll();
