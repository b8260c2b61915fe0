/*
 * Adds up the day record into global total tables. The pass over closed rounds fills the rows per
 * game type and the day-wide sums; the fund and total steps then read those rows, so they must
 * follow it, while the pass by ticket base reads the archive again and needs only cleared tables.
 * Each step adds to what is there, so running one twice without clearing doubles its figures.
 * DaySum_Compute keeps the order.
 */
#include "day/day_sums.h"

#include "app/config_record.h"
#include "day/day_globals.h"
#include "day/jackpots.h"
#include "draw/draw_globals.h"

namespace {

constexpr int kTkBases = 4;
constexpr int kRowsSummed = VI_LastFund;  // rows 0..11 make the totals
// The categories summed in most tables: LIN, LN2, BON, BIN (the common LnM is left out).
constexpr int kKatSummed[] = {Kat_LIN, Kat_LN2, Kat_BON, Kat_BIN};

// The game type and the ticket base are checked separately, so a round with a damaged one still
// counts in the tables that do not need it and in the day-wide sums.
void AddRound(int r) {
  const TDG& d = *DG;
  const TKolo& k = d.KoloArh[r];
  const TVIParam& a = d.IgreArh[r];
  const int c = k.VI;
  const int b = k.TkB;
  const std::int32_t spl = ClosedRoundSuperLine(r);
  const std::int32_t spb = ClosedRoundSuperBingo(r);
  if (c < VI_Cnt) {  // a damaged archive entry names no game type
    TDaySumAB& row = DaySumIgra[c];
    for (int j = Kat_PRO; j <= Kat_KLB; ++j) row.a[j] += k.Kat[j];
    row.a[Kat_SpL] += spl;
    row.b[Kat_SpL] += spl;
    row.a[Kat_SpB] += spb;
    row.b[Kat_SpB] += spb;
    row.b[Kat_LIN] += k.Ispl[Kat_LIN];
    row.b[Kat_LN2] += k.Ispl[Kat_LN2];
    row.b[Kat_BIN] += k.Ispl[Kat_BIN];
    // The bonus payout goes into the Kat_IBO entry of both columns, and DaySum_AddFunds takes it
    // from there; b[Kat_BON] is not filled here.
    row.a[Kat_IBO] += k.Ispl[Kat_BON];
    row.b[Kat_IBO] += k.Ispl[Kat_BON];
    for (int kat : kKatSummed) DaySumPKL[c][kat] += d.Pkl[r][kat];
  }
  if (b < kTkBases) {
    if (a.Cen >= 0 && a.Cen < 100) {
      // With Cen 10, 100 in Kat_PRO and 4 in Kat_BES, entry 10 gains 96 and entry 0 gains the
      // other 4.
      DaySumTkCnt[b][a.Cen] += k.Kat[Kat_PRO] - k.Kat[Kat_BES];
      DaySumTkUpl[b][a.Cen] += k.Kat[Kat_UPL];
    }
    DaySumTkCnt[b][0] += k.Kat[Kat_BES];
  }
  for (int kat : kKatSummed) DaySumDeo[kat - Kat_LIN] += k.Kat[kat];
  DaySumSUP[0] += spl;
  DaySumSUP[1] += spb;
  DaySumKLB += k.Kat[Kat_KLB];
  DaySumJocker += d.Jocker[r];
  if (d.JckKolo[r] != 0) ++DaySumJckKolo;
}

}  // namespace

std::int32_t ClosedRoundSuperLine(int r) {
  const TDG& d = *DG;
  const std::uint8_t sup = d.IgreArh[r].SUP;
  const std::uint8_t lop = d.KoloArh[r].DobLop[Faza_Lin];
  if (!SUP_IsLin(sup) || lop > 91) return 0;
  return d.SPL[lop] * sup;
}

std::int32_t ClosedRoundSuperBingo(int r) {
  const TDG& d = *DG;
  const std::uint8_t sup = d.IgreArh[r].SUP;
  const TKolo& k = d.KoloArh[r];
  const std::uint8_t lop = k.DobLop[Faza_Bin];
  // The round must also have paid at least the configured limit; mode 3 with an SPB entry of 500
  // then gives 1500.
  if (!SUP_IsBin(sup) || lop > 91 || k.Ispl[Kat_BIN] < CFG.SPB.Limit_SPB_Fnd_Mn) return 0;
  return d.SPB[lop] * sup;
}

void DaySum_Clear() {
  ZeroDaySumTables();
  KugJoker = 0;
}

void DaySum_AddRounds() {
  // A damaged day file's round number never reads past the archive.
  for (int r = 1; r < DG->Kolo && r <= Kolo_Max; ++r) AddRound(r);
}

void DaySum_AddFunds() {
  const TDG& d = *DG;
  for (int g = 0; g <= kRowsSummed; ++g) {
    for (int kat : kKatSummed) {
      DaySumFnd[kat - Kat_LIN] += d.IgreTek[g].Fnd[kat];
      // Entries from 10 up hold the IgreRep funds in the same order as the IgreTek funds from 0.
      DaySumFnd[kat - Kat_LIN + 10] += d.IgreRep[g].Fnd[kat];
    }
    const TDaySumAB& row = DaySumIgra[g];
    DaySumDeoIgre[0] += row.a[Kat_LIN];
    DaySumDeoIgre[2] += row.a[Kat_LN2];
    DaySumDeoIgre[3] += row.a[Kat_BON];
    DaySumDeoIgre[4] += row.a[Kat_BIN];
    DaySumIsplIgre[0] += row.b[Kat_LIN];
    DaySumIsplIgre[2] += row.b[Kat_LN2];
    DaySumIsplIgre[3] += row.b[Kat_IBO];
    DaySumIsplIgre[4] += row.b[Kat_BIN];
    DaySumKlbIgre[3] += row.a[Kat_KLB];
  }
}

void DaySum_Totals() {
  // Row 14 takes the sum of rows 0..11; AddRound also fills rows 12 and 13, but they stay out of
  // it.
  TDaySumAB& tot = DaySumIgra[VI_PRAZNO];
  for (int g = 0; g <= kRowsSummed; ++g) {
    for (int j = Kat_PRO; j <= Kat_KLB; ++j) {
      tot.a[j] += DaySumIgra[g].a[j];
      tot.b[j] += DaySumIgra[g].b[j];
    }
    for (int kat : kKatSummed) DaySumPKL[VI_PRAZNO][kat] += DaySumPKL[g][kat];
  }
}

void DaySum_ByCategory() {
  const TDG& d = *DG;
  // The round in progress counts through its archive entry, empty until it is closed.
  for (int r = 1; r <= d.Kolo && r <= Kolo_Max; ++r) {
    const TKolo& k = d.KoloArh[r];
    if (k.TkB >= kTkBases) continue;
    TDaySumAB& base = DaySumTkB[k.TkB];
    for (int j = Kat_PRO; j <= Kat_KLB; ++j) base.a[j] += k.Kat[j];
    // Payouts run over the whole range from LIN to BIN, so LnM is included here, unlike in the
    // tables summed over kKatSummed.
    for (int kat = Kat_LIN; kat <= Kat_BIN; ++kat) base.b[kat] += k.Ispl[kat];
  }
  for (const TDaySumAB& base : DaySumTkB) {
    for (int j = Kat_PRO; j <= Kat_KLB; ++j) DaySumKatTot[j] += base.a[j];
    for (int kat = Kat_LIN; kat <= Kat_BIN; ++kat) DaySumIsplTot[kat - Kat_LIN] += base.b[kat];
  }
}

void DaySum_Compute() {
  DaySum_Clear();
  if (DG->Kolo != 0) DaySum_AddRounds();
  DaySum_AddFunds();
  DaySum_Totals();
  DaySum_ByCategory();
}

std::int32_t DaySum_KLBTotal() {
  std::int32_t sum = 0;
  for (int g = 0; g <= kRowsSummed; ++g) sum += DaySumIgra[g].a[Kat_KLB];
  return sum;
}
