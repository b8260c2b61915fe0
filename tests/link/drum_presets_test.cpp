// The drum tests' presets: which balls each code marks in the day record, and the ticket they take.
#include "link/drum_presets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "draw/ticket_base.h"
#include "support/fixture.h"

namespace {

// The scan takes in 0 and the extra ball 91 as well, so a mark outside 1..90 shows up as a
// difference. The result is in ascending order.
std::vector<int> Marked() {
  std::vector<int> v;
  for (int b = 0; b <= 91; ++b)
    if (DG->Izv[b] != 0) v.push_back(b);
  return v;
}

std::vector<int> Range(int from, int to) {
  std::vector<int> v;
  for (int b = from; b <= to; ++b) v.push_back(b);
  return v;
}

class DrumPresetsTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    // Base 0 holds four tickets, which makes ticket 4 the last one. Ticket 3, for example, gets
    // 11-15, 41-45 and 71-75.
    DG->TkB = 0;
    CFG.TkB_Cnt[0] = 4;
    // Ticket t holds 5t+1.. in its first row, then rows shifted by 30 and 60.
    for (int t = 1; t <= 4; ++t)
      for (int i = 0; i < Tk_Cells; ++i)
        BazaTik->Tiket[t].Num[i] = static_cast<std::uint8_t>(5 * (t - 1) + 1 + i % Tk_Cols + 30 * (i / Tk_Cols));
  }
  // The first cells of ticket t, sorted so that they compare directly with Marked(): Tk_Cols cells
  // give the first row, Tk_Cells the whole ticket.
  static std::vector<int> Ticket(int t, int cells) {
    std::vector<int> v;
    for (int i = 0; i < cells; ++i) v.push_back(BazaTik->Tiket[t].Num[i]);
    std::sort(v.begin(), v.end());
    return v;
  }
};

TEST_F(DrumPresetsTest, FillMarksOneToTheEnteredBall) {
  struct Case {
    std::int8_t kug;
    std::vector<int> marked;
  } cases[] = {
      {0, {}},
      {7, Range(1, 7)},
      {-12, Range(1, 12)},  // a ball just taken back
      {90, Range(1, 90)},
      {127, Range(1, 90)},   // a day file's byte beyond the balls: never the extra ball or past it
      {-128, Range(1, 90)},
  };
  for (const Case& c : cases) {
    // Each case starts with no marks, so what is found comes from its own call.
    DG->Izv = {};
    DG->Kug = c.kug;
    Bub_SilaMark(cBubSila_Napuni);
    EXPECT_EQ(Marked(), c.marked) << int(c.kug);
  }
}

// The balls are random, so only bounds are checked: no entered ball marks nothing, and -20 counts
// as 20, giving 1 to 20 marks within 1..90.
TEST_F(DrumPresetsTest, RandomMarksAtMostTheEnteredCountOfBalls) {
  DG->Kug = 0;
  Bub_SilaMark(cBubSila_RND);
  EXPECT_TRUE(Marked().empty());
  DG->Kug = -20;
  Bub_SilaMark(cBubSila_RND);
  const std::vector<int> m = Marked();
  EXPECT_FALSE(m.empty());
  EXPECT_LE(m.size(), 20u);
  EXPECT_GE(m.front(), 1);
  EXPECT_LE(m.back(), 90);
}

// Tickets 3 and 4 are both sold and the lower number wins. The line preset marks its first row,
// the bingo preset all its cells, and TK is left on the chosen ticket.
TEST_F(DrumPresetsTest, TicketPresetsTakeTheFirstSoldTicket) {
  BazaTik->Prodat[3] = 1;
  BazaTik->Prodat[4] = 1;
  Bub_SilaMark(cBubSila_Lin);
  EXPECT_EQ(Marked(), Ticket(3, Tk_Cols));
  EXPECT_EQ(BazaTik->TK, 3);
  DG->Izv = {};
  Bub_SilaMark(cBubSila_Bin);
  EXPECT_EQ(Marked(), Ticket(3, Tk_Cells));
}

TEST_F(DrumPresetsTest, NoSoldTicketTakesTheLastOfTheBase) {
  // TK starts on another ticket, so the check on 4 proves that the command moved it.
  BazaTik->TK = 2;
  Bub_SilaMark(cBubSila_Bin);
  EXPECT_EQ(Marked(), Ticket(4, Tk_Cells));
  EXPECT_EQ(BazaTik->TK, 4);
}

TEST_F(DrumPresetsTest, EmptyCellsMarkNoBall) {
  BazaTik->Prodat[1] = 1;
  // A cell of 0 is empty: it must not mark index 0, which Marked() would report.
  BazaTik->Tiket[1].Num[0] = 0;
  Bub_SilaMark(cBubSila_Lin);
  EXPECT_EQ(Marked(), (std::vector<int>{2, 3, 4, 5}));
}

TEST_F(DrumPresetsTest, OtherCodesChangeNothing) {
  // An entered ball and a sold ticket are both at hand, so a code wrongly treated as a preset
  // would leave marks or move TK from 1 to 2.
  DG->Kug = 30;
  BazaTik->Prodat[2] = 1;
  BazaTik->TK = 1;
  for (char code : {cBubSila_Test, 'x', 's', '\0'}) {
    Bub_SilaMark(code);
    EXPECT_TRUE(Marked().empty()) << int(code);
    EXPECT_EQ(BazaTik->TK, 1);
  }
}

}  // namespace
