// The stake split and the payouts of one round, each figure worked out on paper from the rules:
// parts as (amount / 100) x percent, then the subtraction, then rounding to nearest with halves to
// even, all in x87 extended precision; the 25-rounding by integer division truncating toward zero.
// Where a figure depends on the last bit, the comment gives the extended values in units of 2^-64.
#include "day/stake_split.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <climits>
#include <cmath>

#include "day/day_fixture.h"

namespace {

using daytest::Five;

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

class StakeSplit : public daytest::UnitPriceTest {
 protected:
  void SetUp() override {
    UnitPriceTest::SetUp();
    DG->Kolo = 1;
  }
  // Only the given percents; everything else 0.
  void Percents(std::initializer_list<std::pair<int, int>> prc) {
    for (int k = Kat_LIN; k <= Kat_pJ3; ++k) Tek().Prc[k] = 0;
    for (auto [k, p] : prc) Tek().Prc[k] = static_cast<std::uint8_t>(p);
  }
  // The worked example: 120 a board of six with one digit (2.0 a ticket) and its percents.
  void Example() {
    PriceOfExample(Tek());
    PercentsOfExample(Tek());
    CFG.Cent25 = 25;
  }
  std::vector<int> Parts() {
    std::vector<int> v;
    for (int k = Kat_LIN; k <= Kat_KLB; ++k) v.push_back(K().Kat[k]);
    return v;
  }
};

// S = 720 x 120 / 6 / 10 = 1440. First pass: LIN 172.8 -> 173, LN2 72, BIN 648 - 0.2 -> 648,
// BON 43.2 - 0.4 -> 43, pJ1 28.8 - 0.4 -> 28, pJ2 = pJ3 = 14.4 - 0.4 -> 14; R = 1440 - 992 = 448.
// Second pass: LIN 173 -> (185 div 25) x 25 = 175, BIN 648 -> 650; KLB 1440 - 996 = 444.
// Funds: backup + part: LIN 175, LN2 72, BON 500 + 43, BIN 650; jackpots 28, 14, 14.
TEST_F(StakeSplit, WorkedExampleOfTheRound) {
  Example();
  Tek().MxL[Kat_BON] = 40;
  Bak().Fnd[Kat_BON] = 500;
  DG->BrLop = 30;
  Tickets(730, 10);
  EXPECT_EQ(K().Kat[Kat_UPL], 1440);
  EXPECT_EQ(Parts(), (std::vector<int>{175, 0, 72, 43, 650, 28, 14, 14, 444}));
  EXPECT_EQ(DG->Ostatak[1], 448.0);
  EXPECT_EQ(Five(Tek().Fnd), (std::vector<int>{175, 0, 72, 543, 650}));
  EXPECT_EQ(Five(K().Ispl), (std::vector<int>{175, 0, 72, 543, 650}));
  EXPECT_EQ(DG->IgreTek[VI_J1].Fnd[Kat_BON], 28);
  EXPECT_EQ(DG->IgreTek[VI_J2].Fnd[Kat_BON], 14);
  EXPECT_EQ(DG->IgreTek[VI_J3].Fnd[Kat_BON], 14);
  // Ball 40 is within the bonus maximum ball, ball 41 is not.
  DG->BrLop = 40;
  Kolo_Obracun();
  EXPECT_EQ(K().Ispl[Kat_BON], 543);
  DG->BrLop = 41;
  Kolo_Obracun();
  EXPECT_EQ(K().Ispl[Kat_BON], 0);
  EXPECT_EQ(Tek().Fnd[Kat_BON], 543);  // the fund stays; only the payout goes
  // The jackpot percent of the stake, 43.2 - 0.4, is not taken from the club.
  CFG.JPT_Prc[g] = 3;
  Kolo_Obracun();
  EXPECT_EQ(CFG.JPT_Kolo, 43);
  EXPECT_EQ(K().Kat[Kat_KLB], 444);
  // Without the 25-rounding the line and the bingo keep their first-pass parts.
  CFG.Cent25 = 0;
  Kolo_Obracun();
  EXPECT_EQ(K().Kat[Kat_LIN], 173);
  EXPECT_EQ(K().Kat[Kat_BIN], 648);
  EXPECT_EQ(K().Kat[Kat_KLB], 448);
}

// The price of one ticket and the stake: Round((sold - free) x price).
TEST_F(StakeSplit, StakeFromThePriceOfOneTicket) {
  struct Case {
    int cen, deli, tkTb, tkB, tombola, sold, free, upl;
  };
  const Case cases[] = {
      {5, 1, 0, 1, 0, 25, 0, 12},     // 25 x 0.5 = 12.5 -> even 12
      {5, 1, 0, 1, 0, 27, 0, 14},     // 13.5 -> 14
      {120, 1, 1, 2, 0, 100, 0, 240},  // base 2: five a board, 120 / 5 / 10 = 2.4
      {120, 1, 1, 1, 1, 100, 0, 240},  // tombola: five a board
      {100, 1, 1, 1, 0, 7, 0, 12},    // 7 x 100 / 6 / 10 = 11.67 -> 12
      {250, 2, 0, 1, 0, 10, 3, 18},   // 7 x 2.5 = 17.5 -> even 18
  };
  for (const Case& c : cases) {
    Tek().Cen = c.cen;
    Tek().Deli = static_cast<std::uint8_t>(c.deli);
    Tek().TkTb = static_cast<std::uint8_t>(c.tkTb);
    DG->TkB = static_cast<std::uint8_t>(c.tkB);
    CFG.BingoTombola = static_cast<std::uint8_t>(c.tombola);
    Tickets(c.sold, c.free);
    EXPECT_EQ(K().Kat[Kat_UPL], c.upl) << c.cen << " x " << c.sold;
  }
}

// Second pass on whole stakes (1 unit a ticket), one part at a time.
TEST_F(StakeSplit, RoundingOfTheParts) {
  struct Case {
    int upl, kat, prc, cent25, part;
  };
  const Case cases[] = {
      {125, Kat_LIN, 10, 0, 12},   // 1.25 x 10 = 12.5 exactly -> even 12
      {135, Kat_LIN, 10, 0, 14},   // 1.35 (extended) x 10 rounds to 13.5 exactly -> 14
      {1440, Kat_BIN, 45, 25, 650},  // 647.8 -> 648 -> (660 div 25) x 25
      {1416, Kat_BIN, 45, 25, 625},  // 637.2 - 0.2 -> 637 -> (649 div 25) x 25
      {638, Kat_BIN, 100, 25, 650},  // 637.8 -> 638 -> (650 div 25) x 25
      {100, Kat_LIN, 12, 25, 0},   // 12 -> (24 div 25) = 0: twelve goes down
      {100, Kat_LIN, 13, 25, 25},  // 13 -> (25 div 25) = 1: thirteen goes up
      {100, Kat_LIN, 13, 1, 13},   // a unit of 1 is no 25-rounding
      {100, Kat_LN2, 13, 25, 13},  // only LIN and BIN are 25-rounded
      // 1.46 is 0.64 above in extended, x 45 = 65.7 + 76.8; less the extended 0.2 (+0.05) the
      // difference rounds to 65.5 + 128 -> 66 (with the Double 0.2, +204.8, it would be 65).
      {146, Kat_BIN, 45, 0, 66},
      // 9.9 - 6.4 less the extended 0.4 (+0.1) is 9.5 exactly -> even 10 (the Double gives 9).
      {330, Kat_BON, 3, 0, 10},
      // The configuration's 0.4 is a Double (+409.6): 9.9 - 6.4 - 0.4 - 409.6 -> 9.
      {330, Kat_pJ1, 3, 0, 9},
      // 1.9 - 0.4 less the Double 0.4 lies 410 below 1.5: the offset pulls it under the half -> 1.
      {190, Kat_pJ2, 1, 0, 1},
  };
  for (const Case& c : cases) {
    Percents({{c.kat, c.prc}});
    CFG.Cent25 = c.cent25;
    Tickets(c.upl);
    EXPECT_EQ(K().Kat[c.kat], c.part) << "stake " << c.upl << ", category " << c.kat;
  }
}

// Each pass keeps its own offset: at a bingo part of 65.7 the first pass (CFG.Sub_BIN, a Double)
// gives 65 and the second (the literal 0.2) gives 66, so the remainder and the club differ by one.
TEST_F(StakeSplit, EachPassSubtractsItsOwnConstant) {
  Percents({{Kat_BIN, 45}});
  Tickets(146);
  EXPECT_EQ(K().Kat[Kat_BIN], 66);
  EXPECT_EQ(K().Kat[Kat_KLB], 146 - 66);
  EXPECT_EQ(DG->Ostatak[1], 146.0 - 65);  // BON and the jackpot parts: Round(-0.4) = 0
  // The configuration offsets of the first pass move only the remainder: Sub_BIN 0.5 makes the
  // first bingo part 45 - 0.5 = 44.5 -> even 44; the second pass stays 45 - 0.2 -> 45.
  CFG.Sub_BIN = 0.5;
  CFG.Sub_KLB = 7.0;  // replaced by the second pass: changes nothing
  Tickets(100);
  EXPECT_EQ(K().Kat[Kat_BIN], 45);
  EXPECT_EQ(K().Kat[Kat_KLB], 55);
  EXPECT_EQ(DG->Ostatak[1], 56.0);
}

// CFG.Sub_JP 0.5 makes every whole jackpot part a half: 3 - 0.5 = 2.5 -> 2, 4 - 0.5 = 3.5 -> 4;
// the JPT amount of the round follows the same rule; the bonus keeps its literal 0.4.
TEST_F(StakeSplit, JackpotOffsetFromTheConfiguration) {
  CFG.Sub_JP = 0.5;
  CFG.JPT_Prc[g] = 1;
  Percents({{Kat_pJ1, 1}, {Kat_pJ2, 1}, {Kat_pJ3, 1}, {Kat_BON, 1}});
  Tickets(300);
  EXPECT_EQ(K().Kat[Kat_pJ1], 2);
  EXPECT_EQ(K().Kat[Kat_pJ3], 2);
  EXPECT_EQ(CFG.JPT_Kolo, 2);
  EXPECT_EQ(K().Kat[Kat_BON], 3);  // 3 - 0.4 = 2.6 -> 3
  EXPECT_EQ(K().Kat[Kat_KLB], 300 - 2 - 2 - 2 - 3);  // JPT is not taken from the club
  Tickets(400);
  EXPECT_EQ(K().Kat[Kat_pJ2], 4);
  EXPECT_EQ(CFG.JPT_Kolo, 4);
}

// Free tickets beyond the sold ones: S = -10 x 2.0 = -20; the stake is 0 and every second-pass
// part is Round(0 - c) = 0. First pass on -20: LIN -2.4 -> -2, LN2 -1, BIN -9.2 -> -9,
// BON -0.6 - 0.4 -> -1, pJ1 -0.8 -> -1, pJ2 and pJ3 -0.6 -> -1; R = -20 + 16 = -4.
// With 110 free: S = -200; first pass -24, -10, -90, -6, -4, -2, -2 -> R = -62.
TEST_F(StakeSplit, MoreFreeThanSoldTickets) {
  struct Case {
    int sold, free;
    double ostatak;
  };
  for (const Case c : {Case{10, 20, -4.0}, Case{10, 110, -62.0}}) {
    Example();
    Bak().Fnd[Kat_BON] = 500;
    CFG.JPT_Prc[g] = 5;
    Tickets(c.sold, c.free);
    EXPECT_EQ(K().Kat[Kat_UPL], 0) << c.free;
    EXPECT_EQ(Parts(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0})) << c.free;
    EXPECT_EQ(CFG.JPT_Kolo, 0) << c.free;
    EXPECT_EQ(DG->Ostatak[1], c.ostatak) << c.free;
    EXPECT_EQ(Tek().Fnd[Kat_BON], 500) << c.free;  // the backup, no part added
  }
}

// A price below zero (a hand-edited defaults file) gives negative parts; the 25-rounding divides
// truncating toward zero: LIN -172.8 -> -173 -> (-161 div 25) x 25 = -150 (not -175),
// BIN -648.2 -> -648 -> (-636 div 25) x 25 = -625 (not -650).
TEST_F(StakeSplit, TwentyFiveRoundingOfNegativePartsTruncates) {
  Percents({{Kat_LIN, 12}, {Kat_BIN, 45}});
  CFG.Cent25 = 25;
  Tek().Cen = -1;
  Tickets(1440);
  EXPECT_EQ(K().Kat[Kat_UPL], -1440);
  EXPECT_EQ(K().Kat[Kat_LIN], -150);
  EXPECT_EQ(K().Kat[Kat_BIN], -625);
  // The day's least bingo of 0 books the difference as a gift.
  EXPECT_EQ(DG->Pkl[1][Kat_BIN], 625);
  EXPECT_EQ(K().Kat[Kat_KLB], -1440 + 150 + 625);

  struct Case {
    int v, r;
  };
  const Case direct[] = {{-12, 0}, {-13, 0}, {-37, -25}, {-38, -25}, {-63, -50}, {12, 0}, {13, 25}, {637, 625}};
  for (const Case& c : direct) EXPECT_EQ(Kolo_Zaokruzi25(c.v), c.r) << c.v;
}

// The day's bingo fund is the least bingo, measured on the 25-rounded part before the bingo limit.
TEST_F(StakeSplit, BingoGuaranteeAndBingoLimit) {
  struct Case {
    int danBin, limitVI, limitBin;
    int pklBin, bin, klb, fndBin;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 650, 444, 650},
      {1000, 0, 0, 350, 650, 444, 1000},  // 1000 - 650 booked as a gift: the fund grows by 1000
      {650, 0, 0, 0, 650, 444, 650},      // not above the part: no gift
      {-5, 0, 0, 0, 650, 444, 650},       // a negative floor is none
      {0, 1, 800, 0, 800, 294, 800},      // the limit raises the part at the club's cost
      {0, 2, 800, 0, 650, 444, 650},      // only a switch of exactly 1 counts
      {0, 1, 600, 0, 650, 444, 650},      // a limit below the part changes nothing
      {700, 1, 800, 50, 800, 294, 850},   // gift from the part before the limit: 700 - 650
  };
  for (const Case& c : cases) {
    Example();
    DG->IgreDan[g].Fnd[Kat_BIN] = c.danBin;
    CFG.Limit_VI[g] = static_cast<std::uint8_t>(c.limitVI);
    CFG.SPB.Limit_BIN = c.limitBin;
    Tickets(730, 10);
    EXPECT_EQ(DG->Pkl[1][Kat_BIN], c.pklBin) << c.danBin << "/" << c.limitBin;
    EXPECT_EQ(K().Kat[Kat_BIN], c.bin) << c.danBin << "/" << c.limitBin;
    EXPECT_EQ(K().Kat[Kat_KLB], c.klb) << c.danBin << "/" << c.limitBin;
    EXPECT_EQ(Tek().Fnd[Kat_BIN], c.fndBin) << c.danBin << "/" << c.limitBin;
  }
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
  Example();
  Bak().Fnd[Kat_BIN] = 2000;
  Tickets(730, 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dayFund) + " " + std::to_string(c.gift));
    DG->IgreDan[g].Fnd[Kat_BIN] = c.dayFund;
    DG->BinGift[DG->Kolo] = c.gift;
    for (int run = 0; run < 2; ++run) {
      Kolo_Obracun();
      EXPECT_EQ(K().Kat[Kat_BIN], 650);
      EXPECT_EQ(DG->Pkl[DG->Kolo][Kat_BIN], c.pkl);
      EXPECT_EQ(Tek().Fnd[Kat_BIN] - Bak().Fnd[Kat_BIN], c.growth);
      EXPECT_EQ(K().Ispl[Kat_BIN], 2000 + c.growth);
      EXPECT_EQ(DG->BinGift[DG->Kolo], c.gift);
    }
  }
}

// A stake of 2 at 95 %: 1.9 less 0.4 sits on the half. The bonus subtracts the extended literal and
// rounds up; the jackpot part subtracts CFG.Sub_JP, a Double a little above 0.4, and rounds down.
TEST_F(StakeSplit, EachSubtractedConstantInItsOwnPrecision) {
  Percents({{Kat_BON, 95}, {Kat_pJ1, 95}});
  Tickets(2);
  EXPECT_EQ(K().Kat[Kat_UPL], 2);
  EXPECT_EQ(K().Kat[Kat_BON], 2);
  EXPECT_EQ(K().Kat[Kat_pJ1], 1);
  EXPECT_EQ(K().Kat[Kat_KLB], -1);
  CFG.Sub_JP = 0.3;
  Kolo_Obracun();
  EXPECT_EQ(K().Kat[Kat_pJ1], 2);
  EXPECT_EQ(K().Kat[Kat_BON], 2);  // the literal does not follow the configuration
}

// Backup + part + gift; for the game types of the jackpots the bonus fund is the jackpot.
TEST_F(StakeSplit, FundsInForceFromTheBackup) {
  Example();
  Bak().Fnd[Kat_LIN] = 10;
  Bak().Fnd[Kat_BIN] = 1000;
  DG->Pkl[1][Kat_LIN] = 100;
  DG->Pkl[1][Kat_LN2] = 3;
  DG->IgreBak[VI_J1].Fnd[Kat_BON] = 1000;
  DG->IgreBak[VI_J2].Fnd[Kat_BON] = 2000;
  DG->IgreBak[VI_J3].Fnd[Kat_BON] = 3000;
  Tek().Fnd[Kat_LIN] = 99999;  // whatever stood in force is rebuilt
  Tickets(730, 10);
  EXPECT_EQ(Five(Tek().Fnd), (std::vector<int>{10 + 175 + 100, 0, 72 + 3, 43, 1000 + 650}));
  EXPECT_EQ(K().Ispl[Kat_LN2], 72 + 3);  // the gift is paid with the fund
  EXPECT_EQ(DG->IgreTek[VI_J1].Fnd[Kat_BON], 1028);
  EXPECT_EQ(DG->IgreTek[VI_J2].Fnd[Kat_BON], 2014);
  EXPECT_EQ(DG->IgreTek[VI_J3].Fnd[Kat_BON], 3014);

  // Game type 9 plays: its bonus fund is J3, backup 3000 + pJ3 14 (its own bonus part 43 is not added).
  // Game type 10 likewise: J2, backup 2000 + pJ2 14.
  const std::pair<int, std::int32_t> jackpots[] = {{VI_J3, 3014}, {VI_J2, 2014}};
  for (auto [vi, fund] : jackpots) {
    SCOPED_TRACE(vi);
    DG->IgreTek[vi] = Tek();
    DG->IgreTek[vi].Fnd[Kat_BON] = 0;
    Play(vi);
    Tickets(730, 10);
    EXPECT_EQ(DG->IgreTek[vi].Fnd[Kat_BON], fund);
    EXPECT_EQ(K().Kat[Kat_BON], 43);
  }
}

// Funds of 32-bit Integers wrap as two's complement.
TEST_F(StakeSplit, FundsWrapAt32Bits) {
  Example();
  Bak().Fnd[Kat_BIN] = INT_MAX - 100;
  Tickets(730, 10);
  EXPECT_EQ(Tek().Fnd[Kat_BIN], INT_MIN + 549);  // 2^31 - 101 + 650 - 2^32
}

// LIN pays within its maximum ball; once a line is confirmed the count at the confirmation decides.
// The earliest line is at ball 5 and must keep its payout like any other confirmed line.
TEST_F(StakeSplit, LinePayout) {
  struct Case {
    int mxl, dobLop, brLop, ispl;
  };
  const Case cases[] = {
      {10, 0, 10, 175}, {10, 0, 11, 0},    // no line yet: the present count decides
      {10, 8, 30, 175}, {10, 11, 30, 0},   // confirmed within / beyond the maximum
      {10, 5, 11, 175}, {10, 5, 40, 175},  // confirmed at the earliest ball, 5
      {10, 90, 12, 0},  {10, 90, 5, 0},     // phase over without a winner: 90
      {90, 90, 60, 175},
  };
  for (const Case& c : cases) {
    Example();
    Tek().MxL[Kat_LIN] = static_cast<std::uint8_t>(c.mxl);
    K().DobLop[Faza_Lin] = static_cast<std::uint8_t>(c.dobLop);
    DG->BrLop = static_cast<std::uint8_t>(c.brLop);
    Tickets(730, 10);
    EXPECT_EQ(K().Ispl[Kat_LIN], c.ispl) << c.mxl << "/" << c.dobLop << "/" << c.brLop;
  }
}

// LnM follows the present count only; with LN1b the line pays what LnM pays. LN2 and BIN have
// no maximum ball. With 10 % LnM of 1440: 144. The bingo maximum ball of 10 passed at ball 20
// turns the bonus to PrcBon2 = 0: Round(0 - 0.4) = 0, so KLB = 1440 - (175 + 144 + 72 + 650 + 56) = 343.
TEST_F(StakeSplit, CommonLineTwoLinesAndBingoPayouts) {
  Example();
  Tek().Prc[Kat_LnM] = 10;
  Tek().MxL[Kat_LnM] = 20;
  Tek().MxL[Kat_LN2] = 10;  // no effect on the payout
  Tek().MxL[Kat_BIN] = 10;  // no effect on the payout, only on the bonus percent
  K().DobLop[Faza_Lin] = 8;
  DG->BrLop = 20;
  Tickets(730, 10);
  EXPECT_EQ(K().Kat[Kat_LnM], 144);
  EXPECT_EQ(K().Kat[Kat_BON], 0);
  EXPECT_EQ(K().Kat[Kat_KLB], 343);
  EXPECT_EQ(Five(K().Ispl), (std::vector<int>{175, 144, 72, 0, 650}));
  DG->BrLop = 21;
  Kolo_Obracun();
  EXPECT_EQ(K().Ispl[Kat_LnM], 0);
  EXPECT_EQ(K().Ispl[Kat_LIN], 175);  // confirmed at 8
  Tek().LN1b = 1;
  DG->BrLop = 20;
  Kolo_Obracun();
  EXPECT_EQ(K().Ispl[Kat_LIN], 144);
  DG->BrLop = 21;
  Kolo_Obracun();
  EXPECT_EQ(K().Ispl[Kat_LIN], 0);
}

// Past the bingo maximum ball the bonus part takes PrcBon2 in both passes: 1 % of 1440 = 14.4,
// less 0.4 -> 14; KLB 444 + 43 - 14 = 473; the remainder 448 + 43 - 14 = 477.
TEST_F(StakeSplit, SecondBonusPercentPastTheBingoMaximumBall) {
  Example();
  Tek().MxL[Kat_BIN] = 50;
  Tek().PrcBon2 = 1;
  DG->BrLop = 50;
  Tickets(730, 10);
  EXPECT_EQ(K().Kat[Kat_BON], 43);
  DG->BrLop = 51;
  Kolo_Obracun();
  EXPECT_EQ(K().Kat[Kat_BON], 14);
  EXPECT_EQ(K().Kat[Kat_KLB], 473);
  EXPECT_EQ(DG->Ostatak[1], 477.0);
}

// The bonus of a JP game type is the J1 fund divided by JP5, rounded half to even.
// J1 = backup + pJ1 28 of the example.
TEST_F(StakeSplit, BonusFromJ1) {
  struct Case {
    int j1Bak, jp5, mxl, brLop;
    int ispl, mxlAfter;
  };
  const Case cases[] = {
      {1001, 2, 40, 30, 514, 40},   // 1029 / 2 = 514.5 -> even 514
      {1003, 2, 40, 30, 516, 40},   // 1031 / 2 = 515.5 -> 516
      {1022, 3, 40, 30, 350, 40},   // 1050 / 3
      {1001, 1, 40, 30, 1029, 40},  // the whole fund
      {1001, 1, 40, 41, 0, 40},     // past the bonus maximum ball
      {1001, 1, 90, 44, 1029, 45},  // 90: the J1 maximum ball (45) is taken
      {1001, 1, 90, 46, 0, 45},
      {1001, 1, 35, 45, 1029, 45},  // 35 and below: likewise
      {1001, 1, 36, 40, 0, 36},     // 36 stays
      {1000, 3, 30, 10, 343, 45},   // 1028 / 3 = 342.67; 30 takes the J1 maximum ball
      {1000, 3, 30, 46, 0, 45},
  };
  for (const Case& c : cases) {
    Example();
    Tek().JP = 1;
    Tek().JP5 = static_cast<std::uint8_t>(c.jp5);
    Bak().JP5 = static_cast<std::uint8_t>(c.jp5);
    Tek().MxL[Kat_BON] = static_cast<std::uint8_t>(c.mxl);
    DG->IgreBak[VI_J1].Fnd[Kat_BON] = c.j1Bak;
    DG->IgreTek[VI_J1].MxL[Kat_BON] = 45;
    DG->BrLop = static_cast<std::uint8_t>(c.brLop);
    Tickets(730, 10);
    EXPECT_EQ(K().Ispl[Kat_BON], c.ispl) << c.j1Bak << "/" << c.jp5 << "/" << c.mxl << "/" << c.brLop;
    EXPECT_EQ(Tek().MxL[Kat_BON], c.mxlAfter) << c.j1Bak << "/" << c.jp5 << "/" << c.mxl;
  }
}

TEST_F(StakeSplit, BonusFromJ1BeforeTheFirstBallShowsTheLastRound) {
  Example();
  Tek().JP = 1;
  Tek().JP5 = 2;
  Bak().JP5 = 2;
  Tek().MxL[Kat_BON] = 40;
  DG->KoloLast.Ispl[Kat_BON] = 321;
  DG->IgreBak[VI_J1].Fnd[Kat_BON] = 1001;
  Tickets(730, 10);
  EXPECT_EQ(K().Ispl[Kat_BON], 321);
  Bak().JP5 = 0;  // the backup not in parts: the J1 share is shown
  Kolo_Obracun();
  EXPECT_EQ(K().Ispl[Kat_BON], 514);
}

// A divisor of 0 (only from a hand-edited defaults file) must not divide by zero; the code treats
// it as the default 1 and pays the whole J1 fund. Nothing else of the round moves.
TEST_F(StakeSplit, BonusDivisorZero) {
  Example();
  Tek().JP = 1;
  Tek().JP5 = 0;
  Tek().MxL[Kat_BON] = 40;
  DG->IgreBak[VI_J1].Fnd[Kat_BON] = 1001;
  DG->BrLop = 30;
  Tickets(730, 10);
  EXPECT_EQ(K().Ispl[Kat_BON], 1029);
  EXPECT_EQ(K().Kat[Kat_KLB], 444);
  EXPECT_EQ(Tek().MxL[Kat_BON], 40);
}

// Other game types clear J1's own JP settings; J1 itself keeps them.
TEST_F(StakeSplit, J1SettingsClearedByOtherGameTypes) {
  Example();
  DG->IgreTek[VI_J1].JP = 1;
  DG->IgreTek[VI_J1].JP5 = 4;
  Tickets(730, 10);
  EXPECT_EQ(DG->IgreTek[VI_J1].JP, 0);
  EXPECT_EQ(DG->IgreTek[VI_J1].JP5, 1);
  DG->IgreTek[VI_J1] = Tek();
  DG->IgreTek[VI_J1].JP = 1;
  DG->IgreTek[VI_J1].JP5 = 4;
  Play(VI_J1);
  Tickets(730, 10);
  EXPECT_EQ(DG->IgreTek[VI_J1].JP, 1);
  EXPECT_EQ(DG->IgreTek[VI_J1].JP5, 4);
}

// Automatic maximum balls by fund amount: (fund div nNa) x nPlus1 + the day's ball, 5..90,
// div truncating toward zero; the day's ball while the backup fund is below the day's floor.
TEST_F(StakeSplit, AutomaticMaximumBallByFundAmount) {
  struct Case {
    int bakBon, danFnd, nNa, nPlus1;
    int mxl;
  };
  const Case cases[] = {
      {500, 0, 50, 2, 50},      // 543 div 50 = 10, x 2 + 30
      {500, 501, 50, 2, 30},    // backup below the floor
      {-163, -1000, 50, 2, 26},  // -120 div 50 = -2 (not -3), x 2 + 30
      {5000, 0, 50, 2, 90},     // 5043 div 50 x 2 + 30 = 230 -> 90
      {-1000, -2000, 10, 1, 5},  // -957 div 10 = -95, + 30 -> 5
      {500, 0, 0, 2, 40},       // no amount per step: the ball in force stays
      {500, 0, 100, 1, 35},     // (500 + 43) div 100 steps of one
      {500, 0, 100, 2, 40},     // five steps of two
      {500, 0, 5, 1, 90},       // kept within 90
      {100, 200, 100, 1, 30},   // backup below the day's floor: the day's value
  };
  for (const Case& c : cases) {
    Example();
    DG->AutoMxL[g].nNa = c.nNa;
    DG->AutoMxL[g].nPlus1 = static_cast<std::uint8_t>(c.nPlus1);
    DG->IgreDan[g].MxL[Kat_BON] = 30;
    DG->IgreDan[g].Fnd[Kat_BON] = c.danFnd;
    Bak().Fnd[Kat_BON] = c.bakBon;
    Tek().MxL[Kat_BON] = 40;
    Tickets(730, 10);
    EXPECT_EQ(Tek().MxL[Kat_BON], c.mxl) << c.bakBon << "/" << c.nNa;
  }
}

// The J1 maximum ball grows with the J1 fund: fund div nNa + the day's J1 ball, 5..90; an amount
// per step below 1 is stored as 0 and moves nothing.
TEST_F(StakeSplit, J1MaximumBallFollowsTheJ1Fund) {
  Example();
  DG->IgreDan[VI_J1].MxL[Kat_BON] = 30;
  DG->IgreTek[VI_J1].MxL[Kat_BON] = 77;
  DG->IgreBak[VI_J1].Fnd[Kat_BON] = 1001;
  DG->AutoMxL[VI_J1].nNa = 100;
  Tickets(730, 10);
  EXPECT_EQ(DG->IgreTek[VI_J1].MxL[Kat_BON], 40);  // 1029 div 100 + 30
  DG->IgreDan[VI_J1].MxL[Kat_BON] = 20;
  DG->IgreBak[VI_J1].Fnd[Kat_BON] = 472;
  Kolo_Obracun();
  EXPECT_EQ(DG->IgreTek[VI_J1].MxL[Kat_BON], 25);  // (472 + 28) div 100 + 20
  DG->IgreDan[VI_J1].MxL[Kat_BON] = 30;
  DG->IgreBak[VI_J1].Fnd[Kat_BON] = 1001;
  DG->IgreBak[VI_J1].Fnd[Kat_BON] = 99000;
  Kolo_Obracun();
  EXPECT_EQ(DG->IgreTek[VI_J1].MxL[Kat_BON], 90);
  DG->AutoMxL[VI_J1].nNa = -5;
  DG->IgreTek[VI_J1].MxL[Kat_BON] = 77;
  Kolo_Obracun();
  EXPECT_EQ(DG->AutoMxL[VI_J1].nNa, 0);
  EXPECT_EQ(DG->IgreTek[VI_J1].MxL[Kat_BON], 77);
}

// The bonus maximum ball after the payouts: 90 and above -> 90, 1..5 -> 5, 0 stays 0.
TEST_F(StakeSplit, BonusMaximumBallKeptInRange) {
  struct Case {
    int in, out;
  };
  const Case cases[] = {{95, 90}, {90, 90}, {89, 89}, {6, 6}, {5, 5}, {3, 5}, {1, 5}, {0, 0}};
  for (const Case& c : cases) {
    Example();
    Tek().MxL[Kat_BON] = static_cast<std::uint8_t>(c.in);
    Tickets(730, 10);
    EXPECT_EQ(Tek().MxL[Kat_BON], c.out) << c.in;
  }
}

// Everything is rebuilt from the record: a second computation changes no byte of it or of CFG.
TEST_F(StakeSplit, ComputingAgainChangesNothing) {
  Example();
  Tek().JP = 1;
  Tek().JP5 = 2;
  DG->AutoMxL[g].nNa = 50;
  DG->AutoMxL[g].nPlus1 = 1;
  DG->AutoMxL[VI_J1].nNa = 100;
  DG->Pkl[1][Kat_LIN] = 10;
  DG->IgreDan[g].Fnd[Kat_BIN] = 1000;
  DG->BrLop = 33;
  K().DobLop[Faza_Lin] = 33;  // a line confirmed at this ball
  K().DobCnt[Faza_Lin].CntChk = 1;
  DG->bLin = 1;
  Tickets(730, 10);
  const auto first = State();
  Kolo_Obracun();
  EXPECT_TRUE(first == State());
  Kolo_Obracun();
  EXPECT_TRUE(first == State());
}

}  // namespace
