// Second look at the board frames: a bare day state and helpers shared by the audit tests.
// Every expected frame in these tests is written out from the frame layouts; only the checksum
// byte is appended by Sum(), which adds bytes 1..L-1 and masks them as the boards do.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "draw/drawn_balls.h"
#include "draw/sold_runs.h"
#include "link/frame_packets.h"
#include "link/link_globals.h"
#include "support/fixture.h"

namespace frameaudit {

using Bytes = std::vector<std::uint8_t>;
constexpr std::uint8_t A = 0xAA;  // two blank digits

// The body (header .. last field byte) followed by its checksum: the byte sum ANDed with mask.
inline Bytes Sum(Bytes body, std::uint8_t mask = 0x7F) {
  unsigned s = 0;
  for (std::uint8_t b : body) s += b;
  body.push_back(static_cast<std::uint8_t>(s & mask));
  return body;
}

// Bytes from..to (1-based) of a byte run.
inline Bytes Part(const Bytes& b, int from, int to) { return Bytes(b.begin() + from - 1, b.begin() + to); }

class AuditTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    CFG_Defaults();
    nProtokol = 8;
    nProtoklSub = 2;
    BubTepor = {};
    BubTepor.AltN = BubTepor.AltV = BubTepor.Enable = 1;
    BubTepor.Restart = 2;
  }

  // Frame n built under protocol p: its bytes from the header to the checksum.
  Bytes Build(int p, int n) {
    nProtokol = static_cast<std::uint8_t>(p);
    Frame_Make(n);
    return Bytes(Frames[n - 1], Frames[n - 1] + FrameLen(n));
  }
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

  // Draws the balls in order through the ball update of the draw.
  static void Draw(std::initializer_list<int> balls) {
    for (int b : balls) {
      DG->Kug = static_cast<std::int8_t>(b);
      KUG_LopUpd();
    }
  }
  static void SetTicket(int t, std::initializer_list<int> numbers) {
    int i = 0;
    for (int n : numbers) BazaTik->Tiket[t].Num[i++] = static_cast<std::uint8_t>(n);
  }
  // Seller 0 of the current round sells tickets first..last.
  static void Sell(int first, int last) {
    TPROBlok& pro = DG->KoloTek.ProBlok;
    pro.Ser[0] = 1;
    pro.Poc[0] = static_cast<std::uint16_t>(first);
    pro.End[0] = static_cast<std::uint16_t>(last + 1);
    Intervl_Refresh();
  }
};

}  // namespace frameaudit
