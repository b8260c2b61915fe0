/*
 * Works out how much of each fund's change the stake parts, payouts and gifts do not explain,
 * takes that off the club's part, and prints the result per game type and for the day.
 * GameFundChain and DayFundChain gather the figures from the shared day sums, Fund and Chain do
 * the arithmetic, and Section gives the three writers one frame. Each section computes its chains
 * anew, so the sums must be final before the first section and stay unchanged until the last, or
 * the carried remainders no longer match.
 */
#include "report/fund_sections.h"

#include <string>

#include "day/day_globals.h"
#include "day/day_sums.h"
#include "day/game_names.h"
#include "report/report_layout.h"

namespace {

struct TRepLabel {
  const char* text;
  int w;
};

// What a fund's line shows besides the additions: in force, opening, parts, payouts, gifts.
TRepFund Fund(std::int32_t tek, std::int32_t rep, std::int32_t deo, std::int32_t ispl, std::int32_t pkl) {
  // The addition is the growth left unexplained: in force 500, opening 300, parts 250, payouts 100
  // and gifts 20 give 200 - 150 - 20 = 30. It can be negative. kd stays 0 until Chain fills it.
  return TRepFund{tek, rep, deo, ispl, pkl, (tek - rep) - (deo - ispl) - pkl, 0};
}

TRepFundChain Chain(std::int32_t klb, TRepFund bon, TRepFund lin, TRepFund bin, std::int32_t spl,
                    std::int32_t spb) {
  TRepFundChain c{klb, bon, lin, bin, spl, spb, 0, 0};
  // The order matters, since each remainder starts from the one before. With klb 1000, additions
  // 30, 50 and 40, spl 20 and spb 10, the steps give 970, 920, 900, 860 and 850.
  c.bon.kd = c.klb - c.bon.dod;
  c.lin.kd = c.bon.kd - c.lin.dod;
  c.ksl = c.lin.kd - c.spl;
  c.bin.kd = c.ksl - c.bin.dod;
  c.ksn = c.bin.kd - c.spb;
  return c;
}

// The jackpot part of the day carried by the bonus fund of game type g (J1, J2, J3 in 11, 10, 9).
std::int32_t JackpotPart(int g) {
  const TDaySumAB& tot = DaySumIgra[VI_PRAZNO];
  switch (g) {
    case VI_J1: return tot.a[Kat_pJ1];
    case VI_J2: return tot.a[Kat_pJ2];
    case VI_J3: return tot.a[Kat_pJ3];
    default: return 0;
  }
}

std::string Head(std::initializer_list<TRepLabel> labels, const char* tail) {
  std::string s;
  for (const TRepLabel& l : labels) s += RightText(l.text, l.w);
  return s + tail;
}

// The run every section's fund ends with: its part less its payouts, the gifts, the additions and
// the remainder after them.
std::string FundRemainder(const TRepFund& f) {
  return RightNumbers({{f.deo - f.ispl, 6}, {f.pkl, 6}, {f.dod, 6}, {f.kd, 6}});
}

// The line and bingo sections' run from the fund at opening to the remainder after the additions.
std::string LineOrBingo(const TRepFund& f) {
  return RightNumbers({{f.rep, 6}, {f.tek - f.rep, 6}, {f.deo, 6}, {f.ispl, 6}}) + FundRemainder(f);
}

// The widths must follow the number fields: 10 covers the four characters of "SUM:" and the first
// number's six, and 3 covers the MxL field, which the day's line bridges with a field of 9.
const std::initializer_list<TRepLabel> kLineLabels = {{"KLB-DOD", 10}, {"Mx", 3}, {"FND", 6}, {"JUCE", 6},
                                                      {"RAZ", 6},      {"Z", 6},  {"I", 6},   {" Z-I", 6}};

// The frame every section shares: box, head, a line per game type 0..11, the totals line.
template <typename GameLine, typename SumLine>
void Section(TRepFile& file, const char* title, const std::string& head, GameLine game, SumLine sum) {
  Rep_WriteBoxTitle(file, title);
  WriteReportLine(file, head);
  Rep_WriteRule(file, cRepRule_Wide);
  for (int g = 0; g <= VI_LastFund; ++g) WriteReportLine(file, VI_Code(g) + " :" + game(g, GameFundChain(g)));
  Rep_WriteRule(file, cRepRule_Wide);
  WriteReportLine(file, "SUM:" + sum(DayFundChain()));
}

}  // namespace

TRepFundChain GameFundChain(int g) {
  const TVIParam& t = DG->IgreTek[g];
  const TVIParam& r = DG->IgreRep[g];
  const TDaySumAB& row = DaySumIgra[g];
  const TPKL& p = DaySumPKL[g];
  // The line fund joins Kat_LIN and Kat_LN2 in all its figures, while the bonus payouts come from
  // Kat_IBO, not Kat_BON.
  return Chain(row.a[Kat_KLB],
               Fund(t.Fnd[Kat_BON], r.Fnd[Kat_BON], row.a[Kat_BON] + JackpotPart(g), row.b[Kat_IBO], p[Kat_BON]),
               Fund(t.Fnd[Kat_LIN] + t.Fnd[Kat_LN2], r.Fnd[Kat_LIN] + r.Fnd[Kat_LN2],
                    row.a[Kat_LIN] + row.a[Kat_LN2], row.b[Kat_LIN] + row.b[Kat_LN2], p[Kat_LIN] + p[Kat_LN2]),
               Fund(t.Fnd[Kat_BIN], r.Fnd[Kat_BIN], row.a[Kat_BIN], row.b[Kat_BIN], p[Kat_BIN]),
               row.b[Kat_SpL], row.b[Kat_SpB]);
}

TRepFundChain DayFundChain() {
  const TDaySumAB& tot = DaySumIgra[VI_PRAZNO];
  const TPKL& p = DaySumPKL[VI_PRAZNO];
  const std::int32_t jackpots = tot.a[Kat_pJ1] + tot.a[Kat_pJ2] + tot.a[Kat_pJ3];
  // The day arrays are read by position: 0 and 2 together are the line funds, 3 the bonus, 4 the
  // bingo. DaySumFnd holds the opening fund ten places above the one in force, so 3 pairs with 13.
  return Chain(DaySumKlbIgre[3],
               Fund(DaySumFnd[3], DaySumFnd[13], DaySumDeoIgre[3] + jackpots, DaySumIsplIgre[3], p[Kat_BON]),
               Fund(DaySumFnd[0] + DaySumFnd[2], DaySumFnd[10] + DaySumFnd[12], DaySumDeoIgre[0] + DaySumDeoIgre[2],
                    DaySumIsplIgre[0] + DaySumIsplIgre[2], p[Kat_LIN] + p[Kat_LN2]),
               Fund(DaySumFnd[4], DaySumFnd[14], DaySumDeoIgre[4], DaySumIsplIgre[4], p[Kat_BIN]),
               DaySumSUP[0], DaySumSUP[1]);
}

void RepSum_WriteBonusFunds(TRepFile& file) {
  Section(
      file, "FONDOVI BONUSA - PO IGRAMA",
      Head({{"KLB", 10}, {"Mx", 3}, {"FND", 7}, {"JUCE", 7}, {"RAZL", 6}, {" zFND", 5}, {"ISPL", 7}, {" Z-I", 6}},
           " POKLN DODAT KLB-DOD"),
      [](int g, const TRepFundChain& c) {
        const TRepFund& f = c.bon;
        return RightNumbers({{c.klb, 6}, {DG->IgreTek[g].MxL[Kat_BON], 3}, {f.tek, 7}, {-f.rep, 7}}) + "=" +
               RightNumbers({{f.tek - f.rep, 5}, {f.deo, 5}, {f.ispl, 7}}) + FundRemainder(f);
      },
      // The day starts from the club's part of all closed rounds; its remainder from game types 0..11.
      [](const TRepFundChain& c) {
        const TRepFund& f = c.bon;
        // The first number is DaySumKLB, but kd was carried from DaySumKlbIgre[3], so the last
        // number need not equal the first less the additions.
        return RightNumbers({{DaySumKLB, 6}, {f.tek, 10}, {f.rep, 7}, {f.tek - f.rep, 6}, {f.deo, 5}, {-f.ispl, 7}}) +
               FundRemainder(f);
      });
}

void RepSum_WriteLineFunds(TRepFile& file) {
  Section(
      file, "FONDOVI LINIJE - PO IGRAMA", Head(kLineLabels, " POKLN DODAT KLB-DOD SPL KLB-SPL"),
      [](int g, const TRepFundChain& c) {
        return RightNumbers({{c.bon.kd, 6}, {DG->IgreTek[g].MxL[Kat_LIN], 3}, {c.lin.tek, 6}}) + LineOrBingo(c.lin) +
               RightNumbers({{c.spl, 6}, {c.ksl, 6}});
      },
      [](const TRepFundChain& c) {
        return RightNumbers({{c.bon.kd, 6}, {c.lin.tek, 9}}) + LineOrBingo(c.lin) +
               RightNumbers({{c.spl, 6}, {c.ksl, 6}});
      });
}

void RepSum_WriteBingoFunds(TRepFile& file) {
  Section(
      file, "FONDOVI BINGA - PO IGRAMA ", Head(kLineLabels, " POKLN DODAT KLB-DOD SPB KLB-SPB"),
      [](int g, const TRepFundChain& c) {
        return RightNumbers({{c.ksl, 6}, {DG->IgreTek[g].MxL[Kat_BIN], 3}, {c.bin.tek, 6}}) + LineOrBingo(c.bin) +
               RightNumbers({{c.spb, 6}, {c.ksn, 6}});
      },
      [](const TRepFundChain& c) {
        return RightNumbers({{c.ksl, 6}, {c.bin.tek, 9}}) + LineOrBingo(c.bin) +
               RightNumbers({{-c.spb, 6}, {c.ksn, 6}});
      });
}
