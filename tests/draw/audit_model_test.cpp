// The evaluation against a plain step-by-step model of its rules (cell by cell, list by list), over
// made tickets, random draws and take-backs, and random phase flags, payouts and maximum balls.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "draw/drawn_balls.h"
#include "draw/ticket_eval.h"
#include "draw/ticket_maker.h"
#include "support/fixture.h"

namespace {

constexpr int kTickets = 240;

// Mirrors one Auto list, including the slots past the count, since the comparison reads all five.
// L[0] is unused, so indexes match the 1-based original.
struct ModelList {
  std::array<int, 6> L{};  // [1..5]
  int n = 0;

  // q is what ticket t still misses for the prize. At 0 it is appended unless it is already listed
  // or five are held; above 0 a listed ticket is taken out.
  void Apply(int t, int q) {
    bool listed = false;
    int k = 0;
    for (int i = 1; i <= n; ++i)
      if (L[i] == t) {
        listed = true;
        k = i;
        break;
      }
    if (q == 0) {
      if (n == 0) {
        n = 1;
        L[1] = t;
      } else if (n < 5 && !listed) {
        L[++n] = t;
      }
    } else if (listed) {
      --n;
      // n is already lowered, so the last copy reads L[n + 1] and that slot keeps its number:
      // removing 2 from {2, 7, 1} gives n = 2 and slots {7, 1, 1}.
      for (int j = k; j <= n; ++j) L[j] = L[j + 1];
    }
  }
};

// Fali, the minima and their counts are rebuilt on each Eval, but the lists carry over between
// calls. One Model must therefore see every evaluation of a round, in order.
struct Model {
  std::array<int, TkB_Max + 1> fali{};
  int minLin = 0, minLn2 = 0, minBin = 0, cntLin = 0, cntLn2 = 0, cntBin = 0;
  ModelList lin, ln2, bin;

  void Eval(int joker) {
    const TDG& d = *DG;
    for (int t = 1; t <= 24192; ++t) fali[t] = 15;
    minBin = 15, minLn2 = 15, minLin = 5, cntBin = cntLn2 = cntLin = 0;
    // With no runs the resets above still apply, while the three lists stay as they were.
    if (d.BrInt == 0) return;
    const int mxl5 = d.IgreTek[d.KoloTek.VI].MxL[5];
    const int mxl7 = d.IgreTek[d.KoloTek.VI].MxL[7];
    const bool linePhase = mxl5 >= d.BrLop && (d.bLin == 0 || d.BrLop <= d.KoloTek.DobLop[5]);
    const bool ln2Kept = (d.KoloTek.Ispl[5] > 0 && d.bLin != 0 && d.bLn2 == 0) ||
                         (d.KoloTek.Ispl[7] > 0 && d.bLn2 == 0 && mxl5 < d.BrLop && d.BrLop <= mxl7);
    for (int r = 1; r <= d.BrInt; ++r) {
      if (d.IntDo[r] < d.IntOd[r]) continue;
      // Runs may overlap. A ticket in two runs is then evaluated twice and counted twice in the
      // minima, but listed once.
      for (int t = d.IntOd[r]; t <= d.IntDo[r]; ++t) {
        int rowMin = 5, rowMax = 0, card = 15;
        for (int row = 0; row < 3; ++row) {
          int rowMiss = 5;
          for (int c = 0; c < 5; ++c) {
            const int n = BazaTik->Tiket[t].Num[row * 5 + c];
            // An empty cell counts as hit; testing n == 0 first keeps 0 from being looked up as a
            // ball.
            if (n == 0 || KugIzv[n] != 0) {
              if (rowMiss > 0) --rowMiss;
              if (card > 0) --card;
            }
          }
          rowMin = std::min(rowMin, rowMiss);
          rowMax = std::max(rowMax, rowMiss);
          // Overwritten after each row, so the value that stands is the one from the third row.
          fali[t] = linePhase ? rowMin : card;
        }
        if (joker == 1 && card > 0) {
          const int old = card;
          --card;
          // With card above 0 this matches only outside the line phase: card is the sum of three
          // row misses, so the smallest row cannot equal it.
          if (fali[t] == old) fali[t] = card;
        }
        // The two best rows are the card without its worst row. Misses 0, 0, 1 with the joker give
        // card 0 below rowMax 1, hence the floor at 0.
        const int two = card >= rowMax ? card - rowMax : 0;
        Min(minLn2, cntLn2, two);
        Min(minLin, cntLin, rowMin);
        Min(minBin, cntBin, card);
        if (d.bLin == 0)
          lin.Apply(t, rowMin);
        else
          bin.Apply(t, card);
        if (ln2Kept) ln2.Apply(t, two);
      }
    }
  }
  // Counts ties at the minimum: 3, 1, 1 ends as m = 1, c = 2. A value equal to the starting cap is
  // counted too.
  static void Min(int& m, int& c, int v) {
    if (m > v) {
      m = v;
      c = 1;
    } else if (m == v) {
      ++c;
    }
  }
};

class AuditModelTest : public testsupport::TivarroTest {
 protected:
  static ::testing::AssertionResult Same(const ModelList& m, int p) {
    const TKolo& k = DG->KoloTek;
    if (k.DobCnt[p].CntAuto != m.n)
      return ::testing::AssertionFailure() << "phase " << p << " count " << int(k.DobCnt[p].CntAuto) << " model " << m.n;
    for (int i = 1; i <= 5; ++i)
      if (k.Dob[p].Auto[i] != m.L[i])
        return ::testing::AssertionFailure() << "phase " << p << " slot " << i << ": " << k.Dob[p].Auto[i] << " model "
                                             << m.L[i];
    return ::testing::AssertionSuccess();
  }
  static ::testing::AssertionResult Same(const Model& m) {
    for (int t = 1; t <= TkB_Max; ++t)
      if (t <= 24192 && BazaTik->Fali[t] != m.fali[t])
        return ::testing::AssertionFailure() << "Fali[" << t << "] " << int(BazaTik->Fali[t]) << " model " << m.fali[t];
    const TDG& d = *DG;
    if (d.MinLin != m.minLin || d.CntLin != m.cntLin || d.MinLn2 != m.minLn2 || d.CntLn2 != m.cntLn2 ||
        d.MinBin != m.minBin || d.CntBin != m.cntBin)
      return ::testing::AssertionFailure() << "minima " << int(d.MinLin) << "/" << d.CntLin << " " << int(d.MinLn2) << "/"
                                           << d.CntLn2 << " " << int(d.MinBin) << "/" << d.CntBin << " model " << m.minLin
                                           << "/" << m.cntLin << " " << m.minLn2 << "/" << m.cntLn2 << " " << m.minBin
                                           << "/" << m.cntBin;
    if (auto r = Same(m.lin, 5); !r) return r;
    if (auto r = Same(m.ln2, 7); !r) return r;
    return Same(m.bin, 8);
  }
};

TEST_F(AuditModelTest, RandomRoundsMatchTheRules) {
  const std::vector<TTiket> base = MakeTickets(kTickets, 11);
  for (int t = 1; t <= kTickets; ++t) BazaTik->Tiket[t] = base[t - 1];
  BazaTik->Tiket[7].Num[3] = 0;  // a few empty cells
  BazaTik->Tiket[7].Num[8] = 0;
  BazaTik->Tiket[30].Num[12] = 0;
  // The fixed seed and plain modulo repeat the same sequence, so a failing round and step can be
  // reproduced.
  std::mt19937 rng(2026);
  const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  // Must match the IgreTek index whose MxL values are set in each step.
  DG->KoloTek.VI = 3;
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    // Up to three runs, in any order, sometimes one reversed.
    DG->BrInt = static_cast<std::uint8_t>(pick(4));
    for (int r = 1; r <= DG->BrInt; ++r) {
      const int a = 1 + pick(kTickets), b = 1 + pick(kTickets);
      // The two swaps are drawn separately. For 3 and 9 the run is 3..9, 9..9, 3..3 or, when both
      // hit, the reversed 9..3.
      DG->IntOd[r] = static_cast<std::uint16_t>(pick(8) == 0 ? std::max(a, b) : std::min(a, b));
      DG->IntDo[r] = static_cast<std::uint16_t>(pick(8) == 0 ? std::min(a, b) : std::max(a, b));
    }
    // DG outlives the round, so its lists are emptied to start level with the fresh Model.
    for (int p = 5; p <= 8; ++p) DG->KoloTek.Dob[p] = {}, DG->KoloTek.DobCnt[p] = {};
    Model m;
    std::fill(std::begin(DG->Izv.a), std::end(DG->Izv.a), 0);
    DG->Kug = 0;
    KUG_LopUpd();
    for (int step = 0; step < 110; ++step) {
      // A ball: mostly a new one, sometimes one taken back, now and then the 91.
      const int what = pick(10);
      int ball = 1 + pick(90);
      if (what == 9) ball = 91;
      // Values 0 to 2 take a ball back; 91 comes only with 9, so it is never negated.
      DG->Kug = static_cast<std::int8_t>(what <= 2 ? -ball : ball);
      KUG_LopUpd();
      TDG& d = *DG;
      d.bLin = pick(3) == 0 ? 0 : static_cast<std::uint8_t>(d.BrLop > 20);
      d.bLn2 = static_cast<std::uint8_t>(pick(3) == 0);
      d.KoloTek.Ispl[5] = pick(2) * 100;
      d.KoloTek.Ispl[7] = pick(2) * 100;
      d.IgreTek[3].MxL[5] = static_cast<std::uint8_t>(10 + pick(40));
      d.IgreTek[3].MxL[7] = static_cast<std::uint8_t>(20 + pick(70));
      d.KoloTek.DobLop[5] = static_cast<std::uint8_t>(pick(60));
      d.JckDoz[2] = static_cast<std::uint8_t>(pick(2));
      // Asked after the ball and JckDoz are set, as the answer depends on both; the evaluation and
      // the model get the same flag.
      const int joker = J91_Chk();
      KUG_TkEval(static_cast<std::uint8_t>(joker));
      m.Eval(joker);
      // Stops at the first mismatch, because differing lists would carry into the later steps.
      ASSERT_TRUE(Same(m)) << "step " << step << ", " << int(d.BrLop) << " balls";
    }
  }
}

}  // namespace
