#include "draw/drawn_balls.h"

#include <gtest/gtest.h>

#include <vector>

#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "support/fixture.h"

namespace {

class DrawnBallsTest : public testsupport::TivarroTest {
 protected:
  // One ball as the ball entry hands it over: +b draws, -b takes back.
  static void Ball(int kug) {
    DG->Kug = static_cast<std::int8_t>(kug);
    KUG_LopUpd();
  }
  static std::vector<int> Red() {
    std::vector<int> r;
    for (int k = 1; k <= DG->BrLop; ++k) r.push_back(DG->Red[k]);
    return r;
  }
  static std::vector<int> Brisane() {
    std::vector<int> r;
    for (int k = 1; k <= DG->BrBrisanih; ++k) r.push_back(DG->Brisane[k]);
    return r;
  }
};

TEST_F(DrawnBallsTest, DrawingKeepsOrderFlagsAndMaximum) {
  for (int b : {17, 5, 90, 91}) Ball(b);
  EXPECT_EQ(DG->BrLop, 4);
  EXPECT_EQ(Red(), (std::vector<int>{17, 5, 90, 91}));
  for (int b : {17, 5, 90, 91}) {
    EXPECT_EQ(DG->Izv[b], 1);
    EXPECT_EQ(KugIzv[b], 1);
  }
  EXPECT_EQ(KugIzv[0], 0);
  EXPECT_EQ(DG->BrLopMax, 4);
}

TEST_F(DrawnBallsTest, RepeatsAndBallsOutOfRangeChangeNothing) {
  Ball(17);
  Ball(17);  // the recalculation applies the same Kug again and again
  Ball(17);
  EXPECT_EQ(DG->BrLop, 1);
  EXPECT_EQ(Red(), (std::vector<int>{17}));
  Ball(-40);  // not drawn
  Ball(0);
  Ball(92);
  Ball(-128);
  EXPECT_EQ(DG->BrLop, 1);
  EXPECT_EQ(DG->BrBrisanih, 0);
  EXPECT_EQ(DG->Izv[40], 0);
}

TEST_F(DrawnBallsTest, TakingBackLastOrMiddleBall) {
  for (int b : {10, 20, 30, 40}) Ball(b);
  Ball(-40);  // the last: the order of the others is untouched
  EXPECT_EQ(Red(), (std::vector<int>{10, 20, 30}));
  Ball(-20);  // a middle one: the later balls move up
  EXPECT_EQ(Red(), (std::vector<int>{10, 30}));
  EXPECT_EQ(Brisane(), (std::vector<int>{40, 20}));
  EXPECT_EQ(DG->Izv[20], 0);
  EXPECT_EQ(KugIzv[20], 0);
  EXPECT_EQ(DG->BrLopMax, 4);  // the highest count reached stays
  Ball(20);
  EXPECT_EQ(Red(), (std::vector<int>{10, 30, 20}));
}

TEST_F(DrawnBallsTest, CountFollowsTheDayRecordFlags) {
  DG->Izv[3] = 1;
  DG->Izv[91] = 1;
  DG->BrLop = 50;
  KugIzv[7] = 1;
  KUG_Count();
  EXPECT_EQ(DG->BrLop, 2);
  EXPECT_EQ(KugIzv[3], 1);
  EXPECT_EQ(KugIzv[7], 0);
  EXPECT_EQ(KugIzv[91], 1);
}

TEST_F(DrawnBallsTest, FullHistoryDropsTheOldest) {
  for (int k = 1; k <= 90; ++k) KUG_HistPush(static_cast<std::uint8_t>(k));
  EXPECT_EQ(DG->BrBrisanih, 90);
  Ball(7);
  Ball(-7);  // the 91st ball taken back
  EXPECT_EQ(DG->BrBrisanih, 90);
  EXPECT_EQ(DG->Brisane[1], 2);
  EXPECT_EQ(DG->Brisane[89], 90);
  EXPECT_EQ(DG->Brisane[90], 7);
}

TEST_F(DrawnBallsTest, AllNinetyOneBallsAndBackAgain) {
  for (int b = 1; b <= 91; ++b) Ball(b);
  EXPECT_EQ(DG->BrLop, 91);
  KUG_LopAdd(5);  // no place left in the draw order: nothing
  EXPECT_EQ(DG->BrLop, 91);
  for (int b = 91; b >= 1; --b) Ball(-b);
  EXPECT_EQ(DG->BrLop, 0);
  EXPECT_EQ(DG->BrLopMax, 91);
  KUG_LopDel(5);  // nothing drawn: nothing
  EXPECT_EQ(DG->BrLop, 0);
}

}  // namespace
