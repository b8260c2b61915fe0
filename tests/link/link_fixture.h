// The frame tests' day states: a bare one, and the small, fully known states of a first start and a
// round; the frame bytes they build. Every expected frame is written out from the frame layouts;
// only the checksum byte is appended by Sum(), which adds bytes 1..L-1 and masks them as the boards do.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "link/frame_packets.h"
#include "link/link_globals.h"
#include "support/fixture.h"
#include "support/play_state.h"

namespace frametest {

using testsupport::DrawBalls;
using testsupport::SetTicket;

using Bytes = std::vector<std::uint8_t>;
constexpr std::uint8_t A = 0xAA;  // two blank digits

// The body (header .. last field byte) followed by its checksum: the byte sum ANDed with mask.
Bytes Sum(Bytes body, std::uint8_t mask = 0x7F);
// Bytes from..to (1-based) of a byte run.
Bytes Part(const Bytes& b, int from, int to);

// The configuration's defaults, protocol 8 (sub 2), drum power and video on, restart marker 2.
class BareFrameTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override;
  static void BareState();

  // Frame n built under protocol p: its bytes from the header to the checksum.
  static Bytes Build(int p, int n);
  // Length of frame n under the current protocol, from the table below.
  static int FrameLen(int n) { return kLen[nProtokol][n - 1]; }

  // Frame lengths of frames 1..10, protocols 0..9.
  static constexpr int kLen[10][10] = {
      {19, 26, 25, 10, 2, 7, 2, 2, 2, 2},   {31, 26, 25, 10, 2, 7, 2, 2, 2, 2},
      {19, 26, 25, 10, 2, 7, 2, 2, 2, 2},   {21, 26, 25, 10, 2, 7, 2, 2, 2, 2},
      {26, 26, 26, 32, 33, 7, 10, 10, 2, 2}, {26, 26, 26, 32, 33, 7, 8, 48, 33, 26},
      {26, 26, 26, 15, 33, 7, 8, 48, 26, 26}, {26, 26, 26, 32, 33, 7, 8, 48, 26, 26},
      {26, 26, 26, 32, 33, 7, 8, 48, 26, 26}, {33, 26, 32, 44, 42, 7, 8, 48, 32, 32},
  };
  // Header bytes of frames 1..10, protocols 0..9.
  static constexpr std::uint8_t kHead[10][10] = {
      {0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE0, 0xE7, 0xE8, 0xE3, 0xEA},
      {0xF8, 0xE2, 0xEB, 0xE4, 0xE5, 0xE0, 0xE7, 0xE8, 0xE3, 0xEA},
      {0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE0, 0xE7, 0xE8, 0xE3, 0xEA},
      {0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE0, 0xE7, 0xE8, 0xE3, 0xEA},
      {0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE3, 0xEA},
      {0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xEA, 0xE8, 0xE5, 0xE3},
      {0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xEA, 0xE8, 0xD3, 0xC3},
      {0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xEA, 0xE8, 0xD3, 0xC3},
      {0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xEA, 0xE8, 0xD3, 0xC3},
      {0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xEA, 0xE8, 0xD3, 0xC3},
  };
  // Checksum mask of protocol p.
  static std::uint8_t Mask(int p) { return p == 1 ? 0xFF : 0x7F; }

  // Seller 0 of the current round, series 1, sells tickets first..last.
  static void Sell(int first, int last);
};

// The states of a day the board tests start from.
class FrameTest : public BareFrameTest {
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

  // Every global back to program entry, then the bare state or the first start: for a test that
  // checks one rule on two states.
  void FromBare() {
    testsupport::ResetAllGlobals();
    BareState();
  }
  void FromFirstStart() {
    testsupport::ResetAllGlobals();
    FirstStart();
  }

  // Builds frame n under the current protocol and returns its bytes (header .. checksum).
  Bytes Frame(int n);
  // Bytes from..to (1-based) of frame n's slot as it stands.
  Bytes Slot(int n, int from, int to) const;
};

}  // namespace frametest
