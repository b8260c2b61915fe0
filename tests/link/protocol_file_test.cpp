// The board protocol number and its one-byte file.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/file_names.h"
#include "app/folders.h"
#include "link/link_globals.h"
#include "link/protocol_file.h"
#include "platform/file_faults.h"
#include "platform/file_io.h"
#include "support/fixture.h"
#include "support/kill_points.h"

namespace {

// Each test works on the real file behind File_Prtkl and checks three things against each other:
// the number in memory, the bytes on disk and the day log.
class ProtocolFileTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    MakeInstallFolders();
    AppHalt_Folders_Make();
    AppHalt_FileNames_Make();
  }
  std::vector<std::uint8_t> FileBytes() const {
    std::vector<std::uint8_t> b;
    plat::ReadFile(File_Prtkl, b);
    return b;
  }
  // The log's name is fixed text, so the lookups depend on the day the fixture runs under.
  std::string DayLog() const {
    std::string t;
    plat::ReadText("C:\\ZR\\Bingo\\Arh\\Log\\261219.Txt", t);
    return t;
  }
};

TEST_F(ProtocolFileTest, MissingFileGivesEightAndIsWritten) {
  ASSERT_EQ(File_Prtkl, "C:\\ZR\\Bingo\\Arh\\CfgW\\ProtklW.cfg");
  // A number other than 8 beforehand shows that the 8 comes from the step and is not left over.
  nProtokol = 3;
  BoardProtocolStep();
  EXPECT_EQ(Protokl_Get(), 8);
  EXPECT_EQ(Protokl_GetSub(), 2);
  EXPECT_EQ(FileBytes(), (std::vector<std::uint8_t>{8}));
  EXPECT_NE(DayLog().find("Protokol.cfg READ : C:\\ZR\\Bingo\\Arh\\CfgW\\ProtklW.cfg"), std::string::npos);
}

// 5 differs from the fallback 8, so the result can only come from the file; a good read logs
// nothing about it.
TEST_F(ProtocolFileTest, StoredProtocolIsTaken) {
  const std::uint8_t one = 5;
  ASSERT_TRUE(plat::WriteFile(File_Prtkl, &one, 1));
  EXPECT_EQ(Protokl_Init(), 5);
  EXPECT_EQ(nProtokol, 5);
  EXPECT_EQ(FileBytes(), (std::vector<std::uint8_t>{5}));
  EXPECT_EQ(DayLog().find("Protokol.cfg"), std::string::npos);
}

// Three bad contents: no byte at all, 10 as the first number past the range 0..9, and a two-byte
// file starting with 200. Each is replaced by the single byte 8, so the next start reads a valid
// file.
TEST_F(ProtocolFileTest, EmptyOrUnknownProtocolFallsBackToEight) {
  for (const std::vector<std::uint8_t>& content : {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{10},
                                                   std::vector<std::uint8_t>{200, 1}}) {
    ASSERT_TRUE(plat::WriteFile(File_Prtkl, content.data(), content.size()));
    EXPECT_EQ(Protokl_Init(), 8);
    EXPECT_EQ(FileBytes(), (std::vector<std::uint8_t>{8}));
  }
}

// 0 is a valid protocol and must not pass for a missing one. The refused 10 changes neither memory
// nor file, so the last read still succeeds on the stored 0.
TEST_F(ProtocolFileTest, SetSavesAndRefusesNumbersAboveNine) {
  Protokl_Init();
  Protokl_Set(0);
  EXPECT_EQ(nProtokol, 0);
  EXPECT_EQ(FileBytes(), (std::vector<std::uint8_t>{0}));
  Protokl_Set(10);
  EXPECT_EQ(nProtokol, 0);
  EXPECT_EQ(FileBytes(), (std::vector<std::uint8_t>{0}));
  EXPECT_TRUE(Protokl_Read());
}

// The folder does not exist, so the save fails; the program still goes on with protocol 4, and the
// log names the full path.
TEST_F(ProtocolFileTest, UnwritableFileIsLoggedAndTheNumberKept) {
  File_Prtkl = "C:\\ZR\\Bingo\\Arh\\NoSuchFolder\\ProtklW.cfg";
  Protokl_Set(4);
  EXPECT_EQ(nProtokol, 4);
  EXPECT_NE(DayLog().find("Protokol.cfg SAVE : C:\\ZR\\Bingo\\Arh\\NoSuchFolder\\ProtklW.cfg"), std::string::npos);
}

// A kill or a full disk while the protocol is saved leaves the old number or the new one: the next
// start never finds an empty file and falls back to protocol 8.
TEST_F(ProtocolFileTest, AFaultWhileSavingLeavesTheOldProtocolOrTheNew) {
  // Each round starts from a stored 5 and saves 3, once with the save stopped and once with it
  // failing.
  for (plat::FileFault fault : {plat::FileFault::Stop, plat::FileFault::Fail}) {
    testsupport::EveryFaultPoint(
        "ProtklW", fault, [] { ASSERT_TRUE(plat::WriteFile(File_Prtkl, "\x05", 1)); }, [] { Protokl_Set(3); },
        [&](int at) {
          // Either number is accepted, because the fault may strike before or after the new one
          // takes its place; an empty or mixed file fails. The value at tells which fault point
          // broke the rule.
          const std::vector<std::uint8_t> b = FileBytes();
          EXPECT_TRUE(b == std::vector<std::uint8_t>{5} || b == std::vector<std::uint8_t>{3}) << at;
          EXPECT_TRUE(Protokl_Read()) << at;
        });
  }
}

// A link at the file's name is replaced, never written through.
TEST_F(ProtocolFileTest, LinkAtTheFileIsReplaced) {
  // The target holds the 7 bytes of "tickets". A save that followed the link would leave it with 1
  // byte, so the size at the end shows it was not touched.
  const std::string target = root_ + "/A1944.3x5";
  ASSERT_TRUE(plat::WriteText(target, "tickets"));
  std::filesystem::create_symlink(target, Host(File_Prtkl));
  Protokl_Set(2);
  EXPECT_FALSE(std::filesystem::is_symlink(Host(File_Prtkl)));
  EXPECT_EQ(FileBytes(), (std::vector<std::uint8_t>{2}));
  EXPECT_EQ(plat::FileSize(target), 7);
}

}  // namespace
