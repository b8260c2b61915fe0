#include "link/frame_ranking.h"

#include <cstdint>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "draw/ranking_list.h"
#include "draw/ticket_eval.h"
#include "link/frame_fields.h"
#include "link/frame_values.h"
#include "link/protocol_table.h"

namespace {

// Layout for p pairs per number: six entries of (ticket, level), three level groups of
// (count, level), the last balls.
struct TRlLayout {
  int p;
  std::int64_t m;
  int Entry(int i) const { return 2 + (p + 1) * i; }
  int Group(int k) const { return 2 + 6 * (p + 1) + (p + 1) * k; }
  int Balls() const { return Group(3); }
};

TRlLayout RankingLayout() {
  const int p = ProtocolRow().bWide ? 3 : 2;
  return {p, PairsModulus(p)};
}

// The best level with its count, then up to two further levels that hold tickets.
// view5: the protocol-5 view (level pairs with pad 11, never blanked, no board test).
void WriteLevels(int n, const TRlLayout& lay, bool view5) {
  const bool lin = LinePhaseOpen();
  const bool test = !view5 && BoardTestOn();
  std::int64_t count = lin ? DG->CntLin : DG->CntBin;
  std::int64_t level = lin ? DG->MinLin : DG->MinBin;
  if (test) count = level = TestAmount();
  Protokl_PutBCD(n, lay.Group(0), lay.p, count % lay.m, kPadBlank);
  Protokl_PutBCD(n, lay.Group(0) + lay.p, 1, level % 100, kPadCount);

  int written = 0;
  for (int j = 1;; ++j) {
    const std::int64_t l = level + j;
    const std::int64_t c = test ? TestAmount() : RL_CountMissing(static_cast<int>(l)) % lay.m;
    if (c > 0) {
      ++written;
      const int pos = lay.Group(written);
      // The board test shows the level built from its pattern; the search itself goes on by level.
      const std::int64_t shown = test ? c : l;
      Protokl_PutBCD(n, pos, lay.p, c % lay.m, kPadBlank);
      Protokl_PutBCD(n, pos + lay.p, 1, shown % 100, view5 ? kPadCount : kPadBlank);
      if (!view5 && l > 5 && (lin || l > 15)) Protokl_PutBCD(n, pos + lay.p, 1, 0, kPadBlank);
    }
    if (l > 15 || written == 2) break;
  }
}

// RL_LastBall(3) down to RL_LastBall(lastK), one pair each from pos on.
void WriteLastBalls(int n, int pos, int lastK) {
  for (int k = 3; k >= lastK; --k) Protokl_PutBCD(n, pos++, 1, RL_LastBall(k), kPadBlank);
}

}  // namespace

void FrmRL_Make() {
  constexpr int n = 5;
  // No ball since the line was checked: the board keeps showing the frame it had.
  const std::uint8_t held = FrameByte(n, 25);
  if (DG->bLin != 0 && DG->BrLop == DG->KoloTek.DobLop[Faza_Lin] && held != 0x00 && held != 0xAA) return;

  BeginFrame(n, true);
  // The jocker ball as the recalculation counted it: the day sums clear KugJoker afterwards.
  KUG_TkEval(J91_Chk());

  const TRlLayout lay = RankingLayout();
  const bool drawn = DG->BrLop >= 1;
  if (drawn && DG->BrLop >= CFG.Hide_RL) {
    WriteLevels(n, lay, false);
    RL_Make();
    const bool lin = LinePhaseOpen();
    for (int i = 0; i < 6; ++i) {
      std::int64_t t = RL_Ticket(i) % lay.m;
      std::int64_t v = RL_Missing(i);
      if (v == 1 && !lin) v = RL_WaitBall(i);
      v = AbsMod(v, 100);
      if (BoardTestOn()) t = v = TestAmount();
      Protokl_PutBCD(n, lay.Entry(i), lay.p, t, kPadCount);
      Protokl_PutBCD(n, lay.Entry(i) + lay.p, 1, v, kPadCount);
    }
  }
  if (!drawn && DG->Kolo >= 2) {
    const int winners = DG->KoloLast.DobCnt[Faza_Bin].CntAuto;
    for (int i = 0; i < 5 && i < winners; ++i) {
      Protokl_PutBCD(n, lay.Entry(i), lay.p, DG->KoloLast.Dob[Faza_Bin].Auto[i + 1] % lay.m, kPadBlank);
      Protokl_PutBCD(n, lay.Entry(i) + lay.p, 1, 0, kPadBlank);
    }
  }
  if (drawn) WriteLastBalls(n, lay.Balls(), 0);
  Protokl_Checksum(n);
}

void FrmRL_Make9P5() {
  constexpr int n = 9;
  BeginFrame(n, true);
  const TRlLayout lay = RankingLayout();
  const int blankPos = lay.Balls() + 3;
  if (DG->BrLop >= 1 && DG->BrLop >= CFG.Hide_RL) {
    WriteLevels(n, lay, true);
    RL_Make();
    const bool lin = LinePhaseOpen();
    for (int i = 0; i < 6; ++i) {
      std::int64_t t = RL_Ticket(i) % lay.m;
      std::int64_t v = RL_Missing(i);
      if (v == 0) t = 0;
      if (v == 1 && !lin) v = 0;
      Protokl_PutBCD(n, lay.Entry(i), lay.p, t, kPadBlank);
      Protokl_PutBCD(n, lay.Entry(i) + lay.p, 1, AbsMod(v, 100), kPadBlank);
    }
    WriteLastBalls(n, lay.Balls(), 1);
  }
  Protokl_PutBCD(n, blankPos, 1, 0, kPadBlank);
  Protokl_Checksum(n);
}
