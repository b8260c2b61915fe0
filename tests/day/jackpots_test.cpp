// Which jackpot and super premium is in play, the move of the J3 maximum ball, the board's bonus.
#include "day/jackpots.h"
#include "money_fixture.h"

namespace {

class Jackpots : public moneytest::MoneyTest {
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

TEST_F(Jackpots, J3PlaysForGameTypesWithAJ3PartOrTheSecondGameType9) {
  EXPECT_TRUE(J3_Igra());
  T().Prc[Kat_pJ3] = 0;
  EXPECT_FALSE(J3_Igra());
  DG->KoloTek.VI2 = 9;
  EXPECT_TRUE(J3_Igra());
  CFG.cJ3 = 0;
  EXPECT_FALSE(J3_Igra());
  CFG.cJ3 = 1;
  for (int j : {VI_J3, VI_J2, VI_J1}) {
    Play(j);
    DG->IgreTek[j].Prc[Kat_pJ3] = 1;
    EXPECT_FALSE(J3_Igra()) << j;
  }
}

TEST_F(Jackpots, J3ActiveWithinItsMaximumBallUnlessASuperBingoIsInReach) {
  DG->BrLop = 45;
  EXPECT_TRUE(J3_Aktivan());
  DG->BrLop = 46;
  EXPECT_FALSE(J3_LopOK());
  EXPECT_FALSE(J3_Aktivan());
  DG->BrLop = 30;
  T().SUP = 3;
  DG->SPB[30] = 100;
  EXPECT_TRUE(J3_Aktivan());
  CFG.cJ3_SUP_Ne = 1;
  EXPECT_FALSE(J3_Aktivan());
  T().SUP = 2;  // no super bingo in this mode
  EXPECT_TRUE(J3_Aktivan());
}

TEST_F(Jackpots, J1AndJ2NeedTheRulesSystem) {
  T().Prc[Kat_pJ1] = 2;
  T().Prc[Kat_pJ2] = 1;
  DG->IgreTek[VI_J1].Fnd[Kat_BON] = 1000;
  DG->IgreTek[VI_J1].MxL[Kat_BON] = 50;
  DG->IgreTek[VI_J2].Fnd[Kat_BON] = 1;
  DG->IgreTek[VI_J2].MxL[Kat_BON] = 40;
  DG->BrLop = 40;
  EXPECT_FALSE(J1_Aktivan());
  EXPECT_FALSE(J2_Aktivan());
  DG->bSistem_CG = 1;
  EXPECT_TRUE(J1_Aktivan());
  EXPECT_TRUE(J2_Aktivan());
  DG->BrLop = 41;
  EXPECT_TRUE(J1_Aktivan());
  EXPECT_FALSE(J2_Aktivan());
  DG->IgreTek[VI_J1].Fnd[Kat_BON] = 0;
  EXPECT_FALSE(J1_Aktivan());
}

TEST_F(Jackpots, BonusFromJ1WithinTheJ1MaximumBall) {
  DG->IgreTek[VI_J1].MxL[Kat_BON] = 20;
  DG->BrLop = 20;
  EXPECT_FALSE(JP_Aktivan());
  T().JP = 1;
  EXPECT_TRUE(JP_Igra());
  EXPECT_TRUE(JP_Aktivan());
  DG->BrLop = 21;
  EXPECT_FALSE(J1_LopOK());
  EXPECT_FALSE(JP_Aktivan());
}

// Rounds of a J3 game type without a J3 win: 46, 47, ... 55, then back to 45.
TEST_F(Jackpots, J3MaximumBallClimbsToItsCapAndStartsAgain) {
  DG->AutoMxL[VI_J3].nPlus1 = 1;
  std::vector<int> seen;
  for (int r = 0; r < 12; ++r) {
    Round(g, 100, 10, 60);  // the bingo comes past the J3 maximum ball
    seen.push_back(DG->IgreBak[VI_J3].MxL[Kat_BON]);
  }
  const std::vector<int> want = {46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 45, 46};
  EXPECT_EQ(seen, want);
}

TEST_F(Jackpots, GameType9NeverPlaysJ3ButMovesItsMaximumBall) {
  DG->AutoMxL[VI_J3].nPlus1 = 1;
  Play(VI_J3);
  EXPECT_FALSE(J3_Igra());
  Round(VI_J3, 100, 10, 30);
  EXPECT_EQ(DG->IgreBak[VI_J3].MxL[Kat_BON], 46);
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

TEST_F(Jackpots, BoardBonusAddsTheSuperBingoInReach) {
  DG->SPB[3] = 200;
  DG->SPB[10] = 50;
  T().SUP = 1;
  DG->KoloTek.Ispl[Kat_BON] = 0;
  DG->BrLop = 0;
  EXPECT_EQ(INF_BON_Calc(), 200);
  DG->BrLop = 10;
  DG->KoloTek.Ispl[Kat_BON] = 300;
  EXPECT_EQ(INF_BON_Calc(), 350);
  T().SUP = 2;
  EXPECT_EQ(INF_BON_Calc(), 300);
}

TEST_F(Jackpots, SuperBingoStaysAtLeastTheAmountUpToTheLastBall) {
  for (int b = 3; b <= 30; ++b) DG->SPB[b] = b <= 20 ? 500 : 100;
  EXPECT_EQ(INF_MxL_Find(500, 5, 0), 20);    // limit below the count: up to 90
  EXPECT_EQ(INF_MxL_Find(500, 0, 0), 3);     // from 3 balls on, limit 0 kept
  EXPECT_EQ(INF_MxL_Find(500, 5, 12), 12);   // stops at the limit
  EXPECT_EQ(INF_MxL_Find(100, 10, 90), 30);
  EXPECT_EQ(INF_MxL_Find(600, 7, 90), 7);    // the first step already fails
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
