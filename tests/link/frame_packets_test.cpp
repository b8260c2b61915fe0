// Grouping the frames into the three serial packets.
#include <cstdint>
#include <cstring>
#include <vector>

#include "link/frame_packets.h"
#include "link/link_globals.h"
#include "link_fixture.h"
#include "support/fixture.h"

namespace {

using PacketTest = testsupport::TivarroTest;

struct PacketCase {
  int protocol;
  int len1, len2, len3;
};

TEST_F(PacketTest, PacketLengthsOfEveryProtocol) {
  const PacketCase cases[] = {
      {0, 46, 14, 35}, {1, 58, 14, 35}, {2, 46, 14, 35}, {3, 48, 14, 35}, {4, 85, 36, 43},
      {5, 85, 91, 41}, {6, 85, 67, 41}, {7, 85, 84, 41}, {8, 85, 84, 41}, {9, 107, 108, 41},
  };
  for (const PacketCase& c : cases) {
    nProtokol = static_cast<std::uint8_t>(c.protocol);
    EXPECT_TRUE(Frame_MakePackets());
    EXPECT_EQ(PacketLen[1], c.len1) << "protocol " << c.protocol;
    EXPECT_EQ(PacketLen[2], c.len2) << "protocol " << c.protocol;
    EXPECT_EQ(PacketLen[3], c.len3) << "protocol " << c.protocol;
  }
}

// Each packet is its frames back to back, exactly as the slots hold them.
TEST_F(PacketTest, PacketsAreTheFramesInOrder) {
  nProtokol = 9;
  BubTepor.Enable = 1;
  Frame_MakePackets();
  auto slot = [](int n, int len) { return std::vector<std::uint8_t>(Frames[n - 1], Frames[n - 1] + len); };
  auto cat = [](std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  auto packet = [](int p) { return std::vector<std::uint8_t>(Packets[p], Packets[p] + PacketLen[p]); };
  EXPECT_EQ(packet(1), cat({slot(1, 33), slot(3, 32), slot(5, 42)}));
  EXPECT_EQ(packet(2), cat({slot(4, 44), slot(9, 32), slot(10, 32)}));
  EXPECT_EQ(packet(3), cat({slot(6, 7), slot(2, 26), slot(7, 8)}));
  EXPECT_EQ(Packets[2][44], 0xD3);  // frame 9 follows the 44 bytes of frame 4
}

TEST_F(PacketTest, LowProtocolsCarryTwoBytesOfTheUnbuiltFundSlots) {
  nProtokol = 8;
  Frame_MakePackets();  // frames 9 and 10 now hold protocol 8's fund frames
  const std::uint8_t f9[2] = {Frames[8][0], Frames[8][1]};
  nProtokol = 0;
  Frame_MakePackets();
  EXPECT_EQ(PacketLen[2], 14);
  EXPECT_EQ(Packets[2][0], 0xE4);
  EXPECT_EQ(Packets[2][10], 0xD3);  // left there by protocol 8
  EXPECT_EQ(Packets[2][10], f9[0]);
  EXPECT_EQ(Packets[2][11], f9[1]);
  EXPECT_EQ(Packets[2][12], 0xC3);
}

TEST_F(PacketTest, AfterStartTheUnbuiltSlotsAreZero) {
  nProtokol = 0;
  Frame_MakePackets();
  EXPECT_EQ(std::vector<std::uint8_t>(Packets[2] + 10, Packets[2] + 14), (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

TEST_F(PacketTest, DrumTypeTwoSendsTheDrumFrameAlone) {
  nProtokol = 8;
  BubTepor.Enable = 1;
  BubTepor.Bub2 = 1;
  Frame_MakePackets();
  EXPECT_EQ(PacketLen[1], 7);
  EXPECT_EQ(std::vector<std::uint8_t>(Packets[1], Packets[1] + 7), std::vector<std::uint8_t>(Frames[5], Frames[5] + 7));
  EXPECT_EQ(Packets[1][0], 0xE6);
  EXPECT_EQ(PacketLen[2], 84);  // the others stay built
  EXPECT_EQ(PacketLen[3], 41);
}

TEST_F(PacketTest, OverlongPacketStopsBeforeTheBufferEnds) {
  nProtokol = 8;
  int offset = 300;
  std::memset(Packets[1], 0x55, kPacketSize);
  EXPECT_THROW(Frame_ToPacket(1, 1, offset), std::logic_error);
  EXPECT_EQ(offset, 300);
  EXPECT_EQ(Packets[1][300], 0x55);
  offset = 294;
  Frame_ToPacket(1, 1, offset);  // 26 bytes end exactly at 320
  EXPECT_EQ(offset, 320);
}

// The first frames of each packet under the protocols with frames of their own.
using PacketFramesTest = frametest::BareFrameTest;

TEST_F(PacketFramesTest, PacketsOfTheProtocolsWithTheirOwnFrames) {
  struct {
    int protocol;
    int len[3];
    std::vector<std::pair<int, std::uint8_t>> heads[3];  // offset in the packet, header byte
  } cases[] = {
      // first: slots 9 and 10 are still zero from the start
      {1, {58, 14, 35}, {{{0, 0xF8}, {31, 0xEB}, {56, 0xE5}}, {{0, 0xE4}, {10, 0x00}, {12, 0x00}},
                         {{0, 0xE0}, {7, 0xE2}, {33, 0xE7}}}},
      {5, {85, 91, 41}, {{{0, 0xE1}, {26, 0xE3}, {52, 0xE5}}, {{0, 0xE4}, {32, 0xE5}, {65, 0xE3}},
                         {{0, 0xE6}, {7, 0xE2}, {33, 0xEA}}}},
      {6, {85, 67, 41}, {{{0, 0xE1}, {26, 0xE3}, {52, 0xE5}}, {{0, 0xE4}, {15, 0xD3}, {41, 0xC3}},
                         {{0, 0xE6}, {7, 0xE2}, {33, 0xEA}}}},
      {9, {107, 108, 41}, {{{0, 0xE1}, {33, 0xE3}, {65, 0xE5}}, {{0, 0xE4}, {44, 0xD3}, {76, 0xC3}},
                           {{0, 0xE6}, {7, 0xE2}, {33, 0xEA}}}},
  };
  for (const auto& c : cases) {
    nProtokol = static_cast<std::uint8_t>(c.protocol);
    ASSERT_TRUE(Frame_MakePackets());
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(PacketLen[k + 1], c.len[k]) << "protocol " << c.protocol << " packet " << k + 1;
      for (const auto& [offset, head] : c.heads[k])
        EXPECT_EQ(Packets[k + 1][offset], head) << "protocol " << c.protocol << " packet " << k + 1 << " at " << offset;
    }
    // each frame's last byte in the packet is its checksum as it stands in its slot
    EXPECT_EQ(Packets[3][6], Frames[5][6]) << "protocol " << c.protocol;
  }
}

}  // namespace
