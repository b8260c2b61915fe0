#include "draw/ticket_claims.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "draw/drawn_balls.h"
#include "support/fixture.h"

namespace {

class TicketClaimsTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    // Ticket t: rows 10t+1..10t+5, 10t+6..10t+9 with an empty cell, and 86..90.
    for (int t = 1; t <= 6; ++t) {
      const auto a = static_cast<std::uint8_t>(10 * t);
      const std::array<std::uint8_t, Tk_Cells> nums = {
          std::uint8_t(a + 1), std::uint8_t(a + 2), std::uint8_t(a + 3), std::uint8_t(a + 4), std::uint8_t(a + 5),
          std::uint8_t(a + 6), std::uint8_t(a + 7), std::uint8_t(a + 8), std::uint8_t(a + 9), 0,
          86, 87, 88, 89, 90};
      std::copy(nums.begin(), nums.end(), BazaTik->Tiket[t].Num);
    }
  }
  static void Ball(int kug) {
    DG->Kug = static_cast<std::int8_t>(kug);
    KUG_LopUpd();
  }
  static void DrawRange(int from, int to) {
    for (int b = from; b <= to; ++b) Ball(b);
  }
  static std::vector<int> Chk(int p) {
    std::vector<int> r;
    for (int k = 1; k <= DG->KoloTek.DobCnt[p].CntChk; ++k) r.push_back(DG->KoloTek.Dob[p].Chk[k]);
    return r;
  }
};

TEST_F(TicketClaimsTest, LineWinnersAfterTheFirstCountOnlyAtItsBall) {
  DrawRange(11, 15);
  DrawRange(21, 25);
  DrawRange(31, 35);
  EXPECT_FALSE(KUG_TkChkLin(4));  // no full row: nothing recorded
  EXPECT_TRUE(KUG_TkChkLin(1));
  EXPECT_EQ(DG->KoloTek.DobLop[Faza_Lin], 15);
  DG->bLin = 1;  // the recalculation closes the line phase after the confirmed line
  EXPECT_TRUE(KUG_TkChkLin(2));  // the same ball: counted
  EXPECT_EQ(Chk(Faza_Lin), (std::vector<int>{1, 2}));
  Ball(40);
  EXPECT_TRUE(KUG_TkChkLin(3));  // a further ball: true, but not counted
  EXPECT_EQ(Chk(Faza_Lin), (std::vector<int>{1, 2}));
  EXPECT_EQ(DG->KoloTek.Dob[Faza_Lin].Chk[3], 3);  // left in the slot after the count
  EXPECT_EQ(DG->KoloTek.DobLop[Faza_Lin], 15);
}

TEST_F(TicketClaimsTest, SecondLineAfterAFurtherBallIsNotCounted) {
  DrawRange(11, 15);
  DrawRange(21, 24);
  EXPECT_TRUE(KUG_TkChkLin(1));
  DG->bLin = 1;
  Ball(25);
  EXPECT_TRUE(KUG_TkChkLin(2));
  EXPECT_EQ(DG->KoloTek.DobCnt[Faza_Lin].CntChk, 1);
}

TEST_F(TicketClaimsTest, LineRecordingStopsAtFiveAndAtTheRoundEnd) {
  DrawRange(11, 15);
  for (int k = 0; k < 6; ++k) EXPECT_TRUE(KUG_TkChkLin(1));  // the same ticket, recorded again
  EXPECT_EQ(Chk(Faza_Lin), (std::vector<int>{1, 1, 1, 1, 1}));
  DG->KoloTek.DobCnt[Faza_Lin].CntChk = 0;
  DG->bKraj = 1;
  EXPECT_TRUE(KUG_TkChkLin(1));
  EXPECT_TRUE(Chk(Faza_Lin).empty());
}

TEST_F(TicketClaimsTest, TwoLinesWithTheEmptyCellAndItsOwnFlag) {
  DrawRange(11, 15);
  EXPECT_FALSE(KUG_TkChkLn2(1));
  DrawRange(16, 19);  // row 2 is full with its empty cell
  EXPECT_TRUE(KUG_TkChkLn2(1));
  EXPECT_EQ(DG->KoloTek.DobLop[Faza_Ln2], 9);
  DG->bLin = 1;  // does not matter for two lines
  DrawRange(21, 25);
  DrawRange(26, 29);
  EXPECT_TRUE(KUG_TkChkLn2(2));
  EXPECT_EQ(Chk(Faza_Ln2), (std::vector<int>{1, 2}));
  DG->bLn2 = 1;
  DrawRange(31, 39);
  EXPECT_TRUE(KUG_TkChkLn2(3));
  EXPECT_EQ(Chk(Faza_Ln2), (std::vector<int>{1, 2}));
  EXPECT_TRUE(Chk(Faza_Lin).empty());
}

TEST_F(TicketClaimsTest, BingoWithAndWithoutTheJocker) {
  DrawRange(11, 19);
  DrawRange(86, 89);  // ticket 1 misses 90
  EXPECT_FALSE(KUG_TkChkBin(1));
  DG->JckDoz[Jck_91] = 1;
  Ball(91);
  EXPECT_TRUE(KUG_TkChkBin(1));  // one missing, the jocker counted
  EXPECT_EQ(KugJoker, 1);
  EXPECT_EQ(DG->KoloTek.DobLop[Faza_Bin], 14);
  Ball(-89);
  EXPECT_FALSE(KUG_TkChkBin(1));  // two missing
  Ball(89);
  Ball(90);
  DG->bKraj = 1;  // the bingo check records regardless
  DG->bLin = 1;
  EXPECT_TRUE(KUG_TkChkBin(1));
  EXPECT_EQ(Chk(Faza_Bin), (std::vector<int>{1, 1}));  // the same ticket twice
  EXPECT_EQ(DG->KoloTek.DobLop[Faza_Bin], 14);
  for (int k = 0; k < 4; ++k) KUG_TkChkBin(1);
  EXPECT_EQ(DG->KoloTek.DobCnt[Faza_Bin].CntChk, 5);
}

TEST_F(TicketClaimsTest, TicketNumbersOutsideTheBaseAreNoWinners) {
  // Ticket 0 is an unused record of empty cells, which would count as covered.
  for (auto check : {KUG_TkChkLin, KUG_TkChkLn2, KUG_TkChkBin}) {
    EXPECT_FALSE(check(0));
    EXPECT_FALSE(check(TkB_Max + 1));
  }
  for (int p : {Faza_Lin, Faza_Ln2, Faza_Bin}) EXPECT_TRUE(Chk(p).empty());
}

}  // namespace
