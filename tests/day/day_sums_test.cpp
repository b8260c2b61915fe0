// The day's totals rebuilt from the closed rounds, the funds and the archives: rounds played through
// the engine, and archives written by hand with every figure worked out on paper.
#include "day/day_sums.h"

#include <gtest/gtest.h>

#include <cstring>

#include "day/day_fixture.h"
#include "day/fund_additions.h"
#include "day/round_engine.h"
#include "draw/draw_globals.h"

namespace {

class DaySums : public daytest::MoneyTest {
 protected:
  static constexpr int g = 1;  // priced 120 per board
  static constexpr int h = 2;  // priced 10 per ticket
  void SetUp() override {
    MoneyTest::SetUp();
    for (int vi : {g, h}) {
      TVIParam& r = Rules(vi);
      PercentsOfExample(r);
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

using daytest::Five;
using DaySumsByHand = daytest::UnitPriceTest;

// Two closed rounds and an archive entry of round 3 left from before the wrap (Kolo 3).
// Round 1: game type 2, base 1, price 50, mode 3; line at 12, bingo at 44 with SPB[44] = 500 and a
// bingo payout of 3800 at the fund minimum 3800: super bingo 500 x 3 = 1500, no super line.
// Round 2: game type 0, base 2, price 120 (not listed by price), mode 2; line at 9 with SPL[9] = 40:
// super line 40 x 2 = 80; mode 2 has no super bingo.
TEST_F(DaySumsByHand, DaySumsOfTheClosedRounds) {
  // Round r of game type c on base b at price cen in mode sup: parts Kat[0..13], payouts, and the
  // line and bingo balls.
  auto archive = [this](int r, int c, int b, int cen, int sup, std::vector<int> kat, std::vector<int> ispl,
                        int lineBall, int bingoBall) {
    Archive(r, c, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, ispl);
    TKolo& k = DG->KoloArh[r];
    for (int j = Kat_PRO; j <= Kat_KLB; ++j) k.Kat[j] = kat[j];
    k.TkB = static_cast<std::uint8_t>(b);
    k.DobLop[Faza_Lin] = static_cast<std::uint8_t>(lineBall);
    k.DobLop[Faza_Bin] = static_cast<std::uint8_t>(bingoBall);
    DG->IgreArh[r].Cen = cen;
    DG->IgreArh[r].SUP = static_cast<std::uint8_t>(sup);
  };
  archive(1, 2, 1, 50, 3, {200, 10, 9500, 0, 0, 950, 0, 475, 285, 3800, 190, 95, 95, 3610}, {950, 0, 475, 0, 3800},
          12, 44);
  for (int k = Kat_LIN; k <= Kat_BIN; ++k) DG->Pkl[1][k] = 10 * (k - Kat_LIN + 1);  // 10, 20, 30, 40, 50
  DG->Jocker[1] = 300;
  DG->JckKolo[1] = 1;
  archive(2, 0, 2, 120, 2, {100, 4, 9600, 0, 0, 960, 0, 0, 100, 4000, 0, 0, 0, 4540}, {960, 0, 0, 200, 4000}, 9, 50);
  DG->Pkl[2][Kat_BON] = 5;
  TKolo& k3 = DG->KoloArh[3];
  k3.VI = 5;
  k3.TkB = 1;
  k3.Kat[Kat_PRO] = 7;
  k3.Ispl[Kat_BIN] = 11;
  DG->Jocker[3] = 1000;
  DG->SPL[12] = 70;
  DG->SPL[9] = 40;
  DG->SPB[44] = 500;
  DG->SPB[50] = 999;
  CFG.SPB.Limit_SPB_Fnd_Mn = 3800;
  for (int k = Kat_LIN; k <= Kat_BIN; ++k) {
    DG->IgreTek[g].Fnd[k] = k - Kat_LIN + 1;  // 1..5
    DG->IgreTek[VI_J1].Fnd[k] = 10 * (k - Kat_LIN + 1);
    DG->IgreTek[VI_SL].Fnd[k] = 100;  // not a playing game type
    DG->IgreRep[2].Fnd[k] = 7;
  }
  DG->Kolo = 3;
  KugJoker = 1;
  DaySum_Compute();

  EXPECT_EQ(KugJoker, 0);
  const TDaySumAB& r2 = DaySumIgra[2];
  EXPECT_EQ(std::vector<int>(r2.a.begin(), r2.a.end()),
            (std::vector<int>{200, 10, 9500, 0, 1500, 950, 0, 475, 285, 3800, 190, 95, 95, 3610, 0, 0}));
  EXPECT_EQ(std::vector<int>(r2.b.begin(), r2.b.end()),
            (std::vector<int>{0, 0, 0, 0, 1500, 950, 0, 475, 0, 3800, 0, 0, 0, 0, 0, 0}));
  const TDaySumAB& r0 = DaySumIgra[0];
  EXPECT_EQ(std::vector<int>(r0.a.begin(), r0.a.end()),
            (std::vector<int>{100, 4, 9600, 80, 0, 960, 0, 0, 100, 4000, 0, 0, 0, 4540, 0, 200}));
  EXPECT_EQ(std::vector<int>(r0.b.begin(), r0.b.end()),
            (std::vector<int>{0, 0, 0, 80, 0, 960, 0, 0, 0, 4000, 0, 0, 0, 0, 0, 200}));
  EXPECT_EQ(DaySumIgra[5].a[Kat_PRO], 0);  // round 3 is not closed
  const TDaySumAB& tot = DaySumIgra[14];
  EXPECT_EQ(tot.a[Kat_PRO], 300);
  EXPECT_EQ(tot.a[Kat_UPL], 19100);
  EXPECT_EQ(tot.a[Kat_SpL], 80);
  EXPECT_EQ(tot.a[Kat_SpB], 1500);
  EXPECT_EQ(tot.a[Kat_KLB], 8150);
  EXPECT_EQ(tot.b[Kat_LIN], 1910);
  EXPECT_EQ(tot.b[Kat_BIN], 7800);
  EXPECT_EQ(tot.a[Kat_IBO], 0);  // the totals cover columns 0..13

  EXPECT_EQ(DaySumTkCnt[1][50], 190);
  EXPECT_EQ(DaySumTkCnt[1][0], 10);
  EXPECT_EQ(DaySumTkCnt[2][0], 4);  // price 120: only its free tickets
  EXPECT_EQ(DaySumTkUpl[1][50], 9500);
  int rest = 0;
  for (int b = 0; b < 4; ++b) {
    for (int p = 0; p <= 100; ++p) rest += DaySumTkUpl[b][p];
  }
  EXPECT_EQ(rest, 9500);
  int tickets = 0;
  for (const auto& base : DaySumTkCnt) {
    for (std::int32_t v : base) tickets += v;
  }
  EXPECT_EQ(tickets, 190 + 10 + 4);  // the paid tickets at 120 are in no entry

  EXPECT_EQ(Five(DaySumPKL[2]), (std::vector<int>{10, 0, 30, 40, 50}));
  EXPECT_EQ(Five(DaySumPKL[0]), (std::vector<int>{0, 0, 0, 5, 0}));
  EXPECT_EQ(Five(DaySumPKL[14]), (std::vector<int>{10, 0, 30, 45, 50}));
  EXPECT_EQ(DaySumDeo, (std::array<std::int32_t, 5>{1910, 0, 475, 385, 7800}));
  EXPECT_EQ(DaySumSUP, (std::array<std::int32_t, 2>{80, 1500}));
  EXPECT_EQ(DaySumKLB, 8150);
  EXPECT_EQ(DaySumJocker, 300);
  EXPECT_EQ(DaySumJckKolo, 1);

  EXPECT_EQ(DaySumFnd, (std::array<std::int32_t, 15>{11, 0, 33, 44, 55, 0, 0, 0, 0, 0, 7, 0, 7, 7, 7}));
  EXPECT_EQ(DaySumDeoIgre, (std::array<std::int32_t, 5>{1910, 0, 475, 385, 7800}));
  EXPECT_EQ(DaySumIsplIgre, (std::array<std::int32_t, 5>{1910, 0, 475, 200, 7800}));
  EXPECT_EQ(DaySumKlbIgre, (std::array<std::int32_t, 5>{0, 0, 0, 8150, 0}));
  EXPECT_EQ(DaySum_KLBTotal(), 8150);

  // By ticket base over entries 1..3, the leftover entry 3 included.
  EXPECT_EQ(DaySumTkB[1].a[Kat_PRO], 207);
  EXPECT_EQ(DaySumTkB[1].a[Kat_UPL], 9500);
  EXPECT_EQ(DaySumTkB[1].b[Kat_BIN], 3811);
  EXPECT_EQ(DaySumTkB[2].a[Kat_PRO], 100);
  EXPECT_EQ(DaySumTkB[2].b[Kat_BON], 200);
  EXPECT_EQ(DaySumKatTot[Kat_PRO], 307);
  EXPECT_EQ(DaySumKatTot[Kat_KLB], 8150);
  EXPECT_EQ(DaySumKatTot[Kat_SpB], 0);  // super premiums are not in the base sums
  EXPECT_EQ(DaySumIsplTot[Kat_BIN - Kat_LIN], 7811);
  EXPECT_EQ(DaySumIsplTot[Kat_BON - Kat_LIN], 200);

  // A bingo payout below the super bingo fund minimum earns no super bingo.
  CFG.SPB.Limit_SPB_Fnd_Mn = 3801;
  DaySum_Compute();
  EXPECT_EQ(DaySumSUP[1], 0);
  EXPECT_EQ(DaySumIgra[2].a[Kat_SpB], 0);
}

}  // namespace
