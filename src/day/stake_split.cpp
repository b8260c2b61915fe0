#include "day/stake_split.h"

#include <algorithm>
#include <cmath>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "day/price_calc.h"

namespace {

// The constants of the second pass are literals of extended precision, unlike the CFG.Sub_* Doubles
// of the first pass; at a part of x.7 the two give different prizes.
constexpr long double kSubBin2 = 0.2L;
constexpr long double kSubBon2 = 0.4L;

bool IsPrizeCategory(int k) { return k >= Kat_LIN && k <= Kat_BIN; }

std::int32_t ClampBall5To90(std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 5, 90)); }

// Bonus percent: the normal one while the bingo maximum ball is not passed, then the second one.
std::uint8_t BonusPercent(const TVIParam& t, std::uint8_t brLop) {
  return t.MxL[Kat_BIN] >= brLop ? t.Prc[Kat_BON] : t.PrcBon2;
}

std::int32_t IfThen(bool c, std::int32_t v) { return c ? v : 0; }

}  // namespace

std::int32_t RoundHalfEven(long double x) {
  if (!(std::fabs(x) < 9.2e18L)) return 0;  // NaN or beyond any amount: no Integer to give
  const long double f = std::floor(x);
  const long double frac = x - f;
  long double r = f;
  if (frac > 0.5L || (frac == 0.5L && std::fmod(f, 2.0L) != 0)) r = f + 1;
  return static_cast<std::int32_t>(static_cast<std::int64_t>(r));
}

std::int32_t PercentPart(long double base, std::uint8_t percent, long double sub) {
  return RoundHalfEven(base / 100 * percent - sub);
}

std::int32_t Kolo_Zaokruzi25(std::int32_t v) { return ((v + 12) / 25) * 25; }

void Kolo_RaspodelaUPL() {
  TDG& d = *DG;
  TKolo& k = d.KoloTek;
  if (k.VI >= VI_Cnt) return;
  const TVIParam& t = d.IgreTek[k.VI];
  const long double s = CenCalc_IznosTK(static_cast<std::uint16_t>(k.Kat[Kat_PRO]), static_cast<std::uint16_t>(k.Kat[Kat_BES]),
                                        t.Cen, t.Deli, t.TkTb, CenCalc_TkPoTbl(d.TkB));
  k.Kat[Kat_UPL] = RoundHalfEven(s);
  const long double subBin = CFG.Sub_BIN;
  const long double subJp = CFG.Sub_JP;
  const std::int32_t lin = PercentPart(s, t.Prc[Kat_LIN], 0);
  const std::int32_t lnm = PercentPart(s, t.Prc[Kat_LnM], 0);
  const std::int32_t ln2 = PercentPart(s, t.Prc[Kat_LN2], 0);
  const std::int32_t bin = PercentPart(s, t.Prc[Kat_BIN], subBin);
  const std::int32_t pj1 = PercentPart(s, t.Prc[Kat_pJ1], subJp);
  const std::int32_t pj2 = PercentPart(s, t.Prc[Kat_pJ2], subJp);
  const std::int32_t pj3 = PercentPart(s, t.Prc[Kat_pJ3], subJp);
  const std::int32_t bon = PercentPart(s, BonusPercent(t, d.BrLop), subJp);
  // The parts of this pass are all replaced by the second pass; only the stake and the remainder last.
  const long double r = s - lin - lnm - ln2 - bin - bon - pj1 - pj2 - pj3;
  d.Ostatak[d.Kolo] = static_cast<double>(r);
}

void Kolo_AutoMxL() {
  TDG& d = *DG;
  const int g = d.KoloTek.VI;
  TAutoMxL& j1 = d.AutoMxL[VI_J1];
  if (j1.nNa < 1) j1.nNa = 0;
  if (j1.nNa > 0) {
    d.IgreTek[VI_J1].MxL[Kat_BON] = static_cast<std::uint8_t>(
        ClampBall5To90(d.IgreTek[VI_J1].Fnd[Kat_BON] / j1.nNa + d.IgreDan[VI_J1].MxL[Kat_BON]));
  }
  const TAutoMxL& a = d.AutoMxL[g];
  const int k = a.nZa;
  if (!IsPrizeCategory(k)) return;  // a rule from a damaged file names no category: nothing moves
  TVIParam& t = d.IgreTek[g];
  if (a.nNa > 0) {
    t.MxL[k] = static_cast<std::uint8_t>(
        ClampBall5To90(static_cast<std::int64_t>(t.Fnd[k] / a.nNa) * a.nPlus1 + d.IgreDan[g].MxL[k]));
  }
  if (d.IgreBak[g].Fnd[k] < d.IgreDan[g].Fnd[k]) t.MxL[k] = d.IgreDan[g].MxL[k];
}

void Kolo_Obracun() {
  Kolo_RaspodelaUPL();
  TDG& d = *DG;
  TKolo& kt = d.KoloTek;
  const int g = kt.VI;
  if (g >= VI_Cnt) return;
  TVIParam& t = d.IgreTek[g];
  const TVIParam& b = d.IgreBak[g];
  const TVIParam& dan = d.IgreDan[g];
  TPKL& pkl = d.Pkl[d.Kolo];
  const std::uint8_t brLop = d.BrLop;

  if (kt.Kat[Kat_PRO] < kt.Kat[Kat_BES]) kt.Kat[Kat_UPL] = 0;
  const std::int32_t u = kt.Kat[Kat_UPL];
  const long double ux = u;

  std::int32_t lin = PercentPart(ux, t.Prc[Kat_LIN], 0);
  const std::int32_t lnm = PercentPart(ux, t.Prc[Kat_LnM], 0);
  const std::int32_t ln2 = PercentPart(ux, t.Prc[Kat_LN2], 0);
  std::int32_t bin = PercentPart(ux, t.Prc[Kat_BIN], kSubBin2);
  if (CFG.Cent25 > 1) {
    lin = Kolo_Zaokruzi25(lin);
    bin = Kolo_Zaokruzi25(bin);
  }
  // The day table's bingo fund is the least bingo; the difference is booked as a gift, on top of
  // the operator's own bingo gift.
  std::int32_t guarantee = 0;
  if (dan.Fnd[Kat_BIN] >= 0 && dan.Fnd[Kat_BIN] > bin) guarantee = dan.Fnd[Kat_BIN] - bin;
  pkl[Kat_BIN] = d.BinGift[d.Kolo] + guarantee;
  if (CFG.Limit_VI[g] == 1 && CFG.SPB.Limit_BIN > 0 && CFG.SPB.Limit_BIN > bin) bin = CFG.SPB.Limit_BIN;
  const long double subJp = CFG.Sub_JP;
  const std::int32_t pj1 = PercentPart(ux, t.Prc[Kat_pJ1], subJp);
  const std::int32_t pj2 = PercentPart(ux, t.Prc[Kat_pJ2], subJp);
  const std::int32_t pj3 = PercentPart(ux, t.Prc[Kat_pJ3], subJp);
  CFG.JPT_Kolo = PercentPart(ux, CFG.JPT_Prc[g], subJp);
  const std::int32_t bon = PercentPart(ux, BonusPercent(t, brLop), kSubBon2);
  const std::int32_t klb = u - lin - lnm - ln2 - bin - bon - pj1 - pj2 - pj3;

  const std::int32_t parts[] = {lin, lnm, ln2, bon, bin, pj1, pj2, pj3, klb};
  for (int k = Kat_LIN; k <= Kat_KLB; ++k) kt.Kat[k] = parts[k - Kat_LIN];

  // Backup fund + the round's part + the round's gift = the fund in force.
  for (int k = Kat_LIN; k <= Kat_BIN; ++k) t.Fnd[k] = b.Fnd[k] + kt.Kat[k] + pkl[k];
  d.IgreTek[VI_J1].Fnd[Kat_BON] = d.IgreBak[VI_J1].Fnd[Kat_BON] + pj1;
  d.IgreTek[VI_J2].Fnd[Kat_BON] = d.IgreBak[VI_J2].Fnd[Kat_BON] + pj2;
  d.IgreTek[VI_J3].Fnd[Kat_BON] = d.IgreBak[VI_J3].Fnd[Kat_BON] + pj3;
  if (g != VI_J1) {
    d.IgreTek[VI_J1].JP = 0;
    d.IgreTek[VI_J1].JP5 = 1;
  }

  // A game type paying its bonus from J1 in parts keeps its bonus maximum ball.
  const std::uint8_t m = t.MxL[Kat_BON];
  Kolo_AutoMxL();
  if (t.JP != 0 && t.JP5 > 1) t.MxL[Kat_BON] = m;

  auto& ispl = kt.Ispl;
  ispl[Kat_LIN] = IfThen(t.MxL[Kat_LIN] >= brLop, t.Fnd[Kat_LIN]);
  // Once a line is confirmed the count at the confirmation decides; the earliest line comes at ball 5.
  if (kt.DobLop[Faza_Lin] > 0) ispl[Kat_LIN] = IfThen(kt.DobLop[Faza_Lin] <= t.MxL[Kat_LIN], t.Fnd[Kat_LIN]);
  ispl[Kat_LnM] = IfThen(t.MxL[Kat_LnM] >= brLop, t.Fnd[Kat_LnM]);
  if (t.LN1b == 1) ispl[Kat_LIN] = ispl[Kat_LnM];
  ispl[Kat_LN2] = t.Fnd[Kat_LN2];
  ispl[Kat_BIN] = t.Fnd[Kat_BIN];
  ispl[Kat_BON] = IfThen(t.MxL[Kat_BON] >= brLop, t.Fnd[Kat_BON]);

  if (t.JP != 0) {
    const TVIParam& j1 = d.IgreTek[VI_J1];
    if (t.JP5 >= 1 && (t.MxL[Kat_BON] == 90 || t.MxL[Kat_BON] <= 35)) t.MxL[Kat_BON] = j1.MxL[Kat_BON];
    // A divisor of 0 (only from a defaults file edited by hand) pays the whole fund, as the default 1.
    const long double parts1 = t.JP5 != 0 ? t.JP5 : 1;
    ispl[Kat_BON] = IfThen(t.MxL[Kat_BON] >= brLop, RoundHalfEven(static_cast<long double>(j1.Fnd[Kat_BON]) / parts1));
    // Before the first ball the previous round's bonus is shown.
    if (t.JP5 > 1 && brLop == 0 && b.JP5 > 0) ispl[Kat_BON] = d.KoloLast.Ispl[Kat_BON];
  }
  if (t.MxL[Kat_BON] < brLop) ispl[Kat_BON] = 0;
  if (t.MxL[Kat_BON] >= 90) {
    t.MxL[Kat_BON] = 90;
  } else if (t.MxL[Kat_BON] >= 1 && t.MxL[Kat_BON] <= 5) {
    t.MxL[Kat_BON] = 5;
  }
}
