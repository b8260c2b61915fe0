#include "link/drum_presets.h"

#include <cstdint>
#include <cstdlib>
#include <random>

#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "draw/ticket_base.h"

namespace {

constexpr int kBallMax = 90;

void Mark(int ball) {
  if (ball >= 1 && ball <= kBallMax) DG->Izv[ball] = 1;  // an empty cell is no ball
}

// |Kug| as a count of balls; a day file may hold any byte there, the presets never pass 90.
int BallCount() { return std::abs(int{DG->Kug}); }

// The first sold ticket of the base in play, or its last ticket when none is sold; it becomes TK.
const TTiket& FirstSold() {
  const int count = TicketCount(DG->TkB);
  BazaTik->TK = 0;
  do ++BazaTik->TK;
  while (BazaTik->Prodat[BazaTik->TK] == 0 && BazaTik->TK < count);
  return BazaTik->Tiket[BazaTik->TK];
}

void MarkTicket(int cells) {
  const TTiket& t = FirstSold();
  for (int i = 0; i < cells; ++i) Mark(t.Num[i]);
}

}  // namespace

void Bub_SilaMark(char code) {
  if (DG == nullptr) return;
  switch (code) {
    case cBubSila_Napuni:
      for (int b = 1; b <= BallCount() && b <= kBallMax; ++b) Mark(b);
      break;
    case cBubSila_RND: {
      std::mt19937 gen{std::random_device{}()};
      std::uniform_int_distribution<int> ball(1, kBallMax);
      for (int n = BallCount(); n > 0; --n) Mark(ball(gen));
      break;
    }
    case cBubSila_Lin:
      if (BazaTik != nullptr) MarkTicket(Tk_Cols);
      break;
    case cBubSila_Bin:
      if (BazaTik != nullptr) MarkTicket(Tk_Cells);
      break;
    default:
      break;
  }
}
