// One serial tick's frames and packets (the ranking frame re-runs the evaluation and the ranking
// list) for a full base sold with 40 balls drawn. Goal: BM_Frame_MakePackets at most 3 times
// BM_TkEval of the same run.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench_round.h"
#include "link/frame_packets.h"
#include "link/link_globals.h"

namespace {

void BM_Frame_MakePackets(benchmark::State& state) {
  BenchRound_Sell(static_cast<int>(state.range(0)));
  BenchRound_DrawAll();
  nProtokol = 0;
  BubTepor.Enable = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Frame_MakePackets());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_Frame_MakePackets)->Arg(24192);
