/*
 * Applies the signed ball command in DG->Kug to the draw. KUG_LopUpd first recounts from the day
 * record's flags, so BrLop and KugIzv agree with Izv before a ball is added or taken back; both
 * changes then update flags, count and draw order together.
 */
#include "draw/drawn_balls.h"

#include <cstdlib>

#include "day/day_globals.h"
#include "draw/draw_globals.h"

void KUG_Count() {
  TDG& d = *DG;
  int n = 0;
  for (int b = 1; b <= Kug_Max; ++b) {
    KugIzv[b] = d.Izv[b];
    if (d.Izv[b] != 0) ++n;
  }
  d.BrLop = static_cast<std::uint8_t>(n);
}

void KUG_LopUpd() {
  TDG& d = *DG;
  KUG_Count();
  const int a = std::abs(static_cast<int>(d.Kug));
  if (a >= 1 && a <= Kug_Max) {
    const bool drawn = d.Izv[a] != 0;
    if (drawn && d.Kug < 0) KUG_LopDel(static_cast<std::uint8_t>(a));
    if (!drawn && d.Kug > 0) KUG_LopAdd(static_cast<std::uint8_t>(a));
  }
  // Taking a ball back leaves this peak as it was.
  if (d.BrLop > d.BrLopMax) d.BrLopMax = d.BrLop;
}

void KUG_LopAdd(std::uint8_t b) {
  TDG& d = *DG;
  if (b < 1 || b > Kug_Max || d.BrLop >= Kug_Max) return;  // Red has 91 places
  ++d.BrLop;
  d.Izv[b] = 1;
  KugIzv[b] = 1;
  d.Red[d.BrLop] = b;
}

void KUG_LopDel(std::uint8_t b) {
  TDG& d = *DG;
  if (b < 1 || b > Kug_Max || d.BrLop == 0) return;
  --d.BrLop;
  d.Izv[b] = 0;
  KugIzv[b] = 0;
  KUG_RedDel(b);
  KUG_HistPush(b);
}

void KUG_RedDel(std::uint8_t b) {
  TDG& d = *DG;
  int p = 1;
  while (p <= d.BrLop && d.Red[p] != b) ++p;
  if (p > d.BrLop) return;  // b was the last ball: the entry beyond the count is simply dropped
  // The count is already one lower, so Red[BrLop + 1] is the old last ball. Taking 9 from 5, 9, 7
  // leaves BrLop 2 and p 2, and Red[2] becomes 7.
  for (int k = p; k <= d.BrLop; ++k) d.Red[k] = d.Red[k + 1];
}

void KUG_HistPush(std::uint8_t b) {
  TDG& d = *DG;
  constexpr int kPlaces = 90;
  if (d.BrBrisanih < kPlaces) {
    d.Brisane[++d.BrBrisanih] = b;
    return;
  }
  for (int k = 1; k < kPlaces; ++k) d.Brisane[k] = d.Brisane[k + 1];
  d.Brisane[kPlaces] = b;
}
