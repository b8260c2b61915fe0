/*
 * Writes one block per closed round: a framed head with the rules, a marked line when JckKolo is
 * set, the sellers' lines, then stake parts, payouts and remaining funds. RepDetal_Write loops
 * over the rounds and RepDetal_WriteRound fixes the order inside a block. The figures come from
 * KoloArh[r] and IgreArh[r] of the shared day record, with some read through the round helpers.
 * RepLine must be filled beforehand, because the top edge of each head is cut from it.
 */
#include "report/round_detail.h"

#include "app/config_record.h"
#include "day/day_globals.h"
#include "day/day_sums.h"
#include "day/game_names.h"
#include "day/jackpots.h"
#include "day/stake_split.h"
#include "report/report_globals.h"
#include "report/report_layout.h"
#include "report/report_round.h"

namespace {

constexpr const char* kHeadLabels = "PRO  CEN   UPL   LIN   BON   BIN   KLB   SPL   SPB   FND  JKR ";
constexpr std::size_t kTopEdge = 78;  // RepLine's horizontal characters and its corner
constexpr int kPriceDigits = 2;
constexpr int kSellers = 6;
constexpr std::size_t kJockerGap = 25;
constexpr std::size_t kBinGap = 5;  // blanks before a further bingo winner

std::string Percent(std::int32_t v, int w) { return FixedNumber(v, w) + "%"; }

// An index past KatKod gives three blanks instead of a read outside the table.
std::string CategoryCode(std::uint8_t k) { return k < KatKod.size() ? std::string(KatKod[k]) : std::string(3, ' '); }

// The first line winner "  IZ " or the first bingo winner "  UK ": ticket, (balls), count.
std::string Winner(const TKolo& k, int phase) {
  return FixedNumber(k.Dob[phase].Chk[1], 6) + " (" + FixedNumber(k.DobLop[phase], 2) + ")" +
         FixedNumber(k.DobCnt[phase].CntChk, 2);
}

// The funds of the round without its parts, and the jocker paid when there was one.
std::string FundTail(int r) {
  const TDG& d = *DG;
  const TKolo& k = d.KoloArh[r];
  const TVIParam& a = d.IgreArh[r];
  // A JP5 of 0 would divide by zero, so the bonus part is then taken whole.
  const long double divisor = a.JP5 > 0 ? a.JP5 : 1;
  // Each fund is shown less the round's own part, the bonus part first divided by JP5: a fund of
  // 100, a part of 60 and JP5 4 give 100 - 15 = 85.
  std::string t = FixedNumbers({{a.Fnd[Kat_LIN] - k.Kat[Kat_LIN], 8},
                                {a.Fnd[Kat_LN2] - k.Kat[Kat_LN2], 8},
                                {a.Fnd[Kat_BON] - RoundHalfEven(k.Kat[Kat_BON] / divisor), 8},
                                {a.Fnd[Kat_BIN] - k.Kat[Kat_BIN], 8}});
  if (d.Jocker[r] > 0) t += std::string(kJockerGap, ' ') + FixedNumber(d.Jocker[r], 8);
  return t;
}

}  // namespace

void RepDetal_Write(TRepFile& file) {
  Rep_WriteBoxTitle(file, "   DETALJNO - PO IGRAMA   ");
  // With no closed round the section is only its box.
  for (int r = 1; r <= LastReportedRound(); ++r) RepDetal_WriteRound(file, r);
}

void RepDetal_WriteRound(TRepFile& file, int r) {
  const TDG& d = *DG;
  const TKolo& k = d.KoloArh[r];
  RepDetal_WriteRoundHead(file, r);
  // The mark's value stands at both ends of the line, around the balls of both line phases added
  // together, the bingo balls and the count of bingo winners.
  if (d.JckKolo[r] > 0)
    WriteReportLine(file, "!!!" + RightNumbers({{d.JckKolo[r], 4},
                                                {k.DobLop[Faza_Lin] + k.DobLop[Faza_Ln2], 3},
                                                {k.DobLop[Faza_Bin], 3},
                                                {k.DobCnt[Faza_Bin].CntChk, 3},
                                                {d.JckKolo[r], 4}}));
  RepDetal_WriteRoundBody(file, r);
  RepDetal_WriteRoundFunds(file, r);
}

void RepDetal_WriteRoundHead(TRepFile& file, int r) {
  const TDG& d = *DG;
  const TKolo& k = d.KoloArh[r];
  const TVIParam& a = d.IgreArh[r];
  // An unfilled RepLine raises no error here; the edge would shrink to its left corner.
  WriteReportLine(file, cRep_TL + RepLine.substr(0, kTopEdge));
  WriteReportLine(file, cRep_VL +
                            (" " + FixedNumber(r, 3) + "-" + VI_Code(k.VI) + "  (" + FixedNumber(a.MxL[Kat_BON], 2) +
                             ")  " + kHeadLabels) +
                            cRep_VL);
  const std::int32_t lin = a.Prc[Kat_LIN] + a.Prc[Kat_LN2];
  std::string edge = cRep_BL + Horizontals(3) + " " + FixedNumber(a.MxL[Kat_LIN] + a.MxL[Kat_LN2], 2) + " " +
                     FixedNumber(a.MxL[Kat_BON], 2) + " " + FixedNumber(a.MxL[Kat_BIN], 2) + Horizontals(3) +
                     CategoryCode(RoundAutoMaxBall(r).nZa) + Horizontals(2) +
                     PriceText(RoundTicketPrice(r), kPriceDigits) + Horizontals(6) + Percent(lin, 2);
  edge += Horizontals(3) + Percent(a.Prc[Kat_BON], 2);
  edge += Horizontals(2) + Percent(a.Prc[Kat_BIN], 3);
  // This percent is not stored but is what line and bingo leave of 100: 30 and 25 give 45. The
  // bonus percent does not enter into it.
  edge += Horizontals(2) + Percent(100 - lin - a.Prc[Kat_BIN], 3);
  edge += Horizontals(5) + FixedNumber(SUP_IsLin(a.SUP) ? 1 : 0, 1);
  edge += Horizontals(5) + FixedNumber(SUP_IsBin(a.SUP) ? 1 : 0, 1);
  edge += Horizontals(3) + FixedNumber(a.JP, 1) + "=1/" + FixedNumber(a.JP5, 1);
  edge += Horizontals(1) + Percent(a.PrcBon2, 2) + cRep_BR;
  WriteReportLine(file, edge);
}

void RepDetal_WriteRoundBody(TRepFile& file, int r) {
  const TPROBlok& p = DG->KoloArh[r].ProBlok;
  const long double price = RoundTicketPrice(r);
  bool first = true;
  for (int s = 0; s < kSellers; ++s) {
    if (p.Sold[s] == 0) continue;
    // The amount is charged on sold tickets less Bes: 100 sold, 4 Bes and a price of 0.50 give 96
    // * 0.50 = 48.
    const std::int32_t paid = static_cast<std::int32_t>(p.Sold[s]) - p.Bes[s];
    std::string line = FixedNumber(p.Ser[s], 4) + " " + FixedNumber(p.Poc[s], 6) + " " + FixedNumber(p.End[s], 6) +
                       " " + FixedNumber(p.Sold[s], 6) + " " + FixedNumber(-p.Bes[s], 6) +
                       FixedNumber(RoundHalfEven(paid * price), 6);
    // The funds go on the first line actually printed, which need not be seller 0. A round without
    // sales prints neither them nor the jocker.
    if (first) line += FundTail(r);
    first = false;
    WriteReportLine(file, line);
  }
}

void RepDetal_WriteRoundFunds(TRepFile& file, int r) {
  const TKolo& k = DG->KoloArh[r];
  const TVIParam& a = DG->IgreArh[r];
  const std::uint8_t base = k.TkB;
  // The index is checked against the table's upper bound, so an unknown base prints 0 tickets.
  const std::int32_t tickets = base <= CFG.TkB_Cnt.kHi ? CFG.TkB_Cnt[base] : 0;
  // The bonus fund multiplied up by JP5: 150 with JP5 3 gives 450, and JP5 0 gives 0, unlike the
  // divisor in FundTail. The last line below takes the bonus payout off it.
  const std::int32_t jpFund = a.Fnd[Kat_BON] * a.JP5;
  WriteReportLine(file, "  UL " + FixedNumber(tickets, 6) + "    " + FixedNumber(k.Kat[Kat_PRO], 8) + " " +
                            FixedNumbers({{-k.Kat[Kat_BES], 6},
                                          {k.Kat[Kat_UPL], 8},
                                          {k.Kat[Kat_LIN] + k.Kat[Kat_LN2], 8},
                                          {k.Kat[Kat_BON], 8},
                                          {k.Kat[Kat_BIN], 8},
                                          {k.Kat[Kat_KLB], 8},
                                          {RoundSuperLineEntry(r), 8},
                                          {RoundSuperBingoEntry(r), 8},
                                          {jpFund, 8}}));
  // Payouts are printed negative beneath the parts they reduce. The fixed 0 holds the column of
  // the club's part, and the super premiums here come from the ClosedRound functions, not from the
  // plain table entries used above.
  WriteReportLine(file, "  IZ " + Winner(k, Faza_Lin) + std::string(14, ' ') +
                            FixedNumbers({{-(k.Ispl[Kat_LIN] + k.Ispl[Kat_LN2]), 8},
                                          {-k.Ispl[Kat_BON], 8},
                                          {-k.Ispl[Kat_BIN], 8},
                                          {0, 8},
                                          {-ClosedRoundSuperLine(r), 8},
                                          {-ClosedRoundSuperBingo(r), 8},
                                          {-k.Ispl[Kat_BON], 8}}));
  const TAutoMxL rule = RoundAutoMaxBall(r);
  // The funds are those of the round less its payouts: line funds of 80 and 20 with payouts of 50
  // and 10 leave 40. The zeros keep the super premium columns in place.
  WriteReportLine(file, "  UK " + Winner(k, Faza_Bin) + "  " + FixedNumber(rule.nPlus1, 2) +
                            FixedNumbers({{rule.nNa, 8},
                                          {a.Fnd[Kat_LIN] - k.Ispl[Kat_LIN] + a.Fnd[Kat_LN2] - k.Ispl[Kat_LN2], 8},
                                          {a.Fnd[Kat_BON] - k.Ispl[Kat_BON], 8},
                                          {a.Fnd[Kat_BIN] - k.Ispl[Kat_BIN], 8},
                                          {k.Kat[Kat_KLB], 8},
                                          {0, 8},
                                          {0, 8},
                                          {jpFund - k.Ispl[Kat_BON], 8}}));
  const int winners = k.DobCnt[Faza_Bin].CntChk;
  // Starts at 2 because the first winner is already on the "  UK " line; a count of 3 adds two
  // lines. The second test keeps a larger count from reading past Chk.
  for (int w = 2; w <= winners && w <= k.Dob[Faza_Bin].Chk.kHi; ++w)
    WriteReportLine(file, std::string(kBinGap, ' ') + FixedNumber(k.Dob[Faza_Bin].Chk[w], 6));
}
