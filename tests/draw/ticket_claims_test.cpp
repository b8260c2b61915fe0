// The checks of one claimed ticket: a line, two lines and a bingo, what each records, at which
// ball, up to how many, with the jocker, and tickets outside the base.
#include "draw/ticket_claims.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "draw/drawn_balls.h"
#include "support/fixture.h"
#include "support/play_state.h"

namespace {

using testsupport::DrawBall;
using testsupport::DrawRange;
using testsupport::SetTicket;

// Ticket t: rows 10t+1..10t+5, 10t+6..10t+9 with an empty cell, and 86..90.
class TicketClaimsTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    for (int t = 1; t <= 6; ++t) {
      const int a = 10 * t;
      SetTicket(t, {a + 1, a + 2, a + 3, a + 4, a + 5, a + 6, a + 7, a + 8, a + 9, 0, 86, 87, 88, 89, 90});
    }
  }
  static std::vector<int> Chk(int p) { return testsupport::CheckedWinners(p); }
};

TEST_F(TicketClaimsTest, SecondLineAfterAFurtherBallIsNotCounted) {
  DrawRange(11, 15);
  DrawRange(21, 24);
  EXPECT_TRUE(KUG_TkChkLin(1));
  DG->bLin = 1;
  DrawBall(25);
  EXPECT_TRUE(KUG_TkChkLin(2));
  EXPECT_EQ(DG->KoloTek.DobCnt[Faza_Lin].CntChk, 1);
}

TEST_F(TicketClaimsTest, TicketNumbersOutsideTheBaseAreNoWinners) {
  // Ticket 0 is an unused record of empty cells, which would count as covered.
  for (auto check : {KUG_TkChkLin, KUG_TkChkLn2, KUG_TkChkBin}) {
    EXPECT_FALSE(check(0));
    EXPECT_FALSE(check(TkB_Max + 1));
  }
  for (int p : {Faza_Lin, Faza_Ln2, Faza_Bin}) EXPECT_TRUE(Chk(p).empty());
}

// Eight tickets of one kind each, with the line in play for game type 0.
class ClaimKindsTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    DG->KoloTek.VI = 0;
    for (int p = Kat_LIN; p <= Kat_BIN; ++p) DG->IgreTek[0].MxL[p] = 90;
    SetTicket(1, {1, 2, 3, 4, 5, 31, 32, 33, 34, 35, 61, 62, 63, 64, 65});  // row 1
    SetTicket(2, {36, 37, 38, 39, 40, 1, 2, 3, 4, 5, 66, 67, 68, 69, 70});  // row 2
    SetTicket(3, {41, 42, 43, 44, 45, 71, 72, 73, 74, 75, 1, 2, 3, 4, 5});  // row 3
    SetTicket(4, {1, 2, 3, 4, 46, 5, 47, 48, 49, 50, 76, 77, 78, 79, 80});  // no row
    SetTicket(5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 51, 52, 53, 54, 55});      // two rows
    SetTicket(6, {0, 0, 1, 2, 3, 4, 5, 0, 0, 0, 56, 57, 58, 59, 60});       // two rows with empty cells
    SetTicket(7, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});      // the card
    SetTicket(8, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17});      // card less two
  }
  static std::vector<int> Checked(int p) { return testsupport::CheckedWinners(p); }
};

TEST_F(ClaimKindsTest, LineWinnersAfterTheFirstOnlyAtItsBall) {
  DrawRange(1, 5);
  EXPECT_FALSE(KUG_TkChkLin(4));
  EXPECT_EQ(DG->KoloTek.DobCnt[Faza_Lin].CntChk, 0);
  EXPECT_TRUE(KUG_TkChkLin(1));
  EXPECT_EQ(DG->KoloTek.DobLop[Faza_Lin], 5);
  DG->bLin = 1;
  EXPECT_TRUE(KUG_TkChkLin(2));  // same ball: counted
  DrawBall(6);
  EXPECT_TRUE(KUG_TkChkLin(3));  // a further ball: true, but not counted
  EXPECT_EQ(Checked(Faza_Lin), (std::vector<int>{1, 2}));
  EXPECT_EQ(DG->KoloTek.Dob[Faza_Lin].Chk[3], 3);  // left after the count
  EXPECT_EQ(DG->KoloTek.DobLop[Faza_Lin], 5);
  EXPECT_FALSE(KUG_TkChkLin(4));
  EXPECT_EQ(DG->KoloTek.DobCnt[Faza_Lin].CntChk, 2);
}

TEST_F(ClaimKindsTest, LineAtALaterBallCountsWhileBLinIsClear) {
  DrawRange(1, 5);
  EXPECT_TRUE(KUG_TkChkLin(1));
  DrawBall(6);
  EXPECT_TRUE(KUG_TkChkLin(2));
  EXPECT_EQ(Checked(Faza_Lin), (std::vector<int>{1, 2}));
  EXPECT_EQ(DG->KoloTek.DobLop[Faza_Lin], 5);
}

TEST_F(ClaimKindsTest, LineRecordsTwiceUpToFiveAndNotAfterTheEnd) {
  DrawRange(1, 5);
  DG->bKraj = 1;
  EXPECT_TRUE(KUG_TkChkLin(1));
  EXPECT_EQ(DG->KoloTek.DobCnt[Faza_Lin].CntChk, 0);
  EXPECT_EQ(DG->KoloTek.DobLop[Faza_Lin], 0);
  DG->bKraj = 0;
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(KUG_TkChkLin(i % 2 == 0 ? 1 : 3));
  EXPECT_EQ(Checked(Faza_Lin), (std::vector<int>{1, 3, 1, 3, 1}));
}

TEST_F(ClaimKindsTest, TwoLinesWithEmptyCellsAndItsOwnFlag) {
  DrawRange(1, 10);
  EXPECT_FALSE(KUG_TkChkLn2(1));
  EXPECT_TRUE(KUG_TkChkLn2(5));
  EXPECT_TRUE(KUG_TkChkLn2(6));
  EXPECT_EQ(Checked(Faza_Ln2), (std::vector<int>{5, 6}));
  EXPECT_EQ(DG->KoloTek.DobLop[Faza_Ln2], 10);
  DG->bLin = 1;  // not the two-lines flag
  DrawBall(20);
  EXPECT_TRUE(KUG_TkChkLn2(5));
  EXPECT_EQ(DG->KoloTek.DobCnt[Faza_Ln2].CntChk, 3);
  DG->bLn2 = 1;
  DrawBall(21);
  EXPECT_TRUE(KUG_TkChkLn2(6));
  EXPECT_EQ(DG->KoloTek.DobCnt[Faza_Ln2].CntChk, 3);
  EXPECT_EQ(DG->KoloTek.DobLop[Faza_Ln2], 10);
  EXPECT_EQ(DG->KoloTek.DobCnt[Faza_Lin].CntChk, 0);
}

TEST_F(ClaimKindsTest, BingoWithTheJockerAndAtAnyBall) {
  DrawRange(1, 14);
  EXPECT_FALSE(KUG_TkChkBin(7));
  DG->JckDoz[Jck_91] = 1;
  EXPECT_FALSE(KUG_TkChkBin(7));  // allowed but 91 not drawn
  DrawBall(91);
  ASSERT_EQ(DG->BrLop, 15);
  EXPECT_TRUE(KUG_TkChkBin(7));
  EXPECT_EQ(KugJoker, 1);
  EXPECT_EQ(DG->KoloTek.DobLop[Faza_Bin], 15);
  EXPECT_FALSE(KUG_TkChkBin(8));  // two missing
  DrawBall(15);
  DG->bKraj = 1;  // the bingo check does not look at it
  EXPECT_TRUE(KUG_TkChkBin(7));
  EXPECT_EQ(Checked(Faza_Bin), (std::vector<int>{7, 7}));
  EXPECT_EQ(DG->KoloTek.DobLop[Faza_Bin], 15);
  DG->JckDoz[Jck_91] = 0;
  EXPECT_TRUE(KUG_TkChkBin(7));  // all fifteen
  EXPECT_EQ(KugJoker, 0);
  EXPECT_FALSE(KUG_TkChkBin(8));
  for (int i = 0; i < 3; ++i) KUG_TkChkBin(7);
  EXPECT_EQ(DG->KoloTek.DobCnt[Faza_Bin].CntChk, 5);
  EXPECT_EQ(DG->KoloTek.DobCnt[Faza_Lin].CntChk, 0);
}

}  // namespace
