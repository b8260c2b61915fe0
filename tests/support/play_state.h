// The game state that tests set by hand: the balls drawn, the tickets and their sales, the winners.
#pragma once
#include <initializer_list>
#include <vector>

namespace testsupport {

// Appends the balls to the day record's draw order (DG->Red, counted by DG->BrLop); nothing else.
void RecordBalls(std::initializer_list<int> balls);
// Appends the balls to the draw order and raises their flags in KugIzv; the evaluation is not run.
void MarkDrawn(std::initializer_list<int> balls);
// A ball as the ball field hands it to the draw (DG->Kug, then KUG_LopUpd); a negative one is taken back.
void DrawBall(int kug);
void DrawBalls(std::initializer_list<int> kugs);
void DrawRange(int from, int to);

// Ticket t's cells from the first on, row by row; the cells after them are left as they are.
void SetTicket(int t, std::initializer_list<int> numbers);
// Ticket t sold with fali numbers missing, set by hand, with its first cells when given.
void MarkSold(int t, int fali, std::initializer_list<int> numbers = {});
// Seller s of the current round sells tickets poc..end-1 (End is one past the last), bes of them
// free; the sold runs are rebuilt from the sellers' ranges.
void SellRange(int s, int poc, int end, int bes = 0);

// The round's winners of phase p found by the evaluation, and those confirmed by a check.
std::vector<int> AutoWinners(int p);
std::vector<int> CheckedWinners(int p);

}  // namespace testsupport
