// Evaluation of sold tickets and the checks of one claimed ticket, on small hand-made tickets whose
// expected minima, counts, Fali values and winner lists are worked out from the rules by hand.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "draw/drawn_balls.h"
#include "draw/ranking_list.h"
#include "draw/ticket_claims.h"
#include "draw/ticket_eval.h"
#include "support/fixture.h"

namespace {

using Cells = std::array<std::uint8_t, Tk_Cells>;

class AuditEvalTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    DG->KoloTek.VI = 0;
    for (int p = Kat_LIN; p <= Kat_BIN; ++p) DG->IgreTek[0].MxL[p] = 90;
  }
  static void Put(int t, const Cells& c) {
    for (int i = 0; i < Tk_Cells; ++i) BazaTik->Tiket[t].Num[i] = c[i];
  }
  // Sold runs given directly, in the order given.
  static void Runs(std::initializer_list<std::pair<int, int>> runs) {
    int r = 0;
    for (auto [od, dd] : runs) {
      ++r;
      DG->IntOd[r] = static_cast<std::uint16_t>(od);
      DG->IntDo[r] = static_cast<std::uint16_t>(dd);
    }
    DG->BrInt = static_cast<std::uint8_t>(r);
  }
  static void Kug(int k) {
    DG->Kug = static_cast<std::int8_t>(k);
    KUG_LopUpd();
  }
  static void Draw(int from, int to) {
    for (int b = from; b <= to; ++b) Kug(b);
  }
  static std::vector<int> Listed(int p) {
    std::vector<int> v;
    for (int k = 1; k <= DG->KoloTek.DobCnt[p].CntAuto; ++k) v.push_back(DG->KoloTek.Dob[p].Auto[k]);
    return v;
  }
  // All five slots, the ones after the count included.
  static std::vector<int> Slots(const RangeArray<std::uint16_t, 1, 5>& a) { return {a[1], a[2], a[3], a[4], a[5]}; }
  static std::vector<int> Checked(int p) {
    std::vector<int> v;
    for (int k = 1; k <= DG->KoloTek.DobCnt[p].CntChk; ++k) v.push_back(DG->KoloTek.Dob[p].Chk[k]);
    return v;
  }
  static std::vector<int> Fali(int from, int to) {
    std::vector<int> v;
    for (int t = from; t <= to; ++t) v.push_back(BazaTik->Fali[t]);
    return v;
  }
  static void ExpectMinima(int minLin, int cntLin, int minLn2, int cntLn2, int minBin, int cntBin) {
    EXPECT_EQ(DG->MinLin, minLin);
    EXPECT_EQ(DG->CntLin, cntLin);
    EXPECT_EQ(DG->MinLn2, minLn2);
    EXPECT_EQ(DG->CntLn2, cntLn2);
    EXPECT_EQ(DG->MinBin, minBin);
    EXPECT_EQ(DG->CntBin, cntBin);
  }
};

// Row misses after balls 1..5, 10, 11 (by hand):
//   t1: 0 3 5 -> rowMin 0, card 8, two 8-5 = 3      t2: 2 5 5 -> rowMin 2, card 12, two 7
//   t3: 5 3 4 (the empty cell counts) -> 3, 12, 7  t5: 5 0 3 -> 0, 8, 3
//   t4 is not in a run; t6 neither.
TEST_F(AuditEvalTest, MinimaCountsFaliOverTwoRuns) {
  Put(1, {1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 20, 21, 22, 23, 24});
  Put(2, {1, 2, 3, 30, 31, 40, 41, 42, 43, 44, 50, 51, 52, 53, 54});
  Put(3, {60, 61, 62, 63, 64, 1, 2, 70, 71, 72, 80, 81, 82, 83, 0});
  Put(4, {1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 20, 21, 22, 23, 24});
  Put(5, {20, 21, 22, 23, 24, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14});
  Runs({{1, 3}, {5, 5}});
  for (int b : {1, 2, 3, 4, 5, 10, 11}) Kug(b);
  ASSERT_EQ(DG->BrLop, 7);

  KUG_TkEval(0);  // line phase: MxL[5] 90 >= 7, bLin 0
  ExpectMinima(0, 2, 3, 2, 8, 2);
  EXPECT_EQ(Fali(1, 6), (std::vector<int>{0, 2, 3, 15, 0, 15}));
  EXPECT_EQ(Listed(Faza_Lin), (std::vector<int>{1, 5}));
  EXPECT_TRUE(Listed(Faza_Ln2).empty());  // no payouts: the two-lines list is not kept
  EXPECT_TRUE(Listed(Faza_Bin).empty());

  DG->IgreTek[0].MxL[Kat_LIN] = 6;  // the line can no longer be won: Fali is the card
  KUG_TkEval(0);
  ExpectMinima(0, 2, 3, 2, 8, 2);
  EXPECT_EQ(Fali(1, 6), (std::vector<int>{8, 12, 12, 15, 8, 15}));
  EXPECT_EQ(Listed(Faza_Lin), (std::vector<int>{1, 5}));  // bLin still 0: the line list is kept
}

TEST_F(AuditEvalTest, NoRunResetsEverythingAndLeavesTheLists) {
  for (int t = 1; t <= TkB_Max; ++t) BazaTik->Fali[t] = 3;
  DG->MinLin = DG->MinLn2 = DG->MinBin = 0;
  DG->CntLin = DG->CntLn2 = DG->CntBin = 9;
  DG->KoloTek.Dob[Faza_Lin].Auto[1] = 44;
  DG->KoloTek.DobCnt[Faza_Lin].CntAuto = 1;
  DG->BrInt = 0;
  DG->IntOd[1] = 1;  // not read when BrInt is 0
  DG->IntDo[1] = 10;
  KUG_TkEval(0);
  ExpectMinima(5, 0, 15, 0, 15, 0);
  EXPECT_EQ(BazaTik->Fali[1], 15);
  EXPECT_EQ(BazaTik->Fali[24192], 15);
  EXPECT_EQ(BazaTik->Fali[TkB_Max], 3);  // only 1..24192 are reset
  EXPECT_EQ(Listed(Faza_Lin), (std::vector<int>{44}));
}

TEST_F(AuditEvalTest, RunWithLastBeforeFirstIsSkipped) {
  Put(1, {1, 2, 3, 4, 5, 31, 32, 33, 34, 35, 61, 62, 63, 64, 65});
  Put(4, {1, 2, 3, 4, 5, 31, 32, 33, 34, 35, 61, 62, 63, 64, 65});
  Runs({{5, 3}, {1, 1}});
  Draw(1, 5);
  KUG_TkEval(0);
  ExpectMinima(0, 1, 5, 1, 10, 1);  // rows 0 5 5: card 10, two 10 - 5
  EXPECT_EQ(Fali(1, 5), (std::vector<int>{0, 15, 15, 15, 15}));
}

// The list keeps the order of first qualification, then run order within one evaluation; a ticket
// that stops qualifying leaves and the later ones move up, the slot after the count keeping its number.
TEST_F(AuditEvalTest, LineListOrderAndRemoval) {
  Put(1, {1, 2, 3, 4, 5, 31, 32, 33, 34, 35, 61, 62, 63, 64, 65});
  Put(2, {11, 12, 13, 14, 15, 36, 37, 38, 39, 40, 66, 67, 68, 69, 70});
  Put(7, {1, 2, 3, 4, 5, 41, 42, 43, 44, 45, 71, 72, 73, 74, 75});
  Put(8, {21, 22, 23, 24, 25, 46, 47, 48, 49, 50, 76, 77, 78, 79, 80});
  Runs({{7, 8}, {1, 2}});
  const auto& slots = DG->KoloTek.Dob[Faza_Lin].Auto;

  Draw(11, 15);
  KUG_TkEval(0);
  EXPECT_EQ(Listed(Faza_Lin), (std::vector<int>{2}));
  Draw(1, 5);  // 7 and 1 qualify together: run order puts 7 first
  KUG_TkEval(0);
  EXPECT_EQ(Listed(Faza_Lin), (std::vector<int>{2, 7, 1}));
  Draw(21, 25);
  KUG_TkEval(0);
  EXPECT_EQ(Slots(slots), (std::vector<int>{2, 7, 1, 8, 0}));
  Kug(-12);  // 2 loses its row
  KUG_TkEval(0);
  EXPECT_EQ(DG->KoloTek.DobCnt[Faza_Lin].CntAuto, 3);
  EXPECT_EQ(Slots(slots), (std::vector<int>{7, 1, 8, 8, 0}));
  Kug(-3);  // 7 and 1 lose theirs: scanned 7, 8, 1
  KUG_TkEval(0);
  EXPECT_EQ(DG->KoloTek.DobCnt[Faza_Lin].CntAuto, 1);
  EXPECT_EQ(Slots(slots), (std::vector<int>{8, 8, 8, 8, 0}));
  // The minima are recomputed in full every time: t8 rows 0 5 5, the others 1 5 5.
  ExpectMinima(0, 1, 5, 1, 10, 1);
}

TEST_F(AuditEvalTest, FullListSixthTicketEntersWhenScannedAfterTheRemoval) {
  Put(1, {1, 2, 3, 4, 5, 31, 32, 33, 34, 35, 61, 62, 63, 64, 65});
  for (int t = 2; t <= 6; ++t) Put(t, {6, 7, 8, 9, 10, 31, 32, 33, 34, 35, 61, 62, 63, 64, 65});
  Runs({{1, 6}});
  Draw(1, 10);
  KUG_TkEval(0);
  EXPECT_EQ(Listed(Faza_Lin), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(DG->CntLin, 6);
  Kug(-1);
  KUG_TkEval(0);
  EXPECT_EQ(Listed(Faza_Lin), (std::vector<int>{2, 3, 4, 5, 6}));
}

TEST_F(AuditEvalTest, FullListSixthTicketScannedBeforeTheRemovalEntersNextTime) {
  for (int t = 1; t <= 5; ++t) Put(t, {6, 7, 8, 9, 10, 31, 32, 33, 34, 35, 61, 62, 63, 64, 65});
  Put(6, {1, 2, 3, 4, 5, 31, 32, 33, 34, 35, 61, 62, 63, 64, 65});
  Runs({{1, 6}});
  Draw(1, 5);
  KUG_TkEval(0);
  EXPECT_EQ(Listed(Faza_Lin), (std::vector<int>{6}));
  Draw(6, 10);
  KUG_TkEval(0);
  EXPECT_EQ(Listed(Faza_Lin), (std::vector<int>{6, 1, 2, 3, 4}));
  Kug(-1);
  KUG_TkEval(0);
  EXPECT_EQ(Listed(Faza_Lin), (std::vector<int>{1, 2, 3, 4}));
  KUG_TkEval(0);
  EXPECT_EQ(Listed(Faza_Lin), (std::vector<int>{1, 2, 3, 4, 5}));
}

// Once bLin is set the bingo list is kept (q = card) and the line list is left as it stands; Fali
// follows the line phase, which lasts until the ball after the confirmed line.
TEST_F(AuditEvalTest, BingoListAfterTheLinePhase) {
  Put(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
  Put(2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16});
  Put(3, {20, 21, 22, 23, 24, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  Runs({{1, 3}});
  DG->KoloTek.Dob[Faza_Lin].Auto[1] = 3;  // 3 has a full row, 9 never: neither may change
  DG->KoloTek.Dob[Faza_Lin].Auto[2] = 9;
  DG->KoloTek.DobCnt[Faza_Lin].CntAuto = 2;
  Draw(1, 15);
  DG->bLin = 1;
  DG->KoloTek.DobLop[Faza_Lin] = 15;  // confirmed at this ball: still the line phase
  KUG_TkEval(0);
  EXPECT_EQ(Fali(1, 3), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Listed(Faza_Bin), (std::vector<int>{1}));
  EXPECT_EQ(Listed(Faza_Lin), (std::vector<int>{3, 9}));
  // t1 0/0/0 card 0 two 0; t2 0/0/1 card 1 two 0; t3 5/0/0 card 5 two 0.
  ExpectMinima(0, 3, 0, 3, 0, 1);

  Kug(30);  // a further ball: the line phase is over
  KUG_TkEval(0);
  EXPECT_EQ(Fali(1, 3), (std::vector<int>{0, 1, 5}));
  EXPECT_EQ(Listed(Faza_Bin), (std::vector<int>{1}));
  Kug(31);
  Kug(-15);  // t1 loses its full card; 16 balls, still past the confirmed line
  KUG_TkEval(0);
  EXPECT_TRUE(Listed(Faza_Bin).empty());
  EXPECT_EQ(Fali(1, 3), (std::vector<int>{1, 1, 5}));
  EXPECT_EQ(Listed(Faza_Lin), (std::vector<int>{3, 9}));
}

TEST_F(AuditEvalTest, BingoListHoldsFiveWithoutRepeatsAndEmptiesInScanOrder) {
  for (int t = 1; t <= 6; ++t) Put(t, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
  Runs({{1, 6}});
  Draw(1, 15);
  DG->bLin = 1;
  DG->IgreTek[0].MxL[Kat_LIN] = 10;
  KUG_TkEval(0);
  KUG_TkEval(0);
  EXPECT_EQ(Listed(Faza_Bin), (std::vector<int>{1, 2, 3, 4, 5}));
  ExpectMinima(0, 6, 0, 6, 0, 6);
  Kug(-15);  // every card now misses one: 1..5 leave one after the other
  KUG_TkEval(0);
  EXPECT_EQ(DG->KoloTek.DobCnt[Faza_Bin].CntAuto, 0);
  EXPECT_EQ(Slots(DG->KoloTek.Dob[Faza_Bin].Auto), (std::vector<int>{5, 5, 5, 5, 5}));
  KUG_TkEval(1);  // the jocker makes them full again, in ticket order
  EXPECT_EQ(Listed(Faza_Bin), (std::vector<int>{1, 2, 3, 4, 5}));
}

// Balls 1..14 drawn; out of the line phase and with the jocker:
//   t1 rows 0 0 1: card 1 -> 0, Fali 0, two 0 (card < rowMax)
//   t2 rows 1 1 0: card 2 -> 1, Fali 1, two 1 - 1 = 0
//   t3 rows 1 1 1: card 3 -> 2, Fali 2, two 2 - 1 = 1, rowMin stays 1
TEST_F(AuditEvalTest, JockerTakesOneNumberOffTheCardOnly) {
  Put(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
  Put(2, {1, 2, 3, 4, 16, 6, 7, 8, 9, 17, 10, 11, 12, 13, 14});
  Put(3, {1, 2, 3, 4, 18, 5, 6, 7, 8, 19, 9, 10, 11, 12, 20});
  Runs({{1, 3}});
  Draw(1, 14);
  DG->bLin = 1;
  DG->IgreTek[0].MxL[Kat_LIN] = 10;  // out of the line phase

  KUG_TkEval(1);
  EXPECT_EQ(Fali(1, 3), (std::vector<int>{0, 1, 2}));
  ExpectMinima(0, 2, 0, 2, 0, 1);
  EXPECT_EQ(Listed(Faza_Bin), (std::vector<int>{1}));

  KUG_TkEval(0);  // the same without it; t1 leaves the bingo list
  EXPECT_EQ(Fali(1, 3), (std::vector<int>{1, 2, 3}));
  ExpectMinima(0, 2, 0, 1, 1, 1);
  EXPECT_TRUE(Listed(Faza_Bin).empty());

  // In the line phase Fali is the best row: the jocker does not lower it.
  DG->bLin = 0;
  DG->IgreTek[0].MxL[Kat_LIN] = 90;
  KUG_TkEval(1);
  EXPECT_EQ(Fali(1, 3), (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(DG->MinBin, 0);
}

// Two-lines list: kept only while the line is over with a line payout, or while the line's maximum
// ball is passed and the two lines still pay and can be won; never once the two lines are won.
TEST_F(AuditEvalTest, TwoLinesListConditions) {
  struct Case {
    std::int32_t ispl5, ispl7;
    std::uint8_t bLin, bLn2, mxl5, mxl7;
    bool kept;
  };
  const Case cases[] = {
      {100, 0, 1, 0, 90, 90, true},  {0, 0, 1, 0, 90, 90, false},  {100, 0, 0, 0, 90, 90, false},
      {100, 100, 1, 1, 9, 90, false}, {0, 100, 0, 0, 9, 90, true},  {0, 100, 0, 0, 10, 90, false},
      {0, 100, 0, 0, 9, 10, true},   {0, 100, 0, 0, 5, 9, false},  {0, 100, 1, 0, 9, 90, true},
  };
  Put(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 60, 61, 62, 63, 64});       // two 0
  Put(2, {1, 2, 3, 4, 5, 40, 41, 42, 43, 44, 50, 51, 52, 53, 54});  // two 10 - 5 = 5
  Runs({{1, 2}});
  Draw(1, 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ispl5 << " " << c.ispl7 << " " << int(c.bLin) << " " << int(c.bLn2)
                                    << " " << int(c.mxl5) << " " << int(c.mxl7));
    TKolo& k = DG->KoloTek;
    k.Ispl[Kat_LIN] = c.ispl5;
    k.Ispl[Kat_LN2] = c.ispl7;
    DG->bLin = c.bLin;
    DG->bLn2 = c.bLn2;
    DG->IgreTek[0].MxL[Kat_LIN] = c.mxl5;
    DG->IgreTek[0].MxL[Kat_LN2] = c.mxl7;
    k.Dob[Faza_Ln2].Auto = {};
    k.Dob[Faza_Ln2].Auto[1] = 2;  // t2 no longer qualifies: it leaves a kept list
    k.DobCnt[Faza_Ln2].CntAuto = 1;
    KUG_TkEval(0);
    // Kept: t1 appended, then t2 removed, its slot taken by t1 and the old last slot kept.
    const std::vector<int> want = c.kept ? std::vector<int>{1, 1, 0, 0, 0} : std::vector<int>{2, 0, 0, 0, 0};
    EXPECT_EQ(Slots(k.Dob[Faza_Ln2].Auto), want);
    EXPECT_EQ(k.DobCnt[Faza_Ln2].CntAuto, 1);
    EXPECT_EQ(DG->MinLn2, 0);  // the minimum is counted in every case
    EXPECT_EQ(DG->CntLn2, 1);
  }
}

TEST_F(AuditEvalTest, LinePhasePredicate) {
  struct Case {
    std::uint8_t mxl5, brLop, bLin, dobLop5;
    bool phase;
  };
  const Case cases[] = {
      {30, 10, 0, 0, true},  {30, 30, 0, 0, true},   {30, 31, 0, 0, false}, {30, 10, 1, 10, true},
      {30, 11, 1, 10, false}, {30, 10, 1, 0, false}, {30, 31, 1, 40, false}, {0, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.mxl5) << " " << int(c.brLop) << " " << int(c.bLin) << " "
                                    << int(c.dobLop5));
    DG->IgreTek[0].MxL[Kat_LIN] = c.mxl5;
    DG->BrLop = c.brLop;
    DG->bLin = c.bLin;
    DG->KoloTek.DobLop[Faza_Lin] = c.dobLop5;
    EXPECT_EQ(LinePhaseOpen(), c.phase);
    EXPECT_EQ(RL_LinePhase(), c.phase);
  }
}

TEST_F(AuditEvalTest, LinePhaseReadsTheGameTypeOfTheRound) {
  DG->KoloTek.VI = 4;
  DG->IgreTek[0].MxL[Kat_LIN] = 90;
  DG->IgreTek[4].MxL[Kat_LIN] = 3;
  DG->BrLop = 4;
  EXPECT_FALSE(LinePhaseOpen());
  DG->IgreTek[4].MxL[Kat_LIN] = 4;
  EXPECT_TRUE(LinePhaseOpen());
}

TEST_F(AuditEvalTest, JockerFlagNeedsPermissionAndBall91) {
  struct Case {
    std::uint8_t doz, izv91, want;
  };
  const Case cases[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 1}, {7, 1, 1}, {0, 1, 0}};
  for (const Case& c : cases) {
    DG->JckDoz[Jck_91] = c.doz;
    DG->Izv[91] = c.izv91;
    EXPECT_EQ(J91_Chk(), c.want);
    EXPECT_EQ(KugJoker, c.want);
  }
}

// The checks of a claimed ticket.
class AuditClaimsTest : public AuditEvalTest {
 protected:
  void SetUp() override {
    AuditEvalTest::SetUp();
    Put(1, {1, 2, 3, 4, 5, 31, 32, 33, 34, 35, 61, 62, 63, 64, 65});     // row 1
    Put(2, {36, 37, 38, 39, 40, 1, 2, 3, 4, 5, 66, 67, 68, 69, 70});     // row 2
    Put(3, {41, 42, 43, 44, 45, 71, 72, 73, 74, 75, 1, 2, 3, 4, 5});     // row 3
    Put(4, {1, 2, 3, 4, 46, 5, 47, 48, 49, 50, 76, 77, 78, 79, 80});     // no row
    Put(5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 51, 52, 53, 54, 55});         // two rows
    Put(6, {0, 0, 1, 2, 3, 4, 5, 0, 0, 0, 56, 57, 58, 59, 60});          // two rows with empty cells
    Put(7, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});         // the card
    Put(8, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17});         // card less two
  }
};

TEST_F(AuditClaimsTest, LineWinnersAfterTheFirstOnlyAtItsBall) {
  Draw(1, 5);
  EXPECT_FALSE(KUG_TkChkLin(4));
  EXPECT_EQ(DG->KoloTek.DobCnt[Faza_Lin].CntChk, 0);
  EXPECT_TRUE(KUG_TkChkLin(1));
  EXPECT_EQ(DG->KoloTek.DobLop[Faza_Lin], 5);
  DG->bLin = 1;
  EXPECT_TRUE(KUG_TkChkLin(2));  // same ball: counted
  Kug(6);
  EXPECT_TRUE(KUG_TkChkLin(3));  // a further ball: true, but not counted
  EXPECT_EQ(Checked(Faza_Lin), (std::vector<int>{1, 2}));
  EXPECT_EQ(DG->KoloTek.Dob[Faza_Lin].Chk[3], 3);  // left after the count
  EXPECT_EQ(DG->KoloTek.DobLop[Faza_Lin], 5);
  EXPECT_FALSE(KUG_TkChkLin(4));
  EXPECT_EQ(DG->KoloTek.DobCnt[Faza_Lin].CntChk, 2);
}

TEST_F(AuditClaimsTest, LineAtALaterBallCountsWhileBLinIsClear) {
  Draw(1, 5);
  EXPECT_TRUE(KUG_TkChkLin(1));
  Kug(6);
  EXPECT_TRUE(KUG_TkChkLin(2));
  EXPECT_EQ(Checked(Faza_Lin), (std::vector<int>{1, 2}));
  EXPECT_EQ(DG->KoloTek.DobLop[Faza_Lin], 5);
}

TEST_F(AuditClaimsTest, LineRecordsTwiceUpToFiveAndNotAfterTheEnd) {
  Draw(1, 5);
  DG->bKraj = 1;
  EXPECT_TRUE(KUG_TkChkLin(1));
  EXPECT_EQ(DG->KoloTek.DobCnt[Faza_Lin].CntChk, 0);
  EXPECT_EQ(DG->KoloTek.DobLop[Faza_Lin], 0);
  DG->bKraj = 0;
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(KUG_TkChkLin(i % 2 == 0 ? 1 : 3));
  EXPECT_EQ(Checked(Faza_Lin), (std::vector<int>{1, 3, 1, 3, 1}));
}

TEST_F(AuditClaimsTest, TwoLinesWithEmptyCellsAndItsOwnFlag) {
  Draw(1, 10);
  EXPECT_FALSE(KUG_TkChkLn2(1));
  EXPECT_TRUE(KUG_TkChkLn2(5));
  EXPECT_TRUE(KUG_TkChkLn2(6));
  EXPECT_EQ(Checked(Faza_Ln2), (std::vector<int>{5, 6}));
  EXPECT_EQ(DG->KoloTek.DobLop[Faza_Ln2], 10);
  DG->bLin = 1;  // not the two-lines flag
  Kug(20);
  EXPECT_TRUE(KUG_TkChkLn2(5));
  EXPECT_EQ(DG->KoloTek.DobCnt[Faza_Ln2].CntChk, 3);
  DG->bLn2 = 1;
  Kug(21);
  EXPECT_TRUE(KUG_TkChkLn2(6));
  EXPECT_EQ(DG->KoloTek.DobCnt[Faza_Ln2].CntChk, 3);
  EXPECT_EQ(DG->KoloTek.DobLop[Faza_Ln2], 10);
  EXPECT_EQ(DG->KoloTek.DobCnt[Faza_Lin].CntChk, 0);
}

TEST_F(AuditClaimsTest, BingoWithTheJockerAndAtAnyBall) {
  Draw(1, 14);
  EXPECT_FALSE(KUG_TkChkBin(7));
  DG->JckDoz[Jck_91] = 1;
  EXPECT_FALSE(KUG_TkChkBin(7));  // allowed but 91 not drawn
  Kug(91);
  ASSERT_EQ(DG->BrLop, 15);
  EXPECT_TRUE(KUG_TkChkBin(7));
  EXPECT_EQ(KugJoker, 1);
  EXPECT_EQ(DG->KoloTek.DobLop[Faza_Bin], 15);
  EXPECT_FALSE(KUG_TkChkBin(8));  // two missing
  Kug(15);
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
