// The recalculation after a ball (without its two saves) and the ranking list, on a round of the
// largest base fully sold with 40 balls drawn. Goal: each at most 2 times BM_TkEval/24192.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "app/app_type.h"
#include "bench_round.h"
#include "day/day_globals.h"
#include "day/recalc.h"
#include "draw/ranking_list.h"

namespace {

// The balls entered one by one as the ball field enters them.
void PrepareDay(int n) {
  BenchRound_Sell(n);
  nAppType = AppType_BINGO;
  for (int k = 0; k < kBenchBalls; ++k) {
    DG->Kug = static_cast<std::int8_t>(BenchRound_Ball(k));
    RecalcWithoutSave();
  }
}

void BM_AppMain_Calc(benchmark::State& state) {
  PrepareDay(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    RecalcWithoutSave();  // AppMain_Calc without the day-file and configuration saves
    benchmark::DoNotOptimize(DG->KoloTek.Ispl[Kat_BIN]);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_RL_Make(benchmark::State& state) {
  PrepareDay(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    RL_Make();
    benchmark::DoNotOptimize(RL_List[0].ticket);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_AppMain_Calc)->Arg(24192);
BENCHMARK(BM_RL_Make)->Arg(24192);
