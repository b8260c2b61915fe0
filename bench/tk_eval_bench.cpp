// One evaluation of every sold ticket against a plain pass over the same tickets' numbers.
// Goal: BM_TkEval at most 4 times BM_TicketScan.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench_round.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "draw/ticket_eval.h"

namespace {

void BM_TkEval(benchmark::State& state) {
  BenchRound_Sell(static_cast<int>(state.range(0)));
  BenchRound_DrawAll();
  for (auto _ : state) {
    KUG_TkEval(0);
    benchmark::DoNotOptimize(DG->MinBin);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_TicketScan(benchmark::State& state) {
  BenchRound_Sell(static_cast<int>(state.range(0)));
  BenchRound_DrawAll();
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
