// The common frame machinery: the protocol table, packed-BCD fields with their pad codes, the
// position window and the checksum of the board frames, under every protocol.
#include "link/frame_fields.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "link/link_globals.h"
#include "link/protocol_table.h"
#include "link_fixture.h"

namespace frametest {
namespace {

class FrameFieldsTest : public BareFrameTest {
 protected:
  Bytes Slot(int n, int from, int count) const {
    return Bytes(&Frames[n - 1][from - 1], &Frames[n - 1][from - 1 + count]);
  }
};

struct BcdCase {
  std::int64_t value;
  int pairs;
  int pad;
  Bytes expected;
};

// Each value written into frame 1 at byte 5 and into frame 8 at byte 10 (protocol 8: 26 and 48
// bytes long); the bytes around the field stay.
TEST_F(FrameFieldsTest, PutBcdDigitsPadsAndCuts) {
  const BcdCase cases[] = {
      {1234567, 3, kPadBlank, {0x23, 0x45, 0x67}},  // the million is cut off
      {7, 3, kPadBlank, {0xAA, 0xAA, 0xA7}},
      {7, 3, kPadZero, {0x00, 0x00, 0x07}},
      {7, 3, kPadCent, {0xAA, 0xA0, 0x07}},
      {45, 3, kPadCent, {0xAA, 0xA0, 0x45}},
      {345, 3, kPadCent, {0xAA, 0xA3, 0x45}},
      {0, 3, kPadCent, {0xAA, 0xAA, 0xAA}},
      {0, 3, kPadZero, {0x00, 0x00, 0x00}},
      {0, 1, kPadCount, {0xA0}},
      {5, 1, kPadCount, {0xB5}},
      {0, 2, kPadCount, {0xBB, 0xA0}},
      {12, 2, kPadCount, {0xBB, 0x12}},
      {-42, 2, kPadBlank, {0xAA, 0x42}},
      {99999999, 4, kPadBlank, {0x99, 0x99, 0x99, 0x99}},
      {123456789, 4, kPadBlank, {0x23, 0x45, 0x67, 0x89}},
      {80, 1, kPadZero, {0x80}},
      {112, 1, kPadZero, {0x12}},
      {1234567, 4, kPadBlank, {0xA1, 0x23, 0x45, 0x67}},          // seven digits and one blank
      {123456789, 4, kPadBlank, {0x23, 0x45, 0x67, 0x89}},        // the hundred million is cut off
      {100000000, 4, kPadBlank, {A, A, A, A}},                    // cut to 0: all blank
      {1000000, 3, kPadCent, {A, A, A}},                         // cut to 0: the cent rule leaves 0 blank
      {999999, 3, kPadCent, {0x99, 0x99, 0x99}},
      {-4321, 2, kPadBlank, {0x43, 0x21}},                        // the absolute value
      {-5, 3, kPadCent, {A, 0xA0, 0x05}},                        // cent rule on the absolute value
      {45, 4, kPadCent, {A, A, 0xA0, 0x45}},
      {100, 3, kPadCent, {A, 0xA1, 0x00}},                       // three digits: nothing added
      {7, 1, kPadCent, {0x07}},                                  // only d2 lies inside one pair
      {0, 2, kPadCount, {0xBB, 0xA0}},                            // a zero count shows one 0
      {5, 2, kPadCount, {0xBB, 0xB5}},
      {10, 1, kPadCount, {0x10}},
      {-20, 1, kPadCount, {0x20}},
      {0, 2, kPadZero, {0x00, 0x00}},
      {160, 1, kPadBlank, {0x60}},
      {7, 3, kPadZero, {0x00, 0x00, 0x07}},
  };
  nProtokol = 8;
  for (const BcdCase& c : cases) {
    for (const auto& [n, pos] : {std::pair{1, 5}, std::pair{8, 10}}) {
      std::memset(Frames[n - 1], 0x55, kFrameSlot);
      Protokl_PutBCD(n, pos, c.pairs, c.value, c.pad);
      EXPECT_EQ(Slot(n, pos, c.pairs), c.expected) << c.value << " pairs " << c.pairs << " pad " << c.pad << " frame " << n;
      EXPECT_EQ(Frames[n - 1][pos - 2], 0x55) << "byte before the field, frame " << n;
      EXPECT_EQ(Frames[n - 1][pos - 1 + c.pairs], 0x55) << "byte after the field, frame " << n;
    }
  }
}

TEST_F(FrameFieldsTest, PutBcdNeverTouchesHeaderChecksumOrBeyond) {
  nProtokol = 0;  // frame 1: 19 bytes, checksum at 19
  std::memset(Frames[0], 0x55, kFrameSlot);
  Protokl_PutBCD(1, 1, 2, 1234, kPadBlank);  // 0x12 would land on the header
  EXPECT_EQ(Slot(1, 1, 2), (Bytes{0x55, 0x34}));
  Protokl_PutBCD(1, 17, 3, 123456, kPadBlank);  // 0x56 would land on the checksum
  EXPECT_EQ(Slot(1, 17, 4), (Bytes{0x12, 0x34, 0x55, 0x55}));
  Protokl_PutBCD(1, 19, 2, 99, kPadBlank);  // wholly at and beyond the length
  EXPECT_EQ(Slot(1, 19, 3), (Bytes{0x55, 0x55, 0x55}));
  Protokl_PutBCD(1, 18, 2, 0, kPadCount);  // the units pair is dropped, so is its 0xA0 fix
  EXPECT_EQ(Slot(1, 18, 2), (Bytes{0xBB, 0x55}));
  for (int p = 0; p < 10; ++p) {
    nProtokol = static_cast<std::uint8_t>(p);
    for (int n = 1; n <= 10; ++n) {
      std::memset(Frames[n - 1], 0x55, kFrameSlot);
      // a field of four pairs over every start position from 1 to 46
      for (int pos = 1; pos <= 46; ++pos) Protokl_PutBCD(n, pos, 4, 12345678, 10);
      const int len = kLen[p][n - 1];
      EXPECT_EQ(Frames[n - 1][0], 0x55) << "header, protocol " << p << " frame " << n;
      for (int b = len; b <= 48; ++b)
        EXPECT_EQ(Frames[n - 1][b - 1], 0x55) << "protocol " << p << " frame " << n << " byte " << b;
    }
  }
}

TEST_F(FrameFieldsTest, PutBcdWithNoPairsOrTooManyWritesNothingOrOnlyPads) {
  nProtokol = 8;
  std::memset(Frames[0], 0x55, kFrameSlot);
  Protokl_PutBCD(1, 5, 0, 77, kPadBlank);
  EXPECT_EQ(Slot(1, 4, 3), (Bytes{0x55, 0x55, 0x55}));
  Protokl_PutBCD(0, 5, 1, 77, kPadBlank);   // no frame 0
  Protokl_PutBCD(11, 5, 1, 77, kPadBlank);  // no frame 11
}

TEST_F(FrameFieldsTest, ChecksumMaskedSumStoredAsLastByte) {
  // Frame 7 under protocol 5: 8 bytes, header 0xEA.
  nProtokol = 5;
  BeginFrame(7, false);
  Frames[6][1] = 0x90;
  Frames[6][2] = 0x05;
  EXPECT_EQ(Protokl_Checksum(7), 0x7F);  // EA + 90 + 05 = 17F, top bit masked
  EXPECT_EQ(Frames[6][7], 0x7F);
  EXPECT_EQ(Frames[6][8], 0x00);

  nProtokol = 1;  // mask FF: all eight bits kept
  BeginFrame(7, false);
  Frames[6][0] = 0xF0;
  EXPECT_EQ(Protokl_Checksum(7), 0xF0);  // only the header before the checksum
  EXPECT_EQ(Frames[6][1], 0xF0);

  nProtokol = 2;
  BeginFrame(7, false);
  EXPECT_EQ(Protokl_Checksum(7), 0x67);  // 0xE7 masked
  EXPECT_EQ(Slot(7, 1, 3), (Bytes{0xE7, 0x67, 0x00}));
  // frame 6 slot filled with 0xC0: header + five field bytes = 6 x 0xC0 = 0x480 -> 0x80
  for (int p = 0; p < 10; ++p) {
    nProtokol = static_cast<std::uint8_t>(p);
    std::memset(Frames[5], 0xC0, kFrameSlot);
    const std::uint8_t expected = p == 1 ? 0x80 : 0x00;
    EXPECT_EQ(Protokl_Checksum(6), expected) << "protocol " << p;
    EXPECT_EQ(Frames[5][6], expected) << "protocol " << p;
    EXPECT_EQ(Frames[5][7], 0xC0) << "byte after the checksum, protocol " << p;
  }
  // frame 5 of protocols 0 to 3 is the header and the checksum: the header's own bits
  for (int p = 0; p < 4; ++p) {
    nProtokol = static_cast<std::uint8_t>(p);
    BeginFrame(5, true);
    EXPECT_EQ(Protokl_Checksum(5), p == 1 ? 0xE5 : 0x65) << "protocol " << p;
  }
}

TEST_F(FrameFieldsTest, BeginClearsWritesHeaderAndBlankFillsTheFields) {
  nProtokol = 0;
  std::memset(Frames[3], 0x55, kFrameSlot);
  BeginFrame(4, true);  // 10 bytes under protocol 0
  EXPECT_EQ(Slot(4, 1, 11), (Bytes{0xE4, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0x00, 0x00}));
  EXPECT_EQ(Frames[3][47], 0x00);
  BeginFrame(5, true);  // 2 bytes: header and checksum only
  EXPECT_EQ(Slot(5, 1, 3), (Bytes{0xE5, 0x00, 0x00}));
  for (int p = 0; p < 10; ++p) {
    nProtokol = static_cast<std::uint8_t>(p);
    for (int n = 1; n <= 10; ++n) {
      EXPECT_EQ(FrameLength(n), kLen[p][n - 1]) << "protocol " << p << " frame " << n;
      BeginFrame(n, true);
      EXPECT_EQ(Frames[n - 1][0], kHead[p][n - 1]) << "protocol " << p << " frame " << n;
      // the blank fill covers the fields only: 2..L-1, the checksum byte and beyond stay 0x00
      const int len = kLen[p][n - 1];
      for (int b = 2; b <= 48; ++b)
        EXPECT_EQ(Frames[n - 1][b - 1], b < len ? A : 0x00) << "protocol " << p << " frame " << n << " byte " << b;
    }
  }
}

TEST_F(FrameFieldsTest, PutIsWindowed) {
  nProtokol = 0;
  BeginFrame(6, false);  // 7 bytes
  PutFrameByte(6, 1, 0x11);
  PutFrameByte(6, 6, 0x22);
  PutFrameByte(6, 7, 0x33);
  EXPECT_EQ(Slot(6, 1, 8), (Bytes{0xE0, 0, 0, 0, 0, 0x22, 0, 0}));
}

}  // namespace
}  // namespace frametest
