// Whole rounds through the engine: the funds carried from round to round, the archives, the
// sellers' ranges, the round numbers, the automatic maximum ball, the jockers and the jackpots; the
// second fixture plays at 1 unit a ticket, with every amount worked out on paper.
#include "day/round_engine.h"

#include <gtest/gtest.h>

#include <cstring>

#include "day/day_fixture.h"
#include "day/day_sums.h"
#include "day/fund_additions.h"
#include "day/jackpots.h"

namespace {

using daytest::Five;

class RoundEngine : public daytest::MoneyTest {
 protected:
  static constexpr int g = 1;
  void SetUp() override {
    MoneyTest::SetUp();
    TVIParam& r = Rules(g);
    PriceOfExample(r);
    PercentsOfExample(r);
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

// With n = 5952 tickets in base 1: a seller whose range ended at n + 1 or past it starts at ticket 1
// of the next series (10000 is followed by 1), one that ended at n keeps its series and starts at n;
// the free tickets are cleared; the base's last sales follow the sellers that moved on.
TEST_F(RoundEngine, SellersPastTheEndOfTheBaseGoOnInTheNextSeries) {
  const std::uint16_t n = CFG.TkB_Cnt[1];
  ASSERT_EQ(n, 5952);
  struct Seller {
    std::uint16_t ser, end, newSer, poc;
  };
  const Seller sellers[6] = {
      {10000, static_cast<std::uint16_t>(n + 1), 1, 1},
      {7, n, 7, n},
      {3, 6000, 4, 1},
      {4, static_cast<std::uint16_t>(n + 1), 5, 1},
      {4, 100, 4, 100},
      {1, 1, 1, 1},
  };
  TPROBlok& last = DG->KoloLast.ProBlok;
  for (int s = 0; s < 6; ++s) {
    last.Ser[s] = sellers[s].ser;
    last.End[s] = sellers[s].end;
    last.Bes[s] = 3;
  }
  Kolo_Novo();
  const TPROBlok& p = DG->KoloTek.ProBlok;
  for (int s = 0; s < 6; ++s) {
    EXPECT_EQ(p.Ser[s], sellers[s].newSer) << s;
    EXPECT_EQ(p.Poc[s], sellers[s].poc) << s;
    EXPECT_EQ(p.End[s], sellers[s].poc) << s;
    EXPECT_EQ(p.Bes[s], 0) << s;
    const bool moved = sellers[s].end > n;
    EXPECT_EQ(DG->PROTkB[1].Ser[s], moved ? sellers[s].newSer : 1) << s;  // else its first-start value
    EXPECT_EQ(DG->PROTkB[1].Poc[s], 1) << s;
    EXPECT_EQ(DG->PROTkB[1].End[s], 1) << s;
  }
}

TEST_F(RoundEngine, ClosingStoresTheSalesOfItsTicketBase) {
  Round(g, 120, 10, 30);
  EXPECT_EQ(DG->KoloArh[1].TkB, 1);
  EXPECT_EQ(DG->PROTkB[1].End[0], 121);
  EXPECT_EQ(DG->PROTkB[1].Sold[0], 120);
}

// The automatic maximum ball of the bonus: one step of nPlus1 from the backup at every opening and
// close, back to the day's ball while the backup fund is below the day's floor.
TEST_F(RoundEngine, MaximumBallStepsUpPerRoundUntilTheFundFallsBelowTheFloor) {
  for (const int step : {1, 2}) {
    SCOPED_TRACE(step);
    DG->AutoMxL[g].nPlus1 = static_cast<std::uint8_t>(step);
    DG->IgreBak[g].MxL[Kat_BON] = 40;
    DG->IgreDan[g].Fnd[Kat_BON] = 0;
    Kolo_Novo();
    std::vector<int> seen, bak;
    for (int r = 0; r < 3; ++r) {
      seen.push_back(DG->IgreTek[g].MxL[Kat_BON]);
      Round(g, 100, 10, 80);  // the bonus is not won: its fund grows
      bak.push_back(DG->IgreBak[g].MxL[Kat_BON]);
    }
    seen.push_back(DG->IgreTek[g].MxL[Kat_BON]);
    EXPECT_EQ(seen, (std::vector<int>{40 + step, 40 + 2 * step, 40 + 3 * step, 40 + 4 * step}));
    EXPECT_EQ(bak, (std::vector<int>{40 + step, 40 + 2 * step, 40 + 3 * step}));
    DG->IgreDan[g].Fnd[Kat_BON] = DG->IgreBak[g].Fnd[Kat_BON] + 1;
    Kolo_Novo();
    EXPECT_EQ(DG->IgreTek[g].MxL[Kat_BON], 40);
  }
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

// The jackpot percent of the round (3 % of the stake of 1440 less 0.4 -> 43) is collected at the
// close, round by round.
TEST_F(RoundEngine, JackpotPercentCollectedAtTheClose) {
  CFG.JPT_Prc[g] = 3;
  CFG.JPT = 1000;
  for (int r = 1; r <= 2; ++r) {
    Play(g);
    Sell(730, 10);
    EXPECT_EQ(CFG.JPT_Kolo, 43);
    Balls(12);
    Confirm(Faza_Lin);
    Balls(40);
    Confirm(Faza_Bin);
    Close();
    EXPECT_EQ(CFG.JPTd, 43 * r);
    EXPECT_EQ(CFG.JPT, 1000 + 43 * r);
    EXPECT_EQ(CFG.JPT_Kolo, 0);
  }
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

// Game type 0 at 1 unit a ticket: LIN 10 %, LN2 5 %, BON 3 %, BIN 40 %, bonus maximum ball 40.
class RoundAtUnitPrice : public daytest::UnitPriceTest {
 protected:
  void SetUp() override {
    UnitPriceTest::SetUp();
    TVIParam& r = Rules(g);
    r.Prc[Kat_LIN] = 10;
    r.Prc[Kat_LN2] = 5;
    r.Prc[Kat_BON] = 3;
    r.Prc[Kat_BIN] = 40;
    r.MxL[Kat_BON] = 40;
    Publish();
  }
  std::vector<int> Parts(const TKolo& k) {
    std::vector<int> v;
    for (int j = Kat_PRO; j <= Kat_KLB; ++j) v.push_back(k.Kat[j]);
    return v;
  }
};

// Round 1, 1000 sold: LIN 100, LN2 50, BIN 400 - 0.2 -> 400, BON 30 - 0.4 -> 30, KLB 420 (also
// the remainder). Line at 10, bingo at 50: the bonus (maximum 40) is not won and stays in its fund.
// Round 2, the operator raises the LIN fund to 20 first; 500 sold: LIN 50, LN2 25, BIN 200,
// BON 15 - 0.4 -> 15, KLB 210. Funds: LIN 20 + 50, LN2 25, BON 30 + 15, BIN 200; bingo at 35
// wins the bonus: every fund is paid out.
TEST_F(RoundAtUnitPrice, FundsCarriedThroughTwoRounds) {
  Round(g, 1000, 10, 50);
  EXPECT_EQ(DG->Kolo, 2);
  const TKolo& r1 = DG->KoloArh[1];
  EXPECT_EQ(Parts(r1), (std::vector<int>{1000, 0, 1000, 0, 0, 100, 0, 50, 30, 400, 0, 0, 0, 420}));
  EXPECT_EQ(Five(r1.Ispl), (std::vector<int>{100, 0, 50, 0, 400}));
  EXPECT_EQ(r1.TkB, 1);
  EXPECT_EQ(r1.DobLop[Faza_Bin], 50);
  EXPECT_EQ(Five(DG->IgreArh[1].Fnd), (std::vector<int>{100, 0, 50, 30, 400}));  // as paid
  EXPECT_EQ(DG->Ostatak[1], 420.0);
  EXPECT_EQ(Five(Bak().Fnd), (std::vector<int>{0, 0, 0, 30, 0}));
  EXPECT_EQ(Five(Tek().Fnd), (std::vector<int>{0, 0, 0, 30, 0}));
  EXPECT_EQ(Parts(DG->KoloLast), Parts(r1));
  EXPECT_EQ(K().ProBlok.Poc[0], 1001);
  EXPECT_EQ(K().VI, g);

  Bak().Fnd[Kat_LIN] = 20;  // the new-round dialog writes the raised fund into both tables
  Tek().Fnd[Kat_LIN] = 20;
  Play(g);
  Sell(500);
  EXPECT_EQ(DG->Kolo, 2);
  EXPECT_EQ(Parts(K()), (std::vector<int>{500, 0, 500, 0, 0, 50, 0, 25, 15, 200, 0, 0, 0, 210}));
  EXPECT_EQ(Five(Tek().Fnd), (std::vector<int>{70, 0, 25, 45, 200}));
  Balls(8);
  Confirm(Faza_Lin);
  Balls(35);
  Confirm(Faza_Bin);
  EXPECT_EQ(Five(K().Ispl), (std::vector<int>{70, 0, 25, 45, 200}));
  Close();
  EXPECT_EQ(DG->Kolo, 3);
  EXPECT_EQ(Five(DG->KoloArh[2].Ispl), (std::vector<int>{70, 0, 25, 45, 200}));
  EXPECT_EQ(Five(DG->IgreArh[2].Fnd), (std::vector<int>{70, 0, 25, 45, 200}));
  EXPECT_EQ(DG->Ostatak[2], 210.0);
  EXPECT_EQ(Five(Bak().Fnd), (std::vector<int>{0, 0, 0, 0, 0}));

  // The additions: the first round started from nothing; the second round's LIN fund started at 20
  // where the first left 0: start 70 - 50 = 20, less the previous start 0 and net 0 -> 20.
  Dodat_Compute();
  EXPECT_EQ(Five(DG->Dodato[1]), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(DG->Dodato[2][Kat_LIN], 20);
  EXPECT_EQ(DG->Dodato[2][Kat_BIN], 0);
  EXPECT_EQ(DG->Dodato[2][Kat_BON], 0);  // 45 - 0 equals the bonus paid: shown as 0
  EXPECT_EQ(DodatSum, (std::array<std::int32_t, 8>{20, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(DodatIgra[g], 20);
  EXPECT_EQ(DodatIgra[14], 20);

  // The day sums of the two closed rounds.
  DaySum_Compute();
  const TDaySumAB& row = DaySumIgra[g];
  EXPECT_EQ(row.a[Kat_PRO], 1500);
  EXPECT_EQ(row.a[Kat_UPL], 1500);
  EXPECT_EQ(row.a[Kat_LIN], 150);
  EXPECT_EQ(row.a[Kat_BIN], 600);
  EXPECT_EQ(row.a[Kat_KLB], 630);
  EXPECT_EQ(row.b[Kat_LIN], 170);
  EXPECT_EQ(row.b[Kat_LN2], 75);
  EXPECT_EQ(row.b[Kat_BIN], 600);
  EXPECT_EQ(row.a[Kat_IBO], 45);
  EXPECT_EQ(row.b[Kat_IBO], 45);
  EXPECT_EQ(DaySumIgra[14].a[Kat_UPL], 1500);
  EXPECT_EQ(DaySumIgra[14].b[Kat_LIN], 170);
  EXPECT_EQ(DaySumTkCnt[1][1], 1500);
  EXPECT_EQ(DaySumTkUpl[1][1], 1500);
  EXPECT_EQ(DaySumDeo, (std::array<std::int32_t, 5>{150, 0, 75, 45, 600}));
  EXPECT_EQ(DaySumKLB, 630);
  EXPECT_EQ(DaySum_KLBTotal(), 630);
  EXPECT_EQ(DaySumDeoIgre, (std::array<std::int32_t, 5>{150, 0, 75, 45, 600}));
  EXPECT_EQ(DaySumIsplIgre, (std::array<std::int32_t, 5>{170, 0, 75, 45, 600}));
  EXPECT_EQ(DaySumKlbIgre[3], 630);
  EXPECT_EQ(DaySumTkB[1].a[Kat_PRO], 1500);
  EXPECT_EQ(DaySumTkB[1].b[Kat_LIN], 170);
  EXPECT_EQ(DaySumKatTot[Kat_KLB], 630);
  EXPECT_EQ(DaySumIsplTot[Kat_BON - Kat_LIN], 45);

  // The whole recalculation once more changes nothing.
  Kolo_Sledece();
  Dodat_Compute();
  DaySum_Compute();
  const auto first = State();
  Kolo_Sledece();
  Dodat_Compute();
  DaySum_Compute();
  EXPECT_TRUE(first == State());
}

// The close takes each payout out under its own rule.
TEST_F(RoundAtUnitPrice, WhatTheCloseTakesOutOfTheFunds) {
  // A line beyond its maximum ball pays nothing and leaves the LIN fund; LnM (10 % of 1000 = 100)
  // is emptied whole once its maximum ball covers the line ball, else it stays and becomes the
  // common LnM fund of game types 0..11 and of row 12.
  Rules(g).Prc[Kat_LnM] = 10;
  Rules(g).MxL[Kat_LIN] = 12;
  Rules(g).MxL[Kat_LnM] = 12;
  Publish();
  Round(g, 1000, 15, 60);
  EXPECT_EQ(Five(DG->KoloArh[1].Ispl), (std::vector<int>{0, 0, 50, 0, 400}));
  EXPECT_EQ(Five(Bak().Fnd), (std::vector<int>{100, 100, 0, 30, 0}));
  EXPECT_EQ(DG->IgreBak[VI_SL].Fnd[Kat_LIN], 100);
  for (int h = 0; h <= VI_J1; ++h) EXPECT_EQ(DG->IgreBak[h].Fnd[Kat_LnM], 100) << h;
  // Next round of game type 3: its LnM fund in force is the common one plus its own part (0 %).
  Play(3);
  Sell(100);
  EXPECT_EQ(DG->IgreTek[3].Fnd[Kat_LnM], 100);
  // A line at 12 within LnM's maximum: LnM is emptied, the line takes its fund.
  Play(g);
  Round(g, 1000, 12, 60);
  EXPECT_EQ(DG->KoloArh[2].Ispl[Kat_LIN], 200);  // 100 left + 100
  EXPECT_EQ(DG->KoloArh[2].Ispl[Kat_LnM], 0);    // LnM pays only while no more than 12 balls
  EXPECT_EQ(Five(Bak().Fnd), (std::vector<int>{0, 0, 0, 60, 0}));
  EXPECT_EQ(DG->IgreBak[VI_SL].Fnd[Kat_LIN], 0);
}

// A JP game type pays its bonus from J1 and the close takes it from the J1 fund; game type 11's
// own bonus (the J1 fund) is not taken at its close.
TEST_F(RoundAtUnitPrice, BonusFromJ1TakenFromTheJ1Fund) {
  Rules(g).JP = 1;
  Rules(g).Prc[Kat_BON] = 0;
  Rules(g).Prc[Kat_pJ1] = 2;  // 20 - 0.4 -> 20
  Rules(VI_J1).Fnd[Kat_BON] = 1000;
  Rules(VI_J1).MxL[Kat_BON] = 45;
  Publish();
  Round(g, 1000, 10, 30);
  EXPECT_EQ(DG->KoloArh[1].Ispl[Kat_BON], 1020);
  EXPECT_EQ(DG->IgreBak[VI_J1].Fnd[Kat_BON], 0);

  TVIParam& j1 = Rules(VI_J1);
  j1 = DG->IgreDan[g];
  j1.JP = 0;
  j1.Fnd[Kat_BON] = 1000;
  DG->IgreBak[VI_J1] = j1;
  DG->IgreTek[VI_J1] = j1;
  Round(VI_J1, 1000, 10, 30);
  EXPECT_EQ(DG->KoloArh[2].Ispl[Kat_BON], 1020);
  EXPECT_EQ(DG->IgreBak[VI_J1].Fnd[Kat_BON], 1020);
}

// The next-round step restores the other game types 0..11 from the backup, not the current one,
// nor rows 12..14.
TEST_F(RoundAtUnitPrice, NextRoundStepRestoresTheOtherGameTypes) {
  Kolo_Sledece();
  EXPECT_EQ(DG->Kolo, 1);  // the first round of the day
  DG->IgreTek[3].Fnd[Kat_LIN] = 999;
  DG->IgreTek[11].MxL[Kat_LIN] = 7;
  DG->IgreTek[12].Fnd[Kat_LIN] = 77;
  Tek().PrcBon2 = 9;
  DG->BrLop = 4;
  Kolo_Sledece();
  EXPECT_EQ(DG->Kolo, 1);  // a round under way keeps its number
  EXPECT_EQ(DG->IgreTek[3].Fnd[Kat_LIN], 0);
  EXPECT_EQ(DG->IgreTek[11].MxL[Kat_LIN], 90);
  EXPECT_EQ(DG->IgreTek[12].Fnd[Kat_LIN], 77);
  EXPECT_EQ(Tek().PrcBon2, 9);
}

// Gifts typed before the first round of the day is numbered go with it into round 1: the funds
// in force of round 1 hold them (LIN 100 + 70, bingo 400 + 500 on top of the guarantee).
TEST_F(RoundAtUnitPrice, GiftsOfRoundZeroGoIntoRoundOne) {
  ASSERT_EQ(DG->Kolo, 0);
  DG->Pkl[0][Kat_LIN] = 70;
  DG->Pkl[0][Kat_BON] = 9;
  DG->BinGift[0] = 500;
  Sell(1000);
  EXPECT_EQ(DG->Kolo, 1);
  EXPECT_EQ(Five(DG->Pkl[0]), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(DG->BinGift[0], 0);
  EXPECT_EQ(DG->Pkl[1][Kat_LIN], 70);
  EXPECT_EQ(DG->Pkl[1][Kat_BON], 9);
  EXPECT_EQ(DG->BinGift[1], 500);
  EXPECT_EQ(Tek().Fnd[Kat_LIN], Bak().Fnd[Kat_LIN] + 100 + 70);
  EXPECT_EQ(Tek().Fnd[Kat_BIN], Bak().Fnd[Kat_BIN] + 400 + DG->Pkl[1][Kat_BIN]);
  EXPECT_GE(DG->Pkl[1][Kat_BIN], 500);
  // A later round's step carries nothing.
  DG->Pkl[0][Kat_LIN] = 5;
  Kolo_Sledece();
  EXPECT_EQ(DG->Pkl[1][Kat_LIN], 70);
}

// After round 150 comes round 1 of the same day: its archive entries are overwritten at its close;
// until then only its free-ticket counts are cleared and its gifts emptied by the opening round.
TEST_F(RoundAtUnitPrice, RoundAfter150IsRound1) {
  DG->Kolo = 150;
  DG->KoloArh[1].Kat[Kat_PRO] = 99;
  DG->KoloArh[1].ProBlok.Bes[0] = 7;
  DG->KoloArh[1].ProBlok.Bes[2] = 6;
  DG->KoloArh[1].ProBlok.Bes[5] = 8;
  DG->Pkl[1][Kat_LIN] = 55;
  DG->BinGift[1] = 66;
  DG->Ostatak[1] = 12.5;
  Round(g, 1000, 10, 50);
  EXPECT_EQ(DG->Kolo, 1);
  EXPECT_EQ(DG->KoloArh[150].Kat[Kat_PRO], 1000);
  EXPECT_EQ(DG->KoloArh[150].Kat[Kat_UPL], 1000);
  EXPECT_EQ(DG->Ostatak[150], 420.0);
  EXPECT_EQ(DG->KoloArh[1].Kat[Kat_PRO], 99);
  EXPECT_EQ(DG->KoloArh[1].ProBlok.Bes[0], 0);
  EXPECT_EQ(DG->KoloArh[1].ProBlok.Bes[2], 0);
  EXPECT_EQ(DG->KoloArh[1].ProBlok.Bes[5], 0);
  EXPECT_EQ(DG->Pkl[1][Kat_LIN], 0);
  EXPECT_EQ(DG->BinGift[1], 0);
  Round(g, 500, 10, 50);
  EXPECT_EQ(DG->Kolo, 2);
  EXPECT_EQ(DG->KoloArh[1].Kat[Kat_PRO], 500);
  EXPECT_EQ(DG->Ostatak[1], 210.0);
}

// A close without a confirmed bingo keeps the round number.
TEST_F(RoundAtUnitPrice, CloseWithoutBingoKeepsTheNumber) {
  Kolo_Sledece();
  Sell(100);
  Kolo_Zatvori();
  EXPECT_EQ(DG->Kolo, 1);
}

// Jockers at the close: each books its fund as the round's jocker amount, the later one wins.
TEST_F(RoundAtUnitPrice, JockersAtTheClose) {
  DG->JckFnd[0] = 300;
  DG->JckFnd[1] = 200;
  DG->JckFnd[2] = 150;
  DG->JckPoz[0] = 1;
  DG->JckDoz[0] = 1;
  DG->JckPoz[1] = 2;  // found, but not allowed: it does not count
  Round(g, 100, 10, 50);
  EXPECT_EQ(DG->Jocker[1], 300);
  EXPECT_EQ(DG->JckKolo[1], 0);
  DG->JckPoz[1] = 1;
  DG->JckDoz[1] = 1;
  Round(g, 100, 10, 50);
  EXPECT_EQ(DG->Jocker[2], 200);
  DG->Izv[91] = 1;
  Play(g);
  Sell(100);
  DG->Izv[91] = 1;  // the extra ball of this round
  DG->JckDoz[2] = 1;
  Balls(50);
  Confirm(Faza_Bin);
  Close();
  EXPECT_EQ(DG->Jocker[3], 150);
  EXPECT_EQ(DG->JckKolo[3], 1);
  EXPECT_EQ(DG->IzvLast[91], 1);
  EXPECT_EQ(DG->Izv[91], 0);
  // Allowed but not found on a ticket: nothing.
  DG->JckPoz[0] = DG->JckPoz[1] = 0;
  DG->JckDoz[2] = 0;
  Round(g, 100, 10, 50);
  EXPECT_EQ(DG->Jocker[4], 0);
}


// J3 on: game type 0 pays 1 % into J3 (10 - 0.4 -> 10); J3 starts at ball 45 with a cap of 55, one
// ball more every closed round; its fund 2000 + 10 = 2010.
class J3Round : public RoundAtUnitPrice {
 protected:
  void SetUp() override {
    RoundAtUnitPrice::SetUp();
    CFG.cJ3 = 1;
    Rules(g).Prc[Kat_pJ3] = 1;
    Rules(VI_J3).MxL[Kat_BON] = 45;
    Rules(VI_J3).MxL[Kat_BIN] = 55;
    Rules(VI_J3).Fnd[Kat_BON] = 2000;
    DG->AutoMxL[VI_J3].nPlus1 = 1;
    Publish();
    DG->JckFnd[0] = 500;
    DG->JckFnd[1] = 100;
    DG->JckFnd[2] = 50;
  }
};

// Bingo at 40 within 45: JOCKER's 500 is paid and moves on to REZERVNI (100 + 500), "91" receives
// the J3 fund (50 + 2010); J3 is emptied and starts again at 45 (backup 44 + the step).
TEST_F(J3Round, J3WonWithinItsMaximumBall) {
  Round(g, 1000, 10, 40);
  EXPECT_EQ(DG->Jocker[1], 500);
  EXPECT_EQ(DG->JckKolo[1], 1);
  EXPECT_EQ(DG->JckFnd[0], 0);
  EXPECT_EQ(DG->JckFnd[1], 600);
  EXPECT_EQ(DG->JckFnd[2], 2060);
  for (int j = 0; j < 3; ++j) EXPECT_EQ(DG->JckDoz[j], 1) << j;
  EXPECT_EQ(DG->IgreBak[VI_J3].Fnd[Kat_BON], 0);
  EXPECT_EQ(DG->IgreBak[VI_J3].MxL[Kat_BON], 45);
  EXPECT_EQ(DG->IgreTek[VI_J3].MxL[Kat_BON], 45);
  EXPECT_EQ(DG->KoloArh[1].Kat[Kat_pJ3], 10);
}

// The J3 maximum ball is the last count that wins it: a bingo at 45 empties J3 and pays the jocker,
// one at 46 leaves J3 to grow (2000 + 10) and moves its maximum on to 46.
TEST_F(J3Round, J3AtItsMaximumBallAndOneBallPast) {
  struct Case {
    int bingoBall;
    std::int32_t jocker, j3Fund, jck0, jck2;
    int j3Max;
  };
  const Case cases[] = {{45, 500, 0, 0, 2060, 45}, {46, 0, 2010, 500, 50, 46}};
  const TDG day = *DG;
  const TCFG cfg = CFG;
  for (const Case& c : cases) {
    *DG = day;
    CFG = cfg;
    Round(g, 1000, 10, c.bingoBall);
    EXPECT_EQ(DG->Jocker[1], c.jocker) << c.bingoBall;
    EXPECT_EQ(DG->IgreBak[VI_J3].Fnd[Kat_BON], c.j3Fund) << c.bingoBall;
    EXPECT_EQ(DG->JckFnd[0], c.jck0) << c.bingoBall;
    EXPECT_EQ(DG->JckFnd[2], c.jck2) << c.bingoBall;
    EXPECT_EQ(DG->IgreBak[VI_J3].MxL[Kat_BON], c.j3Max) << c.bingoBall;
    EXPECT_EQ(DG->JckKolo[1], c.jocker != 0 ? 1 : 0) << c.bingoBall;
  }
}

TEST_F(J3Round, J3WonWithoutAJockerFundStillEmptiesTheJackpot) {
  DG->JckFnd[0] = 0;
  Round(g, 1000, 10, 45);
  EXPECT_EQ(DG->Jocker[1], 0);
  EXPECT_EQ(DG->JckKolo[1], 0);
  EXPECT_EQ(DG->JckFnd[2], 50);
  EXPECT_EQ(DG->JckDoz[0], 0);
  EXPECT_EQ(DG->IgreBak[VI_J3].Fnd[Kat_BON], 0);
  EXPECT_EQ(DG->IgreBak[VI_J3].MxL[Kat_BON], 45);
}



}  // namespace
