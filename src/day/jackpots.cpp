/*
 * Decides from the balls drawn, the funds and the stake parts which jackpot or super premium is in
 * play, moves the J3 maximum ball and works out the bonus figures of the information board. The
 * checks and figures are computed afresh from the day record and CFG at each call; J3_MxLopUpdate
 * is the one that writes a result back.
 */
#include "day/jackpots.h"

#include <algorithm>

#include "app/config_record.h"
#include "day/day_globals.h"

namespace {

// Callers make sure that KoloTek.VI is below VI_Cnt before they ask for this row.
const TVIParam& GameInForce() { return DG->IgreTek[GameTypeInPlay(*DG)]; }

// SPB at the ball count, but never below 3 balls (no bingo is nearer).
std::int32_t SuperBingoInReach() { return DG->SPB[std::max<int>(DG->BrLop, 3)]; }

// A jackpot of J1 or J2 is in play: within its maximum ball, a fund to pay and a part of the stake.
bool JackpotInPlay(int vi, int prcKat) {
  const TDG& d = *DG;
  return d.BrLop <= d.IgreTek[vi].MxL[Kat_BON] && d.IgreTek[vi].Fnd[Kat_BON] >= 1 && GameInForce().Prc[prcKat] > 0 &&
         d.bSistem_CG == 1;
}

}  // namespace

bool SUP_IsLin(std::uint8_t mode) { return mode == 1 || mode == 2; }
bool SUP_IsBin(std::uint8_t mode) { return mode == 1 || mode == 3; }

bool J3_Igra() {
  const int g = DG->KoloTek.VI;
  if (g == VI_J3 || g == VI_J2 || g == VI_J1 || CFG.cJ3 != 1 || g >= VI_Cnt) return false;
  return GameInForce().Prc[Kat_pJ3] > 0 || DG->KoloTek.VI2 == VI_J3;
}

bool J3_LopOK() { return DG->BrLop <= DG->IgreTek[VI_J3].MxL[Kat_BON]; }

bool J3_Aktivan() {
  if (!J3_Igra() || !J3_LopOK()) return false;
  const TDG& d = *DG;
  return !(CFG.cJ3_SUP_Ne == 1 && SUP_IsBin(GameInForce().SUP) && d.BrLop <= 45 && d.SPB[d.BrLop] > 0);
}

bool J1_Aktivan() { return DG->KoloTek.VI < VI_Cnt && JackpotInPlay(VI_J1, Kat_pJ1); }
bool J2_Aktivan() { return DG->KoloTek.VI < VI_Cnt && JackpotInPlay(VI_J2, Kat_pJ2); }

bool JP_Igra() { return DG->KoloTek.VI < VI_Cnt && GameInForce().JP != 0; }
bool J1_LopOK() { return DG->BrLop <= DG->IgreTek[VI_J1].MxL[Kat_BON]; }
bool JP_Aktivan() { return JP_Igra() && J1_LopOK(); }

void J3_MxLopUpdate() {
  TDG& d = *DG;
  const std::uint8_t step = d.AutoMxL[VI_J3].nPlus1;
  if (!((J3_Igra() || d.KoloTek.VI == VI_J3) && step > 0)) return;
  std::uint8_t& mx = d.IgreTek[VI_J3].MxL[Kat_BON];
  // Counts from the IgreBak value, not from the present one, so a repeated call does not add the
  // step twice: 45 with step 1 gives 46 both times.
  mx = static_cast<std::uint8_t>(d.IgreBak[VI_J3].MxL[Kat_BON] + step);
  const TVIParam& dan = d.IgreDan[VI_J3];
  std::uint8_t cap = dan.MxL[Kat_BIN];
  // A cap above 90, at 40 or below, or not above the day's starting ball is unusable, and 55 takes
  // its place.
  if (cap > 90 || cap <= dan.MxL[Kat_BON] || cap <= 40) cap = 55;
  if (mx > cap) mx = dan.MxL[Kat_BON];
}

std::int32_t INF_BON_Calc() {
  std::int32_t v = DG->KoloTek.Ispl[Kat_BON];
  if (DG->KoloTek.VI < VI_Cnt && SUP_IsBin(GameInForce().SUP) && SuperBingoInReach() > 0) v += SuperBingoInReach();
  return v;
}

std::uint8_t INF_MxL_Find(std::int32_t amount, std::uint8_t count, std::uint8_t limit) {
  int b = std::max<int>(count, 3);
  // INF_MxL_Calc passes 0 when it has found no ball; once balls are drawn, the search then runs up
  // to 90.
  if (limit < count) limit = 90;
  while (b + 1 <= 90 && b + 1 <= limit && DG->SPB[b + 1] >= amount) ++b;
  // With amount 500 from ball 30, entries of 500 up to 39 and 200 at 40 give 39; entries after the
  // first lower one are not looked at.
  return static_cast<std::uint8_t>(b);
}

std::uint8_t INF_MxL_Calc() {
  const TDG& d = *DG;
  const int g = d.KoloTek.VI;
  if (g >= VI_Cnt) return 0;
  const TVIParam& t = d.IgreTek[g];
  const std::uint8_t brLop = d.BrLop;
  const bool bin = SUP_IsBin(t.SUP);
  int r = 0;
  const int k = d.AutoMxL[g].nZa;
  if (k >= Kat_LIN && k <= Kat_BIN) {
    const int m = t.MxL[k];
    const std::int32_t f = t.Fnd[k];
    if (brLop <= m && m > 5 && m < 90 && (f > 0 || (f == 0 && t.SUP > 0 && bin))) r = m;
    if (CFG.BingoTombola == 1 && f == 0 && r == 0 && bin) {
      if (brLop <= 45 && d.SPB[45] > 0) r = 45;
      // 39 is tested second so that it replaces 45 while both can still be reached.
      if (brLop <= 39 && d.SPB[39] > 0) r = 39;
      const int j3 = d.IgreTek[VI_J3].MxL[Kat_BON];
      if (r == 0 && J3_Aktivan() && brLop <= j3) r = j3;
    }
  }
  if (bin && SuperBingoInReach() > 0) r = INF_MxL_Find(SuperBingoInReach(), brLop, static_cast<std::uint8_t>(r));
  const int lk = t.LN1b == 1 ? Kat_LnM : Kat_LIN;
  const int ml = t.MxL[lk];
  // The earlier ball wins: 40 with a line maximum of 35 gives 35, and with 50 it stays 40. A
  // result of 0 or 90 gives way to the line's ball.
  if (t.Fnd[lk] > 0 && ml > 5 && ml < 90 && brLop <= ml) r = (r >= 6 && r <= 89) ? std::min(r, ml) : ml;
  return static_cast<std::uint8_t>(r);
}
