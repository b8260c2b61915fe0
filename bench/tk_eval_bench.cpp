// One evaluation of every sold ticket against a plain pass over the same tickets' numbers.
// Goal: BM_TkEval at most 4 times BM_TicketScan.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "draw/drawn_balls.h"
#include "draw/sold_runs.h"
#include "draw/ticket_eval.h"
#include "draw/ticket_maker.h"

namespace {

constexpr std::uint8_t kBase = 3;
constexpr int kBalls = 40;

// Base 3 with its first n tickets sold in one run and 40 balls drawn.
void PrepareRound(int n) {
  Day_ResetGlobals();
  Draw_ResetGlobals();
  CFG.TkB_Cnt[kBase] = static_cast<std::uint16_t>(n);
  DG->TkB = kBase;
  for (int p = Kat_LIN; p <= Kat_BIN; ++p) DG->IgreTek[0].MxL[p] = 90;
  const auto tk = TkMaker_Make(static_cast<std::uint32_t>(n), 24192);
  std::copy(tk.begin(), tk.end(), &BazaTik->Tiket[1]);
  DG->KoloTek.ProBlok.Poc[0] = 1;
  DG->KoloTek.ProBlok.End[0] = static_cast<std::uint16_t>(n + 1);
  Intervl_Refresh();
  for (int k = 0; k < kBalls; ++k) {
    DG->Kug = static_cast<std::int8_t>((k * 37) % 90 + 1);
    KUG_LopUpd();
  }
}

void BM_TkEval(benchmark::State& state) {
  PrepareRound(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    KUG_TkEval(0);
    benchmark::DoNotOptimize(DG->MinBin);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_TicketScan(benchmark::State& state) {
  PrepareRound(static_cast<int>(state.range(0)));
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::uint32_t sum = 0;
    for (int t = 1; t <= n; ++t)
      for (std::uint8_t v : BazaTik->Tiket[t].Num) sum += v;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_TkEval)->Arg(24192);
BENCHMARK(BM_TicketScan)->Arg(24192);
