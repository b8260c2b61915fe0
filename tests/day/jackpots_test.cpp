// Which jackpot and super premium is in play, the move of the J3 maximum ball, the board's bonus.
#include "day/jackpots.h"

#include <gtest/gtest.h>

#include "day/day_fixture.h"

namespace {

class Jackpots : public daytest::MoneyTest {
 protected:
  static constexpr int g = 2;
  void SetUp() override {
    MoneyTest::SetUp();
    CFG.cJ3 = 1;
    Rules(g).Prc[Kat_pJ3] = 1;
    Rules(VI_J3).MxL[Kat_BON] = 45;
    Rules(VI_J3).MxL[Kat_BIN] = 55;  // the cap of the J3 maximum ball
    Publish();
    Play(g);
  }
  TVIParam& T() { return DG->IgreTek[g]; }
};

TEST_F(Jackpots, SuperPremiumModes) {
  const bool lin[] = {false, true, true, false, false};
  const bool bin[] = {false, true, false, true, false};
  for (std::uint8_t m = 0; m < 5; ++m) {
    EXPECT_EQ(SUP_IsLin(m), lin[m]) << int(m);
    EXPECT_EQ(SUP_IsBin(m), bin[m]) << int(m);
  }
}

// J3_Aktivan: J3 in play for this round and within its maximum ball, unless a super bingo premium
// in reach takes its place (CFG.cJ3_SUP_Ne, a bingo mode, at most 45 balls, SPB > 0 there).
TEST_F(Jackpots, J3ActivePredicate) {
  struct Case {
    int cj3, vi, prcJ3, vi2, brLop, sup, supNe, spb;
    bool igra, aktivan;
  };
  const Case cases[] = {
      {1, 0, 1, 0, 45, 0, 0, 0, true, true},
      {1, 0, 1, 0, 46, 0, 0, 0, true, false},  // past the J3 maximum
      {0, 0, 1, 0, 30, 0, 0, 0, false, false},  // J3 switched off
      {1, 0, 0, 9, 30, 0, 0, 0, true, true},    // no J3 part but the second game type 9
      {1, 0, 0, 0, 30, 0, 0, 0, false, false},
      {1, 9, 1, 0, 30, 0, 0, 0, false, false},
      {1, 10, 1, 9, 30, 0, 0, 0, false, false},
      {1, 11, 1, 0, 30, 0, 0, 0, false, false},
      {1, 0, 1, 0, 30, 3, 1, 100, true, false},  // a super bingo in reach takes its place
      {1, 0, 1, 0, 30, 1, 1, 100, true, false},
      {1, 0, 1, 0, 30, 2, 1, 100, true, true},   // mode 2 has no super bingo
      {1, 0, 1, 0, 30, 3, 0, 100, true, true},
      {1, 0, 1, 0, 30, 3, 1, 0, true, true},
  };
  for (const Case& c : cases) {
    CFG.cJ3 = static_cast<std::uint8_t>(c.cj3);
    CFG.cJ3_SUP_Ne = static_cast<std::uint8_t>(c.supNe);
    Play(c.vi);
    DG->KoloTek.VI2 = static_cast<std::uint8_t>(c.vi2);
    DG->IgreTek[c.vi].Prc[Kat_pJ3] = static_cast<std::uint8_t>(c.prcJ3);
    DG->IgreTek[c.vi].SUP = static_cast<std::uint8_t>(c.sup);
    DG->BrLop = static_cast<std::uint8_t>(c.brLop);
    DG->SPB[c.brLop] = c.spb;
    EXPECT_EQ(J3_Igra(), c.igra) << c.vi << "/" << c.brLop << "/" << c.sup;
    EXPECT_EQ(J3_LopOK(), c.brLop <= 45) << c.vi << "/" << c.brLop << "/" << c.sup;
    EXPECT_EQ(J3_Aktivan(), c.aktivan) << c.vi << "/" << c.brLop << "/" << c.sup;
  }
  // Past 45 balls the super bingo no longer stands in the way.
  DG->IgreTek[VI_J3].MxL[Kat_BON] = 50;
  Play(0);
  DG->KoloTek.VI2 = 0;
  DG->IgreTek[0].SUP = 3;
  CFG.cJ3_SUP_Ne = 1;
  DG->BrLop = 46;
  DG->SPB[46] = 100;
  EXPECT_TRUE(J3_Aktivan());
}

// J1 and J2 in play only within their maximum ball, with a fund, with a part of the stake and
// under the rules system; the bonus from J1 within the J1 maximum ball.
TEST_F(Jackpots, J1AndJ2ActivePredicates) {
  TVIParam& j1 = DG->IgreTek[VI_J1];
  TVIParam& j2 = DG->IgreTek[VI_J2];
  j1.MxL[Kat_BON] = 40;
  j1.Fnd[Kat_BON] = 1;
  j2.MxL[Kat_BON] = 30;
  j2.Fnd[Kat_BON] = 5;
  T().Prc[Kat_pJ1] = 1;
  T().Prc[Kat_pJ2] = 1;
  DG->BrLop = 30;
  EXPECT_FALSE(J1_Aktivan());
  EXPECT_FALSE(J2_Aktivan());
  DG->bSistem_CG = 1;
  EXPECT_TRUE(J1_Aktivan());
  EXPECT_TRUE(J2_Aktivan());
  DG->BrLop = 31;
  EXPECT_TRUE(J1_Aktivan());
  EXPECT_FALSE(J2_Aktivan());
  j1.Fnd[Kat_BON] = 0;
  EXPECT_FALSE(J1_Aktivan());
  j1.Fnd[Kat_BON] = 1;
  T().Prc[Kat_pJ1] = 0;
  EXPECT_FALSE(J1_Aktivan());
  EXPECT_FALSE(JP_Igra());
  EXPECT_FALSE(JP_Aktivan());
  T().JP = 1;
  EXPECT_TRUE(JP_Igra());
  EXPECT_TRUE(J1_LopOK());
  EXPECT_TRUE(JP_Aktivan());
  DG->BrLop = 40;
  EXPECT_TRUE(JP_Aktivan());
  DG->BrLop = 41;
  EXPECT_FALSE(J1_LopOK());
  EXPECT_FALSE(JP_Aktivan());
}

// Rounds of a J3 game type without a J3 win: 46, 47, ... 55, then back to 45.
TEST_F(Jackpots, J3MaximumBallClimbsToItsCapAndStartsAgain) {
  DG->AutoMxL[VI_J3].nPlus1 = 1;
  DG->JckFnd[Jck_JOCKER] = 500;
  const std::int32_t fund = DG->IgreBak[VI_J3].Fnd[Kat_BON];
  std::vector<int> seen;
  for (int r = 0; r < 12; ++r) {
    Round(g, 100, 10, 60);  // the bingo comes past the J3 maximum ball
    seen.push_back(DG->IgreBak[VI_J3].MxL[Kat_BON]);
  }
  const std::vector<int> want = {46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 45, 46};
  EXPECT_EQ(seen, want);
  EXPECT_EQ(DG->IgreBak[VI_J3].Fnd[Kat_BON], fund + 12 * 10);  // 1 % of a stake of 1000 a round
  EXPECT_EQ(DG->JckFnd[Jck_JOCKER], 500);
}

TEST_F(Jackpots, GameType9NeverPlaysJ3ButMovesItsMaximumBall) {
  DG->AutoMxL[VI_J3].nPlus1 = 1;
  DG->JckFnd[Jck_JOCKER] = 500;
  Play(VI_J3);
  EXPECT_FALSE(J3_Igra());
  Round(VI_J3, 100, 10, 30);
  EXPECT_EQ(DG->IgreBak[VI_J3].MxL[Kat_BON], 46);
  EXPECT_EQ(DG->JckFnd[Jck_JOCKER], 500);
}

TEST_F(Jackpots, J3CapFallsBackTo55) {
  DG->AutoMxL[VI_J3].nPlus1 = 5;
  const std::uint8_t caps[][2] = {{91, 55}, {45, 55}, {40, 55}, {60, 60}};
  for (const auto& c : caps) {
    DG->IgreDan[VI_J3].MxL[Kat_BIN] = c[0];
    DG->IgreBak[VI_J3].MxL[Kat_BON] = static_cast<std::uint8_t>(c[1] - 5);
    J3_MxLopUpdate();
    EXPECT_EQ(DG->IgreTek[VI_J3].MxL[Kat_BON], c[1]) << int(c[0]);
    DG->IgreBak[VI_J3].MxL[Kat_BON] = c[1];
    J3_MxLopUpdate();
    EXPECT_EQ(DG->IgreTek[VI_J3].MxL[Kat_BON], 45) << int(c[0]);
  }
}

// The board's bonus: the payout plus the super bingo premium at max(balls, 3), in a bingo mode.
TEST_F(Jackpots, BoardBonusAddsTheSuperBingoInReach) {
  DG->SPB[3] = 200;
  DG->SPB[10] = 50;
  struct Case {
    std::uint8_t sup, brLop;
    std::int32_t ispl, want;
  };
  const Case cases[] = {
      {1, 0, 0, 200},    // before the third ball: the premium at 3
      {1, 3, 543, 743},  {1, 10, 300, 350},
      {2, 10, 300, 300},  // mode 2 has no super bingo
      {2, 3, 543, 543},
  };
  for (const Case& c : cases) {
    T().SUP = c.sup;
    DG->BrLop = c.brLop;
    DG->KoloTek.Ispl[Kat_BON] = c.ispl;
    EXPECT_EQ(INF_BON_Calc(), c.want) << int(c.sup) << "/" << int(c.brLop);
  }
}

// The last ball up to the limit (90 when the limit is below the count) at which SPB stays at least
// the amount, from 3 balls on.
TEST_F(Jackpots, SuperBingoStaysAtLeastTheAmountUpToTheLastBall) {
  struct Case {
    std::int32_t amount;
    std::uint8_t count, limit, want;
  };
  struct Layout {
    const char* what;
    void (*fill)();
    std::vector<Case> cases;
  };
  const Layout layouts[] = {
      {"500 for 3..20, 100 for 21..30",
       [] { for (int b = 3; b <= 30; ++b) DG->SPB[b] = b <= 20 ? 500 : 100; },
       {{500, 5, 0, 20},    // limit below the count: up to 90
        {500, 0, 0, 3},     // from 3 balls on, limit 0 kept
        {500, 5, 12, 12},   // stops at the limit
        {100, 10, 90, 30},
        {600, 7, 90, 7}}},  // the first step already fails
      {"100 for 10..60",
       [] { for (int b = 10; b <= 60; ++b) DG->SPB[b] = 100; },
       {{100, 10, 50, 50}, {100, 10, 5, 60}, {101, 20, 90, 20}, {100, 1, 90, 3}}},  // SPB[4] is 0
  };
  for (const Layout& l : layouts) {
    for (int& v : DG->SPB) v = 0;
    l.fill();
    for (const Case& c : l.cases)
      EXPECT_EQ(INF_MxL_Find(c.amount, c.count, c.limit), c.want)
          << l.what << ": " << c.amount << " " << int(c.count) << " " << int(c.limit);
  }
}

struct MxLCase {
  std::uint8_t mxl;
  std::int32_t fnd;
  std::uint8_t sup;
  std::uint8_t brLop;
  std::uint8_t want;
};

TEST_F(Jackpots, BoardBonusMaximumBall) {
  const MxLCase cases[] = {
      {40, 500, 0, 10, 40},  // the bonus maximum ball while the bonus is in play
      {40, 500, 0, 41, 0},   // passed
      {90, 500, 0, 10, 0},   // no limit
      {40, 0, 0, 10, 0},     // nothing to pay
      {40, 0, 3, 10, 40},    // a super bingo mode with an empty fund
  };
  for (const MxLCase& c : cases) {
    T().MxL[Kat_BON] = c.mxl;
    T().Fnd[Kat_BON] = c.fnd;
    T().SUP = c.sup;
    DG->BrLop = c.brLop;
    EXPECT_EQ(INF_MxL_Calc(), c.want) << int(c.mxl) << " " << c.fnd << " " << int(c.sup) << " " << int(c.brLop);
  }
}

TEST_F(Jackpots, BoardBonusMaximumBallWithTheLineAndTheSuperBingo) {
  T().MxL[Kat_BON] = 40;
  T().Fnd[Kat_BON] = 500;
  T().MxL[Kat_LIN] = 12;
  T().Fnd[Kat_LIN] = 100;
  DG->BrLop = 8;
  EXPECT_EQ(INF_MxL_Calc(), 12);  // the nearer line maximum
  DG->BrLop = 13;
  EXPECT_EQ(INF_MxL_Calc(), 40);
  T().SUP = 1;
  for (int b = 3; b <= 25; ++b) DG->SPB[b] = 300;
  EXPECT_EQ(INF_MxL_Calc(), 25);  // the super bingo stays up to ball 25, within 40
  // No bonus fund and no super bingo: only the line; without its fund nothing.
  T().SUP = 0;
  T().Fnd[Kat_BON] = 0;
  DG->BrLop = 8;
  EXPECT_EQ(INF_MxL_Calc(), 12);
  T().Fnd[Kat_LIN] = 0;
  EXPECT_EQ(INF_MxL_Calc(), 0);
}

TEST_F(Jackpots, TombolaShowsTheSuperBingoBallsOrTheJ3Maximum) {
  CFG.BingoTombola = 1;
  T().SUP = 3;
  T().Fnd[Kat_BON] = 0;
  T().MxL[Kat_BON] = 90;
  DG->BrLop = 30;
  EXPECT_EQ(INF_MxL_Calc(), 45);  // J3 in play up to its maximum ball
  DG->SPB[45] = 10;
  DG->SPB[39] = 20;
  EXPECT_EQ(INF_MxL_Calc(), 39);
}

}  // namespace
