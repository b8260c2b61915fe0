// The drawn-ball state: draw order, drawn flags, taken-back history and the ball count, with
// expected states written out by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "draw/drawn_balls.h"
#include "support/fixture.h"

namespace {

class AuditBallsTest : public testsupport::TivarroTest {
 protected:
  static void Kug(int k) {
    DG->Kug = static_cast<std::int8_t>(k);
    KUG_LopUpd();
  }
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

TEST_F(AuditBallsTest, DrawTwiceAndTakeBackUndrawn) {
  Kug(17);
  Kug(17);
  EXPECT_EQ(DG->BrLop, 1);
  EXPECT_EQ(DG->BrLopMax, 1);
  EXPECT_EQ(Red(2), (std::vector<int>{17, 0}));
  ExpectDrawn(17, true);
  Kug(-18);
  EXPECT_EQ(DG->BrLop, 1);
  EXPECT_EQ(DG->BrBrisanih, 0);
  for (int k : {0, 92, -92, 127, -128}) Kug(k);
  EXPECT_EQ(DG->BrLop, 1);
  EXPECT_EQ(DG->BrBrisanih, 0);
  EXPECT_EQ(Red(2), (std::vector<int>{17, 0}));
}

TEST_F(AuditBallsTest, TakingBackLastThenMiddleBall) {
  for (int b : {17, 5, 33, 42}) Kug(b);
  EXPECT_EQ(Red(4), (std::vector<int>{17, 5, 33, 42}));
  Kug(-42);  // the last: nothing moves, the entry beyond the count stays
  EXPECT_EQ(DG->BrLop, 3);
  EXPECT_EQ(Red(4), (std::vector<int>{17, 5, 33, 42}));
  ExpectDrawn(42, false);
  EXPECT_EQ(History(), (std::vector<int>{42}));
  Kug(-5);  // a middle one: the later ones move up; Red[k] := Red[k + 1] for k = 2..2
  EXPECT_EQ(DG->BrLop, 2);
  EXPECT_EQ(Red(4), (std::vector<int>{17, 33, 33, 42}));
  ExpectDrawn(5, false);
  EXPECT_EQ(History(), (std::vector<int>{42, 5}));
  Kug(-5);  // the same entry again: harmless
  EXPECT_EQ(DG->BrLop, 2);
  EXPECT_EQ(History(), (std::vector<int>{42, 5}));
  EXPECT_EQ(DG->BrLopMax, 4);
  Kug(91);  // the jocker ball is a ball like the others here
  EXPECT_EQ(DG->BrLop, 3);
  EXPECT_EQ(Red(3), (std::vector<int>{17, 33, 91}));
  ExpectDrawn(91, true);
  Kug(5);
  EXPECT_EQ(Red(4), (std::vector<int>{17, 33, 91, 5}));
  EXPECT_EQ(DG->BrLopMax, 4);
}

TEST_F(AuditBallsTest, TakingBackTheFirstOfThree) {
  for (int b : {8, 9, 10}) Kug(b);
  Kug(-8);
  EXPECT_EQ(Red(3), (std::vector<int>{9, 10, 10}));
  EXPECT_EQ(DG->BrLop, 2);
}

TEST_F(AuditBallsTest, CountCopiesTheFlagsOfOneToNinetyOne) {
  DG->Izv[0] = 1;  // never counted, never copied
  DG->Izv[3] = 1;
  DG->Izv[50] = 1;
  DG->Izv[91] = 1;
  KugIzv[60] = 1;  // stale
  DG->BrLopMax = 10;
  Kug(0);
  EXPECT_EQ(DG->BrLop, 3);
  EXPECT_EQ(KugIzv[0], 0);
  EXPECT_EQ(KugIzv[3], 1);
  EXPECT_EQ(KugIzv[50], 1);
  EXPECT_EQ(KugIzv[91], 1);
  EXPECT_EQ(KugIzv[60], 0);
  EXPECT_EQ(DG->BrLopMax, 10);
  DG->Izv[50] = 0;
  KUG_Count();
  EXPECT_EQ(DG->BrLop, 2);
  EXPECT_EQ(KugIzv[50], 0);
}

TEST_F(AuditBallsTest, FullHistoryDropsTheOldest) {
  DG->BrBrisanih = 89;
  for (int k = 1; k <= 89; ++k) DG->Brisane[k] = static_cast<std::uint8_t>(k);
  Kug(7);
  Kug(-7);  // the 90th place
  EXPECT_EQ(DG->BrBrisanih, 90);
  EXPECT_EQ(DG->Brisane[89], 89);
  EXPECT_EQ(DG->Brisane[90], 7);
  Kug(60);
  Kug(-60);  // full: 1 drops out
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

}  // namespace
