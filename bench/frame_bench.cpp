// One serial tick's frames and packets (the ranking frame re-runs the evaluation and the ranking
// list) for a full base sold with 40 balls drawn. Goal: BM_Frame_MakePackets at most 3 times
// BM_TkEval of the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "draw/drawn_balls.h"
#include "draw/sold_runs.h"
#include "draw/ticket_maker.h"
#include "link/frame_packets.h"
#include "link/link_globals.h"

namespace {

constexpr std::uint8_t kFrameBase = 3;
constexpr int kFrameBalls = 40;

// Protocol 0, base 3 with its first n tickets sold by seller 0, balls 1, 38, 75, ... drawn.
void PrepareTick(int n) {
  Day_ResetGlobals();
  Draw_ResetGlobals();
  Link_ResetGlobals();
  nProtokol = 0;
  BubTepor.Enable = 1;
  CFG.TkB_Cnt[kFrameBase] = static_cast<std::uint16_t>(n);
  DG->TkB = kFrameBase;
  DG->Kolo = 1;
  for (int p = Kat_LIN; p <= Kat_BIN; ++p) DG->IgreTek[0].MxL[p] = 90;
  const auto tickets = TkMaker_Make(static_cast<std::uint32_t>(n), 24192);
  std::copy(tickets.begin(), tickets.end(), &BazaTik->Tiket[1]);
  DG->KoloTek.ProBlok.Ser[0] = 1;
  DG->KoloTek.ProBlok.Poc[0] = 1;
  DG->KoloTek.ProBlok.End[0] = static_cast<std::uint16_t>(n + 1);
  Intervl_Refresh();
  for (int k = 0; k < kFrameBalls; ++k) {
    DG->Kug = static_cast<std::int8_t>((k * 37) % 90 + 1);
    KUG_LopUpd();
  }
}

void BM_Frame_MakePackets(benchmark::State& state) {
  PrepareTick(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(Frame_MakePackets());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_Frame_MakePackets)->Arg(24192);
