#include "day/fund_additions.h"

#include "day/day_globals.h"

namespace {

// Work rows of the Dodato columns: the fund at the start of the last processed round, its net change,
// and the same two of the round processed before it.
enum : int { kPrevNet = 147, kPrevStart = 148, kNet = 149, kStart = 150 };

std::int32_t& Work(int row, int k) { return DG->Dodato[row][k]; }

void ShiftWork(int k) {
  Work(kPrevStart, k) = Work(kStart, k);
  Work(kPrevNet, k) = Work(kNet, k);
}

// The LIN or BIN column: the change of the fund at the start against the round processed before it,
// less that round's net change and this round's gift.
void Column(int r, int k, const TKolo& kr, const TVIParam& a, const TPKL& p) {
  ShiftWork(k);
  Work(kStart, k) = a.Fnd[k] - kr.Kat[k];
  Work(kNet, k) = kr.Kat[k] - kr.Ispl[k];
  DG->Dodato[r][k] = Work(kStart, k) - Work(kPrevStart, k) - Work(kPrevNet, k) - p[k];
}

bool IsJackpotGame(int c) { return c == VI_J3 || c == VI_J2 || c == VI_J1; }

// The BON column follows the bonus tracker q; the jackpot game types and the ones paying their bonus
// from J1 keep the raise the new-round dialog booked.
void BonusColumn(int r, int c, const TKolo& kr, const TVIParam& a, const TPKL& p, std::int32_t& q) {
  TDG& d = *DG;
  ShiftWork(Kat_BON);
  if (a.JP != 0 && c != VI_J1) {
    for (int row = kPrevNet; row <= kStart; ++row) Work(row, Kat_BON) = 0;
    return;
  }
  std::int32_t start = a.Fnd[Kat_BON] - kr.Kat[Kat_BON];
  if (d.IgreRep[c].Fnd[Kat_BON] == start || a.Fnd[Kat_BON] == q) start = 0;
  Work(kStart, Kat_BON) = start;
  Work(kNet, Kat_BON) = kr.Kat[Kat_BON] - kr.Ispl[Kat_BON];
  std::int32_t& add = d.Dodato[r][Kat_BON];
  // q already holds the fund after this round's payout; the played fund is compared with the fund
  // before it, so a paid bonus is never booked as an addition (now or in the next round).
  if (!IsJackpotGame(c)) add = a.Fnd[Kat_BON] - q - p[Kat_BON] - kr.Ispl[Kat_BON];
  q += add + p[Kat_BON];
}

// A jackpot part of the stake goes on in its jackpot's end tracker; its own game type adds no bonus.
void JackpotPart(int r, int c, int vi, int kat, std::int32_t* sum) {
  TDG& d = *DG;
  const TKolo& kr = d.KoloArh[r];
  if (d.IgreArh[r].Prc[kat] == 0) return;
  if (sum != nullptr && c == vi && d.Dodato[r][Kat_BON] > 0) *sum += d.Dodato[r][Kat_BON];
  (*DodatFnd)[2][r][vi][Kat_BON] = (*DodatFnd)[2][r - 1][vi][Kat_BON] + kr.Kat[kat];
  if (c == vi) (*DodatFnd)[1][r][c][Kat_BON] = 0;
}

void AddRound(int r, RangeArray<std::int32_t, 0, 14>& q) {
  TDG& d = *DG;
  TDodatFnd& f = *DodatFnd;
  f[0][r] = f[2][r - 1];
  f[2][r] = f[2][r - 1];
  const TKolo& kr = d.KoloArh[r];
  const TVIParam& a = d.IgreArh[r];
  const TPKL& p = d.Pkl[r];
  const int c = kr.VI;
  if (c >= VI_Cnt) return;  // a damaged archive entry names no game type

  if (a.JP == 0) q[c] += kr.Kat[Kat_BON] - kr.Ispl[Kat_BON];
  Column(r, Kat_LIN, kr, a, p);
  Column(r, Kat_BIN, kr, a, p);
  BonusColumn(r, c, kr, a, p, q[c]);

  const auto& endBefore = f[2][r - 1];
  auto& end = f[2][r];
  TPKL& add = f[1][r][c];
  for (int k = Kat_LIN; k <= Kat_BIN; ++k) {
    add[k] = a.Fnd[k] - (end[c][k] + kr.Kat[k]);
    end[c][k] = a.Fnd[k] - kr.Ispl[k];
    f[0][r][c][k] = a.Fnd[k];
  }
  if (a.JP != 0 && c != VI_J1) {
    end[VI_J1][Kat_BON] = endBefore[VI_J1][Kat_BON] + kr.Kat[Kat_BON];
    f[0][r][VI_J1][Kat_BON] = endBefore[VI_J1][Kat_BON] - kr.Kat[Kat_BON];
    end[c][Kat_BON] = 0;
    add[Kat_BON] = 0;
    f[0][r][c][Kat_BON] = 0;
  }
  JackpotPart(r, c, VI_J3, Kat_pJ3, &DodatSum[7]);
  JackpotPart(r, c, VI_J2, Kat_pJ2, &DodatSum[6]);
  JackpotPart(r, c, VI_J1, Kat_pJ1, nullptr);

  for (int k = Kat_LIN; k <= Kat_BIN; ++k) {
    DodatSum[k - Kat_LIN] += add[k];
    if (c < VI_PRAZNO) DodatIgra[c] += add[k];  // entry 14 is the total, not game type 14
    DodatIgra[VI_PRAZNO] += add[k];
  }
}

}  // namespace

void Dodat_AllocBufs() {
  if (DodatFnd == nullptr) DodatFnd = new TDodatFnd{};
}

void Dodat_FreeBufs() {
  delete DodatFnd;
  DodatFnd = nullptr;
}

void Dodat_ClearRoundAdds() {
  for (int r = 0; r <= Kolo_Max; ++r) DG->Dodato[r][Kat_LIN] = DG->Dodato[r][Kat_BIN] = 0;
}

void Dodat_Compute() {
  TDG& d = *DG;
  Dodat_ClearRoundAdds();
  // Rebuilt whole: rounds not processed this time keep nothing of an earlier day.
  ZeroFundAdditionTables();
  RangeArray<std::int32_t, 0, 14> q;
  for (int g = 0; g < VI_Cnt; ++g) {
    for (int k = Kat_LIN; k <= Kat_BIN; ++k) (*DodatFnd)[0][0][g][k] = (*DodatFnd)[2][0][g][k] = d.IgreRep[g].Fnd[k];
    q[g] = d.IgreRep[g].Fnd[Kat_BON];
  }
  if (d.Kolo < 1 || d.Kolo > 149) return;
  // The bonus work rows start from 0 like the others, so a second computation gives the same rows
  // (they are left alone while no round is closed).
  if (d.Kolo > 1) {
    for (int row = kPrevNet; row <= kStart; ++row) Work(row, Kat_BON) = 0;
  }
  for (int r = 1; r < d.Kolo; ++r) AddRound(r, q);
}
