// The fund additions and the day sums recomputed from archives written by hand, with every figure
// worked out on paper from the rules.
#include <gtest/gtest.h>

#include "day/day_sums.h"
#include "day/fund_additions.h"
#include "day/money_audit_fixture.h"
#include "draw/draw_globals.h"

namespace {

using moneyaudit::Five;

class SumsAudit : public moneyaudit::MoneyAudit {
 protected:
  // Closed round r of game type c: its parts, its funds as played and its payouts (LIN, LnM, LN2,
  // BON, BIN).
  void Closed(int r, int c, std::vector<int> kat, std::vector<int> fnd, std::vector<int> ispl) {
    TKolo& k = DG->KoloArh[r];
    k.VI = static_cast<std::uint8_t>(c);
    for (int j = Kat_LIN; j <= Kat_BIN; ++j) {
      k.Kat[j] = kat[j - Kat_LIN];
      k.Ispl[j] = ispl[j - Kat_LIN];
      DG->IgreArh[r].Fnd[j] = fnd[j - Kat_LIN];
    }
  }
  static std::vector<int> Row(int table, int r, int c) { return Five((*DodatFnd)[table][r][c]); }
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
TEST_F(SumsAudit, AdditionsOfTwoRounds) {
  DG->IgreRep[g].Fnd[Kat_LIN] = 50;
  DG->IgreRep[g].Fnd[Kat_BON] = 200;
  DG->IgreRep[g].Fnd[Kat_BIN] = 300;
  Closed(1, g, {100, 0, 0, 30, 400}, {150, 0, 0, 230, 700}, {150, 0, 0, 0, 700});
  Closed(2, g, {50, 0, 0, 15, 200}, {70, 0, 0, 245, 300}, {70, 0, 0, 245, 300});
  DG->Pkl[2][Kat_BIN] = 100;
  DG->Kolo = 3;
  Dodat_Compute();
  EXPECT_EQ(Five(DG->Dodato[1]), (std::vector<int>{50, 0, 0, 0, 300}));
  EXPECT_EQ(Five(DG->Dodato[2]), (std::vector<int>{20, 0, 0, 0, 0}));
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
TEST_F(SumsAudit, BonusColumnAfterARoundThatPaidTheBonus) {
  DG->IgreRep[g].Fnd[Kat_BON] = 200;
  Closed(1, g, {0, 0, 0, 30, 0}, {0, 0, 0, 230, 0}, {0, 0, 0, 0, 0});
  Closed(2, g, {0, 0, 0, 15, 0}, {0, 0, 0, 245, 0}, {0, 0, 0, 245, 0});
  Closed(3, g, {0, 0, 0, 10, 0}, {0, 0, 0, 110, 0}, {0, 0, 0, 0, 0});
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
TEST_F(SumsAudit, JackpotCorrections) {
  DG->IgreRep[VI_J3].Fnd[Kat_BON] = 1000;
  DG->IgreRep[VI_J1].Fnd[Kat_BON] = 2000;
  Closed(1, VI_J3, {0, 0, 0, 20, 0}, {0, 0, 0, 1510, 0}, {0, 0, 0, 0, 0});
  DG->KoloArh[1].Kat[Kat_pJ3] = 10;
  DG->IgreArh[1].Prc[Kat_pJ3] = 1;
  DG->Dodato[1][Kat_BON] = 500;
  Closed(2, g, {0, 0, 0, 30, 0}, {0, 0, 0, 330, 0}, {0, 0, 0, 0, 0});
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
TEST_F(SumsAudit, AdditionsWithoutRoundsToProcess) {
  for (int kolo : {0, 1, 150}) {
    DG->IgreRep[g].Fnd[Kat_LIN] = 50;
    Closed(1, g, {100, 0, 0, 30, 400}, {999, 0, 0, 230, 700}, {150, 0, 0, 0, 700});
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
    EXPECT_EQ(Row(0, 1, g)[0], 0) << kolo;
  }
}

// Entry 14 of DodatIgra is the day's total: a round of game type 14 (a LIN fund of 10 from
// nowhere: d = 10 - (0 + 0)) counts in it once, not once as its game type and once as the total.
TEST_F(SumsAudit, EmptyGameTypeCountsOnceInTheTotal) {
  Closed(1, VI_PRAZNO, {0, 0, 0, 0, 0}, {10, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
  DG->Kolo = 2;
  Dodat_Compute();
  EXPECT_EQ(DodatSum[0], 10);
  EXPECT_EQ(DodatIgra[14], 10);
}

// Two closed rounds and an archive entry of round 3 left from before the wrap (Kolo 3).
// Round 1: game type 2, base 1, price 50, mode 3; line at 12, bingo at 44 with SPB[44] = 500 and a
// bingo payout of 3800 at the fund minimum 3800: super bingo 500 x 3 = 1500, no super line.
// Round 2: game type 0, base 2, price 120 (not listed by price), mode 2; line at 9 with SPL[9] = 40:
// super line 40 x 2 = 80; mode 2 has no super bingo.
TEST_F(SumsAudit, DaySumsOfTheClosedRounds) {
  // Round r of game type c on base b at price cen in mode sup: parts Kat[0..13], payouts, and the
  // line and bingo balls.
  auto archive = [this](int r, int c, int b, int cen, int sup, std::vector<int> kat, std::vector<int> ispl,
                        int lineBall, int bingoBall) {
    Closed(r, c, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, ispl);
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
