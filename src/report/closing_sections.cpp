/*
 * Prints the closing part of the day report, section after section, into a file the caller has
 * opened. The figures come from shared day globals that must be computed beforehand. Most are only
 * formatted here, but the price section also adds to the totals by base, and the closing lines
 * derive the takings from the fund chain, the jockers and two funds. RepSum_Write sets the order,
 * which is the order on paper.
 */
#include "report/closing_sections.h"

#include <array>

#include "app/app_globals.h"
#include "day/day_globals.h"
#include "day/day_sums.h"
#include "day/fund_additions.h"
#include "day/game_names.h"
#include "report/fund_sections.h"
#include "report/report_layout.h"

namespace {

// The columns of the stake parts by game type and the sign each is shown with; the last two are
// not shown.
constexpr std::array<int, 16> RepColOrder = {Kat_PRO, Kat_BES, Kat_UPL, Kat_LIN, Kat_LnM, Kat_LN2,
                                             Kat_BON, Kat_BIN, Kat_pJ1, Kat_pJ2, Kat_pJ3, Kat_KLB,
                                             Kat_SpL, Kat_SpB, Kat_IBO, Kat_BSK};
// Paired with RepColOrder by position, so the two must be reordered together. A stored Kat_LIN of
// 120 is shown as -120.
constexpr std::array<int, 16> RepColSign = {1, 1, 1, -1, -1, -1, -1, -1, -1, -1, -1, 1, -1, -1, -1, 1};
// Shared by the heading and the value loops, so both stop at the same column. With the three
// fields appended in FundsFields this makes 17.
constexpr int kColsShown = 14;
constexpr int kPricesShown = 100;  // prices 0..99
constexpr int kTkBases = 4;

// The ten day totals of the two lines of the day totals.
std::array<std::int32_t, 10> DayTotals() {
  // The order here is the column order of both lines in RepSum_WriteSum, which picks widths by
  // index.
  return {DaySumKatTot[Kat_PRO],
          -DaySumKatTot[Kat_BES],
          DaySumKatTot[Kat_UPL],
          DaySumIsplTot[0] + DaySumIsplTot[2],
          DaySumIsplTot[3],
          DaySumIsplTot[4],
          DaySumKatTot[Kat_KLB],
          DaySumSUP[0],
          DaySumSUP[1],
          DaySumKatTot[Kat_BON]};
}

// The 17 fields of one game type (or of the day's total row 14).
std::string FundsFields(int g) {
  const TDaySumAB& row = DaySumIgra[g];
  const TPKL& p = DaySumPKL[g];
  std::string s;
  for (int i = 0; i < kColsShown; ++i) s += FixedNumber(row.a[RepColOrder[i]] * RepColSign[i], 8);
  // These three stand under DOD, PKL and SPP. SPP is what the club part leaves after both gifts
  // and the addition: 500 - (100 + 50 + 30) = 320.
  return s + FixedNumbers({{DodatIgra[g], 8},
                           {p[Kat_LIN] + p[Kat_LN2] + p[Kat_BON] + p[Kat_BIN], 8},
                           {row.a[Kat_KLB] - (row.a[Kat_SpL] + row.a[Kat_SpB] + DodatIgra[g]), 8}});
}

template <typename T>
std::int32_t SumOver(const T& perBase) {
  std::int32_t s = 0;
  for (std::int32_t v : perBase) s += v;
  return s;
}

}  // namespace

void RepSum_Write(TRepFile& file) {
  RepSum_WriteSum(file);
  RepSum_WriteByPrice(file);
  RepSum_WriteFunds(file);
  RepSum_WriteBonusFunds(file);
  RepSum_WriteLineFunds(file);
  RepSum_WriteBingoFunds(file);
  RepSum_WriteClosing(file);
}

void RepSum_WriteSum(TRepFile& file) {
  const std::array<std::int32_t, 10> v = DayTotals();
  // One width per value of DayTotals. The second line has no label, so its first width also covers
  // the left margin.
  constexpr std::array<int, 10> kNumWidths = {19, 5, 6, 6, 6, 6, 6, 6, 6, 6};
  std::string cut = " SUM:" + std::string(8, ' ') + FixedNumber(v[0], 8) + " " + FixedNumber(v[1], 6);
  std::string num;
  for (std::size_t i = 0; i < v.size(); ++i) {
    // The first two values are already in cut with widths of their own; adding them again would
    // shift the line.
    if (i >= 2) cut += FixedNumber(v[i], 8);
    num += RightNumber(v[i], kNumWidths[i]);
  }
  Rep_WriteRule(file, cRepRule_Wide);
  WriteReportLine(file, cut);
  Rep_WriteRule(file, cRepRule_Wide);
  WriteReportLine(file, num);
  Rep_WriteRule(file, cRepRule_Wide);
}

void RepSum_WriteByPrice(TRepFile& file) {
  Rep_WriteBoxTitle(file, "     TIKETI - PO CENI     ");
  WriteReportLine(file, "CEN*  PRO =   UPL");
  Rep_WriteRule(file, cRepRule_Price);
  for (int p = 0; p < kPricesShown; ++p) {
    std::int32_t cnt = 0, upl = 0;
    bool sold = false;
    for (int b = 0; b < kTkBases; ++b) {
      cnt += DaySumTkCnt[b][p];
      upl += DaySumTkUpl[b][p];
      // One base with a positive count is enough to list the price, even if the counts of all
      // bases should add up to zero.
      sold = sold || DaySumTkCnt[b][p] > 0;
    }
    if (!sold) continue;
    for (int b = 0; b < kTkBases; ++b) {
      // Added to, not set, so both arrays must be zero on entry; a second run without a reset
      // would double the SUM line. Skipped prices are left out of the totals as well.
      DaySumTkCntB[b] += DaySumTkCnt[b][p];
      DaySumTkUplB[b] += DaySumTkUpl[b][p];
    }
    WriteReportLine(file, RightNumber(p, 2) + " *" + RightNumber(cnt, 5) + " =" + RightNumber(upl, 6));
  }
  Rep_WriteRule(file, cRepRule_Price);
  WriteReportLine(file, "SUM:" + RightNumbers({{SumOver(DaySumTkCntB), 5}, {SumOver(DaySumTkUplB), 8}}));
  Rep_WriteRule(file, cRepRule_Price);
}

void RepSum_WriteFunds(TRepFile& file) {
  Rep_WriteBoxTitle(file, "   FONDOVI - PO IGRAMA    ");
  std::string head(3, ' ');
  for (int i = 0; i < kColsShown; ++i) head += RightText(KatKod[RepColOrder[i]], 6);
  for (const char* label : {"DOD", "PKL", "SPP"}) head += RightText(label, 6);
  WriteReportLine(file, head);
  Rep_WriteRule(file, cRepRule_Wide);
  // The bound is inclusive: VI_LastFund gets a row too.
  for (int g = 0; g <= VI_LastFund; ++g) WriteReportLine(file, VI_Code(g) + ":" + FundsFields(g));
  Rep_WriteRule(file, cRepRule_Wide);
  // This row is not summed from the lines above but read from the VI_PRAZNO entries of the same
  // tables, which must have been filled with them.
  WriteReportLine(file, "ZB:" + FundsFields(VI_PRAZNO));
}

void RepSum_WriteClosing(TRepFile& file) {
  const std::int32_t spp = DayFundChain().ksn;
  // The jockers are taken off here and printed negated below, so the printed column adds up: 1000
  // and -150 give 850.
  const std::int32_t sppJkr = spp - DaySumJocker;
  Rep_WriteRule(file, cRepRule_Wide);
  WriteReportLine(file, "SPP    : " + RightNumber(spp, 10));
  WriteReportLine(file, "Jocker : " + RightNumber(-DaySumJocker, 10) + "   (" + RightNumber(DaySumJckKolo, 3) + ")");
  Rep_WriteRule(file, cRepRule_Wide);
  WriteReportLine(file, "SPP-Jkr: " + RightNumber(sppJkr, 10));
  Rep_WriteRule(file, cRepRule_Wide);
  // Continues from the amount without jockers: 850 with 200 in fund 3 and 50 in fund 13 gives
  // 1000.
  WriteReportLine(file, "Pazar  : " + RightNumber(sppJkr + DaySumFnd[3] - DaySumFnd[13], 10));
  Rep_WriteRule(file, cRepRule_Wide);
  // The date comes from sDayKey, while Rep_WriteHead takes its date from DG->DanKljuc.
  WriteReportLine(file, DG->Grad.str() + ", " + DateOfDayKey(sDayKey) + ".");
  WriteReportLine(file, "");
  WriteReportLine(file, "  Rukovodilac s.r.:" + std::string(30, ' ') + "Blagajnik s.r.:");
}
