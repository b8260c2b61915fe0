/*
 * Builds a repeatable bingo round in the global records for timing. BenchRound_Sell resets and
 * refills the records, so it must run before BenchRound_DrawAll, which enters the balls in draw
 * order.
 */
#include "bench_round.h"

#include <algorithm>
#include <cstdint>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "draw/drawn_balls.h"
#include "draw/sold_runs.h"
#include "draw/ticket_maker.h"
#include "link/link_globals.h"

namespace {
constexpr std::uint8_t kBase = 3;
}

void BenchRound_Sell(int n) {
  ResetDayGlobals();
  ResetDrawGlobals();
  ResetLinkGlobals();
  CFG_Defaults();
  CFG.TkB_Cnt[kBase] = static_cast<std::uint16_t>(n);
  DG->TkB = kBase;
  DG->Kolo = 1;
  TVIParam& t = DG->IgreTek[0];
  t.Cen = 10;
  t.JP5 = 1;
  t.Prc[Kat_LIN] = 10;
  t.Prc[Kat_BIN] = 50;
  std::fill(t.MxL.begin(), t.MxL.end(), std::uint8_t{90});
  DG->IgreBak = DG->IgreTek;
  DG->IgreDan = DG->IgreTek;
  DG->IgreRep = DG->IgreTek;
  const auto tickets = MakeTickets(static_cast<std::uint32_t>(n), 24192);
  std::copy(tickets.begin(), tickets.end(), &BazaTik->Tiket[1]);
  TPROBlok& p = DG->KoloTek.ProBlok;
  p.Ser[0] = 1;
  p.Poc[0] = 1;
  // End is one past the last sold ticket: 24192 tickets run from 1 up to, not including, 24193.
  p.End[0] = static_cast<std::uint16_t>(n + 1);
  Intervl_Refresh();
}

// 37 and 90 share no factor, so no ball repeats within 90 draws; k = 3 gives 111 % 90 + 1 = 22.
int BenchRound_Ball(int k) { return (k * 37) % 90 + 1; }

void BenchRound_DrawAll() {
  for (int k = 0; k < kBenchBalls; ++k) {
    DG->Kug = static_cast<std::int8_t>(BenchRound_Ball(k));
    KUG_LopUpd();
  }
}
