// The evaluation of every sold ticket against the drawn balls: numbers missing, the minima of the
// three prize phases and the automatic winner lists of the current round.
#pragma once
#include <array>
#include <cstdint>

#include "draw/ticket_base.h"

// Covered cells by number: 1 for an empty cell (0) and for a drawn ball, by KugIzv. 256 entries,
// so any cell value indexes it.
using TKugCover = std::array<std::uint8_t, 256>;
void CoverTable(TKugCover& cov);

// Numbers each row of tk still misses.
inline int RowMissing(const std::uint8_t* c, const TKugCover& cov) {
  return Tk_Cols - (cov[c[0]] + cov[c[1]] + cov[c[2]] + cov[c[3]] + cov[c[4]]);
}
inline std::array<int, Tk_Rows> RowsMissing(const TTiket& tk, const TKugCover& cov) {
  return {RowMissing(&tk.Num[0], cov), RowMissing(&tk.Num[Tk_Cols], cov), RowMissing(&tk.Num[2 * Tk_Cols], cov)};
}

// The line phase: a line can still be won by the maximum-ball rule and, once a line is confirmed,
// no further ball has been drawn since. Shared by the ranking list and the ranking frame.
bool LinePhaseOpen();

// Evaluates every sold ticket (the runs DG->IntOd/IntDo); joker 1 lets a full card miss one number.
// Allocates nothing.
void KUG_TkEval(std::uint8_t joker);

// KugJoker := 1 when the jocker "91" is allowed and ball 91 is drawn; returns it.
std::uint8_t J91_Chk();
