// Second look at the common frame machinery: the protocol table, the packed-BCD writer with its
// pad codes, the field window and the checksum of every protocol.
#include <cstring>

#include "audit_support.h"
#include "link/frame_fields.h"
#include "link/protocol_table.h"

namespace frameaudit {
namespace {

using AuditFieldsTest = AuditTest;

TEST_F(AuditFieldsTest, EveryProtocolHasItsLengthsAndHeaders) {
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

struct BcdCase {
  std::int64_t value;
  int pairs;
  int pad;
  Bytes expected;  // bytes 10 .. 10 + pairs - 1 of frame 8 (48 bytes under protocol 8)
};

TEST_F(AuditFieldsTest, PackedBcdOfLargeNegativeAndShortValues) {
  const BcdCase cases[] = {
      {1234567, 4, 10, {0xA1, 0x23, 0x45, 0x67}},          // seven digits and one blank
      {123456789, 4, 10, {0x23, 0x45, 0x67, 0x89}},        // the hundred million is cut off
      {100000000, 4, 10, {A, A, A, A}},                    // cut to 0: all blank
      {1000000, 3, 12, {A, A, A}},                         // cut to 0: the cent rule leaves 0 blank
      {999999, 3, 12, {0x99, 0x99, 0x99}},
      {-4321, 2, 10, {0x43, 0x21}},                        // the absolute value
      {-5, 3, 12, {A, 0xA0, 0x05}},                        // cent rule on the absolute value
      {45, 4, 12, {A, A, 0xA0, 0x45}},
      {100, 3, 12, {A, 0xA1, 0x00}},                       // three digits: nothing added
      {7, 1, 12, {0x07}},                                  // only d2 lies inside one pair
      {0, 2, 11, {0xBB, 0xA0}},                            // a zero count shows one 0
      {5, 2, 11, {0xBB, 0xB5}},
      {10, 1, 11, {0x10}},
      {-20, 1, 11, {0x20}},
      {0, 2, 0, {0x00, 0x00}},
      {160, 1, 10, {0x60}},
      {7, 3, 0, {0x00, 0x00, 0x07}},
  };
  for (const BcdCase& c : cases) {
    std::memset(Frames[7], 0x55, kFrameSlot);
    Protokl_PutBCD(8, 10, c.pairs, c.value, c.pad);
    EXPECT_EQ(Bytes(&Frames[7][9], &Frames[7][9 + c.pairs]), c.expected)
        << c.value << " in " << c.pairs << " pairs, pad " << c.pad;
    EXPECT_EQ(Frames[7][8], 0x55) << "byte before the field";
    EXPECT_EQ(Frames[7][9 + c.pairs], 0x55) << "byte after the field";
  }
}

TEST_F(AuditFieldsTest, FieldsStayBetweenHeaderAndChecksumOfEveryProtocol) {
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

TEST_F(AuditFieldsTest, ChecksumOfEveryProtocol) {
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

}  // namespace
}  // namespace frameaudit
