// The per-round fund additions rebuilt from the archives of the closed rounds: rounds played through
// the engine, and archives written by hand with every figure worked out on paper.
#include "day/fund_additions.h"

#include <gtest/gtest.h>

#include <cstring>

#include "day/day_fixture.h"
#include "day/round_engine.h"

namespace {

class FundAdditions : public daytest::MoneyTest {
 protected:
  static constexpr int g = 1;
  void SetUp() override {
    MoneyTest::SetUp();
    for (int vi : {g, 3}) {
      TVIParam& r = Rules(vi);
      PriceOfExample(r);
      PercentsOfExample(r);
      r.Prc[Kat_pJ1] = r.Prc[Kat_pJ2] = r.Prc[Kat_pJ3] = 0;  // no parts into the jackpots
      r.MxL[Kat_LIN] = 20;
      r.MxL[Kat_BON] = 40;
    }
    Publish();
    DG->KoloLast.VI = g;
    Kolo_Novo();
  }
  static std::int32_t Sum(const std::array<std::int32_t, 8>& s) {
    std::int32_t t = 0;
    for (std::int32_t v : s) t += v;
    return t;
  }
};

TEST_F(FundAdditions, ConsecutiveRoundsOfOneGameTypeAddNothing) {
  Round(g, 730, 12, 30, 10);
  Round(g, 500, 25, 50);  // line and bonus carried
  Round(g, 320, 8, 39);
  Dodat_Compute();
  EXPECT_EQ(Sum(DodatSum), 0);
  for (std::int32_t v : DodatIgra) EXPECT_EQ(v, 0);
  for (int r = 2; r <= 3; ++r) {
    EXPECT_EQ(DG->Dodato[r][Kat_LIN], 0) << r;
    EXPECT_EQ(DG->Dodato[r][Kat_BIN], 0) << r;
  }
  // the played funds and the funds left by each round
  for (int r = 1; r <= 3; ++r) {
    for (int k = Kat_LIN; k <= Kat_BIN; ++k) {
      EXPECT_EQ((*DodatFnd)[0][r][g][k], DG->IgreArh[r].Fnd[k]);
      EXPECT_EQ((*DodatFnd)[2][r][g][k], DG->IgreArh[r].Fnd[k] - DG->KoloArh[r].Ispl[k]);
    }
  }
}

TEST_F(FundAdditions, TheFirstRoundShowsTheFundItStartedWith) {
  DG->IgreBak[g].Fnd[Kat_LIN] = 300;  // typed in the new-round dialog
  Kolo_Novo();
  Round(g, 730, 25, 30, 10);  // the line is not paid
  Dodat_Compute();
  EXPECT_EQ(DG->Dodato[1][Kat_LIN], 300);
  EXPECT_EQ(DodatSum[0], 300);
  EXPECT_EQ(DodatIgra[g], 300);
  EXPECT_EQ(DodatIgra[14], 300);
  EXPECT_EQ((*DodatFnd)[1][1][g][Kat_LIN], 300);
}

TEST_F(FundAdditions, AGiftAddsToTheSumsButNotToTheRoundColumn) {
  Round(g, 730, 12, 30, 10);
  Round(g, 730, 12, 30, 10);
  Play(g);
  Sell(200);
  DG->Pkl[3][Kat_LIN] = 100;
  Balls(30);
  Confirm(Faza_Bin);
  Close();
  Dodat_Compute();
  EXPECT_EQ(DodatSum[0], 100);
  EXPECT_EQ(DodatIgra[g], 100);
  EXPECT_EQ(DG->Dodato[3][Kat_LIN], 0);
  EXPECT_EQ((*DodatFnd)[1][3][g][Kat_LIN], 100);
}

TEST_F(FundAdditions, AFundRaisedByHandBeforeARound) {
  Round(g, 730, 12, 30, 10);
  DG->IgreBak[g].Fnd[Kat_BIN] += 400;
  Kolo_Novo();
  Round(g, 730, 12, 30, 10);
  Dodat_Compute();
  EXPECT_EQ(DG->Dodato[2][Kat_BIN], 400);
  EXPECT_EQ(DodatSum[4], 400);
  EXPECT_EQ(DodatIgra[g], 400);
}

TEST_F(FundAdditions, TheRoundColumnComparesWithThePreviousRoundOfAnyGameType) {
  Round(g, 730, 25, 30, 10);  // a line fund of 173 carried in game type 1
  Round(3, 730, 12, 30, 10);
  Dodat_Compute();
  EXPECT_EQ(DG->Dodato[2][Kat_LIN], -173);
  EXPECT_EQ(Sum(DodatSum), 0);
  // game type 1 kept its fund while round 2 was played
  EXPECT_EQ((*DodatFnd)[0][2][g][Kat_LIN], 173);
  EXPECT_EQ((*DodatFnd)[2][2][g][Kat_LIN], 173);
}

TEST_F(FundAdditions, JackpotPartsGoOnInTheJackpotTrackers) {
  DG->IgreRep[VI_J3].Fnd[Kat_BON] = 2000;
  DG->IgreBak[VI_J3].Fnd[Kat_BON] = 2000;
  DG->IgreTek[g].Prc[Kat_pJ3] = 1;
  DG->IgreBak[g].Prc[Kat_pJ3] = 1;
  Round(g, 730, 12, 30, 10);
  Dodat_Compute();
  EXPECT_EQ(DG->KoloArh[1].Kat[Kat_pJ3], 14);
  EXPECT_EQ((*DodatFnd)[2][1][VI_J3][Kat_BON], 2014);
  EXPECT_EQ(DodatSum[7], 0);
}

TEST_F(FundAdditions, JackpotGameTypeKeepsTheRaiseOfTheDialog) {
  Play(VI_J3);
  TVIParam& t = DG->IgreTek[VI_J3];
  PriceOfExample(t);
  t.Prc[Kat_BIN] = 45;
  t.Prc[Kat_pJ3] = 1;
  Sell(730, 10);
  DG->Dodato[1][Kat_BON] = 500;  // the jackpot raise typed in the dialog
  Balls(60);
  Confirm(Faza_Bin);
  Close();
  Dodat_Compute();
  EXPECT_EQ(DG->Dodato[1][Kat_BON], 500);
  EXPECT_EQ(DodatSum[7], 500);
  EXPECT_EQ((*DodatFnd)[1][1][VI_J3][Kat_BON], 0);
}

TEST_F(FundAdditions, BonusPaidFromJ1LeavesTheBonusColumnAlone) {
  DG->IgreTek[g].JP = 1;
  DG->IgreBak[VI_J1].Fnd[Kat_BON] = 900;
  DG->IgreRep[VI_J1].Fnd[Kat_BON] = 900;
  Play(g);
  Sell(730, 10);
  DG->Dodato[1][Kat_BON] = 33;
  for (int row = 147; row <= 150; ++row) DG->Dodato[row][Kat_BON] = 5;
  Balls(60);
  Confirm(Faza_Bin);
  Close();
  Dodat_Compute();
  EXPECT_EQ(DG->Dodato[1][Kat_BON], 33);
  for (int row = 147; row <= 150; ++row) EXPECT_EQ(DG->Dodato[row][Kat_BON], 0) << row;
  EXPECT_EQ((*DodatFnd)[0][1][g][Kat_BON], 0);
  EXPECT_EQ((*DodatFnd)[1][1][g][Kat_BON], 0);
  EXPECT_EQ((*DodatFnd)[2][1][g][Kat_BON], 0);
  EXPECT_EQ((*DodatFnd)[2][1][VI_J1][Kat_BON], 900 + 43);
  EXPECT_EQ((*DodatFnd)[0][1][VI_J1][Kat_BON], 900 - 43);
}

// One closed round with a bonus fund raised by hand: the bonus work rows of an earlier computation
// must not survive into the next one.
TEST_F(FundAdditions, ComputingAgainAfterTheFirstCloseChangesNothing) {
  DG->IgreBak[g].Fnd[Kat_BON] = 250;
  Kolo_Novo();
  for (int row = 147; row <= 150; ++row) DG->Dodato[row][Kat_BON] = 11;
  Round(g, 730, 12, 50, 10);
  Dodat_Compute();
  const auto image = Image();
  Dodat_Compute();
  EXPECT_EQ(Image(), image);
  EXPECT_EQ(DG->Dodato[150][Kat_BON], 250);
  EXPECT_EQ(DG->Dodato[148][Kat_BON], 0);
}

TEST_F(FundAdditions, ComputingAgainGivesTheSameAdditions) {
  Round(g, 730, 12, 30, 10);
  DG->IgreBak[g].Fnd[Kat_BIN] += 400;
  Kolo_Novo();
  Round(3, 500, 25, 50);
  Round(g, 320, 8, 39);
  Dodat_Compute();
  const auto image = Image();
  const auto sum = DodatSum;
  const auto igra = DodatIgra;
  const auto fnd = *DodatFnd;
  Dodat_Compute();
  EXPECT_EQ(Image(), image);
  EXPECT_EQ(DodatSum, sum);
  EXPECT_EQ(DodatIgra, igra);
  EXPECT_EQ(std::memcmp(&fnd, DodatFnd, sizeof(TDodatFnd)), 0);
}

// Archives written by hand at 1 unit a ticket.
class FundAdditionsByHand : public daytest::UnitPriceTest {
 protected:
  static std::vector<int> Row(int table, int r, int c) { return daytest::Five((*DodatFnd)[table][r][c]); }
};

// Opening funds of game type 0: LIN 50, BON 200, BIN 300.
// Round 1: parts LIN 100, BON 30, BIN 400 on the opening funds; LIN and BIN paid.
// Round 2: the LIN fund raised by hand to 20; parts LIN 50, BON 15, BIN 200, a BIN gift of 100;
// all paid. Worked out:
// r1: LIN start 150 - 100 = 50, net -50 -> Dodato 50; BIN start 300, net -300 -> 300;
//     Q = 200 + 30 = 230, BON start 200 = opening -> 0, Dodato 230 - 230 = 0; d = 0 everywhere.
// r2: LIN start 20 - 50 + 50 -> 20; BIN start 200 + 100 - 200 = 100, 100 - 300 + 300 - 100 -> 0;
//     Q = 230 + 15 - 245 = 0, Dodato BON 245 - 0 = the bonus paid -> 0;
//     d LIN 70 - (0 + 50) = 20, d BIN 300 - (0 + 200) = 100.
TEST_F(FundAdditionsByHand, AdditionsOfTwoRounds) {
  DG->IgreRep[g].Fnd[Kat_LIN] = 50;
  DG->IgreRep[g].Fnd[Kat_BON] = 200;
  DG->IgreRep[g].Fnd[Kat_BIN] = 300;
  Archive(1, g, {100, 0, 0, 30, 400}, {150, 0, 0, 230, 700}, {150, 0, 0, 0, 700});
  Archive(2, g, {50, 0, 0, 15, 200}, {70, 0, 0, 245, 300}, {70, 0, 0, 245, 300});
  DG->Pkl[2][Kat_BIN] = 100;
  DG->Kolo = 3;
  Dodat_Compute();
  EXPECT_EQ(daytest::Five(DG->Dodato[1]), (std::vector<int>{50, 0, 0, 0, 300}));
  EXPECT_EQ(daytest::Five(DG->Dodato[2]), (std::vector<int>{20, 0, 0, 0, 0}));
  EXPECT_EQ(DodatSum, (std::array<std::int32_t, 8>{20, 0, 0, 0, 100, 0, 0, 0}));
  EXPECT_EQ(DodatIgra[g], 120);
  EXPECT_EQ(DodatIgra[14], 120);
  EXPECT_EQ(Row(0, 0, g), (std::vector<int>{50, 0, 0, 200, 300}));
  EXPECT_EQ(Row(2, 0, g), (std::vector<int>{50, 0, 0, 200, 300}));
  EXPECT_EQ(Row(0, 1, g), (std::vector<int>{150, 0, 0, 230, 700}));
  EXPECT_EQ(Row(1, 1, g), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(Row(2, 1, g), (std::vector<int>{0, 0, 0, 230, 0}));
  EXPECT_EQ(Row(0, 2, g), (std::vector<int>{70, 0, 0, 245, 300}));
  EXPECT_EQ(Row(1, 2, g), (std::vector<int>{20, 0, 0, 0, 100}));
  EXPECT_EQ(Row(2, 2, g), (std::vector<int>{0, 0, 0, 0, 0}));
  // Work rows 150, 149, 148, 147: start and net of round 2, then of round 1.
  auto work = [](int k) {
    return std::vector<int>{DG->Dodato[150][k], DG->Dodato[149][k], DG->Dodato[148][k], DG->Dodato[147][k]};
  };
  EXPECT_EQ(work(Kat_LIN), (std::vector<int>{20, -20, 50, -50}));
  EXPECT_EQ(work(Kat_BIN), (std::vector<int>{100, -100, 300, -300}));
  EXPECT_EQ(work(Kat_BON), (std::vector<int>{230, -230, 0, 30}));
  // Nothing of it is incremental.
  const auto first = State();
  Dodat_Compute();
  EXPECT_TRUE(first == State());
}

// After round 2 paid its bonus of 245 (the fund is 0 after the close), the operator raises the
// bonus fund by hand to 100 before round 3, whose part is 10: the addition is 100, as the end
// tracker shows (110 - (0 + 10)). The bonus tracker Q, though, was set to the fund as played in
// round 2 (245) and not to what was left after its payout, so the BON column gives
// 110 - (245 + 10) = -145: minus the previous round's bonus payout, in every round after a bonus
// is paid (-245 in a round with no raise at all).
TEST_F(FundAdditionsByHand, BonusColumnAfterARoundThatPaidTheBonus) {
  DG->IgreRep[g].Fnd[Kat_BON] = 200;
  Archive(1, g, {0, 0, 0, 30, 0}, {0, 0, 0, 230, 0}, {0, 0, 0, 0, 0});
  Archive(2, g, {0, 0, 0, 15, 0}, {0, 0, 0, 245, 0}, {0, 0, 0, 245, 0});
  Archive(3, g, {0, 0, 0, 10, 0}, {0, 0, 0, 110, 0}, {0, 0, 0, 0, 0});
  DG->Kolo = 4;
  Dodat_Compute();
  EXPECT_EQ(Row(1, 3, g)[3], 100);
  EXPECT_EQ(DG->Dodato[3][Kat_BON], 100);
}

// Jackpot game types and the bonus from J1.
// Round 1, game type 9 (J3 opening 1000): the new-round dialog booked a raise of 500, part 20 of
// its own bonus, 10 into J3 (1 %): played 1000 + 500 + 10 = 1510. Q = 1000 + 20 = 1020; the BON
// column of a jackpot game type keeps the dialog's 500; J3 correction: DodatSum[7] += 500,
// E[9] = 1000 + 10, d[8] = 0.
// Round 2, game type 0 with JP (bonus from J1, opening J1 2000), bonus part 30, 20 into J1:
// the BON work rows are zeroed and the column keeps 77; E[11] = 2000 + 30 and the played J1 is
// 2000 - 30; then the J1 part overrides: E[11] = 2000 + 20; E[0][8] = 0, d[8] = 0.
TEST_F(FundAdditionsByHand, JackpotCorrections) {
  DG->IgreRep[VI_J3].Fnd[Kat_BON] = 1000;
  DG->IgreRep[VI_J1].Fnd[Kat_BON] = 2000;
  Archive(1, VI_J3, {0, 0, 0, 20, 0}, {0, 0, 0, 1510, 0}, {0, 0, 0, 0, 0});
  DG->KoloArh[1].Kat[Kat_pJ3] = 10;
  DG->IgreArh[1].Prc[Kat_pJ3] = 1;
  DG->Dodato[1][Kat_BON] = 500;
  Archive(2, g, {0, 0, 0, 30, 0}, {0, 0, 0, 330, 0}, {0, 0, 0, 0, 0});
  DG->KoloArh[2].Kat[Kat_pJ1] = 20;
  DG->IgreArh[2].Prc[Kat_pJ1] = 2;
  DG->IgreArh[2].JP = 1;
  DG->Dodato[2][Kat_BON] = 77;
  DG->Kolo = 3;
  Dodat_Compute();
  EXPECT_EQ(DG->Dodato[1][Kat_BON], 500);
  EXPECT_EQ(DG->Dodato[2][Kat_BON], 77);
  EXPECT_EQ(DodatSum, (std::array<std::int32_t, 8>{0, 0, 0, 0, 0, 0, 0, 500}));
  EXPECT_EQ(DodatIgra[14], 0);
  EXPECT_EQ((*DodatFnd)[0][1][VI_J3][Kat_BON], 1510);
  EXPECT_EQ((*DodatFnd)[1][1][VI_J3][Kat_BON], 0);
  EXPECT_EQ((*DodatFnd)[2][1][VI_J3][Kat_BON], 1010);
  EXPECT_EQ((*DodatFnd)[2][2][VI_J3][Kat_BON], 1010);
  EXPECT_EQ((*DodatFnd)[0][2][VI_J1][Kat_BON], 1970);
  EXPECT_EQ((*DodatFnd)[2][2][VI_J1][Kat_BON], 2020);
  EXPECT_EQ((*DodatFnd)[0][2][g][Kat_BON], 0);
  EXPECT_EQ((*DodatFnd)[1][2][g][Kat_BON], 0);
  EXPECT_EQ((*DodatFnd)[2][2][g][Kat_BON], 0);
  for (int row = 147; row <= 150; ++row) EXPECT_EQ(DG->Dodato[row][Kat_BON], 0) << row;
}

// No closed round (Kolo 0 or 1) and Kolo 150: nothing beyond the opening funds; the round columns
// and the LIN and BIN work rows are 0, the BON work rows keep what they held.
TEST_F(FundAdditionsByHand, AdditionsWithoutRoundsToProcess) {
  for (int kolo : {0, 1, 150}) {
    DG->IgreRep[g].Fnd[Kat_LIN] = 50;
    Archive(1, g, {100, 0, 0, 30, 400}, {999, 0, 0, 230, 700}, {150, 0, 0, 0, 700});
    for (int row = 0; row <= 150; ++row) DG->Dodato[row][Kat_LIN] = DG->Dodato[row][Kat_BIN] = 9;
    DG->Dodato[150][Kat_BON] = 33;
    DG->Dodato[5][Kat_BON] = 44;
    DG->Kolo = static_cast<std::uint8_t>(kolo);
    Dodat_Compute();
    for (int row = 0; row <= 150; ++row) {
      ASSERT_EQ(DG->Dodato[row][Kat_LIN], 0) << kolo << "/" << row;
      ASSERT_EQ(DG->Dodato[row][Kat_BIN], 0) << kolo << "/" << row;
    }
    EXPECT_EQ(DG->Dodato[150][Kat_BON], 33) << kolo;
    EXPECT_EQ(DG->Dodato[5][Kat_BON], 44) << kolo;
    EXPECT_EQ(DodatSum, (std::array<std::int32_t, 8>{})) << kolo;
    EXPECT_EQ(DodatIgra[14], 0) << kolo;
    EXPECT_EQ(Row(0, 0, g)[0], 50) << kolo;
    EXPECT_EQ(Row(2, 0, g)[0], 50) << kolo;  // the day's opening funds in the end table too
    EXPECT_EQ(Row(0, 1, g)[0], 0) << kolo;
  }
}

// Entry 14 of DodatIgra is the day's total: a round of game type 14 (a LIN fund of 10 from
// nowhere: d = 10 - (0 + 0)) counts in it once, not once as its game type and once as the total.
TEST_F(FundAdditionsByHand, EmptyGameTypeCountsOnceInTheTotal) {
  Archive(1, VI_PRAZNO, {0, 0, 0, 0, 0}, {10, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
  DG->Kolo = 2;
  Dodat_Compute();
  EXPECT_EQ(DodatSum[0], 10);
  EXPECT_EQ(DodatIgra[14], 10);
}

TEST(FundAdditionBuffers, ReservedClearedAndReleased) {
  Dodat_FreeBufs();
  EXPECT_EQ(DodatFnd, nullptr);
  Dodat_AllocBufs();
  ASSERT_NE(DodatFnd, nullptr);
  EXPECT_EQ((*DodatFnd)[1][150][14][Kat_BIN], 0);
  TDodatFnd* same = DodatFnd;
  Dodat_AllocBufs();
  EXPECT_EQ(DodatFnd, same);
}

}  // namespace
