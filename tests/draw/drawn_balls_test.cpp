// The drawn-ball state: draw order, drawn flags, taken-back history and the ball count, with
// expected states written out by hand.
#include "draw/drawn_balls.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "support/fixture.h"
#include "support/play_state.h"

namespace {

using testsupport::DrawBall;

class DrawnBallsTest : public testsupport::TivarroTest {
 protected:
  // The first n places of the draw order, the places beyond the count included.
  static std::vector<int> Red(int n) {
    std::vector<int> v;
    for (int k = 1; k <= n; ++k) v.push_back(DG->Red[k]);
    return v;
  }
  static std::vector<int> History() {
    std::vector<int> v;
    for (int k = 1; k <= DG->BrBrisanih; ++k) v.push_back(DG->Brisane[k]);
    return v;
  }
  static void ExpectDrawn(int b, bool drawn) {
    EXPECT_EQ(DG->Izv[b], drawn ? 1 : 0) << b;
    EXPECT_EQ(KugIzv[b], drawn ? 1 : 0) << b;
  }
};

TEST_F(DrawnBallsTest, DrawingKeepsOrderFlagsAndMaximum) {
  for (int b : {17, 5, 90, 91}) DrawBall(b);
  EXPECT_EQ(DG->BrLop, 4);
  EXPECT_EQ(Red(4), (std::vector<int>{17, 5, 90, 91}));
  for (int b : {17, 5, 90, 91}) ExpectDrawn(b, true);
  EXPECT_EQ(KugIzv[0], 0);
  EXPECT_EQ(DG->BrLopMax, 4);
}

// The recalculation applies the same Kug again and again; a ball not drawn cannot be taken back.
TEST_F(DrawnBallsTest, DrawTwiceAndTakeBackUndrawn) {
  DrawBall(17);
  DrawBall(17);
  DrawBall(17);
  EXPECT_EQ(DG->BrLop, 1);
  EXPECT_EQ(DG->BrLopMax, 1);
  EXPECT_EQ(Red(2), (std::vector<int>{17, 0}));
  ExpectDrawn(17, true);
  DrawBall(-18);
  DrawBall(-40);
  EXPECT_EQ(DG->BrLop, 1);
  EXPECT_EQ(DG->BrBrisanih, 0);
  EXPECT_EQ(DG->Izv[40], 0);
  for (int k : {0, 92, -92, 127, -128}) DrawBall(k);
  EXPECT_EQ(DG->BrLop, 1);
  EXPECT_EQ(DG->BrBrisanih, 0);
  EXPECT_EQ(Red(2), (std::vector<int>{17, 0}));
}

TEST_F(DrawnBallsTest, TakingBackLastThenMiddleBall) {
  for (int b : {17, 5, 33, 42}) DrawBall(b);
  EXPECT_EQ(Red(4), (std::vector<int>{17, 5, 33, 42}));
  DrawBall(-42);  // the last: nothing moves, the entry beyond the count stays
  EXPECT_EQ(DG->BrLop, 3);
  EXPECT_EQ(Red(4), (std::vector<int>{17, 5, 33, 42}));
  ExpectDrawn(42, false);
  EXPECT_EQ(History(), (std::vector<int>{42}));
  DrawBall(-5);  // a middle one: the later ones move up; Red[k] := Red[k + 1] for k = 2..2
  EXPECT_EQ(DG->BrLop, 2);
  EXPECT_EQ(Red(4), (std::vector<int>{17, 33, 33, 42}));
  ExpectDrawn(5, false);
  EXPECT_EQ(History(), (std::vector<int>{42, 5}));
  DrawBall(-5);  // the same entry again: harmless
  EXPECT_EQ(DG->BrLop, 2);
  EXPECT_EQ(History(), (std::vector<int>{42, 5}));
  EXPECT_EQ(DG->BrLopMax, 4);  // the highest count reached stays
  DrawBall(91);  // the jocker ball is a ball like the others here
  EXPECT_EQ(DG->BrLop, 3);
  EXPECT_EQ(Red(3), (std::vector<int>{17, 33, 91}));
  ExpectDrawn(91, true);
  DrawBall(5);  // drawn again: at the end
  EXPECT_EQ(Red(4), (std::vector<int>{17, 33, 91, 5}));
  EXPECT_EQ(DG->BrLopMax, 4);
}

TEST_F(DrawnBallsTest, TakingBackTheFirstOfThree) {
  for (int b : {8, 9, 10}) DrawBall(b);
  DrawBall(-8);
  EXPECT_EQ(Red(3), (std::vector<int>{9, 10, 10}));
  EXPECT_EQ(DG->BrLop, 2);
}

TEST_F(DrawnBallsTest, CountCopiesTheFlagsOfOneToNinetyOne) {
  DG->Izv[0] = 1;  // never counted, never copied
  DG->Izv[3] = 1;
  DG->Izv[50] = 1;
  DG->Izv[91] = 1;
  KugIzv[60] = 1;  // stale
  DG->BrLopMax = 10;
  DrawBall(0);
  EXPECT_EQ(DG->BrLop, 3);
  EXPECT_EQ(KugIzv[0], 0);
  EXPECT_EQ(KugIzv[3], 1);
  EXPECT_EQ(KugIzv[50], 1);
  EXPECT_EQ(KugIzv[91], 1);
  EXPECT_EQ(KugIzv[60], 0);
  EXPECT_EQ(DG->BrLopMax, 10);
  DG->Izv[50] = 0;
  DG->BrLop = 50;
  KUG_Count();
  EXPECT_EQ(DG->BrLop, 2);
  EXPECT_EQ(KugIzv[50], 0);
}

// The history of taken-back balls keeps the last 90: the oldest drops out.
TEST_F(DrawnBallsTest, FullHistoryDropsTheOldest) {
  for (int k = 1; k <= 90; ++k) KUG_HistPush(static_cast<std::uint8_t>(k));
  EXPECT_EQ(DG->BrBrisanih, 90);
  DrawBall(7);
  DrawBall(-7);  // the 91st ball taken back
  EXPECT_EQ(DG->BrBrisanih, 90);
  EXPECT_EQ(DG->Brisane[1], 2);
  EXPECT_EQ(DG->Brisane[89], 90);
  EXPECT_EQ(DG->Brisane[90], 7);

  DG->BrBrisanih = 89;
  for (int k = 1; k <= 89; ++k) DG->Brisane[k] = static_cast<std::uint8_t>(k);
  DrawBall(7);
  DrawBall(-7);  // the 90th place
  EXPECT_EQ(DG->BrBrisanih, 90);
  EXPECT_EQ(DG->Brisane[89], 89);
  EXPECT_EQ(DG->Brisane[90], 7);
  DrawBall(60);
  DrawBall(-60);  // full: 1 drops out
  EXPECT_EQ(DG->BrBrisanih, 90);
  EXPECT_EQ(DG->Brisane[1], 2);
  EXPECT_EQ(DG->Brisane[88], 89);
  EXPECT_EQ(DG->Brisane[89], 7);
  EXPECT_EQ(DG->Brisane[90], 60);
  KUG_HistPush(33);
  EXPECT_EQ(DG->Brisane[1], 3);
  EXPECT_EQ(DG->Brisane[89], 60);
  EXPECT_EQ(DG->Brisane[90], 33);
}

TEST_F(DrawnBallsTest, AllNinetyOneBallsAndBackAgain) {
  for (int b = 1; b <= 91; ++b) DrawBall(b);
  EXPECT_EQ(DG->BrLop, 91);
  KUG_LopAdd(5);  // no place left in the draw order: nothing
  EXPECT_EQ(DG->BrLop, 91);
  for (int b = 91; b >= 1; --b) DrawBall(-b);
  EXPECT_EQ(DG->BrLop, 0);
  EXPECT_EQ(DG->BrLopMax, 91);
  KUG_LopDel(5);  // nothing drawn: nothing
  EXPECT_EQ(DG->BrLop, 0);
}

}  // namespace
