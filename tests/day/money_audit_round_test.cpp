// Whole rounds through the round engine, with every amount worked out on paper: the fund carry
// "backup + the round's part + the round's gift = the fund in force, the close takes the payout out",
// the archives, the round number after 150, the sellers' series, the jockers and the jackpots.
#include <gtest/gtest.h>

#include "day/day_sums.h"
#include "day/fund_additions.h"
#include "day/jackpots.h"
#include "day/money_audit_fixture.h"

namespace {

using moneyaudit::Five;

// Game type 0 at 1 unit a ticket: LIN 10 %, LN2 5 %, BON 3 %, BIN 40 %, bonus maximum ball 40.
class RoundAudit : public moneyaudit::MoneyAudit {
 protected:
  void SetUp() override {
    MoneyAudit::SetUp();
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
TEST_F(RoundAudit, FundsCarriedThroughTwoRounds) {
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
TEST_F(RoundAudit, WhatTheCloseTakesOutOfTheFunds) {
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
TEST_F(RoundAudit, BonusFromJ1TakenFromTheJ1Fund) {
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
TEST_F(RoundAudit, NextRoundStepRestoresTheOtherGameTypes) {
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

// After round 150 comes round 1 of the same day: its archive entries are overwritten at its close;
// until then only its free-ticket counts are cleared and its gifts emptied by the opening round.
TEST_F(RoundAudit, RoundAfter150IsRound1) {
  DG->Kolo = 150;
  DG->KoloArh[1].Kat[Kat_PRO] = 99;
  DG->KoloArh[1].ProBlok.Bes[0] = 7;
  DG->KoloArh[1].ProBlok.Bes[5] = 8;
  DG->Pkl[1][Kat_LIN] = 55;
  DG->BinGift[1] = 66;
  DG->Ostatak[1] = 12.5;
  Round(g, 1000, 10, 50);
  EXPECT_EQ(DG->Kolo, 1);
  EXPECT_EQ(DG->KoloArh[150].Kat[Kat_UPL], 1000);
  EXPECT_EQ(DG->Ostatak[150], 420.0);
  EXPECT_EQ(DG->KoloArh[1].Kat[Kat_PRO], 99);
  EXPECT_EQ(DG->KoloArh[1].ProBlok.Bes[0], 0);
  EXPECT_EQ(DG->KoloArh[1].ProBlok.Bes[5], 0);
  EXPECT_EQ(DG->Pkl[1][Kat_LIN], 0);
  EXPECT_EQ(DG->BinGift[1], 0);
  Round(g, 500, 10, 50);
  EXPECT_EQ(DG->Kolo, 2);
  EXPECT_EQ(DG->KoloArh[1].Kat[Kat_PRO], 500);
  EXPECT_EQ(DG->Ostatak[1], 210.0);
}

// A close without a confirmed bingo keeps the round number.
TEST_F(RoundAudit, CloseWithoutBingoKeepsTheNumber) {
  Kolo_Sledece();
  Sell(100);
  Kolo_Zatvori();
  EXPECT_EQ(DG->Kolo, 1);
}

// With n = 5952 tickets in base 1: a seller whose range ended at n + 1 starts at ticket 1 of the
// next series (10000 is followed by 1), one that ended at n keeps its series and starts at n.
TEST_F(RoundAudit, SellersSeriesAtTheEndOfTheBase) {
  TPROBlok& last = DG->KoloLast.ProBlok;
  last.Ser[0] = 10000;
  last.End[0] = 5953;
  last.Ser[1] = 7;
  last.End[1] = 5952;
  last.Ser[2] = 3;
  last.End[2] = 6000;
  last.Bes[3] = 4;
  Kolo_Novo();
  const TPROBlok& p = K().ProBlok;
  EXPECT_EQ(p.Ser[0], 1);
  EXPECT_EQ(p.Poc[0], 1);
  EXPECT_EQ(p.Ser[1], 7);
  EXPECT_EQ(p.Poc[1], 5952);
  EXPECT_EQ(p.Ser[2], 4);
  EXPECT_EQ(p.Poc[2], 1);
  for (int s = 0; s < 6; ++s) EXPECT_EQ(p.End[s], p.Poc[s]) << s;
  EXPECT_EQ(p.Bes[3], 0);
  EXPECT_EQ(DG->PROTkB[1].Ser[0], 1);
  EXPECT_EQ(DG->PROTkB[1].Poc[0], 1);
  EXPECT_EQ(DG->PROTkB[1].End[0], 1);
  EXPECT_EQ(DG->PROTkB[1].Ser[2], 4);
  EXPECT_EQ(DG->PROTkB[1].Ser[1], 1);  // untouched: still its first-start value
}

// Jockers at the close: each books its fund as the round's jocker amount, the later one wins.
TEST_F(RoundAudit, JockersAtTheClose) {
  DG->JckFnd[0] = 300;
  DG->JckFnd[1] = 200;
  DG->JckFnd[2] = 150;
  DG->JckPoz[0] = 1;
  DG->JckDoz[0] = 1;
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

// The jackpot percent of the round (2 % of 1000 less 0.4 -> 20) is collected at the close.
TEST_F(RoundAudit, JackpotPercentCollectedAtTheClose) {
  CFG.JPT_Prc[g] = 2;
  CFG.JPT = 5;
  Play(g);
  Sell(1000);
  EXPECT_EQ(CFG.JPT_Kolo, 20);
  Balls(50);
  Confirm(Faza_Bin);
  Kolo_Zatvori();
  EXPECT_EQ(CFG.JPTd, 20);
  EXPECT_EQ(CFG.JPT, 25);
  EXPECT_EQ(CFG.JPT_Kolo, 0);
}

// J3 on: game type 0 pays 1 % into J3 (10 - 0.4 -> 10); J3 starts at ball 45 with a cap of 55, one
// ball more every closed round; its fund 2000 + 10 = 2010.
class J3Audit : public RoundAudit {
 protected:
  void SetUp() override {
    RoundAudit::SetUp();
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
TEST_F(J3Audit, J3WonWithinItsMaximumBall) {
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

TEST_F(J3Audit, J3WonWithoutAJockerFundStillEmptiesTheJackpot) {
  DG->JckFnd[0] = 0;
  Round(g, 1000, 10, 45);
  EXPECT_EQ(DG->Jocker[1], 0);
  EXPECT_EQ(DG->JckKolo[1], 0);
  EXPECT_EQ(DG->JckFnd[2], 50);
  EXPECT_EQ(DG->JckDoz[0], 0);
  EXPECT_EQ(DG->IgreBak[VI_J3].Fnd[Kat_BON], 0);
  EXPECT_EQ(DG->IgreBak[VI_J3].MxL[Kat_BON], 45);
}

// A bingo past the J3 maximum keeps the jackpot; the maximum climbs 46 .. 55 and after 55 falls
// back to 45. The fund grows by 10 a round.
TEST_F(J3Audit, J3NotWonClimbsToItsCapAndStartsAgain) {
  std::vector<int> seen;
  for (int r = 0; r < 11; ++r) {
    Round(g, 1000, 10, 60);
    seen.push_back(DG->IgreBak[VI_J3].MxL[Kat_BON]);
  }
  EXPECT_EQ(seen, (std::vector<int>{46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 45}));
  EXPECT_EQ(DG->IgreBak[VI_J3].Fnd[Kat_BON], 2000 + 11 * 10);
  EXPECT_EQ(DG->JckFnd[0], 500);
}

// Game type 9 never plays for J3, yet its rounds move the J3 maximum ball.
TEST_F(J3Audit, GameType9MovesTheJ3MaximumBall) {
  Rules(VI_J3).Prc[Kat_pJ3] = 1;
  DG->IgreBak[VI_J3] = Rules(VI_J3);
  DG->IgreTek[VI_J3] = Rules(VI_J3);
  Round(VI_J3, 1000, 10, 30);
  EXPECT_EQ(DG->JckFnd[0], 500);
  EXPECT_EQ(DG->IgreBak[VI_J3].MxL[Kat_BON], 46);
}

// J3_Aktivan: J3 in play for this round and within its maximum ball, unless a super bingo premium
// in reach takes its place (CFG.cJ3_SUP_Ne, a bingo mode, at most 45 balls, SPB > 0 there).
TEST_F(J3Audit, J3ActivePredicate) {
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
    K().VI2 = static_cast<std::uint8_t>(c.vi2);
    Tek(c.vi).Prc[Kat_pJ3] = static_cast<std::uint8_t>(c.prcJ3);
    Tek(c.vi).SUP = static_cast<std::uint8_t>(c.sup);
    DG->BrLop = static_cast<std::uint8_t>(c.brLop);
    DG->SPB[c.brLop] = c.spb;
    EXPECT_EQ(J3_Igra(), c.igra) << c.vi << "/" << c.brLop << "/" << c.sup;
    EXPECT_EQ(J3_Aktivan(), c.aktivan) << c.vi << "/" << c.brLop << "/" << c.sup;
  }
  // Past 45 balls the super bingo no longer stands in the way.
  Tek(VI_J3).MxL[Kat_BON] = 50;
  Play(0);
  K().VI2 = 0;
  Tek().SUP = 3;
  CFG.cJ3_SUP_Ne = 1;
  DG->BrLop = 46;
  DG->SPB[46] = 100;
  EXPECT_TRUE(J3_Aktivan());
}

// J1 and J2 in play only within their maximum ball, with a fund, with a part of the stake and
// under the rules system; the bonus from J1 within the J1 maximum ball.
TEST_F(RoundAudit, J1AndJ2ActivePredicates) {
  Tek(VI_J1).MxL[Kat_BON] = 40;
  Tek(VI_J1).Fnd[Kat_BON] = 1;
  Tek(VI_J2).MxL[Kat_BON] = 30;
  Tek(VI_J2).Fnd[Kat_BON] = 5;
  Tek().Prc[Kat_pJ1] = 1;
  Tek().Prc[Kat_pJ2] = 1;
  DG->BrLop = 30;
  EXPECT_FALSE(J1_Aktivan());
  EXPECT_FALSE(J2_Aktivan());
  DG->bSistem_CG = 1;
  EXPECT_TRUE(J1_Aktivan());
  EXPECT_TRUE(J2_Aktivan());
  DG->BrLop = 31;
  EXPECT_TRUE(J1_Aktivan());
  EXPECT_FALSE(J2_Aktivan());
  Tek(VI_J1).Fnd[Kat_BON] = 0;
  EXPECT_FALSE(J1_Aktivan());
  Tek(VI_J1).Fnd[Kat_BON] = 1;
  Tek().Prc[Kat_pJ1] = 0;
  EXPECT_FALSE(J1_Aktivan());
  EXPECT_FALSE(JP_Aktivan());
  Tek().JP = 1;
  EXPECT_TRUE(JP_Aktivan());
  DG->BrLop = 41;
  EXPECT_FALSE(JP_Aktivan());
}

// The board's bonus: the payout plus the super bingo premium at max(balls, 3), in a bingo mode.
TEST_F(RoundAudit, BoardBonusAmountAndMaximumBall) {
  Tek().SUP = 1;
  DG->SPB[3] = 200;
  EXPECT_EQ(INF_BON_Calc(), 200);  // before the third ball
  K().Ispl[Kat_BON] = 543;
  DG->BrLop = 3;
  EXPECT_EQ(INF_BON_Calc(), 743);
  Tek().SUP = 2;
  EXPECT_EQ(INF_BON_Calc(), 543);

  // SPB 100 for 10..60: the last ball up to the limit (90 when the limit is below the count)
  // at which it stays at least the amount.
  for (int b = 10; b <= 60; ++b) DG->SPB[b] = 100;
  EXPECT_EQ(INF_MxL_Find(100, 10, 50), 50);
  EXPECT_EQ(INF_MxL_Find(100, 10, 5), 60);
  EXPECT_EQ(INF_MxL_Find(101, 20, 90), 20);
  EXPECT_EQ(INF_MxL_Find(100, 1, 90), 3);  // SPB[4] is 0

  // The bonus maximum ball 40 with a fund; the line (maximum 20, fund 10) comes first.
  for (int& v : DG->SPB) v = 0;
  Tek().SUP = 0;
  Tek().MxL[Kat_BON] = 40;
  Tek().Fnd[Kat_BON] = 100;
  DG->BrLop = 30;
  EXPECT_EQ(INF_MxL_Calc(), 40);
  DG->BrLop = 41;
  EXPECT_EQ(INF_MxL_Calc(), 0);
  DG->BrLop = 10;
  Tek().MxL[Kat_LIN] = 20;
  Tek().Fnd[Kat_LIN] = 10;
  EXPECT_EQ(INF_MxL_Calc(), 20);
  Tek().Fnd[Kat_BON] = 0;  // no bonus fund, no super bingo: only the line
  EXPECT_EQ(INF_MxL_Calc(), 20);
  Tek().Fnd[Kat_LIN] = 0;
  EXPECT_EQ(INF_MxL_Calc(), 0);
  Tek().SUP = 3;  // a super bingo mode keeps the bonus ball without a fund
  EXPECT_EQ(INF_MxL_Calc(), 40);
}

// The automatic maximum ball of the bonus: one step from the backup at every opening and close,
// back to the day's ball while the backup fund is below the day's floor.
TEST_F(RoundAudit, AutomaticMaximumBallStepPerRound) {
  DG->AutoMxL[g].nPlus1 = 2;
  Rules(g).Fnd[Kat_BON] = 0;
  Kolo_Novo();
  EXPECT_EQ(Tek().MxL[Kat_BON], 42);
  Round(g, 100, 10, 60);
  EXPECT_EQ(Tek().MxL[Kat_BON], 44);
  EXPECT_EQ(Bak().MxL[Kat_BON], 42);
  DG->IgreDan[g].Fnd[Kat_BON] = Bak().Fnd[Kat_BON] + 1;
  Kolo_Novo();
  EXPECT_EQ(Tek().MxL[Kat_BON], 40);
}

}  // namespace
