// The frame file Frame.dat for the consoles and the frame-copy batch.
#include "link/frame_file.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "link/frame_packets.h"
#include "link/link_globals.h"
#include "platform/file_io.h"
#include "link_fixture.h"
#include "support/fixture.h"
#include "support/wait.h"

namespace {

namespace fs = std::filesystem;

class FrameFileTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    fs::create_directories(root_ + "/C/ZR/Bingo/Arh/Net");
  }
  std::vector<std::uint8_t> FileBytes() const {
    std::vector<std::uint8_t> b;
    plat::ReadFile(cFrameFile_Path, b);
    return b;
  }
  std::string ErrLog() const {
    std::string t;
    plat::ReadText("C:\\ZR\\Bingo\\tivarro.err", t);
    return t;
  }
};

TEST_F(FrameFileTest, FileHoldsTheWholeFrameBuffer) {
  nProtokol = 8;
  BubTepor.Enable = 1;
  Frame_MakePackets();
  FrameToFile_Save();
  const std::vector<std::uint8_t> file = FileBytes();
  ASSERT_EQ(file.size(), 480u);
  EXPECT_EQ(file, std::vector<std::uint8_t>(&Frames[0][0], &Frames[0][0] + 480));
  EXPECT_EQ(file[0], 0xE1);
  EXPECT_EQ(file[48], 0xE2);
  EXPECT_EQ(file[336], 0xE8);  // frame 8, for the consoles only
  EXPECT_EQ(file[432], 0xC3);
  EXPECT_TRUE(ErrLog().empty());
}

TEST_F(FrameFileTest, EachSaveReplacesTheFile) {
  nProtokol = 8;
  Frames[3][20] = 0x11;
  FrameToFile_Save();
  Frames[3][20] = 0x22;
  FrameToFile_Save();
  const std::vector<std::uint8_t> file = FileBytes();
  ASSERT_EQ(file.size(), 480u);
  EXPECT_EQ(file[3 * 48 + 20], 0x22);
}

TEST_F(FrameFileTest, MissingFolderIsLoggedAndNothingElseHappens) {
  fs::remove_all(root_ + "/C/ZR/Bingo/Arh/Net");
  fs::create_directories(root_ + "/C/ZR/Bingo");
  EXPECT_FALSE(FrameToFile_Write(cFrameFile_Path));
  EXPECT_NE(ErrLog().find(" IOResult : 3:0:0:0:0:C:\\ZR\\Bingo\\Arh\\Net\\Frame.dat"), std::string::npos) << ErrLog();
}

TEST_F(FrameFileTest, BatchRunsOnlyWhileTheSwitchIsOn) {
  fs::create_directories(root_ + "/C/ZR/Bingo/Arh/Bat");
  const std::string marker = root_ + "/batch-ran";
  const std::string release = root_ + "/release";
  {
    // Notes its run, then waits until the test lets it end (or its root goes): a run that was
    // started is still going when the test looks, however slow the machine.
    std::ofstream bat(root_ + "/C/ZR/Bingo/Arh/Bat/FrameCopy.bat");
    bat << "touch '" << marker << "'\n"
        << "while [ ! -e '" << release << "' ] && [ -d '" << root_ << "' ]; do sleep 0.01; done\n";
  }
  FrameToFile_Save();
  EXPECT_FALSE(FrameCopy_Run.Running());

  BubTepor.Batch = 1;
  FrameToFile_Save();
  EXPECT_TRUE(FrameCopy_Run.Running());
  EXPECT_TRUE(testsupport::WaitFor([&] { return fs::exists(marker); }));
  std::ofstream(release).put('\n');
  EXPECT_TRUE(testsupport::WaitFor([] { return !FrameCopy_Run.Running(); }));
}

TEST_F(FrameFileTest, MissingBatchIsIgnored) {
  BubTepor.Batch = 1;
  FrameToFile_Save();
  EXPECT_EQ(FileBytes().size(), 480u);
}

// The frame file after a protocol change in the run: the slots of a short protocol beside the
// further fund slots that only the wide protocols build.
using FrameFileAfterAProtocolChangeTest = frametest::BareFrameTest;
using frametest::A;
using frametest::Bytes;
using frametest::Part;
using frametest::Sum;

TEST_F(FrameFileAfterAProtocolChangeTest, ShortProtocolAfterTheWideOne) {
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
