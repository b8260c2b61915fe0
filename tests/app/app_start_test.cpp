/*
 * Runs the whole program start and stop on the fixture's tree and checks what they leave behind:
 * log entries, folders, record files, flag files and the day record DG. Each test makes the
 * install folders, sets what the start will read, such as the program path or the command line,
 * then calls AppIni_Start and ends with AppIni_Stop.
 */
#include "app/app_start.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/app_type.h"
#include "app/file_names.h"
#include "app/logs.h"
#include "day/day_globals.h"
#include "platform/file_io.h"
#include "platform/program_info.h"
#include "support/fixture.h"

namespace {

class AppStartTest : public testsupport::TivarroTest {
 protected:
  // The file name is the fixture's day as yymmdd, so it has to change together with the fixture's
  // clock.
  std::string DailyLog() {
    std::string text;
    plat::ReadText("C:\\ZR\\Bingo\\Arh\\Log\\261219.Txt", text);
    return text;
  }
};

// The step entries of the start, each "Ucitava se: " before and "Ucitan  je: " after, in this order.
// The window's "RUN " entry comes first and makes the log folder.
TEST_F(AppStartTest, StepsAreLoggedInOrder) {
  MakeInstallFolders();
  Log_App("RUN Tivarro C:\\ZR\\Bingo\\tivarro", true);
  AppIni_Start();
  const std::string log = DailyLog();
  const char* steps[] = {"AppHalt_Folders_Make", "AppHalt_FileAndFold_Names_Make_Default",
                         "AppHalt_Files_EraseOld", "AppHalt_Files_EraseOff", "AppHalt_Files",
                         "uPoint_Ini", "CfgCOM_Ini", "CFG_Ini"};
  // Each search goes on from the hit before it, so an entry that exists but stands too early is
  // not found. This proves the order and not just the presence.
  std::size_t at = 0;
  for (const char* step : steps) {
    std::size_t start = log.find(std::string("> Ucitava se: ") + step + "...", at);
    ASSERT_NE(start, std::string::npos) << step;
    std::size_t done = log.find(std::string("> Ucitan  je: ") + step, start);
    ASSERT_NE(done, std::string::npos) << step;
    at = done;
  }
  AppIni_Stop();
}

TEST_F(AppStartTest, FreshRootGetsFoldersAndRecordFiles) {
  MakeInstallFolders();
  AppIni_Start();
  EXPECT_NE(DG, nullptr);
  for (const char* folder : {"C:\\ZR\\Bingo\\Arh\\Dg", "C:\\ZR\\Bingo\\Arh\\Net", "C:\\ZR\\Bingo\\Arh\\Rep",
                             "D:\\ZR\\Wav", "C:\\ZR\\Wav\\Temp"})
    EXPECT_TRUE(plat::FolderExists(folder)) << folder;
  EXPECT_EQ(plat::FileSize("C:\\ZR\\Bingo\\Arh\\CfgW\\CfgC2.cfg"), 240);
  std::vector<std::uint8_t> com;
  ASSERT_TRUE(plat::ReadFile("C:\\ZR\\Bingo\\Arh\\CfgW\\COMw.cfg", com));
  ASSERT_EQ(com.size(), 36u);
  // The start wrote this file itself, as none was there: 36 bytes, all 0 but numbers 20 and 21.
  for (std::size_t i = 0; i < com.size(); ++i) EXPECT_EQ(com[i], (i == 20 || i == 21) ? 1 : 0) << i;
  AppIni_Stop();
  // DG points to a record only between the start and the stop.
  EXPECT_EQ(DG, nullptr);
}

TEST_F(AppStartTest, ConsoleFlagFilesAreErasedAtStartAndStop) {
  MakeInstallFolders();
  plat::MakeFolder("C:\\ZR\\Bingo\\Arh");
  plat::MakeFolder("C:\\ZR\\Bingo\\Arh\\Net");
  for (const char* f : {"Off1.txt", "Off2.txt", "Off3.txt"})
    plat::CreateEmptyFile(std::string("C:\\ZR\\Bingo\\Arh\\Net\\") + f);
  AppIni_Start();
  EXPECT_FALSE(plat::FileExists("C:\\ZR\\Bingo\\Arh\\Net\\Off1.txt"));
  // Made again after the start has erased the flags, so its absence at the end can only come from
  // the stop.
  plat::CreateEmptyFile("C:\\ZR\\Bingo\\Arh\\Net\\Off2.txt");
  AppIni_Stop();
  EXPECT_FALSE(plat::FileExists("C:\\ZR\\Bingo\\Arh\\Net\\Off2.txt"));
}

TEST_F(AppStartTest, ProgramNamedCMakesOnlyTheFirstEightFolders) {
  MakeInstallFolders();
  // Must come before AppIni_Start, because the file name C1 is what cuts the list of folders
  // short.
  plat::SetProgramPath("C:\\ZR\\Bingo\\C1.exe");
  AppIni_Start();
  EXPECT_TRUE(plat::FolderExists("C:\\ZR\\Bingo\\Arh\\Net"));
  EXPECT_FALSE(plat::FolderExists("D:\\ZR\\Wav"));
  EXPECT_FALSE(plat::FolderExists("C:\\ZR\\Wav\\Temp"));
  EXPECT_FALSE(plat::FolderExists("C:\\ZR\\Bingo\\Arh\\Rep"));
  AppIni_Stop();
}

TEST_F(AppStartTest, ModeIsTakenFromTheCommandLine) {
  MakeInstallFolders();
  plat::SetCommandParams({"/r"});
  AppIni_Start();
  EXPECT_EQ(AppType_Get(), AppType_REPORT);
  AppIni_Stop();
}

}  // namespace
