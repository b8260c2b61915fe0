// The recalculation after a ball (without its two saves) and the ranking list, on a round of the
// largest base fully sold with 40 balls drawn. Goal: each at most 2 times BM_TkEval/24192.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "app/app_type.h"
#include "app/config_record.h"
#include "day/day_globals.h"
#include "day/recalc.h"
#include "draw/draw_globals.h"
#include "draw/ranking_list.h"
#include "draw/sold_runs.h"
#include "draw/ticket_maker.h"

namespace {

constexpr std::uint8_t kDayBase = 3;
constexpr int kDayBalls = 40;

// Round 1 of game type 0 with the default rules, tickets 1..n of base 3 sold by seller 0, and 40
// balls entered one by one as the ball field enters them.
void PrepareDay(int n) {
  Day_ResetGlobals();
  Draw_ResetGlobals();
  CFG_Defaults();
  nAppType = AppType_BINGO;
  DG->TkB = kDayBase;
  DG->Kolo = 1;
  CFG.TkB_Cnt[kDayBase] = static_cast<std::uint16_t>(n);
  TVIParam& t = DG->IgreTek[0];
  t.Cen = 10;
  t.JP5 = 1;
  t.Prc[Kat_LIN] = 10;
  t.Prc[Kat_BIN] = 50;
  std::fill(t.MxL.begin(), t.MxL.end(), std::uint8_t{90});
  DG->IgreBak = DG->IgreTek;
  DG->IgreDan = DG->IgreTek;
  DG->IgreRep = DG->IgreTek;
  const auto tickets = TkMaker_Make(static_cast<std::uint32_t>(n), 1);
  std::copy(tickets.begin(), tickets.end(), &BazaTik->Tiket[1]);
  TPROBlok& p = DG->KoloTek.ProBlok;
  p.Ser[0] = 1;
  p.Poc[0] = 1;
  p.End[0] = static_cast<std::uint16_t>(n + 1);
  Intervl_Refresh();
  for (int k = 0; k < kDayBalls; ++k) {
    DG->Kug = static_cast<std::int8_t>((k * 53) % 90 + 1);
    AppMain_Recalc();
  }
}

void BM_AppMain_Calc(benchmark::State& state) {
  PrepareDay(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    AppMain_Recalc();  // AppMain_Calc without the day-file and configuration saves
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
