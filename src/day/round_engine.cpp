#include "day/round_engine.h"

#include <algorithm>
#include <cstring>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "day/jackpots.h"
#include "day/stake_split.h"
#include "draw/sold_runs.h"

namespace {

constexpr int kSellers = 6;
constexpr int kTkBases = 4;

void SetSalesStartsToOne(TPROBlok& p) {
  for (int s = 0; s < kSellers; ++s) p.Ser[s] = p.Poc[s] = p.End[s] = 1;
}

// The round number after n: 150 is followed by 1.
std::uint8_t NextRoundNumber(std::uint8_t n) { return static_cast<std::uint8_t>(n % Kolo_Max + 1); }

// bLin, the byte after it, bLn2, bBinOK, bBin: the win phases of a round.
void ClearPhases(TDG& d) { d.bLin = d.Rsv15 = d.bLn2 = d.bBinOK = d.bBin = 0; }

// The automatic maximum ball of the current game type when a round opens or closes: one step up from
// the backup per round when no fund amount per step is set; back to the day's value while the backup
// fund is below the day's floor.
void StepAutoMaxBall() {
  TDG& d = *DG;
  const int g = d.KoloTek.VI;
  if (g >= VI_Cnt) return;
  const TAutoMxL& a = d.AutoMxL[g];
  const int k = a.nZa;
  if (k < Kat_LIN || k > Kat_BIN) return;  // a rule from a damaged file names no category
  TVIParam& t = d.IgreTek[g];
  // 90 already means no limit; going on past it would wrap the byte round to a limit that pays nothing.
  if (a.nNa == 0) t.MxL[k] = static_cast<std::uint8_t>(std::min(d.IgreBak[g].MxL[k] + a.nPlus1, 90));
  if (d.IgreBak[g].Fnd[k] < d.IgreDan[g].Fnd[k]) t.MxL[k] = d.IgreDan[g].MxL[k];
}

// A jocker is paid by booking its fund as the round's jocker amount and recomputing.
void PayJocker(std::int32_t fund) {
  DG->Jocker[DG->Kolo] = fund;
  Kolo_Obracun();
}

// The payouts of the closed round taken out of the funds of its game type.
void TakePayoutsFromFunds() {
  TDG& d = *DG;
  const TKolo& kt = d.KoloTek;
  const int g = kt.VI;
  TVIParam& t = d.IgreTek[g];
  if (t.Fnd[Kat_LIN] > 0 && t.MxL[Kat_LIN] >= kt.DobLop[Faza_Lin]) t.Fnd[Kat_LIN] -= kt.Ispl[Kat_LIN];
  if (t.Fnd[Kat_LnM] > 0 && t.MxL[Kat_LnM] >= kt.DobLop[Faza_Lin]) t.Fnd[Kat_LnM] = 0;
  // The LnM fund is common to all game types.
  const std::int32_t lnm = t.Fnd[Kat_LnM];
  d.IgreTek[VI_SL].Fnd[Kat_LIN] = lnm;
  for (int h = 0; h <= VI_LastFund; ++h) d.IgreTek[h].Fnd[Kat_LnM] = lnm;
  if (t.Fnd[Kat_LN2] > 0) t.Fnd[Kat_LN2] -= kt.Ispl[Kat_LN2];
  if (t.Fnd[Kat_BIN] > 0) t.Fnd[Kat_BIN] -= kt.Ispl[Kat_BIN];
  if (t.Fnd[Kat_BON] > 0 && g != VI_J1 && t.MxL[Kat_BON] >= d.BrLop) t.Fnd[Kat_BON] -= kt.Ispl[Kat_BON];
  if (t.JP != 0 && t.MxL[Kat_BON] >= kt.DobLop[Faza_Bin]) d.IgreTek[VI_J1].Fnd[Kat_BON] -= kt.Ispl[Kat_BON];
  if (d.AutoMxL[g].nZa == 9) d.AutoMxL[g].nZa = 8;
}

// J3 won within its maximum ball: the jocker "JOCKER" fund is paid and moved on, and the J3 fund is
// emptied with its maximum ball back at the day's start.
void PayWonJ3() {
  TDG& d = *DG;
  if (d.JckFnd[Jck_JOCKER] > 0) {
    d.JckDoz[Jck_JOCKER] = d.JckDoz[Jck_REZERVNI] = d.JckDoz[Jck_91] = 1;
    d.Jocker[d.Kolo] = d.JckFnd[Jck_JOCKER];
    d.JckFnd[Jck_REZERVNI] += d.JckFnd[Jck_JOCKER];
    d.JckFnd[Jck_91] += d.IgreTek[VI_J3].Fnd[Kat_BON];
    d.JckKolo[d.Kolo] = 1;
    d.JckFnd[Jck_JOCKER] = 0;
    Kolo_Obracun();
  }
  d.IgreTek[VI_J3].Fnd[Kat_BON] = 0;
  d.IgreTek[VI_J3].MxL[Kat_BON] = d.IgreDan[VI_J3].MxL[Kat_BON];
  d.IgreBak[VI_J3].MxL[Kat_BON] = static_cast<std::uint8_t>(d.IgreDan[VI_J3].MxL[Kat_BON] - 1);
}

}  // namespace

void Kolo_InitPRO() {
  std::memset(static_cast<void*>(&DG->KoloTek.ProBlok), 0, sizeof(TPROBlok));
  SetSalesStartsToOne(DG->KoloTek.ProBlok);
}

void Kolo_InitPROSve() {
  Kolo_InitPRO();
  SetSalesStartsToOne(DG->KoloLast.ProBlok);
  for (int b = 0; b < kTkBases; ++b) SetSalesStartsToOne(DG->PROTkB[b]);
}

void Kolo_Clear() {
  TDG& d = *DG;
  std::memset(static_cast<void*>(&d.KoloTek), 0, sizeof(TKolo));
  Kolo_InitPRO();
  d.AutoMxL[VI_PRAZNO].nZa = 8;
  std::memset(d.Izv.a, 0, sizeof(d.Izv));
  std::memset(d.IntOd.a, 0, sizeof(d.IntOd));
  std::memset(d.IntDo.a, 0, sizeof(d.IntDo));
  d.BrInt = 0;
  std::memset(d.Brisane.a, 0, sizeof(d.Brisane));
  d.BrBrisanih = 0;
}

void Kolo_Novo() {
  TDG& d = *DG;
  Kolo_Clear();
  TKolo& kt = d.KoloTek;
  const TPROBlok& last = d.KoloLast.ProBlok;
  kt.VI = d.KoloLast.VI;
  kt.ProBlok = last;
  for (int s = 0; s < kSellers; ++s) kt.ProBlok.Bes[s] = 0;
  std::memset(d.Pkl[d.Kolo].a, 0, sizeof(TPKL));  // the gifts of this round number
  d.BinGift[d.Kolo] = 0;
  d.IgreTek = d.IgreBak;
  TPROBlok& p = kt.ProBlok;
  const std::uint16_t n = d.TkB < kTkBases ? CFG.TkB_Cnt[d.TkB] : 0;
  for (int s = 0; s < kSellers; ++s) {
    if (last.End[s] > n) {
      // Past the end of the base: the seller goes on from ticket 1 of the next series.
      const auto ser = static_cast<std::uint16_t>(last.Ser[s] % 10000 + 1);
      p.Poc[s] = 1;
      p.Ser[s] = ser;
      if (d.TkB < kTkBases) {
        d.PROTkB[d.TkB].Poc[s] = 1;
        d.PROTkB[d.TkB].End[s] = 1;
        d.PROTkB[d.TkB].Ser[s] = ser;
      }
    } else {
      p.Poc[s] = last.End[s];
      p.Ser[s] = last.Ser[s];
    }
  }
  for (int s = 0; s < kSellers; ++s) {
    p.End[s] = p.Poc[s];
    p.Bes[s] = 0;
  }
  StepAutoMaxBall();
}

void Kolo_VratiIgre() {
  TDG& d = *DG;
  for (int g = 0; g <= VI_LastFund; ++g) {
    if (g != d.KoloTek.VI) d.IgreTek[g] = d.IgreBak[g];
  }
}

namespace {

// Gifts typed before the day's first round is numbered (round 0) belong to that first round;
// left in round 0 they would drop out of the funds when it starts. The bingo entry of Pkl is the
// recalculation's (guarantee plus the bingo gift).
void CarryRoundZeroGifts(TDG& d) {
  for (int k = Kat_LIN; k < Kat_BIN; ++k) {
    d.Pkl[d.Kolo][k] += d.Pkl[0][k];
    d.Pkl[0][k] = 0;
  }
  d.Pkl[0][Kat_BIN] = 0;
  d.BinGift[d.Kolo] += d.BinGift[0];
  d.BinGift[0] = 0;
}

}  // namespace

void Kolo_Sledece() {
  TDG& d = *DG;
  // The first round after a first start or a day reset becomes round 1; a round under way keeps its number.
  if (d.BrLop == 0 && (d.bBin != 0 || d.Kolo == 0)) {
    const bool fromZero = d.Kolo == 0;
    d.Kolo = NextRoundNumber(d.Kolo);
    if (fromZero) CarryRoundZeroGifts(d);
    ClearPhases(d);
  }
  Kolo_VratiIgre();
  Kolo_Obracun();
}

void Kolo_Zatvori() {
  TDG& d = *DG;
  TKolo& kt = d.KoloTek;
  kt.TkB = d.TkB;
  if (d.TkB < kTkBases) d.PROTkB[d.TkB] = kt.ProBlok;

  // Jockers; a later one overwrites an earlier one's amount.
  if (d.JckPoz[Jck_JOCKER] > 0 && d.JckDoz[Jck_JOCKER] != 0) PayJocker(d.JckFnd[Jck_JOCKER]);
  if (d.JckPoz[Jck_REZERVNI] > 0 && d.JckDoz[Jck_REZERVNI] != 0) PayJocker(d.JckFnd[Jck_REZERVNI]);
  if (d.Izv[91] != 0 && d.JckDoz[Jck_91] != 0) {
    d.JckKolo[d.Kolo] = 1;
    PayJocker(d.JckFnd[Jck_91]);
  }
  if (J3_Aktivan() && kt.DobLop[Faza_Bin] <= d.IgreTek[VI_J3].MxL[Kat_BON]) PayWonJ3();
  J3_MxLopUpdate();
  if (CFG.JPT_Kolo > 0) {
    CFG.JPTd += CFG.JPT_Kolo;
    CFG.JPT += CFG.JPT_Kolo;
    CFG.JPT_Kolo = 0;
  }

  d.KoloLast = kt;
  d.IgreBak = d.IgreTek;
  if (kt.VI < VI_Cnt) d.IgreArh[d.Kolo] = d.IgreTek[kt.VI];
  d.KoloArh[d.Kolo] = kt;  // both archives hold the funds and payouts as paid
  if (kt.VI < VI_Cnt) TakePayoutsFromFunds();
  d.IgreBak = d.IgreTek;  // the backup now holds the funds after the payouts

  d.IntOdLast = d.IntOd;
  d.IntDoLast = d.IntDo;
  d.IzvLast = d.Izv;
  for (int s = 0; s < kSellers; ++s) kt.ProBlok.Poc[s] = kt.ProBlok.End[s];
  kt.Kat[Kat_PRO] = 0;
  kt.Kat[Kat_BES] = 0;
  if (d.bBin != 0 || d.Kolo == 0) d.Kolo = NextRoundNumber(d.Kolo);
  ClearPhases(d);
  // The new number's archive entry may hold a round of an earlier wrap.
  for (int s = 0; s < kSellers; ++s) d.KoloArh[d.Kolo].ProBlok.Bes[s] = 0;
  StepAutoMaxBall();
  Intervl_Refresh();
  Kolo_Obracun();
  d.bKraj = d.NextF3 = d.Rsv21 = d.bChkBin = d.ImaPromene = 0;
}
