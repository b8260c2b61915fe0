// Evaluation of the sold tickets: the minima, counts and Fali of small hand-made tickets worked
// out from the rules by hand, the winner lists, the line phase and the jocker; maker tickets ball by
// ball against plain sets of drawn numbers, and random rounds against a step-by-step model.
#include "draw/ticket_eval.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <random>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "draw/drawn_balls.h"
#include "draw/ranking_list.h"
#include "draw/sold_runs.h"
#include "draw/ticket_maker.h"
#include "support/fixture.h"
#include "support/play_state.h"

namespace {

using testsupport::DrawBall;
using testsupport::DrawBalls;
using testsupport::DrawRange;
using testsupport::SetTicket;

class TicketEvalTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    DG->TkB = 0;
    CFG.TkB_Cnt[0] = 1944;
    DG->KoloTek.VI = 0;
    for (int p = Kat_LIN; p <= Kat_BIN; ++p) DG->IgreTek[0].MxL[p] = 90;
  }
  // Ticket t (1..8) with first row 10t+1..10t+5; the other two rows are never drawn here.
  static void LineTickets(int count) {
    for (int t = 1; t <= count; ++t) {
      const int a = 10 * t;
      SetTicket(t, {a + 1, a + 2, a + 3, a + 4, a + 5, 86, 87, 88, 89, 90, 81, 82, 83, 84, 85});
    }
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
  static std::vector<int> List(int p) { return testsupport::AutoWinners(p); }
  // All five slots, the ones after the count included.
  static std::vector<int> Slots(const RangeArray<std::uint16_t, 1, 5>& a) { return {a[1], a[2], a[3], a[4], a[5]}; }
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

TEST_F(TicketEvalTest, NoRunResetsEverythingAndLeavesTheLists) {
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
  for (int t = 1; t <= 24192; ++t) ASSERT_EQ(BazaTik->Fali[t], 15) << t;
  EXPECT_EQ(BazaTik->Fali[TkB_Max], 3);  // only 1..24192 are reset
  EXPECT_EQ(List(Faza_Lin), (std::vector<int>{44}));
}

TEST_F(TicketEvalTest, LinePhasePredicate) {
  struct Case {
    std::uint8_t mxl5, brLop, bLin, dobLop5;
    bool phase;
  };
  const Case cases[] = {
      {90, 0, 0, 0, true},   {30, 10, 0, 0, true},  {30, 30, 0, 0, true},   {30, 31, 0, 0, false},  // maximum ball
      {0, 0, 0, 0, true},
      {90, 20, 1, 20, true},  {30, 10, 1, 10, true},  // the ball of the confirmed line
      {90, 21, 1, 20, false}, {30, 11, 1, 10, false},  // one ball later
      {30, 10, 1, 0, false},
      {90, 21, 1, 90, true},  // DobLop 90 kept by the recalculation while nothing is confirmed
      {20, 21, 1, 90, false}, {30, 31, 1, 40, false},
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

TEST_F(TicketEvalTest, LinePhaseReadsTheGameTypeOfTheRound) {
  DG->KoloTek.VI = 4;
  DG->IgreTek[0].MxL[Kat_LIN] = 90;
  DG->IgreTek[4].MxL[Kat_LIN] = 3;
  DG->BrLop = 4;
  EXPECT_FALSE(LinePhaseOpen());
  DG->IgreTek[4].MxL[Kat_LIN] = 4;
  EXPECT_TRUE(LinePhaseOpen());
}

// A game type past the tables (which no day file that loads holds) reads as the empty game, not
// as whatever lies behind the table in force.
TEST_F(TicketEvalTest, GameTypePastTheTablesReadsAsTheEmptyGame) {
  DG->IgreTek[VI_PRAZNO].MxL[Kat_LIN] = 90;
  DG->IgreBak[0].MxL[Kat_LIN] = 0;  // the bytes right after the table in force
  DG->BrLop = 10;
  for (std::uint8_t vi : {15, 16, 255}) {
    DG->KoloTek.VI = vi;
    EXPECT_TRUE(LinePhaseOpen()) << int(vi);
  }
}

// Maker tickets drawn and taken back ball by ball: every value against the rules computed from
// plain sets of drawn numbers, and the lists' own rules.
TEST_F(TicketEvalTest, MakersTicketsBallByBall) {
  const int n = 300;
  const auto tk = MakeTickets(n, 77);
  std::copy(tk.begin(), tk.end(), &BazaTik->Tiket[1]);
  testsupport::SellRange(0, 1, 101);
  testsupport::SellRange(1, 151, n + 1);  // two runs, 101..150 unsold
  ASSERT_EQ(DG->BrInt, 2);
  std::vector<int> order(90);
  for (int b = 0; b < 90; ++b) order[b] = (b * 37) % 90 + 1;
  std::set<int> drawn;
  for (int step = 0; step < 120; ++step) {
    // Every fifth step takes back the ball drawn two steps earlier.
    const int pos = step - step / 5;
    int kug = order[pos % 90];
    if (step % 5 == 4 && drawn.count(order[(pos - 2) % 90])) kug = -order[(pos - 2) % 90];
    if (drawn.count(kug) && kug > 0) continue;
    DrawBall(kug);
    kug > 0 ? (void)drawn.insert(kug) : (void)drawn.erase(-kug);
    DG->bLin = step >= 60 ? 1 : 0;  // half of the steps keep the bingo list instead
    const bool linPhase = LinePhaseOpen();
    for (int pass = 0; pass < 2; ++pass) {
      KUG_TkEval(0);
      int minLin = 5, minLn2 = 15, minBin = 15, cntLin = 0, cntLn2 = 0, cntBin = 0;
      std::set<int> qualifying;
      for (int t = 1; t <= n; ++t) {
        if (t > 100 && t <= 150) {
          EXPECT_EQ(BazaTik->Fali[t], 15);
          continue;
        }
        std::array<int, 3> miss{};
        for (int c = 0; c < Tk_Cells; ++c) miss[c / 5] += drawn.count(tk[t - 1].Num[c]) ? 0 : 1;
        const int rowMin = *std::min_element(miss.begin(), miss.end());
        const int rowMax = *std::max_element(miss.begin(), miss.end());
        const int card = miss[0] + miss[1] + miss[2];
        const int two = card - rowMax;
        ASSERT_EQ(BazaTik->Fali[t], linPhase ? rowMin : card) << "step " << step << " ticket " << t;
        for (auto [v, mn, cnt] : {std::tuple{rowMin, &minLin, &cntLin}, std::tuple{two, &minLn2, &cntLn2},
                                  std::tuple{card, &minBin, &cntBin}}) {
          if (v < *mn) *mn = v, *cnt = 0;
          if (v == *mn) ++*cnt;
        }
        if ((DG->bLin == 0 ? rowMin : card) == 0) qualifying.insert(t);
      }
      ASSERT_EQ(DG->MinLin, minLin) << step;
      ASSERT_EQ(DG->MinLn2, minLn2) << step;
      ASSERT_EQ(DG->MinBin, minBin) << step;
      ASSERT_EQ(DG->CntLin, cntLin) << step;
      ASSERT_EQ(DG->CntLn2, cntLn2) << step;
      ASSERT_EQ(DG->CntBin, cntBin) << step;
      const auto list = List(DG->bLin == 0 ? Faza_Lin : Faza_Bin);
      for (int t : list) ASSERT_TRUE(qualifying.count(t)) << "listed " << t << " at step " << step;
      ASSERT_EQ(std::set<int>(list.begin(), list.end()).size(), list.size());
      // A repeated evaluation has found room for every qualifying ticket it could.
      if (pass == 1) {
        ASSERT_EQ(list.size(), std::min<std::size_t>(5, qualifying.size())) << step;
      }
    }
  }
  EXPECT_GT(DG->KoloTek.DobCnt[Faza_Lin].CntAuto, 0);  // the lists were exercised
  EXPECT_GT(DG->KoloTek.DobCnt[Faza_Bin].CntAuto, 0);
}

TEST_F(TicketEvalTest, MinimaCountsAndFaliOfKnownTickets) {
  LineTickets(3);
  testsupport::SellRange(0, 1, 4);
  DrawRange(11, 15);  // ticket 1: row 1 full
  DrawBalls({21, 22});  // ticket 2: row 1 misses 3
  KUG_TkEval(0);
  EXPECT_EQ(DG->MinLin, 0);
  EXPECT_EQ(DG->CntLin, 1);
  EXPECT_EQ(DG->MinBin, 10);
  EXPECT_EQ(DG->CntBin, 1);
  EXPECT_EQ(DG->MinLn2, 5);  // ticket 1: 10 missing less its worst row of 5
  EXPECT_EQ(DG->CntLn2, 1);
  EXPECT_EQ((std::array<int, 3>{BazaTik->Fali[1], BazaTik->Fali[2], BazaTik->Fali[3]}),
            (std::array<int, 3>{0, 3, 5}));  // the line phase: fewest missing in one row
  DG->bLin = 1;  // line phase over: the card's missing numbers
  KUG_TkEval(0);
  EXPECT_EQ((std::array<int, 3>{BazaTik->Fali[1], BazaTik->Fali[2], BazaTik->Fali[3]}),
            (std::array<int, 3>{10, 13, 15}));
  // Empty cells count as covered.
  SetTicket(3, {31, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  KUG_TkEval(0);
  EXPECT_EQ(BazaTik->Fali[3], 1);
  DrawBall(31);
  KUG_TkEval(0);
  EXPECT_EQ(BazaTik->Fali[3], 0);
  EXPECT_EQ(List(Faza_Bin), (std::vector<int>{3}));
}

// Row misses after balls 1..5, 10, 11 (by hand):
//   t1: 0 3 5 -> rowMin 0, card 8, two 8-5 = 3      t2: 2 5 5 -> rowMin 2, card 12, two 7
//   t3: 5 3 4 (the empty cell counts) -> 3, 12, 7  t5: 5 0 3 -> 0, 8, 3
//   t4 is not in a run; t6 neither.
TEST_F(TicketEvalTest, MinimaCountsFaliOverTwoRuns) {
  SetTicket(1, {1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 20, 21, 22, 23, 24});
  SetTicket(2, {1, 2, 3, 30, 31, 40, 41, 42, 43, 44, 50, 51, 52, 53, 54});
  SetTicket(3, {60, 61, 62, 63, 64, 1, 2, 70, 71, 72, 80, 81, 82, 83, 0});
  SetTicket(4, {1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 20, 21, 22, 23, 24});
  SetTicket(5, {20, 21, 22, 23, 24, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14});
  Runs({{1, 3}, {5, 5}});
  DrawBalls({1, 2, 3, 4, 5, 10, 11});
  ASSERT_EQ(DG->BrLop, 7);

  KUG_TkEval(0);  // line phase: MxL[5] 90 >= 7, bLin 0
  ExpectMinima(0, 2, 3, 2, 8, 2);
  EXPECT_EQ(Fali(1, 6), (std::vector<int>{0, 2, 3, 15, 0, 15}));
  EXPECT_EQ(List(Faza_Lin), (std::vector<int>{1, 5}));
  EXPECT_TRUE(List(Faza_Ln2).empty());  // no payouts: the two-lines list is not kept
  EXPECT_TRUE(List(Faza_Bin).empty());

  DG->IgreTek[0].MxL[Kat_LIN] = 6;  // the line can no longer be won: Fali is the card
  KUG_TkEval(0);
  ExpectMinima(0, 2, 3, 2, 8, 2);
  EXPECT_EQ(Fali(1, 6), (std::vector<int>{8, 12, 12, 15, 8, 15}));
  EXPECT_EQ(List(Faza_Lin), (std::vector<int>{1, 5}));  // bLin still 0: the line list is kept
}

TEST_F(TicketEvalTest, RunWithLastBeforeFirstIsSkipped) {
  SetTicket(1, {1, 2, 3, 4, 5, 31, 32, 33, 34, 35, 61, 62, 63, 64, 65});
  SetTicket(4, {1, 2, 3, 4, 5, 31, 32, 33, 34, 35, 61, 62, 63, 64, 65});
  Runs({{5, 3}, {1, 1}});
  DrawRange(1, 5);
  KUG_TkEval(0);
  ExpectMinima(0, 1, 5, 1, 10, 1);  // rows 0 5 5: card 10, two 10 - 5
  EXPECT_EQ(Fali(1, 5), (std::vector<int>{0, 15, 15, 15, 15}));
}

// The list keeps the order of first qualification, then run order within one evaluation; a ticket
// that stops qualifying leaves and the later ones move up, the slot after the count keeping its number.
TEST_F(TicketEvalTest, LineListOrderAndRemoval) {
  SetTicket(1, {1, 2, 3, 4, 5, 31, 32, 33, 34, 35, 61, 62, 63, 64, 65});
  SetTicket(2, {11, 12, 13, 14, 15, 36, 37, 38, 39, 40, 66, 67, 68, 69, 70});
  SetTicket(7, {1, 2, 3, 4, 5, 41, 42, 43, 44, 45, 71, 72, 73, 74, 75});
  SetTicket(8, {21, 22, 23, 24, 25, 46, 47, 48, 49, 50, 76, 77, 78, 79, 80});
  Runs({{7, 8}, {1, 2}});
  const auto& slots = DG->KoloTek.Dob[Faza_Lin].Auto;

  DrawRange(11, 15);
  KUG_TkEval(0);
  EXPECT_EQ(List(Faza_Lin), (std::vector<int>{2}));
  DrawRange(1, 5);  // 7 and 1 qualify together: run order puts 7 first
  KUG_TkEval(0);
  EXPECT_EQ(List(Faza_Lin), (std::vector<int>{2, 7, 1}));
  DrawRange(21, 25);
  KUG_TkEval(0);
  EXPECT_EQ(Slots(slots), (std::vector<int>{2, 7, 1, 8, 0}));
  DrawBall(-12);  // 2 loses its row
  KUG_TkEval(0);
  EXPECT_EQ(DG->KoloTek.DobCnt[Faza_Lin].CntAuto, 3);
  EXPECT_EQ(Slots(slots), (std::vector<int>{7, 1, 8, 8, 0}));
  DrawBall(-3);  // 7 and 1 lose theirs: scanned 7, 8, 1
  KUG_TkEval(0);
  EXPECT_EQ(DG->KoloTek.DobCnt[Faza_Lin].CntAuto, 1);
  EXPECT_EQ(Slots(slots), (std::vector<int>{8, 8, 8, 8, 0}));
  // The minima are recomputed in full every time: t8 rows 0 5 5, the others 1 5 5.
  ExpectMinima(0, 1, 5, 1, 10, 1);
}

TEST_F(TicketEvalTest, FullListSixthTicketEntersWhenScannedAfterTheRemoval) {
  SetTicket(1, {1, 2, 3, 4, 5, 31, 32, 33, 34, 35, 61, 62, 63, 64, 65});
  for (int t = 2; t <= 6; ++t) SetTicket(t, {6, 7, 8, 9, 10, 31, 32, 33, 34, 35, 61, 62, 63, 64, 65});
  Runs({{1, 6}});
  DrawRange(1, 10);
  KUG_TkEval(0);
  EXPECT_EQ(List(Faza_Lin), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(DG->CntLin, 6);
  DrawBall(-1);
  KUG_TkEval(0);
  EXPECT_EQ(List(Faza_Lin), (std::vector<int>{2, 3, 4, 5, 6}));
}

TEST_F(TicketEvalTest, FullListSixthTicketScannedBeforeTheRemovalEntersNextTime) {
  for (int t = 1; t <= 5; ++t) SetTicket(t, {6, 7, 8, 9, 10, 31, 32, 33, 34, 35, 61, 62, 63, 64, 65});
  SetTicket(6, {1, 2, 3, 4, 5, 31, 32, 33, 34, 35, 61, 62, 63, 64, 65});
  Runs({{1, 6}});
  DrawRange(1, 5);
  KUG_TkEval(0);
  EXPECT_EQ(List(Faza_Lin), (std::vector<int>{6}));
  DrawRange(6, 10);
  KUG_TkEval(0);
  EXPECT_EQ(List(Faza_Lin), (std::vector<int>{6, 1, 2, 3, 4}));
  DrawBall(-1);
  KUG_TkEval(0);
  EXPECT_EQ(List(Faza_Lin), (std::vector<int>{1, 2, 3, 4}));
  KUG_TkEval(0);
  EXPECT_EQ(List(Faza_Lin), (std::vector<int>{1, 2, 3, 4, 5}));
}

// Once bLin is set the bingo list is kept (q = card) and the line list is left as it stands; Fali
// follows the line phase, which lasts until the ball after the confirmed line.
TEST_F(TicketEvalTest, BingoListAfterTheLinePhase) {
  SetTicket(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
  SetTicket(2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16});
  SetTicket(3, {20, 21, 22, 23, 24, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  Runs({{1, 3}});
  DG->KoloTek.Dob[Faza_Lin].Auto[1] = 3;  // 3 has a full row, 9 never: neither may change
  DG->KoloTek.Dob[Faza_Lin].Auto[2] = 9;
  DG->KoloTek.DobCnt[Faza_Lin].CntAuto = 2;
  DrawRange(1, 15);
  DG->bLin = 1;
  DG->KoloTek.DobLop[Faza_Lin] = 15;  // confirmed at this ball: still the line phase
  KUG_TkEval(0);
  EXPECT_EQ(Fali(1, 3), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(List(Faza_Bin), (std::vector<int>{1}));
  EXPECT_EQ(List(Faza_Lin), (std::vector<int>{3, 9}));
  // t1 0/0/0 card 0 two 0; t2 0/0/1 card 1 two 0; t3 5/0/0 card 5 two 0.
  ExpectMinima(0, 3, 0, 3, 0, 1);

  DrawBall(30);  // a further ball: the line phase is over
  KUG_TkEval(0);
  EXPECT_EQ(Fali(1, 3), (std::vector<int>{0, 1, 5}));
  EXPECT_EQ(List(Faza_Bin), (std::vector<int>{1}));
  DrawBall(31);
  DrawBall(-15);  // t1 loses its full card; 16 balls, still past the confirmed line
  KUG_TkEval(0);
  EXPECT_TRUE(List(Faza_Bin).empty());
  EXPECT_EQ(Fali(1, 3), (std::vector<int>{1, 1, 5}));
  EXPECT_EQ(List(Faza_Lin), (std::vector<int>{3, 9}));
}

TEST_F(TicketEvalTest, BingoListHoldsFiveWithoutRepeatsAndEmptiesInScanOrder) {
  for (int t = 1; t <= 6; ++t) SetTicket(t, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
  Runs({{1, 6}});
  DrawRange(1, 15);
  DG->bLin = 1;
  DG->IgreTek[0].MxL[Kat_LIN] = 10;
  KUG_TkEval(0);
  KUG_TkEval(0);
  EXPECT_EQ(List(Faza_Bin), (std::vector<int>{1, 2, 3, 4, 5}));
  ExpectMinima(0, 6, 0, 6, 0, 6);
  DrawBall(-15);  // every card now misses one: 1..5 leave one after the other
  KUG_TkEval(0);
  EXPECT_EQ(DG->KoloTek.DobCnt[Faza_Bin].CntAuto, 0);
  EXPECT_EQ(Slots(DG->KoloTek.Dob[Faza_Bin].Auto), (std::vector<int>{5, 5, 5, 5, 5}));
  KUG_TkEval(1);  // the jocker makes them full again, in ticket order
  EXPECT_EQ(List(Faza_Bin), (std::vector<int>{1, 2, 3, 4, 5}));
}

// Two-lines list: kept only while the line is over with a line payout, or while the line's maximum
// ball is passed and the two lines still pay and can be won; never once the two lines are won.
TEST_F(TicketEvalTest, TwoLinesListConditions) {
  struct Case {
    std::int32_t ispl5, ispl7;
    std::uint8_t bLin, bLn2, mxl5, mxl7;
    bool kept;
  };
  const Case cases[] = {
      {100, 0, 1, 0, 90, 90, true},  {0, 0, 1, 0, 90, 90, false},  {100, 0, 0, 0, 90, 90, false},
      {100, 100, 1, 1, 9, 90, false}, {0, 100, 0, 0, 9, 90, true},  {0, 100, 0, 0, 10, 90, false},
      {0, 100, 0, 0, 9, 10, true},   {0, 100, 0, 0, 5, 9, false},  {0, 100, 1, 0, 9, 90, true},
      {100, 100, 1, 1, 90, 90, false}, {0, 100, 0, 0, 10, 10, false}, {0, 100, 0, 0, 8, 9, false},
  };
  SetTicket(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 60, 61, 62, 63, 64});       // two 0
  SetTicket(2, {1, 2, 3, 4, 5, 40, 41, 42, 43, 44, 50, 51, 52, 53, 54});  // two 10 - 5 = 5
  Runs({{1, 2}});
  DrawRange(1, 10);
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

TEST_F(TicketEvalTest, JockerLetsTheCardMissOneNumber) {
  SetTicket(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
  SetTicket(2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17});
  testsupport::SellRange(0, 1, 3);
  DrawRange(1, 14);  // ticket 1 misses 15, ticket 2 misses 16 and 17
  DG->bLin = 1;
  DG->JckDoz[Jck_91] = 1;
  DrawBall(91);
  EXPECT_EQ(J91_Chk(), 1);
  EXPECT_EQ(KugJoker, 1);
  ASSERT_FALSE(LinePhaseOpen());
  KUG_TkEval(KugJoker);
  EXPECT_EQ(BazaTik->Fali[1], 0);
  EXPECT_EQ(BazaTik->Fali[2], 1);
  EXPECT_EQ(DG->MinBin, 0);
  EXPECT_EQ(DG->CntBin, 1);
  EXPECT_EQ(DG->MinLn2, 0);  // two lines after the jocker
  EXPECT_EQ(List(Faza_Bin), (std::vector<int>{1}));
  KUG_TkEval(0);  // without the jocker ticket 1 leaves the bingo list
  EXPECT_EQ(BazaTik->Fali[1], 1);
  EXPECT_TRUE(List(Faza_Bin).empty());
  // In the line phase the jocker leaves the row counts alone.
  DG->bLin = 0;
  KUG_TkEval(1);
  EXPECT_EQ(BazaTik->Fali[1], 0);
  EXPECT_EQ(BazaTik->Fali[2], 0);
  EXPECT_EQ(DG->MinBin, 0);
}

// Balls 1..14 drawn; out of the line phase and with the jocker:
//   t1 rows 0 0 1: card 1 -> 0, Fali 0, two 0 (card < rowMax)
//   t2 rows 1 1 0: card 2 -> 1, Fali 1, two 1 - 1 = 0
//   t3 rows 1 1 1: card 3 -> 2, Fali 2, two 2 - 1 = 1, rowMin stays 1
TEST_F(TicketEvalTest, JockerTakesOneNumberOffTheCardOnly) {
  SetTicket(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
  SetTicket(2, {1, 2, 3, 4, 16, 6, 7, 8, 9, 17, 10, 11, 12, 13, 14});
  SetTicket(3, {1, 2, 3, 4, 18, 5, 6, 7, 8, 19, 9, 10, 11, 12, 20});
  Runs({{1, 3}});
  DrawRange(1, 14);
  DG->bLin = 1;
  DG->IgreTek[0].MxL[Kat_LIN] = 10;  // out of the line phase

  KUG_TkEval(1);
  EXPECT_EQ(Fali(1, 3), (std::vector<int>{0, 1, 2}));
  ExpectMinima(0, 2, 0, 2, 0, 1);
  EXPECT_EQ(List(Faza_Bin), (std::vector<int>{1}));

  KUG_TkEval(0);  // the same without it; t1 leaves the bingo list
  EXPECT_EQ(Fali(1, 3), (std::vector<int>{1, 2, 3}));
  ExpectMinima(0, 2, 0, 1, 1, 1);
  EXPECT_TRUE(List(Faza_Bin).empty());

  // In the line phase Fali is the best row: the jocker does not lower it.
  DG->bLin = 0;
  DG->IgreTek[0].MxL[Kat_LIN] = 90;
  KUG_TkEval(1);
  EXPECT_EQ(Fali(1, 3), (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(DG->MinBin, 0);
}

TEST_F(TicketEvalTest, JockerFlagNeedsPermissionAndBall91) {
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

constexpr int kTickets = 240;

struct ModelList {
  std::array<int, 6> L{};  // [1..5]
  int n = 0;

  void Apply(int t, int q) {
    bool listed = false;
    int k = 0;
    for (int i = 1; i <= n; ++i)
      if (L[i] == t) {
        listed = true;
        k = i;
        break;
      }
    if (q == 0) {
      if (n == 0) {
        n = 1;
        L[1] = t;
      } else if (n < 5 && !listed) {
        L[++n] = t;
      }
    } else if (listed) {
      --n;
      for (int j = k; j <= n; ++j) L[j] = L[j + 1];
    }
  }
};

struct Model {
  std::array<int, TkB_Max + 1> fali{};
  int minLin = 0, minLn2 = 0, minBin = 0, cntLin = 0, cntLn2 = 0, cntBin = 0;
  ModelList lin, ln2, bin;

  void Eval(int joker) {
    const TDG& d = *DG;
    for (int t = 1; t <= 24192; ++t) fali[t] = 15;
    minBin = 15, minLn2 = 15, minLin = 5, cntBin = cntLn2 = cntLin = 0;
    if (d.BrInt == 0) return;
    const int mxl5 = d.IgreTek[d.KoloTek.VI].MxL[5];
    const int mxl7 = d.IgreTek[d.KoloTek.VI].MxL[7];
    const bool linePhase = mxl5 >= d.BrLop && (d.bLin == 0 || d.BrLop <= d.KoloTek.DobLop[5]);
    const bool ln2Kept = (d.KoloTek.Ispl[5] > 0 && d.bLin != 0 && d.bLn2 == 0) ||
                         (d.KoloTek.Ispl[7] > 0 && d.bLn2 == 0 && mxl5 < d.BrLop && d.BrLop <= mxl7);
    for (int r = 1; r <= d.BrInt; ++r) {
      if (d.IntDo[r] < d.IntOd[r]) continue;
      for (int t = d.IntOd[r]; t <= d.IntDo[r]; ++t) {
        int rowMin = 5, rowMax = 0, card = 15;
        for (int row = 0; row < 3; ++row) {
          int rowMiss = 5;
          for (int c = 0; c < 5; ++c) {
            const int n = BazaTik->Tiket[t].Num[row * 5 + c];
            if (n == 0 || KugIzv[n] != 0) {
              if (rowMiss > 0) --rowMiss;
              if (card > 0) --card;
            }
          }
          rowMin = std::min(rowMin, rowMiss);
          rowMax = std::max(rowMax, rowMiss);
          fali[t] = linePhase ? rowMin : card;
        }
        if (joker == 1 && card > 0) {
          const int old = card;
          --card;
          if (fali[t] == old) fali[t] = card;
        }
        const int two = card >= rowMax ? card - rowMax : 0;
        Min(minLn2, cntLn2, two);
        Min(minLin, cntLin, rowMin);
        Min(minBin, cntBin, card);
        if (d.bLin == 0)
          lin.Apply(t, rowMin);
        else
          bin.Apply(t, card);
        if (ln2Kept) ln2.Apply(t, two);
      }
    }
  }
  static void Min(int& m, int& c, int v) {
    if (m > v) {
      m = v;
      c = 1;
    } else if (m == v) {
      ++c;
    }
  }
};

// The evaluation against a plain step-by-step model of its rules (cell by cell, list by list), over
// made tickets, random draws and take-backs, and random phase flags, payouts and maximum balls.
class TicketEvalModelTest : public testsupport::TivarroTest {
 protected:
  static ::testing::AssertionResult Same(const ModelList& m, int p) {
    const TKolo& k = DG->KoloTek;
    if (k.DobCnt[p].CntAuto != m.n)
      return ::testing::AssertionFailure() << "phase " << p << " count " << int(k.DobCnt[p].CntAuto) << " model " << m.n;
    for (int i = 1; i <= 5; ++i)
      if (k.Dob[p].Auto[i] != m.L[i])
        return ::testing::AssertionFailure() << "phase " << p << " slot " << i << ": " << k.Dob[p].Auto[i] << " model "
                                             << m.L[i];
    return ::testing::AssertionSuccess();
  }
  static ::testing::AssertionResult Same(const Model& m) {
    for (int t = 1; t <= TkB_Max; ++t)
      if (t <= 24192 && BazaTik->Fali[t] != m.fali[t])
        return ::testing::AssertionFailure() << "Fali[" << t << "] " << int(BazaTik->Fali[t]) << " model " << m.fali[t];
    const TDG& d = *DG;
    if (d.MinLin != m.minLin || d.CntLin != m.cntLin || d.MinLn2 != m.minLn2 || d.CntLn2 != m.cntLn2 ||
        d.MinBin != m.minBin || d.CntBin != m.cntBin)
      return ::testing::AssertionFailure() << "minima " << int(d.MinLin) << "/" << d.CntLin << " " << int(d.MinLn2) << "/"
                                           << d.CntLn2 << " " << int(d.MinBin) << "/" << d.CntBin << " model " << m.minLin
                                           << "/" << m.cntLin << " " << m.minLn2 << "/" << m.cntLn2 << " " << m.minBin
                                           << "/" << m.cntBin;
    if (auto r = Same(m.lin, 5); !r) return r;
    if (auto r = Same(m.ln2, 7); !r) return r;
    return Same(m.bin, 8);
  }
};

TEST_F(TicketEvalModelTest, RandomRoundsMatchTheRules) {
  const std::vector<TTiket> base = MakeTickets(kTickets, 11);
  for (int t = 1; t <= kTickets; ++t) BazaTik->Tiket[t] = base[t - 1];
  BazaTik->Tiket[7].Num[3] = 0;  // a few empty cells
  BazaTik->Tiket[7].Num[8] = 0;
  BazaTik->Tiket[30].Num[12] = 0;
  std::mt19937 rng(2026);
  const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  DG->KoloTek.VI = 3;
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    // Up to three runs, in any order, sometimes one reversed.
    DG->BrInt = static_cast<std::uint8_t>(pick(4));
    for (int r = 1; r <= DG->BrInt; ++r) {
      const int a = 1 + pick(kTickets), b = 1 + pick(kTickets);
      DG->IntOd[r] = static_cast<std::uint16_t>(pick(8) == 0 ? std::max(a, b) : std::min(a, b));
      DG->IntDo[r] = static_cast<std::uint16_t>(pick(8) == 0 ? std::min(a, b) : std::max(a, b));
    }
    for (int p = 5; p <= 8; ++p) DG->KoloTek.Dob[p] = {}, DG->KoloTek.DobCnt[p] = {};
    Model m;
    std::fill(std::begin(DG->Izv.a), std::end(DG->Izv.a), 0);
    DrawBall(0);
    for (int step = 0; step < 110; ++step) {
      // A ball: mostly a new one, sometimes one taken back, now and then the 91.
      const int what = pick(10);
      int ball = 1 + pick(90);
      if (what == 9) ball = 91;
      DrawBall(what <= 2 ? -ball : ball);
      TDG& d = *DG;
      d.bLin = pick(3) == 0 ? 0 : static_cast<std::uint8_t>(d.BrLop > 20);
      d.bLn2 = static_cast<std::uint8_t>(pick(3) == 0);
      d.KoloTek.Ispl[5] = pick(2) * 100;
      d.KoloTek.Ispl[7] = pick(2) * 100;
      d.IgreTek[3].MxL[5] = static_cast<std::uint8_t>(10 + pick(40));
      d.IgreTek[3].MxL[7] = static_cast<std::uint8_t>(20 + pick(70));
      d.KoloTek.DobLop[5] = static_cast<std::uint8_t>(pick(60));
      d.JckDoz[2] = static_cast<std::uint8_t>(pick(2));
      const int joker = J91_Chk();
      KUG_TkEval(static_cast<std::uint8_t>(joker));
      m.Eval(joker);
      ASSERT_TRUE(Same(m)) << "step " << step << ", " << int(d.BrLop) << " balls";
    }
  }
}

}  // namespace
