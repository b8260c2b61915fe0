#include "draw/ticket_eval.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "day/day_globals.h"
#include "draw/draw_globals.h"

namespace {

using TDobList = RangeArray<std::uint16_t, 1, 5>;
constexpr int kListMax = 5;

// One automatic winner list, worked on in a local copy during an evaluation (the day record's
// bytes may alias anything, which would reload the list at every ticket).
struct DobList {
  std::array<std::uint16_t, kListMax> e;
  int n;
  std::uint64_t seen;  // bit t % 64 of every listed t: most tickets are ruled out by one test

  void Load(const TDobList& list, std::uint8_t cnt) {
    std::copy(list.begin(), list.end(), e.begin());
    n = std::min<int>(cnt, kListMax);  // a count from a damaged day file
    Mark();
  }
  void Store(TDobList& list, std::uint8_t& cnt) const {
    std::copy(e.begin(), e.end(), list.begin());
    cnt = static_cast<std::uint8_t>(n);
  }
  void Mark() {
    seen = 0;
    for (int i = 0; i < n; ++i) seen |= std::uint64_t{1} << (e[i] % 64);
  }
  // 1-based place of t, 0 when not listed.
  int Find(std::uint16_t t) const {
    if ((seen >> (t % 64) & 1) == 0) return 0;
    for (int i = 0; i < n; ++i)
      if (e[i] == t) return i + 1;
    return 0;
  }
  // q = 0 qualifies ticket t. A listed ticket that no longer qualifies leaves and the later
  // entries move up (the last slot keeps its old number); a qualifying one enters while there is room.
  void Update(std::uint16_t t, int q) {
    if (q == 0) {
      if (n < kListMax && Find(t) == 0) {
        e[n++] = t;
        Mark();
      }
    } else if (const int k = Find(t); k != 0) {
      --n;
      for (int j = k - 1; j < n; ++j) e[j] = e[j + 1];
      Mark();
    }
  }
};

}  // namespace

void CoverTable(TKugCover& cov) {
  cov.fill(0);
  cov[0] = 1;
  for (int n = 1; n <= Kug_Max; ++n) cov[n] = KugIzv[n] != 0 ? 1 : 0;
}

bool LinePhaseOpen() {
  const TDG& d = *DG;
  return d.IgreTek[GameTypeInPlay(d)].MxL[Kat_LIN] >= d.BrLop &&
         (d.bLin == 0 || d.BrLop <= d.KoloTek.DobLop[Faza_Lin]);
}

std::uint8_t J91_Chk() {
  KugJoker = DG->JckDoz[Jck_91] != 0 && DG->Izv[Kug_Max] != 0 ? 1 : 0;
  return KugJoker;
}

void KUG_TkEval(std::uint8_t joker) {
  TDG& d = *DG;
  TKolo& k = d.KoloTek;
  TTkBase& base = *BazaTik;
  std::memset(&base.Fali[1], Tk_Cells, TkB_Max - 1);
  d.MinBin = Tk_Cells;
  d.MinLn2 = Tk_Cells;
  d.MinLin = Tk_Cols;
  d.CntBin = d.CntLn2 = d.CntLin = 0;
  if (d.BrInt == 0) return;

  TKugCover cov;
  CoverTable(cov);
  const bool linPhase = LinePhaseOpen();
  const TVIParam& igra = d.IgreTek[GameTypeInPlay(d)];
  const bool keepLn2 = (k.Ispl[Kat_LIN] > 0 && d.bLin != 0 && d.bLn2 == 0) ||
                       (k.Ispl[Kat_LN2] > 0 && d.bLn2 == 0 && igra.MxL[Kat_LIN] < d.BrLop &&
                        d.BrLop <= igra.MxL[Kat_LN2]);
  // Until the line phase is over the line list is kept, then the bingo list.
  const int mainFaza = d.bLin == 0 ? Faza_Lin : Faza_Bin;
  DobList mainList, ln2List;
  mainList.Load(k.Dob[mainFaza].Auto, k.DobCnt[mainFaza].CntAuto);
  ln2List.Load(k.Dob[Faza_Ln2].Auto, k.DobCnt[Faza_Ln2].CntAuto);

  std::uint8_t minLin = d.MinLin, minLn2 = d.MinLn2, minBin = d.MinBin;
  std::uint16_t cntLin = 0, cntLn2 = 0, cntBin = 0;
  const auto account = [](std::uint8_t& min, std::uint16_t& cnt, int v) {
    if (min > v) {
      min = static_cast<std::uint8_t>(v);
      cnt = 1;
    } else if (min == v) {
      ++cnt;
    }
  };
  const TTiket* const tiket = base.Tiket;
  std::uint8_t* const faliOf = base.Fali;
  const int runs = std::min<int>(d.BrInt, 7);
  for (int r = 1; r <= runs; ++r) {
    const int last = std::min<int>(d.IntDo[r], TkB_Max);
    for (int t = std::max<int>(d.IntOd[r], 1); t <= last; ++t) {
      if (IsEmptyTicket(tiket[t])) continue;  // sold past what the base file held: Fali stays 15
      const auto miss = RowsMissing(tiket[t], cov);
      const int rowMin = std::min(std::min(miss[0], miss[1]), miss[2]);
      const int rowMax = std::max(std::max(miss[0], miss[1]), miss[2]);
      int card = miss[0] + miss[1] + miss[2];
      int fali = linPhase ? rowMin : card;
      if (joker == 1 && card > 0) {
        if (fali == card) --fali;
        --card;
      }
      const int two = card >= rowMax ? card - rowMax : 0;
      faliOf[t] = static_cast<std::uint8_t>(fali);
      account(minLn2, cntLn2, two);
      account(minLin, cntLin, rowMin);
      account(minBin, cntBin, card);
      const auto tk = static_cast<std::uint16_t>(t);
      mainList.Update(tk, mainFaza == Faza_Lin ? rowMin : card);
      if (keepLn2) ln2List.Update(tk, two);
    }
  }
  mainList.Store(k.Dob[mainFaza].Auto, k.DobCnt[mainFaza].CntAuto);
  if (keepLn2) ln2List.Store(k.Dob[Faza_Ln2].Auto, k.DobCnt[Faza_Ln2].CntAuto);
  d.MinLin = minLin;
  d.MinLn2 = minLn2;
  d.MinBin = minBin;
  d.CntLin = cntLin;
  d.CntLn2 = cntLn2;
  d.CntBin = cntBin;
}
