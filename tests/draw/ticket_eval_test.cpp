#include "draw/ticket_eval.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <tuple>
#include <array>
#include <initializer_list>
#include <set>
#include <vector>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "draw/drawn_balls.h"
#include "draw/sold_runs.h"
#include "draw/ticket_maker.h"
#include "support/fixture.h"

namespace {

class TicketEvalTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    DG->TkB = 0;
    CFG.TkB_Cnt[0] = 1944;
    DG->KoloTek.VI = 0;
    for (int p = Kat_LIN; p <= Kat_BIN; ++p) DG->IgreTek[0].MxL[p] = 90;
  }
  static void Ball(int kug) {
    DG->Kug = static_cast<std::int8_t>(kug);
    KUG_LopUpd();
  }
  static void Balls(std::initializer_list<int> kugs) {
    for (int k : kugs) Ball(k);
  }
  static void DrawRange(int from, int to) {
    for (int b = from; b <= to; ++b) Ball(b);
  }
  static void SetTicket(int t, const std::array<std::uint8_t, Tk_Cells>& nums) {
    std::copy(nums.begin(), nums.end(), BazaTik->Tiket[t].Num);
  }
  // Ticket t (1..8) with first row 10t+1..10t+5; the other two rows are never drawn here.
  static void LineTickets(int count) {
    for (int t = 1; t <= count; ++t) {
      const auto a = static_cast<std::uint8_t>(10 * t);
      SetTicket(t, {std::uint8_t(a + 1), std::uint8_t(a + 2), std::uint8_t(a + 3), std::uint8_t(a + 4),
                    std::uint8_t(a + 5), 86, 87, 88, 89, 90, 81, 82, 83, 84, 85});
    }
  }
  static void Sell(int seller, int poc, int end) {
    DG->KoloTek.ProBlok.Poc[seller] = static_cast<std::uint16_t>(poc);
    DG->KoloTek.ProBlok.End[seller] = static_cast<std::uint16_t>(end);
    Intervl_Refresh();
  }
  static std::vector<int> List(int p) {
    std::vector<int> r;
    for (int k = 1; k <= DG->KoloTek.DobCnt[p].CntAuto; ++k) r.push_back(DG->KoloTek.Dob[p].Auto[k]);
    return r;
  }
};

TEST_F(TicketEvalTest, NoSoldRunLeavesTheStartValues) {
  std::memset(BazaTik->Fali, 3, sizeof(BazaTik->Fali));
  DG->CntLin = 9;
  KUG_TkEval(0);
  EXPECT_EQ(DG->MinLin, 5);
  EXPECT_EQ(DG->MinLn2, 15);
  EXPECT_EQ(DG->MinBin, 15);
  EXPECT_EQ(DG->CntLin + DG->CntLn2 + DG->CntBin, 0);
  for (int t = 1; t < TkB_Max; ++t) ASSERT_EQ(BazaTik->Fali[t], 15) << t;
}

TEST_F(TicketEvalTest, LinePhaseTable) {
  const struct {
    std::uint8_t mxl5, brLop, bLin, dobLop5;
    bool phase;
  } cases[] = {
      {90, 0, 0, 0, true},   {30, 30, 0, 0, true},  {30, 31, 0, 0, false},  // maximum ball
      {90, 20, 1, 20, true},  // the ball of the confirmed line
      {90, 21, 1, 20, false},  // one ball later
      {90, 21, 1, 90, true},   // DobLop 90 kept by the recalculation while nothing is confirmed
      {20, 21, 1, 90, false},
  };
  for (const auto& c : cases) {
    DG->IgreTek[0].MxL[Kat_LIN] = c.mxl5;
    DG->BrLop = c.brLop;
    DG->bLin = c.bLin;
    DG->KoloTek.DobLop[Faza_Lin] = c.dobLop5;
    EXPECT_EQ(LinePhaseOpen(), c.phase) << int(c.mxl5) << " " << int(c.brLop) << " " << int(c.bLin) << " "
                                        << int(c.dobLop5);
  }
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
  Sell(0, 1, 101);
  Sell(1, 151, n + 1);  // two runs, 101..150 unsold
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
    Ball(kug);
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
  Sell(0, 1, 4);
  DrawRange(11, 15);  // ticket 1: row 1 full
  Balls({21, 22});   // ticket 2: row 1 misses 3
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
  Ball(31);
  KUG_TkEval(0);
  EXPECT_EQ(BazaTik->Fali[3], 0);
  EXPECT_EQ(List(Faza_Bin), (std::vector<int>{3}));
}

TEST_F(TicketEvalTest, FullLineListAndTheTicketThatEntersInTheSameEvaluation) {
  LineTickets(6);
  Sell(0, 1, 7);
  for (int t = 1; t <= 6; ++t) DrawRange(10 * t + 1, 10 * t + 5);
  KUG_TkEval(0);
  EXPECT_EQ(List(Faza_Lin), (std::vector<int>{1, 2, 3, 4, 5}));  // the sixth finds the list full
  Ball(-11);
  KUG_TkEval(0);  // ticket 1 leaves before ticket 6 is scanned
  EXPECT_EQ(List(Faza_Lin), (std::vector<int>{2, 3, 4, 5, 6}));
  EXPECT_EQ(DG->KoloTek.Dob[Faza_Lin].Auto[5], 6);
}

TEST_F(TicketEvalTest, TicketScannedBeforeTheRemovalEntersAtTheNextEvaluation) {
  LineTickets(6);
  Sell(0, 1, 7);
  for (int t = 2; t <= 6; ++t) DrawRange(10 * t + 1, 10 * t + 5);
  KUG_TkEval(0);
  DrawRange(11, 15);
  KUG_TkEval(0);
  EXPECT_EQ(List(Faza_Lin), (std::vector<int>{2, 3, 4, 5, 6}));
  Ball(-61);
  KUG_TkEval(0);
  EXPECT_EQ(List(Faza_Lin), (std::vector<int>{2, 3, 4, 5}));
  KUG_TkEval(0);
  EXPECT_EQ(List(Faza_Lin), (std::vector<int>{2, 3, 4, 5, 1}));
  // Once the line phase is over the line list no longer changes; the bingo list is kept.
  DG->bLin = 1;
  Ball(-21);
  KUG_TkEval(0);
  EXPECT_EQ(List(Faza_Lin), (std::vector<int>{2, 3, 4, 5, 1}));
  EXPECT_TRUE(List(Faza_Bin).empty());
}

TEST_F(TicketEvalTest, TwoLinesListOnlyUnderItsConditions) {
  SetTicket(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
  Sell(0, 1, 2);
  DrawRange(1, 10);  // two full rows at ball 10
  const struct {
    std::int32_t ispl5, ispl7;
    std::uint8_t bLin, bLn2, mxl5, mxl7;
    bool kept;
  } cases[] = {
      {100, 0, 1, 0, 90, 90, true},   // line over with a payout, two lines still open
      {0, 0, 1, 0, 90, 90, false},    // no line payout
      {100, 0, 0, 0, 90, 90, false},  // line phase still on
      {100, 100, 1, 1, 90, 90, false},  // two lines won
      {0, 100, 0, 0, 9, 10, true},    // line out of its maximum ball, two lines within theirs
      {0, 100, 0, 0, 10, 10, false},  // line still within its maximum
      {0, 100, 0, 0, 8, 9, false},    // two lines past their maximum
  };
  for (const auto& c : cases) {
    DG->KoloTek.DobCnt[Faza_Ln2].CntAuto = 0;
    DG->KoloTek.Ispl[Kat_LIN] = c.ispl5;
    DG->KoloTek.Ispl[Kat_LN2] = c.ispl7;
    DG->bLin = c.bLin;
    DG->bLn2 = c.bLn2;
    DG->IgreTek[0].MxL[Kat_LIN] = c.mxl5;
    DG->IgreTek[0].MxL[Kat_LN2] = c.mxl7;
    KUG_TkEval(0);
    EXPECT_EQ(List(Faza_Ln2), c.kept ? std::vector<int>{1} : std::vector<int>{})
        << c.ispl5 << " " << c.ispl7 << " " << int(c.bLin) << int(c.bLn2) << " " << int(c.mxl5) << " "
        << int(c.mxl7);
  }
  // A listed two-lines ticket leaves when it loses a row.
  DG->KoloTek.Ispl[Kat_LIN] = 100;
  DG->bLin = 1;
  DG->bLn2 = 0;
  KUG_TkEval(0);
  Ball(-3);
  KUG_TkEval(0);
  EXPECT_TRUE(List(Faza_Ln2).empty());
}

TEST_F(TicketEvalTest, JockerLetsTheCardMissOneNumber) {
  SetTicket(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
  SetTicket(2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17});
  Sell(0, 1, 3);
  DrawRange(1, 14);  // ticket 1 misses 15, ticket 2 misses 16 and 17
  DG->bLin = 1;
  DG->JckDoz[Jck_91] = 1;
  Ball(91);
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

TEST_F(TicketEvalTest, JockerNeedsPermissionAndBall91) {
  const struct {
    std::uint8_t doz, izv91, want;
  } cases[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 1}};
  for (const auto& c : cases) {
    DG->JckDoz[Jck_91] = c.doz;
    DG->Izv[91] = c.izv91;
    EXPECT_EQ(J91_Chk(), c.want);
    EXPECT_EQ(KugJoker, c.want);
  }
}

TEST_F(TicketEvalTest, RunsReadOnlyTheirTickets) {
  LineTickets(4);
  DG->BrInt = 2;
  DG->IntOd[1] = 3;
  DG->IntDo[1] = 2;  // an empty run is skipped
  DG->IntOd[2] = 4;
  DG->IntDo[2] = 4;
  KUG_TkEval(0);
  EXPECT_EQ(BazaTik->Fali[2], 15);
  EXPECT_EQ(BazaTik->Fali[3], 15);
  EXPECT_EQ(BazaTik->Fali[4], 5);
  EXPECT_EQ(DG->CntLin, 1);
}

}  // namespace
