#include "draw/ticket_claims.h"

#include <algorithm>
#include <array>

#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "draw/ticket_eval.h"

namespace {

constexpr std::uint8_t kChkMax = 5;

// Numbers ticket t misses in each row; false for a number outside the base or a record that no
// base file filled.
bool RowMiss(std::uint16_t t, std::array<int, Tk_Rows>& miss) {
  if (t < 1 || t > TkB_Max || IsEmptyTicket(BazaTik->Tiket[t])) return false;
  TKugCover cov;
  CoverTable(cov);
  miss = RowsMissing(BazaTik->Tiket[t], cov);
  return true;
}

// Appends t to the checked list of phase p; the first entry fixes the ball count of the win.
void RecordWinners(int p, std::uint16_t t) {
  TKolo& k = DG->KoloTek;
  std::uint8_t& n = k.DobCnt[p].CntChk;
  k.Dob[p].Chk[++n] = t;
  if (n == 1) k.DobLop[p] = DG->BrLop;
}

// Line and two lines: rows full rows wanted, won the phase's flag once the first winner is in.
bool ChkRows(std::uint16_t t, int rows, int p, std::uint8_t won) {
  std::array<int, Tk_Rows> miss;
  if (!RowMiss(t, miss)) return false;
  const bool full = std::count(miss.begin(), miss.end(), 0) >= rows;
  TKolo& k = DG->KoloTek;
  std::uint8_t& n = k.DobCnt[p].CntChk;
  if (full && n < kChkMax && DG->bKraj == 0) {
    RecordWinners(p, t);
    // The slot keeps the ticket number after the count; it is ignored.
    if (DG->BrLop > k.DobLop[p] && n > 1 && won != 0) --n;
  }
  return full;
}

}  // namespace

bool KUG_TkChkLin(std::uint16_t t) { return ChkRows(t, 1, Faza_Lin, DG->bLin); }

bool KUG_TkChkLn2(std::uint16_t t) { return ChkRows(t, 2, Faza_Ln2, DG->bLn2); }

bool KUG_TkChkBin(std::uint16_t t) {
  const std::uint8_t jocker = J91_Chk();
  std::array<int, Tk_Rows> miss;
  if (!RowMiss(t, miss)) return false;
  const int missing = miss[0] + miss[1] + miss[2];
  const bool full = missing == 0 || (missing == 1 && jocker != 0);
  if (full && DG->KoloTek.DobCnt[Faza_Bin].CntChk < kChkMax) RecordWinners(Faza_Bin, t);
  return full;
}
