// Packed-BCD fields, the position window and the checksum of the board frames.
#include <cstdint>
#include <cstring>
#include <vector>

#include "link/frame_fields.h"
#include "link/link_globals.h"
#include "support/fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class FrameFieldsTest : public testsupport::TivarroTest {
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
  };
  nProtokol = 8;  // frame 1 is 26 bytes long
  for (const BcdCase& c : cases) {
    std::memset(Frames[0], 0x55, kFrameSlot);
    Protokl_PutBCD(1, 5, c.pairs, c.value, c.pad);
    EXPECT_EQ(Slot(1, 5, c.pairs), c.expected) << c.value << " pairs " << c.pairs << " pad " << c.pad;
    EXPECT_EQ(Frames[0][3], 0x55) << "byte before the field";
    EXPECT_EQ(Frames[0][4 + c.pairs], 0x55) << "byte after the field";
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
}

TEST_F(FrameFieldsTest, BeginClearsWritesHeaderAndBlankFillsTheFields) {
  nProtokol = 0;
  std::memset(Frames[3], 0x55, kFrameSlot);
  BeginFrame(4, true);  // 10 bytes under protocol 0
  EXPECT_EQ(Slot(4, 1, 11), (Bytes{0xE4, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0x00, 0x00}));
  EXPECT_EQ(Frames[3][47], 0x00);
  BeginFrame(5, true);  // 2 bytes: header and checksum only
  EXPECT_EQ(Slot(5, 1, 3), (Bytes{0xE5, 0x00, 0x00}));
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
