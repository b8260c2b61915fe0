// Whole rounds through the engine: the funds carried from round to round, the archives, the
// sellers' ranges, the round numbers, the automatic maximum ball, the jockers and the J3 jackpot.
#include <cstring>

#include "day/jackpots.h"
#include "day/round_engine.h"
#include "money_fixture.h"

namespace {

class RoundEngine : public moneytest::MoneyTest {
 protected:
  static constexpr int g = 1;
  void SetUp() override {
    MoneyTest::SetUp();
    TVIParam& r = Rules(g);
    PriceOfExample(r);
    const std::uint8_t prc[] = {12, 0, 5, 3, 45, 2, 1, 1};
    for (int k = Kat_LIN; k <= Kat_pJ3; ++k) r.Prc[k] = prc[k - Kat_LIN];
    r.MxL[Kat_LIN] = 20;
    r.MxL[Kat_BON] = 40;
    Publish();
    CFG.Cent25 = 25;
    DG->KoloLast.VI = g;
    Kolo_Novo();  // as the day reset opens the first round
  }
  // Backup fund + the round's part + the round's gift = the fund in force.
  void ExpectFundsInForce() const {
    const TDG& d = *DG;
    for (int k : {Kat_LIN, Kat_LN2, Kat_BON, Kat_BIN}) {
      EXPECT_EQ(d.IgreTek[g].Fnd[k], d.IgreBak[g].Fnd[k] + d.KoloTek.Kat[k] + d.Pkl[d.Kolo][k])
          << "round " << int(d.Kolo) << " " << KatKod[k];
    }
  }
};

struct PlayCase {
  int sold;
  int free;
  int lineBall;   // 0: the line is not won within its maximum ball
  int bingoBall;
  std::int32_t gift;  // LN2 gift of the round
};

TEST_F(RoundEngine, FundsCarriedFromRoundToRoundAndTheCloseTakesThePayoutOut) {
  const PlayCase rounds[] = {
      {730, 10, 12, 40, 0},  // every prize won
      {300, 0, 25, 55, 0},   // line and bingo past their maximum balls: line and bonus carried
      {421, 7, 8, 33, 150},
      {90, 0, 5, 38, 0},
      {1000, 20, 0, 45, 0},
  };
  for (const PlayCase& c : rounds) {
    const int kolo = DG->Kolo == 0 ? 1 : DG->Kolo;
    Play(g);
    Sell(c.sold, c.free);
    ASSERT_EQ(DG->Kolo, kolo);
    DG->Pkl[kolo][Kat_LN2] = c.gift;
    Balls(1);
    ExpectFundsInForce();
    if (c.lineBall > 0) {
      Balls(c.lineBall);
      Confirm(Faza_Lin);
    } else {
      Balls(21);
      DG->bLin = 1;
      DG->KoloTek.DobLop[Faza_Lin] = 90;  // the line phase is over without a winner
    }
    Balls(c.bingoBall);
    Confirm(Faza_Bin);
    ExpectFundsInForce();
    TKolo played = DG->KoloTek;
    played.TkB = DG->TkB;  // the close records the round's ticket base
    const TVIParam rules = DG->IgreTek[g];
    Kolo_Zatvori();

    EXPECT_EQ(std::memcmp(&DG->KoloArh[kolo], &played, sizeof(TKolo)), 0);
    EXPECT_EQ(std::memcmp(&DG->IgreArh[kolo], &rules, sizeof(TVIParam)), 0);
    const TVIParam& bak = DG->IgreBak[g];
    EXPECT_EQ(bak.Fnd[Kat_LIN], rules.Fnd[Kat_LIN] - played.Ispl[Kat_LIN]);
    const bool linePaid = c.lineBall > 0 && c.lineBall <= 20;
    EXPECT_EQ(played.Ispl[Kat_LIN], linePaid ? rules.Fnd[Kat_LIN] : 0);
    EXPECT_EQ(bak.Fnd[Kat_LN2], 0);
    EXPECT_EQ(bak.Fnd[Kat_BIN], 0);
    EXPECT_EQ(bak.Fnd[Kat_BON], c.bingoBall <= 40 ? 0 : rules.Fnd[Kat_BON]);
    EXPECT_EQ(DG->Kolo, kolo + 1);
    EXPECT_EQ(DG->bBin, 0);
    EXPECT_EQ(DG->bLin, 0);
    EXPECT_EQ(DG->ImaPromene, 0);
    EXPECT_EQ(std::memcmp(&DG->KoloLast, &played, sizeof(TKolo)), 0);

    DG->BrLop = 0;
    Kolo_Novo();
    EXPECT_EQ(std::memcmp(&DG->IgreTek, &DG->IgreBak, sizeof(DG->IgreTek)), 0);
    EXPECT_EQ(DG->KoloTek.ProBlok.Poc[0], played.ProBlok.End[0]);
    EXPECT_EQ(DG->KoloTek.ProBlok.End[0], played.ProBlok.End[0]);
    EXPECT_EQ(DG->KoloTek.Kat[Kat_PRO], 0);
  }
}

TEST_F(RoundEngine, FirstRoundNumberAndARoundUnderWayKeepsIt) {
  EXPECT_EQ(DG->Kolo, 0);
  Sell(10);
  EXPECT_EQ(DG->Kolo, 1);
  Balls(3);
  Sell(20);
  EXPECT_EQ(DG->Kolo, 1);
  EXPECT_EQ(DG->KoloTek.Kat[Kat_PRO], 20);
}

TEST_F(RoundEngine, OtherGameTypesReturnToTheirBackup) {
  DG->IgreTek[3].Fnd[Kat_BIN] = 999;
  DG->IgreTek[VI_SL].Fnd[Kat_LIN] = 5;  // not a played game type: kept
  Sell(10);
  EXPECT_EQ(DG->IgreTek[3].Fnd[Kat_BIN], 0);
  EXPECT_EQ(DG->IgreTek[VI_SL].Fnd[Kat_LIN], 5);
}

TEST_F(RoundEngine, Round150IsFollowedByRound1) {
  DG->Kolo = 150;
  DG->KoloArh[1].ProBlok.Bes[2] = 7;  // round 1 of an earlier wrap
  DG->KoloArh[1].Kat[Kat_PRO] = 55;
  Round(g, 100, 10, 30);
  EXPECT_EQ(DG->Kolo, 1);
  EXPECT_EQ(DG->KoloArh[150].Kat[Kat_PRO], 100);
  EXPECT_EQ(DG->KoloArh[1].ProBlok.Bes[2], 0);
  EXPECT_EQ(DG->KoloArh[1].Kat[Kat_PRO], 55);  // overwritten only at round 1's close
  Round(g, 40, 10, 30);
  EXPECT_EQ(DG->KoloArh[1].Kat[Kat_PRO], 40);
  EXPECT_EQ(DG->Kolo, 2);
}

TEST_F(RoundEngine, SellersPastTheEndOfTheBaseGoOnInTheNextSeries) {
  const std::uint16_t n = CFG.TkB_Cnt[1];
  TPROBlok& last = DG->KoloLast.ProBlok;
  const std::uint16_t end[] = {static_cast<std::uint16_t>(n + 1), n, 100, static_cast<std::uint16_t>(n + 1), 1, 1};
  const std::uint16_t ser[] = {4, 4, 4, 10000, 1, 1};
  for (int s = 0; s < 6; ++s) {
    last.End[s] = end[s];
    last.Ser[s] = ser[s];
    last.Bes[s] = 3;
  }
  Kolo_Novo();
  const TPROBlok& p = DG->KoloTek.ProBlok;
  const std::uint16_t poc[] = {1, n, 100, 1, 1, 1};
  const std::uint16_t newSer[] = {5, 4, 4, 1, 1, 1};
  for (int s = 0; s < 6; ++s) {
    EXPECT_EQ(p.Poc[s], poc[s]) << s;
    EXPECT_EQ(p.End[s], poc[s]) << s;
    EXPECT_EQ(p.Ser[s], newSer[s]) << s;
    EXPECT_EQ(p.Bes[s], 0) << s;
  }
  EXPECT_EQ(DG->PROTkB[1].Ser[0], 5);
  EXPECT_EQ(DG->PROTkB[1].Poc[0], 1);
  EXPECT_EQ(DG->PROTkB[1].End[0], 1);
  EXPECT_EQ(DG->PROTkB[1].Ser[3], 1);
  EXPECT_EQ(DG->PROTkB[1].Ser[1], 1);  // untouched
}

TEST_F(RoundEngine, ClosingStoresTheSalesOfItsTicketBase) {
  Round(g, 120, 10, 30);
  EXPECT_EQ(DG->KoloArh[1].TkB, 1);
  EXPECT_EQ(DG->PROTkB[1].End[0], 121);
  EXPECT_EQ(DG->PROTkB[1].Sold[0], 120);
}

TEST_F(RoundEngine, MaximumBallOneStepUpPerRoundUntilTheFundFallsBelowTheFloor) {
  DG->AutoMxL[g].nPlus1 = 1;
  Kolo_Novo();
  std::vector<int> seen;
  for (int r = 0; r < 3; ++r) {
    seen.push_back(DG->IgreTek[g].MxL[Kat_BON]);
    Round(g, 100, 10, 80);  // the bonus is not won: its fund grows
  }
  seen.push_back(DG->IgreTek[g].MxL[Kat_BON]);
  EXPECT_EQ(seen, (std::vector<int>{41, 42, 43, 44}));
  DG->IgreDan[g].Fnd[Kat_BON] = DG->IgreBak[g].Fnd[Kat_BON] + 1;
  Kolo_Novo();
  EXPECT_EQ(DG->IgreTek[g].MxL[Kat_BON], 40);
}

TEST_F(RoundEngine, MaximumBallStepsStopAtNoLimit) {
  DG->AutoMxL[g].nZa = Kat_LN2;
  DG->AutoMxL[g].nPlus1 = 3;
  DG->IgreBak[g].MxL[Kat_LN2] = 88;
  Kolo_Novo();
  EXPECT_EQ(DG->IgreTek[g].MxL[Kat_LN2], 90);
  DG->IgreBak[g].MxL[Kat_LN2] = 254;  // from a day file of an earlier build
  Kolo_Novo();
  EXPECT_EQ(DG->IgreTek[g].MxL[Kat_LN2], 90);
}

TEST_F(RoundEngine, AStoredCategory9BecomesTheBonusAtTheClose) {
  DG->AutoMxL[g].nZa = 9;
  Round(g, 100, 10, 30);
  EXPECT_EQ(DG->AutoMxL[g].nZa, 8);
}

TEST_F(RoundEngine, CommonLineFundSharedByAllGameTypes) {
  Rules(g).Prc[Kat_LnM] = 10;
  DG->IgreBak[g].Prc[Kat_LnM] = 10;
  DG->IgreTek[g].Prc[Kat_LnM] = 10;
  DG->IgreTek[g].MxL[Kat_LnM] = 10;
  Play(g);
  Sell(730, 10);
  Balls(15);  // past the LnM maximum ball: its fund stays
  Confirm(Faza_Lin);
  Balls(30);
  Confirm(Faza_Bin);
  Kolo_Zatvori();
  EXPECT_EQ(DG->IgreBak[VI_SL].Fnd[Kat_LIN], 144);
  for (int h = 0; h <= VI_LastFund; ++h) EXPECT_EQ(DG->IgreBak[h].Fnd[Kat_LnM], 144) << h;
}

TEST_F(RoundEngine, JockersPaidAtTheCloseTheLastOneCounts) {
  DG->JckFnd[Jck_JOCKER] = 1000;
  DG->JckDoz[Jck_JOCKER] = 1;
  DG->JckPoz[Jck_JOCKER] = 3;
  DG->JckFnd[Jck_REZERVNI] = 800;
  DG->JckPoz[Jck_REZERVNI] = 2;  // not allowed
  Round(g, 100, 10, 30);
  EXPECT_EQ(DG->Jocker[1], 1000);
  EXPECT_EQ(DG->JckKolo[1], 0);

  DG->JckFnd[Jck_91] = 300;
  DG->JckDoz[Jck_91] = 1;
  DG->JckPoz[Jck_JOCKER] = 3;
  Play(g);
  Sell(100);
  DG->Izv[91] = 1;
  Balls(30);
  Confirm(Faza_Bin);
  Close();
  EXPECT_EQ(DG->Jocker[2], 300);
  EXPECT_EQ(DG->JckKolo[2], 1);
}

class J3Round : public RoundEngine {
 protected:
  void SetUp() override {
    RoundEngine::SetUp();
    CFG.cJ3 = 1;
    DG->IgreDan[VI_J3].MxL[Kat_BON] = 45;
    DG->IgreTek[VI_J3].MxL[Kat_BON] = DG->IgreBak[VI_J3].MxL[Kat_BON] = 47;
    DG->IgreBak[VI_J3].Fnd[Kat_BON] = 5000;
    DG->AutoMxL[VI_J3].nPlus1 = 1;
  }
};

TEST_F(J3Round, J3WonWithinItsMaximumBallPaysTheJockerAndEmptiesTheFund) {
  DG->JckFnd[Jck_JOCKER] = 700;
  DG->JckFnd[Jck_REZERVNI] = 100;
  DG->JckFnd[Jck_91] = 10;
  Play(g);
  Sell(730, 10);
  Balls(12);
  Confirm(Faza_Lin);
  Balls(47);
  ASSERT_TRUE(J3_Aktivan());
  Confirm(Faza_Bin);
  Close();
  EXPECT_EQ(DG->Jocker[1], 700);
  EXPECT_EQ(DG->JckKolo[1], 1);
  EXPECT_EQ(DG->JckFnd[Jck_JOCKER], 0);
  EXPECT_EQ(DG->JckFnd[Jck_REZERVNI], 800);
  EXPECT_EQ(DG->JckFnd[Jck_91], 10 + 5014);
  for (int k = 0; k < Jck_Cnt; ++k) EXPECT_EQ(DG->JckDoz[k], 1) << k;
  EXPECT_EQ(DG->IgreBak[VI_J3].Fnd[Kat_BON], 0);
  EXPECT_EQ(DG->IgreBak[VI_J3].MxL[Kat_BON], 45);  // the day's start again
}

TEST_F(J3Round, J3WonWithoutAJockerFundStillEmptiesTheJackpot) {
  Round(g, 730, 12, 40, 10);
  EXPECT_EQ(DG->Jocker[1], 0);
  EXPECT_EQ(DG->JckKolo[1], 0);
  EXPECT_EQ(DG->IgreBak[VI_J3].Fnd[Kat_BON], 0);
  EXPECT_EQ(DG->IgreBak[VI_J3].MxL[Kat_BON], 45);
}

TEST_F(J3Round, BingoPastTheJ3MaximumBallKeepsTheJackpot) {
  Round(g, 730, 12, 48, 10);
  EXPECT_EQ(DG->IgreBak[VI_J3].Fnd[Kat_BON], 5014);
  EXPECT_EQ(DG->IgreBak[VI_J3].MxL[Kat_BON], 48);
}

TEST_F(RoundEngine, JackpotPercentCollectedAtTheClose) {
  CFG.JPT_Prc[g] = 3;
  CFG.JPT = 1000;
  Round(g, 730, 12, 40, 10);
  EXPECT_EQ(CFG.JPTd, 43);
  EXPECT_EQ(CFG.JPT, 1043);
  EXPECT_EQ(CFG.JPT_Kolo, 0);
}

TEST_F(RoundEngine, ClearingTheRoundLeavesNoDrawData) {
  Sell(100);
  DG->Izv[17] = 1;
  DG->Brisane[1] = 5;
  DG->BrBrisanih = 1;
  DG->AutoMxL[VI_PRAZNO].nZa = 0;
  Kolo_Clear();
  EXPECT_EQ(DG->Izv[17], 0);
  EXPECT_EQ(DG->Brisane[1], 0);
  EXPECT_EQ(DG->BrBrisanih, 0);
  EXPECT_EQ(DG->BrInt, 0);
  EXPECT_EQ(DG->IntOd[1], 0);
  EXPECT_EQ(DG->KoloTek.Kat[Kat_PRO], 0);
  EXPECT_EQ(DG->KoloTek.ProBlok.Ser[5], 1);
  EXPECT_EQ(DG->KoloTek.ProBlok.Sold[0], 0);
  EXPECT_EQ(DG->AutoMxL[VI_PRAZNO].nZa, 8);
}

}  // namespace
