// The day's totals rebuilt from the closed rounds, the funds and the archives.
#include <cstring>

#include "day/day_sums.h"
#include "day/fund_additions.h"
#include "day/round_engine.h"
#include "draw/draw_globals.h"
#include "money_fixture.h"

namespace {

class DaySums : public moneytest::MoneyTest {
 protected:
  static constexpr int g = 1;  // priced 120 per board
  static constexpr int h = 2;  // priced 10 per ticket
  void SetUp() override {
    MoneyTest::SetUp();
    for (int vi : {g, h}) {
      TVIParam& r = Rules(vi);
      const std::uint8_t prc[] = {12, 0, 5, 3, 45, 2, 1, 1};
      for (int k = Kat_LIN; k <= Kat_pJ3; ++k) r.Prc[k] = prc[k - Kat_LIN];
      r.MxL[Kat_BON] = 40;
    }
    PriceOfExample(Rules(g));
    Publish();
    DG->KoloLast.VI = g;
    Kolo_Novo();
  }
};

TEST_F(DaySums, NoClosedRoundStillShowsTheFunds) {
  DG->IgreTek[3].Fnd[Kat_BIN] = 700;
  DG->IgreTek[VI_J1].Fnd[Kat_LIN] = 5;
  DG->IgreTek[VI_SL].Fnd[Kat_BIN] = 1000;  // not summed
  DG->IgreRep[0].Fnd[Kat_LN2] = 30;
  DG->KoloArh[1].Kat[Kat_PRO] = 99;  // the entry of the round in progress
  for (int kolo : {0, 1}) {
    DG->Kolo = static_cast<std::uint8_t>(kolo);
    DaySum_Compute();
    EXPECT_EQ(DaySumFnd[4], 700);
    EXPECT_EQ(DaySumFnd[0], 5);
    EXPECT_EQ(DaySumFnd[12], 30);
    EXPECT_EQ(DaySumIgra[VI_PRAZNO].a[Kat_PRO], 0);
    EXPECT_EQ(DaySumKLB, 0);
    EXPECT_EQ(DaySumTkB[0].a[Kat_PRO], kolo == 0 ? 0 : 99);  // through the archive entry only
  }
}

// A round number past the archive, from a damaged day file, sums the whole archive and no further.
TEST_F(DaySums, RoundNumberPastTheArchiveStopsAtItsEnd) {
  for (int r = 1; r <= Kolo_Max; ++r) DG->KoloArh[r].Kat[Kat_PRO] = 1;
  // What follows the archive in the record would be read as further rounds.
  auto* end = reinterpret_cast<std::uint8_t*>(&DG->KoloArh[Kolo_Max] + 1);
  std::memset(end, 1, static_cast<std::size_t>(reinterpret_cast<std::uint8_t*>(DG + 1) - end));
  DG->Kolo = Kolo_Max + 1;
  DaySum_Compute();
  const std::int32_t whole = DaySumTkB[0].a[Kat_PRO];
  EXPECT_EQ(whole, Kolo_Max);
  const auto igra = DaySumIgra;
  const auto tkb = DaySumTkB;
  DG->Kolo = 255;
  DaySum_Compute();
  EXPECT_EQ(std::memcmp(&DaySumIgra, &igra, sizeof igra), 0);
  EXPECT_EQ(std::memcmp(&DaySumTkB, &tkb, sizeof tkb), 0);
}

TEST_F(DaySums, RoundsByGameTypeAndTheirTotals) {
  Round(g, 730, 12, 30, 10);
  Round(h, 200, 10, 45, 20);
  Play(g);
  Sell(50);  // in progress: not a closed round
  DaySum_Compute();
  const TKolo& k1 = DG->KoloArh[1];
  const TKolo& k2 = DG->KoloArh[2];
  for (int j = Kat_PRO; j <= Kat_KLB; ++j) {
    EXPECT_EQ(DaySumIgra[g].a[j], k1.Kat[j]) << j;
    EXPECT_EQ(DaySumIgra[h].a[j], k2.Kat[j]) << j;
    EXPECT_EQ(DaySumIgra[VI_PRAZNO].a[j], k1.Kat[j] + k2.Kat[j]) << j;
    EXPECT_EQ(DaySumKatTot[j], k1.Kat[j] + k2.Kat[j]) << j;
  }
  EXPECT_EQ(DaySumIgra[g].b[Kat_LIN], k1.Ispl[Kat_LIN]);
  EXPECT_EQ(DaySumIgra[g].b[Kat_LN2], k1.Ispl[Kat_LN2]);
  EXPECT_EQ(DaySumIgra[g].b[Kat_BIN], k1.Ispl[Kat_BIN]);
  EXPECT_EQ(DaySumIgra[g].a[Kat_IBO], k1.Ispl[Kat_BON]);
  EXPECT_EQ(DaySumIgra[g].b[Kat_IBO], k1.Ispl[Kat_BON]);
  EXPECT_EQ(DaySumIgra[h].b[Kat_IBO], 0);  // bingo past the bonus maximum ball
  EXPECT_EQ(DaySumIgra[g].a[Kat_BSK], 0);
  EXPECT_EQ(DaySumKLB, k1.Kat[Kat_KLB] + k2.Kat[Kat_KLB]);
  EXPECT_EQ(DaySum_KLBTotal(), DaySumKLB);
  EXPECT_EQ(DaySumKlbIgre[3], DaySumKLB);
  EXPECT_EQ(DaySumDeo[0], k1.Kat[Kat_LIN] + k2.Kat[Kat_LIN]);
  EXPECT_EQ(DaySumDeo[1], 0);
  EXPECT_EQ(DaySumDeo[4], k1.Kat[Kat_BIN] + k2.Kat[Kat_BIN]);
  EXPECT_EQ(DaySumDeoIgre[3], k1.Kat[Kat_BON] + k2.Kat[Kat_BON]);
  EXPECT_EQ(DaySumIsplIgre[3], k1.Ispl[Kat_BON] + k2.Ispl[Kat_BON]);
  EXPECT_EQ(DaySumIsplIgre[4], k1.Ispl[Kat_BIN] + k2.Ispl[Kat_BIN]);
  EXPECT_EQ(DaySumIsplTot[Kat_BIN - Kat_LIN], k1.Ispl[Kat_BIN] + k2.Ispl[Kat_BIN]);
  EXPECT_EQ(DaySumTkB[1].a[Kat_UPL], k1.Kat[Kat_UPL] + k2.Kat[Kat_UPL]);
}

// A price of 100 or more counts only its free tickets in entry 0.
TEST_F(DaySums, TicketsAndStakesByPriceBelow100) {
  Round(g, 730, 12, 30, 10);
  Round(h, 200, 10, 45, 20);
  DaySum_Compute();
  EXPECT_EQ(DaySumTkCnt[1][0], 10 + 20);
  EXPECT_EQ(DaySumTkCnt[1][10], 180);
  EXPECT_EQ(DaySumTkUpl[1][10], 1800);
  EXPECT_EQ(DaySumTkUpl[1][0], 0);
  std::int32_t all = 0;
  for (const auto& base : DaySumTkCnt) {
    for (std::int32_t v : base) all += v;
  }
  EXPECT_EQ(all, 210);
}

TEST_F(DaySums, SuperBingoPremiumTimesTheMode) {
  DG->IgreTek[h].SUP = 3;
  DG->SPB[45] = 500;
  CFG.SPB.Limit_SPB_Fnd_Mn = 900;
  Round(h, 200, 10, 45);  // bingo of 900
  ASSERT_EQ(DG->KoloArh[1].Ispl[Kat_BIN], 900);
  DaySum_Compute();
  EXPECT_EQ(DaySumIgra[h].a[Kat_SpB], 1500);
  EXPECT_EQ(DaySumIgra[h].b[Kat_SpB], 1500);
  EXPECT_EQ(DaySumSUP[1], 1500);
  CFG.SPB.Limit_SPB_Fnd_Mn = 901;
  DaySum_Compute();
  EXPECT_EQ(DaySumSUP[1], 0);
}

TEST_F(DaySums, SuperLinePremiumAtTheLineBall) {
  DG->IgreTek[h].SUP = 2;
  DG->SPL[10] = 100;
  DG->SPB[45] = 500;
  Round(h, 200, 10, 45);
  DaySum_Compute();
  EXPECT_EQ(DaySumIgra[h].a[Kat_SpL], 200);
  EXPECT_EQ(DaySumIgra[h].b[Kat_SpL], 200);
  EXPECT_EQ(DaySumSUP[0], 200);
  EXPECT_EQ(DaySumSUP[1], 0);  // mode 2 has no super bingo
}

TEST_F(DaySums, GiftsJockersAndTheirRounds) {
  Play(g);
  Sell(730, 10);
  DG->Pkl[1][Kat_LIN] = 100;
  DG->Pkl[1][Kat_LnM] = 50;
  DG->JckFnd[Jck_91] = 300;
  DG->JckDoz[Jck_91] = 1;
  DG->Izv[91] = 1;
  Balls(30);
  Confirm(Faza_Bin);
  Close();
  Round(h, 200, 10, 45);
  DaySum_Compute();
  EXPECT_EQ(DaySumPKL[g][Kat_LIN], 100);
  EXPECT_EQ(DaySumPKL[g][Kat_LnM], 0);
  EXPECT_EQ(DaySumPKL[VI_PRAZNO][Kat_LIN], 100);
  EXPECT_EQ(DaySumJocker, 300);
  EXPECT_EQ(DaySumJckKolo, 1);
}

TEST_F(DaySums, ClearingAlsoLowersTheJockerBallFlag) {
  KugJoker = 1;
  DaySum_Compute();
  EXPECT_EQ(KugJoker, 0);
}

// The round in progress has an empty archive entry until it closes, unless the day wrapped.
TEST_F(DaySums, TheRoundInProgressCountsOnlyThroughItsArchiveEntry) {
  Round(g, 730, 12, 30, 10);
  Play(g);
  Sell(100);
  DaySum_Compute();
  EXPECT_EQ(DaySumTkB[1].a[Kat_PRO], 730);
  DG->KoloArh[2] = DG->KoloArh[1];  // an earlier round 2 of the same number
  DaySum_Compute();
  EXPECT_EQ(DaySumTkB[1].a[Kat_PRO], 1460);
  EXPECT_EQ(DaySumIgra[g].a[Kat_PRO], 730);
}

TEST_F(DaySums, ComputingAgainGivesTheSameTables) {
  Round(g, 730, 12, 30, 10);
  Round(h, 200, 10, 45, 20);
  DaySum_Compute();
  const auto igra = DaySumIgra;
  const auto cnt = DaySumTkCnt;
  const auto tkb = DaySumTkB;
  DaySum_Compute();
  EXPECT_EQ(std::memcmp(&igra, &DaySumIgra, sizeof(igra)), 0);
  EXPECT_EQ(cnt, DaySumTkCnt);
  EXPECT_EQ(std::memcmp(&tkb, &DaySumTkB, sizeof(tkb)), 0);
}

// The money, the fund additions and the day sums of a whole day, computed again and again as every
// ball does: the day record stays the same byte for byte.
TEST_F(DaySums, TheWholeComputationRepeatedLeavesTheDayRecordAsItWas) {
  Round(g, 730, 12, 30, 10);
  DG->IgreBak[h].Fnd[Kat_LIN] += 120;
  Round(h, 200, 10, 45, 20);
  Round(g, 400, 25, 38);
  Play(h);
  Sell(150, 5);
  Balls(17);
  Confirm(Faza_Lin);
  auto all = [] {
    Kolo_Obracun();
    Dodat_Compute();
    DaySum_Compute();
  };
  all();
  const auto image = Image();
  const auto igra = DaySumIgra;
  const auto cfg = CFG;
  all();
  all();
  EXPECT_EQ(Image(), image);
  EXPECT_EQ(std::memcmp(&igra, &DaySumIgra, sizeof(igra)), 0);
  EXPECT_EQ(std::memcmp(&cfg, &CFG, sizeof(TCFG)), 0);
}

}  // namespace
