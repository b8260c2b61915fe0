/*
 * Reads single values of a closed round for the report, giving zeros when a game type or ball
 * count lies outside its table.
 */
#include "report/report_round.h"

#include "day/day_globals.h"
#include "day/fund_additions.h"
#include "day/price_calc.h"

namespace {

std::int32_t Entry(const RangeArray<std::int32_t, 0, 91>& table, std::uint8_t lop) {
  return lop <= table.kHi ? table[lop] : 0;
}

}  // namespace

int LastReportedRound() {
  // Kolo 8 gives 7; Kolo 0 gives 0, so loops starting at round 1 do not run.
  const int last = DG->Kolo - 1;
  return last < 0 ? 0 : (last > Kolo_Max ? Kolo_Max : last);
}

long double RoundTicketPrice(int r) {
  const TVIParam& a = DG->IgreArh[r];
  return CenCalc_CenaTK(a.Cen, a.Deli, a.TkTb, CenCalc_TkPoTbl(DG->KoloArh[r].TkB));
}

std::int32_t RoundAddition(int r, int k) {
  const int c = DG->KoloArh[r].VI;
  // Without an additions table there is nothing to read; r and k are not checked here.
  if (DodatFnd == nullptr || c >= VI_Cnt) return 0;
  return (*DodatFnd)[1][r][c][k];
}

std::int32_t RoundSuperLineEntry(int r) { return Entry(DG->SPL, DG->KoloArh[r].DobLop[Faza_Lin]); }
std::int32_t RoundSuperBingoEntry(int r) { return Entry(DG->SPB, DG->KoloArh[r].DobLop[Faza_Bin]); }

TAutoMxL RoundAutoMaxBall(int r) {
  const int c = DG->KoloArh[r].VI;
  return c < VI_Cnt ? DG->AutoMxL[c] : TAutoMxL{};
}
