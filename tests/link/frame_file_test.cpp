// The frame file Frame.dat for the consoles and the frame-copy batch.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "link/frame_file.h"
#include "link/frame_packets.h"
#include "link/link_globals.h"
#include "platform/file_io.h"
#include "support/fixture.h"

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
  {
    std::ofstream bat(root_ + "/C/ZR/Bingo/Arh/Bat/FrameCopy.bat");
    bat << "touch '" << marker << "'\n";
  }
  FrameToFile_Save();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(fs::exists(marker));

  BubTepor.Batch = 1;
  FrameToFile_Save();
  for (int i = 0; i < 100 && !fs::exists(marker); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(fs::exists(marker));
}

TEST_F(FrameFileTest, MissingBatchIsIgnored) {
  BubTepor.Batch = 1;
  FrameToFile_Save();
  EXPECT_EQ(FileBytes().size(), 480u);
}

}  // namespace
