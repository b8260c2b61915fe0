// Day files that cannot be written: the failure kept until a save succeeds, the report's reload
// while the day is not saved, the city letter of the day key, and the ball-order block of a round
// whose end was cut short and done again.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <vector>

#include "app/app_globals.h"
#include "app/file_names.h"
#include "day/day_files.h"
#include "day/day_fixture.h"
#include "day/day_globals.h"
#include "day/day_start.h"
#include "platform/file_faults.h"
#include "support/failing_disk.h"

namespace {

namespace fs = std::filesystem;

constexpr char kDayFile[] = "C:\\ZR\\Bingo\\Arh\\Dg\\260917G0.DG";

class DaySaveTest : public daytest::DayTest {
 protected:
  void SetUp() override {
    DayTest::SetUp();
    DG->Grad = "GORVICA";
    sDayKey = "260917G0.DG";
    DG_InitHeader();  // a record the day file's reader takes
    DG->Kolo = 3;
  }
  // Every later change below the day folder fails with err.
  static void DayFolderFails(int err) { testsupport::ChangesFail("/Arh/Dg/", err); }
  static void Draw(int n) {
    DG->BrLop = 0;
    for (int b = 1; b <= n; ++b) DG->Red[++DG->BrLop] = static_cast<std::uint8_t>(b);
  }
};

struct TSaveFault {
  const char* what;
  std::function<void(const std::string& dgHost)> make;
  std::function<void(const std::string& dgHost)> mend;
};

TEST_F(DaySaveTest, AFailedSaveIsKeptUntilASaveSucceeds) {
  const TSaveFault faults[] = {
      {"disk full", [](const std::string&) { DayFolderFails(ENOSPC); },
       [](const std::string&) { plat::ResetFileFaults(); }},
      {"read-only day folder", [](const std::string&) { DayFolderFails(EROFS); },
       [](const std::string&) { plat::ResetFileFaults(); }},
      {"day folder replaced by a file",
       [](const std::string& dg) {
         fs::remove_all(dg);
         plat::WriteText(cFold_Dg, "not a folder");
       },
       [](const std::string& dg) {
         fs::remove(dg);
         fs::create_directory(dg);
       }},
      // Permissions hold the program back only when it does not run as root.
      {"day folder without write permission", [](const std::string& dg) { chmod(dg.c_str(), 0555); },
       [](const std::string& dg) { chmod(dg.c_str(), 0755); }},
  };
  const std::string dg = Host(cFold_Dg);
  for (const TSaveFault& f : faults) {
    SCOPED_TRACE(f.what);
    if (std::string(f.what).find("permission") != std::string::npos && geteuid() == 0) continue;
    ASSERT_TRUE(DG_SaveDay());
    const std::vector<std::uint8_t> saved = Image();
    DG->BrLop = 7;
    f.make(dg);
    for (int retry = 0; retry < 2; ++retry) {
      EXPECT_FALSE(DG_SaveDay());
      EXPECT_EQ(DaySave_FailedPath, kDayFile);
    }
    EXPECT_NE(DailyLog().find(std::string("> Neuspesno snimanje fajla : ") + kDayFile), std::string::npos);
    f.mend(dg);
    EXPECT_TRUE(DG_SaveDay());
    EXPECT_EQ(DaySave_FailedPath, "");
    EXPECT_EQ(Bytes(kDayFile), Image());
    EXPECT_NE(Bytes(kDayFile), saved);
    DG->BrLop = 0;
  }
}

TEST_F(DaySaveTest, TheReportReloadsTheDayFileOnlyWhileTheDayIsSaved) {
  DG->BrLop = 3;
  ASSERT_TRUE(DG_SaveDay());
  DG->BrLop = 4;  // a change the next recalculation would save
  EXPECT_TRUE(ReloadDayForReport());
  EXPECT_EQ(DG->BrLop, 3);

  DG->BrLop = 5;
  DayFolderFails(ENOSPC);
  ASSERT_FALSE(DG_SaveDay());
  EXPECT_TRUE(ReloadDayForReport());  // tried again, failed again: the day in memory stays
  EXPECT_EQ(DG->BrLop, 5);
  EXPECT_EQ(Bytes(kDayFile)[offsetof(TDG, BrLop)], 3);
  plat::ResetFileFaults();
  EXPECT_TRUE(ReloadDayForReport());  // saved first, then read back
  EXPECT_EQ(DG->BrLop, 5);
  EXPECT_EQ(Bytes(kDayFile)[offsetof(TDG, BrLop)], 5);
  EXPECT_EQ(DaySave_FailedPath, "");
}

// A key with "/" or a NUL cannot name a day file; the save says so instead of writing elsewhere.
TEST_F(DaySaveTest, AKeyThatCannotNameAFileFailsItsSave) {
  for (const std::string& key : {std::string("26/917G0.DG"), std::string("26\0" "917G0.DG", 11)}) {
    sDayKey = key;
    EXPECT_FALSE(DG_SaveDay());
    EXPECT_EQ(DaySave_FailedPath, DayFilePath());
  }
  EXPECT_TRUE(plat::ListFolder(cFold_Dg).empty());
}

TEST_F(DaySaveTest, TheCityLetterIsOneAFileNameCanHold) {
  struct Case {
    std::string grad;
    char letter;
  };
  const Case cases[] = {
      {"GORVICA", 'G'},  {"BEOGRAD", 'B'}, {"1GRAD", '1'}, {"", 'G'},     {"/ABC", 'G'},
      {"\\ABC", 'G'},    {":ABC", 'G'},    {"*", 'G'},     {"?AB", 'G'},  {"<AB", 'G'},
      {"|AB", 'G'},      {"\"AB", 'G'},    {"\x07" "AB", 'G'}, {"\x7f", 'G'}, {std::string("\0AB", 3), 'G'},
  };
  for (const Case& c : cases) {
    DG->Grad = c.grad;
    EXPECT_EQ(DayKeyCityLetter(), c.letter) << c.grad;
  }
}

// A damaged GradW.txt: the day start names the day file with 'G', and the day is saved.
TEST_F(DaySaveTest, ADamagedCityFileStillGivesADayFile) {
  for (const std::string& city : {std::string("/abc\r\n"), std::string("\0abc", 4)}) {
    testsupport::ResetAllGlobals();
    AppHalt_FileAndFold_Names_Make_Default();
    CFG_Ini();
    ASSERT_TRUE(plat::WriteText(File_GradW, city));
    uDGStart_Run();
    EXPECT_EQ(sDayKey, "261219G0.DG");
    EXPECT_TRUE(DG_SaveDay());
    EXPECT_EQ(plat::FileSize("C:\\ZR\\Bingo\\Arh\\Dg\\261219G0.DG"), static_cast<std::int64_t>(TDG_Size));
  }
}

TEST_F(DaySaveTest, ABallOrderBlockIsWrittenOncePerRound) {
  DG->Kolo = 1;
  Draw(5);
  DG_SaveBallsTxt();
  const std::string first = BallOrderText();
  DG_SaveBallsTxt();  // the end of the game again after a kill: nothing more
  EXPECT_EQ(Text(BallOrderFilePath()), first);
  Draw(6);  // the round went on after the restart: its block takes the place of the old one
  DG_SaveBallsTxt();
  const std::string again = BallOrderText();
  EXPECT_EQ(Text(BallOrderFilePath()), again);
  DG->Kolo = 2;
  Draw(3);
  DG_SaveBallsTxt();
  EXPECT_EQ(Text(BallOrderFilePath()), again + BallOrderText());
  // Round 2 ends again with round 1 before it in the file: the file stays.
  DG_SaveBallsTxt();
  EXPECT_EQ(Text(BallOrderFilePath()), again + BallOrderText());
}

}  // namespace
