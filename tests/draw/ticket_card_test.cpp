// The card of the graphic ticket views: where each number stands, the marks a draw gives it
// (a full row, one number short, a full card) and the colours of every flag and blink phase.
#include "draw/ticket_card.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "draw/draw_globals.h"
#include "support/fixture.h"

namespace {

// A ticket in the printed form: row 1 at columns 1, 2, 3, 5, 9; row 2 at 1, 3, 4, 7, 8; row 3 at
// 2, 5, 6, 8, 9.
constexpr std::uint8_t kTicket[15] = {9, 10, 27, 41, 89, 8, 22, 36, 63, 79, 11, 49, 54, 70, 90};

// Each test works on record 7 of the ticket base, which SetUp writes afresh, so a test may change
// that record without upsetting the others.
class TicketCardTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    for (int i = 0; i < 15; ++i) BazaTik->Tiket[7].Num[i] = kTicket[i];
  }
  // Ticket 7 filled and marked after the balls given.
  TTkCard Marked(std::initializer_list<int> balls) {
    // Indexed by the ball number itself, so 1 to 90 fit without an offset and entry 0, the number
    // of an empty place, stays undrawn.
    std::uint8_t drawn[92] = {};
    for (int b : balls) drawn[b] = 1;
    TTkCard c;
    // The order matters: FillCard places the numbers and takes their hits from the drawn table,
    // and MarkCard then works from the card alone.
    FillCard(c, 7, drawn);
    MarkCard(c);
    return c;
  }
  // One letter per cell, row by row: '.' normal, 'H' hit, 'W' hit and won, 'M' one missing.
  static std::string Flags(const TTkCard& c) {
    std::string s;
    for (const auto& row : c.Cell) {
      // Hit is tested first, so a cell both hit and one missing would read 'H', and a won cell
      // that is not hit would not read 'W'.
      for (const TTkCell& cell : row) s += cell.Hit ? (cell.Won ? 'W' : 'H') : cell.OneMiss ? 'M' : '.';
      s += '|';
    }
    return s;
  }
};

TEST(TicketCardColumn, TensGoToTheirColumnAndNinetyToTheLast) {
  // The column is the tens digit plus one: 9 gives 1, 10 gives 2, 89 gives 9. By that rule 90
  // would give 10, so it shares column 9 with the eighties.
  const std::pair<int, int> cases[] = {{90, 9}, {89, 9}, {9, 1}, {10, 2}, {1, 1}, {19, 2}, {80, 9}, {79, 8}, {45, 5}};
  for (auto [n, col] : cases) EXPECT_EQ(CardColumn(n), col) << n;
}

TEST_F(TicketCardTest, NumbersStandInTheirColumnsAndTheRestShowStars) {
  const TTkCard c = Marked({});
  EXPECT_EQ(c.No, 7);
  // A 0 stands for a star, a cell whose column has no number in that row.
  const int expected[3][9] = {
      {9, 10, 27, 0, 41, 0, 0, 0, 89},
      {8, 0, 22, 36, 0, 0, 63, 79, 0},
      {0, 11, 0, 0, 49, 54, 0, 70, 90},
  };
  for (int r = 0; r < 3; ++r)
    for (int col = 0; col < 9; ++col) {
      EXPECT_EQ(c.Cell[r][col].Num, expected[r][col]) << r << "," << col;
      EXPECT_FALSE(c.Cell[r][col].Blank);
    }
  EXPECT_EQ(Flags(c), ".........|.........|.........|");
}

TEST_F(TicketCardTest, EmptyPlacesOfTheRecordAreNoNumbers) {
  BazaTik->Tiket[7].Num[4] = 0;  // 89 missing from row 1
  const TTkCard c = Marked({9, 10, 27, 41});
  // CardColumn counts from 1 and Cell from 0, so 89 in column 9 belongs at index 8.
  EXPECT_EQ(c.Cell[0][8].Num, 0);
  EXPECT_EQ(Flags(c), "HHH.H....|.........|.........|") << "four hits are no full row";
}

TEST_F(TicketCardTest, MarksOfTheDraw) {
  struct Case {
    const char* what;
    std::initializer_list<int> balls;
    const char* flags;
    bool bingo;
  };
  // Ball 5 is not on the ticket and leaves no mark. With 14 numbers only 79 is open, at row 2,
  // column 8; the stars of its row are hit although the row is not full.
  const Case cases[] = {
      {"scattered hits", {9, 36, 90, 5}, "H........|...H.....|........H|", false},
      {"a full row, its stars too", {8, 22, 36, 63, 79}, ".........|HHHHHHHHH|.........|", false},
      {"two full rows", {9, 10, 27, 41, 89, 11, 49, 54, 70, 90}, "HHHHHHHHH|.........|HHHHHHHHH|", false},
      {"14 numbers: the missing one, every star hit",
       {9, 10, 27, 41, 89, 8, 22, 36, 63, 11, 49, 54, 70, 90},
       "HHHHHHHHH|HHHHHHHMH|HHHHHHHHH|",
       false},
      {"15 numbers: the full card",
       {9, 10, 27, 41, 89, 8, 22, 36, 63, 79, 11, 49, 54, 70, 90},
       "WWWWWWWWW|WWWWWWWWW|WWWWWWWWW|",
       true},
  };
  for (const Case& k : cases) {
    const TTkCard c = Marked(k.balls);
    EXPECT_EQ(Flags(c), k.flags) << k.what;
    EXPECT_EQ(c.Bingo, k.bingo) << k.what;
  }
}

TEST_F(TicketCardTest, MarkingAgainAfterABallIsTakenBackClearsTheStars) {
  std::uint8_t drawn[92] = {};
  for (int b : {8, 22, 36, 63, 79}) drawn[b] = 1;
  TTkCard c;
  FillCard(c, 7, drawn);
  MarkCard(c);
  MarkCard(c);  // marking twice changes nothing
  EXPECT_EQ(Flags(c), ".........|HHHHHHHHH|.........|");
  // Row 2 keeps 8, 22, 36 and 63, four hits of five, so its stars must lose the hit they got from
  // the full row. MarkCard has to work the stars out anew each time, while the number cells keep
  // their own flags.
  c.Cell[1][7].Hit = false;  // 79 taken back: the number cell's own flag
  MarkCard(c);
  EXPECT_EQ(Flags(c), ".........|H.HH..H..|.........|");
}

TEST_F(TicketCardTest, BlankSlotAndTicketsOutsideTheBase) {
  TTkCard c;
  BlankCard(c);
  MarkCard(c);
  EXPECT_EQ(c.No, 0);
  for (const auto& row : c.Cell)
    for (const TTkCell& cell : row) {
      EXPECT_TRUE(cell.Blank);
      EXPECT_FALSE(cell.Hit || cell.Won || cell.OneMiss);
    }
  std::uint8_t drawn[92] = {};
  // The values just outside the valid range at both ends, plus a negative one. The cast gives the
  // braced list a single element type. The same card is reused, so each fill must also replace
  // what the previous one left.
  for (std::int32_t t : {0, -1, static_cast<std::int32_t>(TkB_Max) + 1}) {
    FillCard(c, t, drawn);
    MarkCard(c);
    EXPECT_EQ(Flags(c), ".........|.........|.........|") << t;
    EXPECT_EQ(c.Cell[0][0].Num, 0) << t;
  }
}

TEST(TicketCardColors, EveryFlagAndBlinkPhase) {
  const TTkNormal normal = {0x123456, 0x654321};
  struct Case {
    const char* what;
    TTkCell cell;
    bool blink;
    TTkColors colors;
  };
  // Blinking changes only the won and one missing cells: a won cell swaps both colours, one
  // missing just the first. A plain hit looks the same in both phases.
  const Case cases[] = {
      {"normal", {5, false, false, false, false}, false, {0x000000, 0x123456}},
      {"normal, blink on", {5, false, false, false, false}, true, {0x000000, 0x123456}},
      {"hit", {5, false, true, false, false}, false, {0xF1F0F0, 0xB03030}},
      {"hit, blink on", {5, false, true, false, false}, true, {0xF1F0F0, 0xB03030}},
      {"won, blink on", {5, false, true, true, false}, true, {0x000000, 0xF03030}},
      {"won, blink off", {5, false, true, true, false}, false, {0xF1F0F0, 0xF01090}},
      {"one missing, blink off", {5, false, false, false, true}, false, {0xF1F0F0, 0x0000FF}},
      {"one missing, blink on", {5, false, false, false, true}, true, {0x303030, 0x0000FF}},
  };
  for (const Case& c : cases) EXPECT_EQ(CellColors(c.cell, c.blink, normal), c.colors) << c.what;

  // The braces clear the card, so Bingo starts false. The header leaves its normal colour only
  // when Bingo and the blink phase are both on, hence the three combinations.
  TTkCard card{};
  EXPECT_EQ(HeaderColors(card, true, normal), (TTkColors{0x000000, 0x654321}));
  card.Bingo = true;
  EXPECT_EQ(HeaderColors(card, false, normal), (TTkColors{0x000000, 0x654321}));
  EXPECT_EQ(HeaderColors(card, true, normal), (TTkColors{0x000000, 0xB03030}));
}

}  // namespace
