/*
 * Turns the sellers' ranges of the round into per-ticket flags, then reads the flags back as runs.
 * Intervl_Refresh clears the flags first, so a ticket no longer in a range does not stay sold, and
 * lists the runs only after the last range is set; adjoining ranges thus merge into one run.
 */
#include "draw/sold_runs.h"

#include <algorithm>
#include <cstring>

#include "day/day_globals.h"
#include "draw/draw_globals.h"

void Intervl_SetFlags(std::uint16_t first, std::uint16_t last, std::uint8_t value) {
  // Sales ranges are Words: a range past the capacity is cut, never written beyond it.
  const int lo = std::max<int>(first, 1);
  const int hi = std::min<int>(last, TkB_Max);
  for (int t = lo; t <= hi; ++t) BazaTik->Prodat[t] = value;
}

void Intervl_MakeList() {
  TDG& d = *DG;
  for (int r = 1; r <= 7; ++r) d.IntOd[r] = d.IntDo[r] = 0;
  int count = 0;
  if (d.KoloTek.VI != VI_PRAZNO) {
    const std::uint16_t n = TicketCount(d.TkB);
    const std::uint8_t* sold = BazaTik->Prodat;
    for (int t = 1; t <= n; ++t) {
      if (sold[t] == 0) continue;
      // A run opens where the ticket before is unsold: sold tickets 3, 4 and 7 give the runs 3..4
      // and 7..7.
      if (t == 1 || sold[t - 1] == 0) {
        if (count == 7) break;  // only flags set outside the six sellers' ranges get here
        d.IntOd[++count] = static_cast<std::uint16_t>(t);
      }
      d.IntDo[count] = static_cast<std::uint16_t>(t);
    }
  }
  d.BrInt = static_cast<std::uint8_t>(count);
}

void Intervl_Refresh() {
  TPROBlok& p = DG->KoloTek.ProBlok;
  std::memset(BazaTik->Prodat, 0, sizeof(BazaTik->Prodat));
  std::int32_t sold = 0;
  std::int32_t free = 0;
  for (int s = 0; s <= 5; ++s) {
    // End is the first ticket after the range: Poc 101 and End 151 count 50 tickets, flagged
    // 101..150.
    p.Sold[s] = p.End[s] > p.Poc[s] && p.Poc[s] > 0 ? static_cast<std::uint16_t>(p.End[s] - p.Poc[s]) : 0;
    if (p.End[s] > p.Poc[s]) Intervl_SetFlags(p.Poc[s], static_cast<std::uint16_t>(p.End[s] - 1), 1);
    sold += p.Sold[s];
    free += p.Bes[s];
  }
  Intervl_MakeList();
  DG->KoloTek.Kat[Kat_PRO] = sold;
  DG->KoloTek.Kat[Kat_BES] = free;
}
