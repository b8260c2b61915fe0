// Small, fully known day states for the frame tests, and the frame bytes they build.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "support/fixture.h"

namespace frametest {

using Bytes = std::vector<std::uint8_t>;

class FrameTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override;

  // The first start of the program: round 0, game type 0, nothing sold, no ball; protocol 8,
  // drum power and video on, restart marker 2.
  void FirstStart();
  // Round 1 of game type 1 (price 10, bonus 1500 up to ball 40): sellers 0 and 1 sold 101..400
  // and 1001..1045, prizes LIN 600, BON 1500, BIN 2400, balls 17, 4, 88, 90, 33; the fund
  // display orders J1, J2, J3, game types 1, 2, 3; jocker 0 allowed at ball 22 with 5000.
  void Round();
  // Round 1 of game type 1 with tickets 1..3 sold and balls 1, 2, 3, 4 drawn (line phase):
  // ticket 1 misses 1 in its best row, ticket 2 misses 2, ticket 3 misses 5.
  void Ranking();
  // Ranking, then ball 5 completes ticket 1's first row and the line is confirmed at 5 balls.
  void WonLine();
  // Round 2 before its first ball: seller 0 sells from 101 in series 3; last round sold 1..100.
  void Round2();

  void Draw(std::initializer_list<int> balls);
  // Builds frame n under the current protocol and returns its bytes (header .. checksum).
  Bytes Frame(int n);
  // Bytes from..to (1-based) of frame n's slot as it stands.
  Bytes Slot(int n, int from, int to) const;
};

}  // namespace frametest
