#include "draw/sold_runs.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "support/fixture.h"

namespace {

using TkRun = std::pair<int, int>;

class SoldRunsTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    DG->TkB = 0;
    CFG.TkB_Cnt[0] = 1944;
  }
  // Seller s sells poc..end-1 (End is one past the last), with free tickets.
  void Sell(int s, int poc, int end, int bes = 0) {
    TPROBlok& p = DG->KoloTek.ProBlok;
    p.Poc[s] = static_cast<std::uint16_t>(poc);
    p.End[s] = static_cast<std::uint16_t>(end);
    p.Bes[s] = static_cast<std::uint16_t>(bes);
  }
  static std::vector<TkRun> Runs() {
    std::vector<TkRun> r;
    for (int k = 1; k <= DG->BrInt; ++k) r.emplace_back(DG->IntOd[k], DG->IntDo[k]);
    EXPECT_EQ(DG->IntOd[7], 0);
    EXPECT_EQ(DG->IntDo[7], 0);
    return r;
  }
};

TEST_F(SoldRunsTest, SellersRangesBecomeRunsAndCounts) {
  const struct {
    std::vector<std::pair<int, int>> ranges;  // Poc, End per seller
    std::vector<TkRun> runs;
    int sold;
  } cases[] = {
      {{{1, 101}, {101, 201}}, {{1, 200}}, 200},            // adjoining ranges: one run
      {{{1, 11}, {12, 21}}, {{1, 10}, {12, 20}}, 19},        // a gap: two runs
      {{{1, 3}, {5, 7}, {9, 11}, {13, 15}, {17, 19}, {21, 23}},
       {{1, 2}, {5, 6}, {9, 10}, {13, 14}, {17, 18}, {21, 22}}, 12},
      {{{10, 30}, {20, 40}}, {{10, 39}}, 40},               // overlap marked twice, counted twice
      {{{5, 5}, {9, 3}}, {}, 0},                            // End <= Poc sells nothing
      {{{0, 4}}, {{1, 3}}, 0},                              // Poc 0: flags set, nothing counted
      {{{1940, 1950}}, {{1940, 1944}}, 10},                 // runs stop at the base's count
  };
  for (const auto& c : cases) {
    DG->KoloTek.ProBlok = TPROBlok{};
    for (std::size_t s = 0; s < c.ranges.size(); ++s) Sell(int(s), c.ranges[s].first, c.ranges[s].second, int(s));
    Intervl_Refresh();
    EXPECT_EQ(Runs(), c.runs) << c.sold;
    EXPECT_EQ(DG->KoloTek.Kat[Kat_PRO], c.sold);
    int bes = 0;
    for (std::size_t s = 0; s < c.ranges.size(); ++s) bes += int(s);
    EXPECT_EQ(DG->KoloTek.Kat[Kat_BES], bes);
  }
}

TEST_F(SoldRunsTest, RefreshStartsFromClearFlags) {
  Sell(0, 1, 50);
  Intervl_Refresh();
  Sell(0, 100, 110);
  Intervl_Refresh();
  EXPECT_EQ(BazaTik->Prodat[1], 0);
  EXPECT_EQ(BazaTik->Prodat[100], 1);
  EXPECT_EQ(BazaTik->Prodat[110], 0);
  EXPECT_EQ(DG->KoloTek.ProBlok.Sold[0], 10);
  EXPECT_EQ(Runs(), (std::vector<TkRun>{{100, 109}}));
}

TEST_F(SoldRunsTest, EmptyGameTypeListsNoRunButCounts) {
  DG->KoloTek.VI = VI_PRAZNO;
  Sell(0, 1, 11, 2);
  Intervl_Refresh();
  EXPECT_EQ(DG->BrInt, 0);
  EXPECT_EQ(DG->IntOd[1], 0);
  EXPECT_EQ(BazaTik->Prodat[10], 1);
  EXPECT_EQ(DG->KoloTek.Kat[Kat_PRO], 10);
  EXPECT_EQ(DG->KoloTek.Kat[Kat_BES], 2);
}

TEST_F(SoldRunsTest, RangesAndCountsBeyondTheCapacityStayInside) {
  // A count above the capacity and a range to the end of the Word range.
  DG->TkB = 3;
  CFG.TkB_Cnt[3] = 60000;
  Sell(0, TkB_Max - 2, 65535);
  Intervl_Refresh();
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

}  // namespace
