/*
 * Puts the global day record and ticket base into a state chosen by a test, partly by writing
 * fields directly and partly through the draw's own update functions. The winner readers copy
 * results out of the current round. All of it works on shared globals, so each call builds on what
 * earlier ones left.
 */
#include "support/play_state.h"

#include <cstdint>

#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "draw/drawn_balls.h"
#include "draw/sold_runs.h"

namespace testsupport {

void RecordBalls(std::initializer_list<int> balls) {
  // BrLop is raised before it serves as index, so from 0 the first ball lands in Red[1].
  for (int b : balls) DG->Red[++DG->BrLop] = static_cast<std::uint8_t>(b);
}

void MarkDrawn(std::initializer_list<int> balls) {
  for (int b : balls) {
    DG->Red[++DG->BrLop] = static_cast<std::uint8_t>(b);
    KugIzv[b] = 1;
  }
}

void DrawBall(int kug) {
  // The signed type keeps the minus of a ball taken back.
  DG->Kug = static_cast<std::int8_t>(kug);
  KUG_LopUpd();
}

void DrawBalls(std::initializer_list<int> kugs) {
  for (int k : kugs) DrawBall(k);
}

void DrawRange(int from, int to) {
  for (int b = from; b <= to; ++b) DrawBall(b);
}

void SetTicket(int t, std::initializer_list<int> numbers) {
  int i = 0;
  for (int n : numbers) BazaTik->Tiket[t].Num[i++] = static_cast<std::uint8_t>(n);
}

void MarkSold(int t, int fali, std::initializer_list<int> numbers) {
  BazaTik->Prodat[t] = 1;
  BazaTik->Fali[t] = static_cast<std::uint8_t>(fali);
  SetTicket(t, numbers);
}

void SellRange(int s, int poc, int end, int bes) {
  TPROBlok& p = DG->KoloTek.ProBlok;
  p.Poc[s] = static_cast<std::uint16_t>(poc);
  p.End[s] = static_cast<std::uint16_t>(end);
  p.Bes[s] = static_cast<std::uint16_t>(bes);
  Intervl_Refresh();
}

std::vector<int> AutoWinners(int p) {
  std::vector<int> v;
  // The list counts from 1: CntAuto = 2 yields Auto[1] and Auto[2].
  for (int k = 1; k <= DG->KoloTek.DobCnt[p].CntAuto; ++k) v.push_back(DG->KoloTek.Dob[p].Auto[k]);
  return v;
}

std::vector<int> CheckedWinners(int p) {
  std::vector<int> v;
  for (int k = 1; k <= DG->KoloTek.DobCnt[p].CntChk; ++k) v.push_back(DG->KoloTek.Dob[p].Chk[k]);
  return v;
}

}  // namespace testsupport
