// The per-round fund additions rebuilt from the archives of the closed rounds.
#include <cstring>

#include "day/fund_additions.h"
#include "day/round_engine.h"
#include "money_fixture.h"

namespace {

class FundAdditions : public moneytest::MoneyTest {
 protected:
  static constexpr int g = 1;
  void SetUp() override {
    MoneyTest::SetUp();
    for (int vi : {g, 3}) {
      TVIParam& r = Rules(vi);
      PriceOfExample(r);
      const std::uint8_t prc[] = {12, 0, 5, 3, 45, 0, 0, 0};
      for (int k = Kat_LIN; k <= Kat_pJ3; ++k) r.Prc[k] = prc[k - Kat_LIN];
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

TEST_F(FundAdditions, NoClosedRoundNoAdditions) {
  DG->Dodato[150][Kat_BON] = 7;
  DG->Dodato[150][Kat_LIN] = 9;
  DG->Dodato[149][Kat_BIN] = 4;
  DG->Dodato[3][Kat_LIN] = 3;
  DG->IgreRep[4].Fnd[Kat_BIN] = 250;
  for (int kolo : {0, 1}) {
    DG->Kolo = static_cast<std::uint8_t>(kolo);
    Dodat_Compute();
    EXPECT_EQ(DG->Dodato[150][Kat_BON], 7);  // the work rows keep their bonus entries
    EXPECT_EQ(DG->Dodato[150][Kat_LIN], 0);
    EXPECT_EQ(DG->Dodato[149][Kat_BIN], 0);
    EXPECT_EQ(DG->Dodato[3][Kat_LIN], 0);
    EXPECT_EQ(Sum(DodatSum), 0);
    EXPECT_EQ(DodatIgra[14], 0);
    EXPECT_EQ((*DodatFnd)[0][0][4][Kat_BIN], 250);  // the day's opening funds
    EXPECT_EQ((*DodatFnd)[2][0][4][Kat_BIN], 250);
  }
}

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

TEST_F(FundAdditions, Round150DoesNothingBeyondTheOpeningFunds) {
  Round(g, 730, 25, 30, 10);
  DG->IgreBak[g].Fnd[Kat_LIN] += 50;
  Kolo_Novo();
  Round(g, 730, 25, 30, 10);
  DG->Kolo = 150;
  Dodat_Compute();
  EXPECT_EQ(Sum(DodatSum), 0);
  for (int r = 0; r <= 150; ++r) EXPECT_EQ(DG->Dodato[r][Kat_LIN], 0) << r;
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

TEST_F(FundAdditions, ComputingAgainChangesNothing) {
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
