// Sold runs from the sellers' ranges: runs in ticket order, counts, the sold flags, the empty game
// type, ranges at the edges of the base and of the capacity.
#include "draw/sold_runs.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "support/fixture.h"
#include "support/play_state.h"

namespace {

using TkRun = std::pair<int, int>;

class SoldRunsTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    DG->TkB = 0;
    CFG.TkB_Cnt[0] = 1944;
  }
  static std::vector<TkRun> Runs() {
    std::vector<TkRun> r;
    for (int k = 1; k <= DG->BrInt; ++k) r.emplace_back(DG->IntOd[k], DG->IntDo[k]);
    EXPECT_EQ(DG->IntOd[7], 0);
    EXPECT_EQ(DG->IntDo[7], 0);
    return r;
  }
  // The tickets flagged as sold, ticket 0 and those past the base's count included.
  static int SoldFlags() {
    int n = 0;
    for (int t = 0; t <= TkB_Max; ++t) n += BazaTik->Prodat[t];
    return n;
  }
};

using testsupport::SellRange;

// Each row replaces the sales of the one before: its flags, runs, counts and sellers' counts are
// its own. Seller s gives s tickets free.
TEST_F(SoldRunsTest, SellersRangesBecomeRunsAndCounts) {
  const struct {
    std::vector<std::pair<int, int>> ranges;  // Poc, End per seller
    std::vector<TkRun> runs;
    int sold, flags;
  } cases[] = {
      {{{1, 101}, {101, 201}}, {{1, 200}}, 200, 200},       // adjoining ranges: one run
      {{{1, 11}, {12, 21}}, {{1, 10}, {12, 20}}, 19, 19},   // a gap: two runs
      {{{1, 3}, {5, 7}, {9, 11}, {13, 15}, {17, 19}, {21, 23}},
       {{1, 2}, {5, 6}, {9, 10}, {13, 14}, {17, 18}, {21, 22}}, 12, 12},
      // six sellers out of ticket order: the runs in ticket order, the last one cut at the count
      {{{500, 510}, {100, 101}, {300, 320}, {2, 3}, {1900, 1960}, {700, 800}},
       {{2, 2}, {100, 100}, {300, 319}, {500, 509}, {700, 799}, {1900, 1944}}, 192, 192},
      {{{10, 30}, {20, 40}}, {{10, 39}}, 40, 30},           // overlap marked twice, counted twice
      {{{1, 11}, {5, 16}, {40, 40}, {60, 50}}, {{1, 15}}, 21, 15},
      {{{5, 5}, {9, 3}}, {}, 0, 0},                         // End <= Poc sells nothing
      {{{0, 4}}, {{1, 3}}, 0, 3},                           // Poc 0: flags from 1 set, nothing counted
      {{{1940, 1950}}, {{1940, 1944}}, 10, 10},             // runs stop at the base's count
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sold);
    DG->KoloTek.ProBlok = TPROBlok{};
    for (std::size_t s = 0; s < c.ranges.size(); ++s) SellRange(int(s), c.ranges[s].first, c.ranges[s].second, int(s));
    EXPECT_EQ(Runs(), c.runs);
    EXPECT_EQ(DG->KoloTek.Kat[Kat_PRO], c.sold);
    EXPECT_EQ(SoldFlags(), c.flags);
    int bes = 0;
    for (std::size_t s = 0; s < c.ranges.size(); ++s) {
      bes += int(s);
      const auto [poc, end] = c.ranges[s];
      EXPECT_EQ(DG->KoloTek.ProBlok.Sold[s], poc >= 1 && end > poc ? end - poc : 0) << s;
    }
    EXPECT_EQ(DG->KoloTek.Kat[Kat_BES], bes);
  }
}

TEST_F(SoldRunsTest, RefreshStartsFromClearFlags) {
  SellRange(0, 1, 50);
  SellRange(0, 100, 110);
  EXPECT_EQ(BazaTik->Prodat[1], 0);
  EXPECT_EQ(BazaTik->Prodat[100], 1);
  EXPECT_EQ(BazaTik->Prodat[110], 0);
  EXPECT_EQ(DG->KoloTek.ProBlok.Sold[0], 10);
  EXPECT_EQ(Runs(), (std::vector<TkRun>{{100, 109}}));
}

TEST_F(SoldRunsTest, EmptyGameTypeListsNoRunButCounts) {
  DG->KoloTek.VI = VI_PRAZNO;
  DG->IntOd[3] = 9;  // cleared all the same
  SellRange(0, 1, 11, 2);
  EXPECT_EQ(DG->BrInt, 0);
  EXPECT_EQ(DG->IntOd[1], 0);
  EXPECT_EQ(DG->IntOd[3], 0);
  EXPECT_EQ(SoldFlags(), 10);
  EXPECT_EQ(BazaTik->Prodat[10], 1);
  EXPECT_EQ(DG->KoloTek.Kat[Kat_PRO], 10);
  EXPECT_EQ(DG->KoloTek.Kat[Kat_BES], 2);
}

TEST_F(SoldRunsTest, RangesAndCountsBeyondTheCapacityStayInside) {
  // A count above the capacity and a range to the end of the Word range.
  DG->TkB = 3;
  CFG.TkB_Cnt[3] = 60000;
  SellRange(0, TkB_Max - 2, 65535);
  EXPECT_EQ(BazaTik->Prodat[TkB_Max], 1);
  EXPECT_EQ(Runs(), (std::vector<TkRun>{{TkB_Max - 2, TkB_Max}}));
  Intervl_SetFlags(TkB_Max, 65535, 0);
  EXPECT_EQ(BazaTik->Prodat[TkB_Max], 0);
  Intervl_SetFlags(5, 4, 1);  // last < first: nothing
  EXPECT_EQ(BazaTik->Prodat[5], 0);
}

TEST_F(SoldRunsTest, FlagsFromElsewhereFillAtMostSevenRuns) {
  for (int t = 1; t <= 40; t += 2) Intervl_SetFlags(static_cast<std::uint16_t>(t), static_cast<std::uint16_t>(t), 1);
  Intervl_MakeList();
  EXPECT_EQ(DG->BrInt, 7);
  EXPECT_EQ(DG->IntOd[7], 13);
  EXPECT_EQ(DG->IntDo[7], 13);
}

TEST_F(SoldRunsTest, SetFlagsAndMakeListByThemselves) {
  Intervl_SetFlags(1, 3, 1);
  Intervl_SetFlags(9, 8, 1);  // last < first: nothing
  Intervl_SetFlags(6, 7, 1);
  Intervl_SetFlags(7, 7, 0);
  Intervl_MakeList();
  EXPECT_EQ(Runs(), (std::vector<TkRun>{{1, 3}, {6, 6}}));
  EXPECT_EQ(SoldFlags(), 4);
}

}  // namespace
