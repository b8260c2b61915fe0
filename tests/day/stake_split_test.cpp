// The stake split and the payouts: the exact arithmetic and the worked example of the hall's rules.
#include <cfenv>
#include <cmath>

#include "day/stake_split.h"
#include "money_fixture.h"

namespace {

using moneytest::MoneyTest;

struct RoundCase {
  long double x;
  std::int32_t want;
};

TEST(MoneyRound, HalvesGoToTheEvenNeighbour) {
  const RoundCase cases[] = {
      {12.5L, 12}, {13.5L, 14}, {-0.4L, 0},   {-0.5L, 0},   {-1.5L, -2},      {-2.5L, -2}, {0.5L, 0},
      {1.5L, 2},   {2.5L, 2},   {-0.6L, -1},  {172.8L, 173}, {647.8L, 648},   {0.0L, 0},   {-13.49L, -13},
      {1e9L + 0.5L, 1000000000}, {1e9L + 1.5L, 1000000002}, {0.49999999999999999995L, 0},
  };
  for (const RoundCase& c : cases) EXPECT_EQ(RoundHalfEven(c.x), c.want) << static_cast<double>(c.x);
}

TEST(MoneyRound, AgreesWithTheFpuRoundingToNearest) {
  ASSERT_EQ(std::fegetround(), FE_TONEAREST);
  for (int u = -3000; u <= 3000; u += 7) {
    for (int p = 0; p <= 100; p += 3) {
      const long double x = static_cast<long double>(u) / 100 * p - 0.4L;
      EXPECT_EQ(RoundHalfEven(x), static_cast<std::int32_t>(std::rintl(x))) << u << " " << p;
    }
  }
}

TEST(MoneyRound, TwentyFiveRoundingByIntegerDivision) {
  const std::int32_t cases[][2] = {{648, 650}, {637, 625}, {638, 650}, {173, 175}, {12, 0},  {13, 25},
                                   {0, 0},     {-13, 0},   {-36, 0},   {-37, -25}, {-62, -50}, {-88, -75}, {25, 25}};
  for (const auto& c : cases) EXPECT_EQ(Kolo_Zaokruzi25(c[0]), c[1]) << c[0];
}

// A part of x.7 less 0.2 lies on the half: the extended constant of the second pass and the Double of
// the configuration fall on different sides of it.
TEST(MoneyRound, TheSubtractedConstantKeepsItsOwnPrecision) {
  const long double cfgSub = 0.2;  // a Double widened
  EXPECT_EQ(PercentPart(10, 17, 0.2L), 2);
  EXPECT_EQ(PercentPart(10, 17, cfgSub), 1);
  EXPECT_EQ(PercentPart(2, 95, 0.4L), 2);
  EXPECT_EQ(PercentPart(2, 95, static_cast<long double>(0.4)), 1);
  // the percent part is (amount / 100) x percent, not (amount x percent) / 100
  EXPECT_EQ(PercentPart(125, 10, 0), 12);
  EXPECT_EQ(PercentPart(135, 10, 0), 14);
}

class StakeSplit : public MoneyTest {
 protected:
  static constexpr int g = 1;

  void SetUp() override {
    MoneyTest::SetUp();
    TVIParam& r = Rules(g);
    PriceOfExample(r);
    const std::uint8_t prc[] = {12, 0, 5, 3, 45, 2, 1, 1};
    for (int k = Kat_LIN; k <= Kat_pJ3; ++k) r.Prc[k] = prc[k - Kat_LIN];
    r.MxL[Kat_BON] = 40;
    Publish();
    CFG.Cent25 = 25;
    DG->IgreBak[g].Fnd[Kat_BON] = 500;
    Play(g);
  }
  const TKolo& K() const { return DG->KoloTek; }
  const TVIParam& T() const { return DG->IgreTek[g]; }
  // The rules in force, as the new-round dialog edits them (funds come from the backup).
  TVIParam& Tek() { return DG->IgreTek[g]; }
};

TEST_F(StakeSplit, WorkedExample) {
  Sell(730, 10);
  Balls(30);
  EXPECT_EQ(K().Kat[Kat_UPL], 1440);
  EXPECT_EQ(DG->Ostatak[DG->Kolo], 448.0);
  const std::int32_t parts[] = {175, 0, 72, 43, 650, 28, 14, 14, 444};
  for (int k = Kat_LIN; k <= Kat_KLB; ++k) EXPECT_EQ(K().Kat[k], parts[k - Kat_LIN]) << KatKod[k];
  const std::int32_t funds[] = {175, 0, 72, 543, 650};
  for (int k = Kat_LIN; k <= Kat_BIN; ++k) {
    EXPECT_EQ(T().Fnd[k], funds[k - Kat_LIN]) << KatKod[k];
    EXPECT_EQ(K().Ispl[k], funds[k - Kat_LIN]) << KatKod[k];
  }
  EXPECT_EQ(DG->IgreTek[VI_J1].Fnd[Kat_BON], 28);
  EXPECT_EQ(DG->IgreTek[VI_J2].Fnd[Kat_BON], 14);
  EXPECT_EQ(DG->IgreTek[VI_J3].Fnd[Kat_BON], 14);
  Balls(40);
  EXPECT_EQ(K().Ispl[Kat_BON], 543);
  Balls(41);
  EXPECT_EQ(K().Ispl[Kat_BON], 0);
}

TEST_F(StakeSplit, WithoutTwentyFiveRoundingTheLineKeepsItsPart) {
  CFG.Cent25 = 0;
  Sell(730, 10);
  EXPECT_EQ(K().Kat[Kat_LIN], 173);
  EXPECT_EQ(K().Kat[Kat_BIN], 648);
  EXPECT_EQ(K().Kat[Kat_KLB], 448);
}

TEST_F(StakeSplit, HalfOfALineGoesToTheEvenNeighbour) {
  CFG.Cent25 = 0;
  TVIParam& r = Tek();
  r.Cen = 1;
  r.Deli = 0;
  r.TkTb = 0;
  r.Prc[Kat_LIN] = 10;
  Sell(125);
  EXPECT_EQ(K().Kat[Kat_LIN], 12);
  Close();
  Sell(135);
  EXPECT_EQ(K().Kat[Kat_LIN], 14);
}

TEST_F(StakeSplit, MoreFreeThanSoldGivesNoStakeAndANegativeRemainder) {
  Sell(10, 110);
  EXPECT_EQ(K().Kat[Kat_UPL], 0);
  for (int k = Kat_LIN; k <= Kat_KLB; ++k) EXPECT_EQ(K().Kat[k], 0) << KatKod[k];
  // -200 less the parts of the first pass: -24, -10, -90, -6, -4, -2, -2
  EXPECT_EQ(DG->Ostatak[DG->Kolo], -62.0);
  EXPECT_EQ(T().Fnd[Kat_BON], 500);
}

TEST_F(StakeSplit, TheDayBingoFundIsTheLeastBingo) {
  DG->IgreDan[g].Fnd[Kat_BIN] = 1000;
  Sell(730, 10);
  EXPECT_EQ(K().Kat[Kat_BIN], 650);
  EXPECT_EQ(DG->Pkl[DG->Kolo][Kat_BIN], 350);
  EXPECT_EQ(T().Fnd[Kat_BIN], 1000);
}

// The operator's bingo gift is booked with the guarantee into Pkl's bingo entry: the guarantee is
// computed as without a gift, and the gift raises the bingo fund by exactly its amount, every time
// the money is recomputed.
TEST_F(StakeSplit, TheOperatorsBingoGiftComesOnTopOfTheGuarantee) {
  struct Case {
    std::int32_t dayFund, gift, pkl, growth;
  } cases[] = {
      {0, 0, 0, 650},      {0, 500, 500, 1150},   {1000, 0, 350, 1000}, {1000, 500, 850, 1500},
      {650, 500, 500, 1150}, {1000, -200, 150, 800}, {-1, 500, 500, 1150},
  };
  DG->IgreBak[g].Fnd[Kat_BIN] = 2000;
  Sell(730, 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dayFund) + " " + std::to_string(c.gift));
    DG->IgreDan[g].Fnd[Kat_BIN] = c.dayFund;
    DG->BinGift[DG->Kolo] = c.gift;
    for (int run = 0; run < 2; ++run) {
      Kolo_Obracun();
      EXPECT_EQ(K().Kat[Kat_BIN], 650);
      EXPECT_EQ(DG->Pkl[DG->Kolo][Kat_BIN], c.pkl);
      EXPECT_EQ(T().Fnd[Kat_BIN] - DG->IgreBak[g].Fnd[Kat_BIN], c.growth);
      EXPECT_EQ(K().Ispl[Kat_BIN], 2000 + c.growth);
      EXPECT_EQ(DG->BinGift[DG->Kolo], c.gift);
    }
  }
}

TEST_F(StakeSplit, BingoLimitRaisesTheBingoAtTheClubsCost) {
  CFG.Limit_VI[g] = 1;
  CFG.SPB.Limit_BIN = 800;
  Sell(730, 10);
  EXPECT_EQ(K().Kat[Kat_BIN], 800);
  EXPECT_EQ(K().Kat[Kat_KLB], 444 - 150);
}

TEST_F(StakeSplit, GiftsJoinTheFundInForce) {
  Sell(730, 10);
  DG->Pkl[DG->Kolo][Kat_LN2] = 100;
  Kolo_Obracun();
  EXPECT_EQ(T().Fnd[Kat_LN2], 172);
  EXPECT_EQ(K().Ispl[Kat_LN2], 172);
}

// A stake of 2 at 95 %: 1.9 less 0.4 sits on the half. The bonus subtracts the extended literal and
// rounds up; the jackpot part subtracts CFG.Sub_JP, a Double a little above 0.4, and rounds down.
TEST_F(StakeSplit, EachSubtractedConstantInItsOwnPrecision) {
  TVIParam& t = Tek();
  t.Cen = 1;
  t.Deli = 0;
  t.TkTb = 0;
  for (int k = Kat_LIN; k <= Kat_pJ3; ++k) t.Prc[k] = 0;
  t.Prc[Kat_BON] = 95;
  t.Prc[Kat_pJ1] = 95;
  Sell(2);
  EXPECT_EQ(K().Kat[Kat_UPL], 2);
  EXPECT_EQ(K().Kat[Kat_BON], 2);
  EXPECT_EQ(K().Kat[Kat_pJ1], 1);
  EXPECT_EQ(K().Kat[Kat_KLB], -1);
  CFG.Sub_JP = 0.3;
  Kolo_Obracun();
  EXPECT_EQ(K().Kat[Kat_pJ1], 2);
  EXPECT_EQ(K().Kat[Kat_BON], 2);  // the literal does not follow the configuration
}

TEST_F(StakeSplit, JackpotPercentOfTheStake) {
  CFG.JPT_Prc[g] = 3;
  Sell(730, 10);
  EXPECT_EQ(CFG.JPT_Kolo, 43);  // 43.2 - 0.4
  EXPECT_EQ(K().Kat[Kat_KLB], 444);  // not taken from the club
}

TEST_F(StakeSplit, SecondBonusPercentOnceTheBingoMaximumBallIsPassed) {
  Tek().MxL[Kat_BIN] = 50;
  Tek().PrcBon2 = 1;
  Sell(730, 10);
  Balls(50);
  EXPECT_EQ(K().Kat[Kat_BON], 43);
  Balls(51);
  EXPECT_EQ(K().Kat[Kat_BON], 14);  // 14.4 - 0.4
  EXPECT_EQ(DG->Ostatak[DG->Kolo], 1440.0 - (173 + 72 + 648 + 14 + 28 + 14 + 14));
}

TEST_F(StakeSplit, LinePayoutFollowsTheConfirmationBall) {
  Tek().MxL[Kat_LIN] = 10;
  Sell(730, 10);
  Balls(10);
  EXPECT_EQ(K().Ispl[Kat_LIN], 175);
  Balls(11);
  EXPECT_EQ(K().Ispl[Kat_LIN], 0);
  Balls(8);
  Confirm(Faza_Lin);
  Balls(30);
  EXPECT_EQ(K().Ispl[Kat_LIN], 175);
}

// The earliest line is at ball 5: it keeps its payout as more balls come, like a line at ball 6.
TEST_F(StakeSplit, ALineConfirmedAtTheFifthBallKeepsItsPayout) {
  Tek().MxL[Kat_LIN] = 10;
  Sell(730, 10);
  Balls(5);
  Confirm(Faza_Lin);
  Balls(11);
  EXPECT_EQ(K().Ispl[Kat_LIN], 175);
  Balls(40);
  EXPECT_EQ(K().Ispl[Kat_LIN], 175);
}

TEST_F(StakeSplit, LinePhaseOverWithoutWinnerPaysOnlyWithoutALimit) {
  Tek().MxL[Kat_LIN] = 10;
  Sell(730, 10);
  DG->KoloTek.DobLop[Faza_Lin] = 90;
  Balls(5);
  EXPECT_EQ(K().Ispl[Kat_LIN], 0);
}

TEST_F(StakeSplit, CommonLinePrizeAsTheLine) {
  Tek().LN1b = 1;
  Tek().Prc[Kat_LnM] = 10;
  Tek().MxL[Kat_LnM] = 20;
  Sell(730, 10);
  Balls(20);
  EXPECT_EQ(K().Kat[Kat_LnM], 144);
  EXPECT_EQ(K().Ispl[Kat_LnM], 144);
  EXPECT_EQ(K().Ispl[Kat_LIN], 144);
  Balls(21);
  EXPECT_EQ(K().Ispl[Kat_LIN], 0);
}

TEST_F(StakeSplit, BonusFromJ1InParts) {
  TVIParam& b = Tek();
  b.JP = 1;
  b.JP5 = 3;
  b.MxL[Kat_BON] = 30;
  DG->IgreBak[VI_J1].Fnd[Kat_BON] = 1000;
  DG->IgreBak[VI_J1].MxL[Kat_BON] = 50;
  DG->KoloLast.Ispl[Kat_BON] = 77;
  Sell(730, 10);
  // before the first ball the previous round's bonus is shown
  EXPECT_EQ(K().Ispl[Kat_BON], 77);
  EXPECT_EQ(T().MxL[Kat_BON], 50);  // a maximum ball of 35 or less takes the J1 one
  Balls(10);
  EXPECT_EQ(K().Ispl[Kat_BON], RoundHalfEven((1000 + 28) / 3.0L));
  EXPECT_EQ(K().Ispl[Kat_BON], 343);
  Balls(51);
  EXPECT_EQ(K().Ispl[Kat_BON], 0);
}

TEST_F(StakeSplit, BonusDivisorZeroPaysTheWholeJ1Fund) {
  TVIParam& b = Tek();
  b.JP = 1;
  b.JP5 = 0;
  DG->IgreBak[VI_J1].Fnd[Kat_BON] = 1000;
  Sell(730, 10);
  Balls(10);
  EXPECT_EQ(K().Ispl[Kat_BON], 1028);
}

TEST_F(StakeSplit, GameTypesOtherThanJ1ClearItsBonusSettings) {
  DG->IgreBak[VI_J1].JP = 1;
  DG->IgreBak[VI_J1].JP5 = 4;
  Sell(730, 10);
  EXPECT_EQ(DG->IgreTek[VI_J1].JP, 0);
  EXPECT_EQ(DG->IgreTek[VI_J1].JP5, 1);
}

TEST_F(StakeSplit, JackpotGameTypeCarriesTheJackpotInItsBonusFund) {
  Play(VI_J2);
  TVIParam& t = DG->IgreTek[VI_J2];
  PriceOfExample(t);
  t.Prc[Kat_BON] = 3;
  t.Prc[Kat_pJ2] = 1;
  DG->IgreBak[VI_J2].Fnd[Kat_BON] = 5000;
  Sell(730, 10);
  EXPECT_EQ(DG->IgreTek[VI_J2].Fnd[Kat_BON], 5014);  // the jackpot, not the bonus part
}

struct AutoCase {
  std::int32_t nNa;
  std::uint8_t nPlus1;
  std::int32_t bakFnd;
  std::int32_t danFnd;
  std::uint8_t want;
};

TEST_F(StakeSplit, AutomaticMaximumBallByFundAmount) {
  DG->IgreDan[g].MxL[Kat_BON] = 30;
  const AutoCase cases[] = {
      {100, 1, 500, 0, 30 + 5},     // (500 + 43) div 100 steps of one
      {100, 2, 500, 0, 30 + 10},    // five steps of two
      {5, 1, 500, 0, 90},           // kept within 90
      {100, 1, 100, 200, 30},       // backup below the day's floor: the day's value
  };
  for (const AutoCase& c : cases) {
    DG->AutoMxL[g].nNa = c.nNa;
    DG->AutoMxL[g].nPlus1 = c.nPlus1;
    DG->IgreBak[g].Fnd[Kat_BON] = c.bakFnd;
    DG->IgreDan[g].Fnd[Kat_BON] = c.danFnd;
    Sell(730, 10);
    EXPECT_EQ(T().MxL[Kat_BON], c.want) << c.nNa << " " << int(c.nPlus1);
  }
}

TEST_F(StakeSplit, J1MaximumBallGrowsWithTheJ1Fund) {
  DG->AutoMxL[VI_J1].nNa = 100;
  DG->IgreDan[VI_J1].MxL[Kat_BON] = 20;
  DG->IgreBak[VI_J1].Fnd[Kat_BON] = 472;
  Sell(730, 10);
  EXPECT_EQ(DG->IgreTek[VI_J1].MxL[Kat_BON], 25);  // (472 + 28) div 100 + 20
  DG->AutoMxL[VI_J1].nNa = -3;
  Kolo_Obracun();
  EXPECT_EQ(DG->AutoMxL[VI_J1].nNa, 0);
}

TEST_F(StakeSplit, BonusMaximumBallKeptInRange) {
  const std::uint8_t cases[][2] = {{95, 90}, {3, 5}, {1, 5}, {0, 0}, {6, 6}};
  for (const auto& c : cases) {
    Tek().MxL[Kat_BON] = c[0];
    Sell(730, 10);
    EXPECT_EQ(T().MxL[Kat_BON], c[1]) << int(c[0]);
  }
}

TEST_F(StakeSplit, RecomputingChangesNothing) {
  Sell(730, 10);
  Balls(33);
  Confirm(Faza_Lin);
  const auto once = Image();
  Kolo_Obracun();
  Kolo_Obracun();
  EXPECT_EQ(Image(), once);
}

}  // namespace
