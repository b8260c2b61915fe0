/*
 * Prints the closed rounds as one wide table: fixed head lines, a row per round, then the day's
 * totals between two rules. Rows are computed from the round's own records, its gifts and the
 * additions table, while the totals are read ready-made from the day sums, so both the additions
 * and the sums must be up to date before RepTabel_Write runs. Nothing is added up across rows
 * here.
 */
#include "report/round_table.h"

#include "day/day_globals.h"
#include "day/day_sums.h"
#include "day/fund_additions.h"
#include "day/game_names.h"
#include "report/report_layout.h"
#include "report/report_round.h"

namespace {

constexpr const char* kHeadNames =
    "        MAX LOP     PRODATO       RAZDVAJANJE UPLATA   "
    "    ISPLATE       SUP PREM         DODATO    "
    "     PKL          FONDOVI      SPP ";
constexpr const char* kHeadDashes =
    "----------------------------- ------------------------- "
    "---------------------------- -------------- "
    "-------------- -------------- ------";
// The headings are aligned by hand with the field widths in RepTabel_WriteRound: the first group
// is 3 + 3 + 4 * 3 + 5 + 1 + 4 + 1 = 29 characters. A changed width must be changed in the head
// lines and the sum line too.
constexpr const char* kHeadColumns =
    " RB IG ML MB DL DB CENA*PROD= "
    "  UPL= LIN +BON +BIN +KL "
    "  LIN   BON   BIN "
    "  SPL   SPB"
    "  LIN  BON  BIN"
    "  LIN  BON  BIN"
    "  LIN  BON  BIN"
    "  SPP";

constexpr int kPriceDigits = 1;

}  // namespace

void RepTabel_Write(TRepFile& file) {
  RepTabel_WriteHeader(file);
  // With no closed round the loop is skipped and the sum line follows the head directly.
  for (int r = 1; r <= LastReportedRound(); ++r) RepTabel_WriteRound(file, r);
  RepTabel_WriteSuma(file);
}

void RepTabel_WriteHeader(TRepFile& file) {
  Rep_WriteBoxTitle(file, "TABELA KOLA ( HRONOLOSKI )");
  WriteReportLine(file, kHeadNames);
  WriteReportLine(file, kHeadDashes);
  WriteReportLine(file, kHeadColumns);
  WriteReportLine(file, kHeadDashes);
}

void RepTabel_WriteRound(TRepFile& file, int r) {
  const TDG& d = *DG;
  const TKolo& k = d.KoloArh[r];
  const TVIParam& a = d.IgreArh[r];
  const TPKL& p = d.Pkl[r];
  const std::int32_t spl = ClosedRoundSuperLine(r);
  const std::int32_t spb = ClosedRoundSuperBingo(r);
  // The row's last column takes the full additions, gifts included, and both super premiums off
  // the club's part: 100 with additions of 30, 10, 5 and 5 and premiums of 8 and 2 leaves 40.
  auto dod = [r](int kat) { return RoundAddition(r, kat); };
  std::string line =
      RightNumber(r, 3) + RightText(VI_Code(k.VI), 3) +
      RightNumbers({{a.MxL[Kat_LIN], 3}, {a.MxL[Kat_BON], 3}, {k.DobLop[Faza_Lin], 3}, {k.DobLop[Faza_Bin], 3}}) +
      PriceText(RoundTicketPrice(r), kPriceDigits) + "*" + RightNumber(k.Kat[Kat_PRO] - k.Kat[Kat_BES], 4) + "=";
  // Gifts are taken out of the additions columns because they have columns of their own: an
  // addition of 30 with a gift of 10 prints 20 and 10. Line figures join Kat_LIN and Kat_LN2.
  line += RightNumbers({{k.Kat[Kat_UPL], 6},
                        {k.Kat[Kat_LIN] + k.Kat[Kat_LN2], 5},
                        {k.Kat[Kat_BON], 5},
                        {k.Kat[Kat_BIN], 5},
                        {k.Kat[Kat_KLB], 5},
                        {k.Ispl[Kat_LIN] + k.Ispl[Kat_LN2], 5},
                        {k.Ispl[Kat_BON], 6},
                        {k.Ispl[Kat_BIN], 6},
                        {spl, 6},
                        {spb, 6},
                        {(dod(Kat_LIN) - p[Kat_LIN]) + (dod(Kat_LN2) - p[Kat_LN2]), 5},
                        {dod(Kat_BON) - p[Kat_BON], 5},
                        {dod(Kat_BIN) - p[Kat_BIN], 5},
                        {p[Kat_LIN] + p[Kat_LN2], 5},
                        {p[Kat_BON], 5},
                        {p[Kat_BIN], 5},
                        {a.Fnd[Kat_LIN] + a.Fnd[Kat_LN2], 5},
                        {a.Fnd[Kat_BON], 5},
                        {a.Fnd[Kat_BIN], 5},
                        {k.Kat[Kat_KLB] - dod(Kat_LIN) - dod(Kat_LN2) - dod(Kat_BON) - dod(Kat_BIN) - spl - spb, 6}});
  WriteReportLine(file, line);
}

void RepTabel_WriteSuma(TRepFile& file) {
  const TDaySumAB& tot = DaySumIgra[VI_PRAZNO];
  const TPKL& gifts = DaySumPKL[VI_PRAZNO];
  Rep_WriteRule(file, cRepRule_Table);
  // "SUMA:" and the field of 23 end under the ticket count, and the field of 7 spans the "=" and
  // the six of the next column. Positions 0 and 2 together are the line figures, 3 the bonus, 4
  // the bingo. The line stops after the gifts, with no totals for the funds or the last column.
  WriteReportLine(file, "SUMA:" + RightNumbers({{DaySumKatTot[Kat_PRO], 23},
                                                {DaySumKatTot[Kat_UPL], 7},
                                                {DaySumDeo[0] + DaySumDeo[2], 5},
                                                {DaySumDeo[3], 5},
                                                {DaySumDeo[4], 5},
                                                {DaySumKatTot[Kat_KLB], 5},
                                                {DaySumIsplTot[0] + DaySumIsplTot[2], 5},
                                                {DaySumIsplTot[3], 6},
                                                {DaySumIsplTot[4], 6},
                                                {tot.a[Kat_SpL], 6},
                                                {tot.a[Kat_SpB], 6},
                                                {DodatSum[0] + DodatSum[2], 5},
                                                {DodatSum[3], 5},
                                                {DodatSum[4], 5},
                                                {gifts[Kat_LIN] + gifts[Kat_LN2], 5},
                                                {gifts[Kat_BON], 5},
                                                {gifts[Kat_BIN], 5}}));
  Rep_WriteRule(file, cRepRule_Table);
}
