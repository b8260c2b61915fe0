// Sold runs from the sellers' ranges and the price of one ticket, against hand-worked values.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "draw/sold_runs.h"
#include "support/fixture.h"

namespace {

// One seller's range: poc is its first ticket and end the one after its last, so {10, 20, 2} sells
// the 10 tickets 10..19. The bes values are summed into Kat[Kat_BES].
struct Sale {
  int poc, end, bes;
};

class AuditRunsTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    DG->TkB = 1;
    // The size of the base bounds the run list: a range 5900..5959 is listed only up to 5952.
    CFG.TkB_Cnt[1] = 5952;
  }
  static void Sell(std::initializer_list<Sale> sales) {
    TPROBlok& p = DG->KoloTek.ProBlok;
    // Clears the ranges of an earlier Sell, so a second call in the same test leaves no old seller
    // behind.
    p = {};
    int s = 0;
    for (const Sale& x : sales) {
      p.Poc[s] = static_cast<std::uint16_t>(x.poc);
      p.End[s] = static_cast<std::uint16_t>(x.end);
      p.Bes[s] = static_cast<std::uint16_t>(x.bes);
      ++s;
    }
    Intervl_Refresh();
  }
  static std::vector<std::pair<int, int>> RunList() {
    std::vector<std::pair<int, int>> v;
    for (int r = 1; r <= DG->BrInt; ++r) v.emplace_back(DG->IntOd[r], DG->IntDo[r]);
    return v;
  }
  static int SoldFlags() {
    int n = 0;
    for (int t = 0; t <= TkB_Max; ++t) n += BazaTik->Prodat[t];
    return n;
  }
};

using Runs = std::vector<std::pair<int, int>>;

TEST_F(AuditRunsTest, AdjacentRangesJoinGapsSplit) {
  // The first range ends at 101, where the second begins: 100 + 100 tickets in one run. Below,
  // ticket 11 is unsold, which splits 10 + 9.
  Sell({{1, 101, 0}, {101, 201, 0}});
  EXPECT_EQ(RunList(), (Runs{{1, 200}}));
  EXPECT_EQ(DG->KoloTek.Kat[Kat_PRO], 200);
  Sell({{1, 11, 0}, {12, 21, 0}});
  EXPECT_EQ(RunList(), (Runs{{1, 10}, {12, 20}}));
  EXPECT_EQ(DG->KoloTek.Kat[Kat_PRO], 19);
  EXPECT_EQ(SoldFlags(), 19);  // the first sale's flags are gone
}

TEST_F(AuditRunsTest, SixSellersSixRunsInTicketOrder) {
  Sell({{500, 510, 1}, {100, 101, 2}, {300, 320, 0}, {2, 3, 0}, {5900, 5960, 3}, {700, 800, 4}});
  EXPECT_EQ(RunList(), (Runs{{2, 2}, {100, 100}, {300, 319}, {500, 509}, {700, 799}, {5900, 5952}}));
  EXPECT_EQ(DG->IntOd[7], 0);
  EXPECT_EQ(DG->IntDo[7], 0);
  const TPROBlok& p = DG->KoloTek.ProBlok;
  EXPECT_EQ(p.Sold[0], 10);
  // The whole range counts, 5960 - 5900 = 60, though 5953..5959 stay out of the run.
  EXPECT_EQ(p.Sold[4], 60);
  EXPECT_EQ(DG->KoloTek.Kat[Kat_PRO], 10 + 1 + 20 + 1 + 60 + 100);
  EXPECT_EQ(DG->KoloTek.Kat[Kat_BES], 10);
  // 5952 is the last ticket of the base: the sold ticket 5953 is not listed in a run.
  EXPECT_EQ(BazaTik->Prodat[5953], 1);
}

TEST_F(AuditRunsTest, OverlapsEmptyAndReversedRanges) {
  // 1..10 and 5..15 overlap: counted twice, one run. End = Poc and End < Poc sell nothing.
  Sell({{1, 11, 0}, {5, 16, 0}, {40, 40, 5}, {60, 50, 0}});
  EXPECT_EQ(RunList(), (Runs{{1, 15}}));
  // The total adds up the sellers' ranges, 10 + 11 = 21, while a ticket is flagged once, hence 15
  // flags below.
  EXPECT_EQ(DG->KoloTek.Kat[Kat_PRO], 21);
  EXPECT_EQ(DG->KoloTek.Kat[Kat_BES], 5);
  EXPECT_EQ(DG->KoloTek.ProBlok.Sold[2], 0);
  EXPECT_EQ(DG->KoloTek.ProBlok.Sold[3], 0);
  EXPECT_EQ(SoldFlags(), 15);
}

TEST_F(AuditRunsTest, RangeFromZeroMarksButCountsNothing) {
  // A first ticket of 0 makes the seller's count 0, yet tickets 1..4 are flagged and form a run.
  Sell({{0, 5, 0}});
  EXPECT_EQ(DG->KoloTek.ProBlok.Sold[0], 0);
  EXPECT_EQ(DG->KoloTek.Kat[Kat_PRO], 0);
  EXPECT_EQ(RunList(), (Runs{{1, 4}}));
}

TEST_F(AuditRunsTest, EmptyGameTypeListsNoRun) {
  // VI_PRAZNO holds back the run list only: flags and totals for 10..19 are still worked out.
  DG->KoloTek.VI = VI_PRAZNO;
  DG->IntOd[3] = 9;  // cleared all the same
  Sell({{10, 20, 2}});
  EXPECT_EQ(DG->BrInt, 0);
  EXPECT_EQ(DG->IntOd[1], 0);
  EXPECT_EQ(DG->IntOd[3], 0);
  EXPECT_EQ(DG->KoloTek.Kat[Kat_PRO], 10);
  EXPECT_EQ(DG->KoloTek.Kat[Kat_BES], 2);
  EXPECT_EQ(SoldFlags(), 10);
}

TEST_F(AuditRunsTest, SetFlagsAndMakeListByThemselves) {
  // Both ends are inclusive here, unlike Sale::end: 1..3 and 6..7 are set, then 7 is cleared,
  // leaving 4 flags.
  Intervl_SetFlags(1, 3, 1);
  Intervl_SetFlags(9, 8, 1);  // last < first: nothing
  Intervl_SetFlags(6, 7, 1);
  Intervl_SetFlags(7, 7, 0);
  Intervl_MakeList();
  EXPECT_EQ(RunList(), (Runs{{1, 3}, {6, 6}}));
  EXPECT_EQ(SoldFlags(), 4);
}

}  // namespace
