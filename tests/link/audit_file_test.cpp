// Second look at the frame file after a protocol change in the run: the slots of a short protocol
// beside the further fund slots that only the wide protocols build.
#include <filesystem>

#include "audit_support.h"
#include "link/frame_file.h"
#include "platform/file_io.h"

namespace frameaudit {
namespace {

using AuditFileTest = AuditTest;

TEST_F(AuditFileTest, ShortProtocolAfterTheWideOne) {
  std::filesystem::create_directories(root_ + "/C/ZR/Bingo/Arh/Net");
  DG->Kolo = 1;
  nProtokol = 9;
  ASSERT_TRUE(Frame_MakePackets());
  nProtokol = 2;
  ASSERT_TRUE(Frame_MakePackets());
  FrameToFile_Save();
  Bytes file;
  ASSERT_TRUE(plat::ReadFile(cFrameFile_Path, file));
  ASSERT_EQ(file.size(), 480u);
  const auto slot = [&file](int n, int from, int to) { return Part(file, 48 * (n - 1) + from, 48 * (n - 1) + to); };

  // frame 1: 19 bytes; round 1, nothing drawn or sold: 0 balls, all blank, price flags 0
  Bytes f1 = Sum({0xE1, 0xA0, A, A, A, A, A, A, A, A, A, A, A, A, A, 0x00, A, A});
  f1.resize(48, 0x00);  // the slot is cleared, the fields past the price are dropped
  EXPECT_EQ(slot(1, 1, 48), f1);
  // frame 5: header and checksum, the rest of the slot cleared (no fill beyond the frame)
  Bytes f5{0xE5, 0x65};
  f5.resize(48, 0x00);
  EXPECT_EQ(slot(5, 1, 48), f5);
  // frame 6 under the short protocols: header E0; power and video on, restart marker 2
  EXPECT_EQ(slot(6, 1, 7), Sum({0xE0, 0x00, 0x42, 0x00, 0x00, 0x02}));
  // frame 7: the checksum takes byte 2, the other fields stay: every empty entry at level 0
  EXPECT_EQ(slot(7, 1, 8), (Bytes{0xE7, 0x67, 0x3F, 0x3F, 0x00, 0x00, 0x00, 0x00}));
  // frames 9 and 10 keep what protocol 9 built: its headers and blank fill
  EXPECT_EQ(slot(9, 1, 2), (Bytes{0xD3, A}));
  EXPECT_EQ(slot(10, 1, 2), (Bytes{0xC3, A}));
  // and packet 2 carries their first two bytes after the 10 bytes of frame 4
  EXPECT_EQ(PacketLen[2], 14);
  EXPECT_EQ(Bytes(&Packets[2][10], &Packets[2][14]), (Bytes{0xD3, A, 0xC3, A}));
}

}  // namespace
}  // namespace frameaudit
