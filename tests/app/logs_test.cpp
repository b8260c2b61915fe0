/*
 * Pins the exact text that the log functions append, by setting the test clock and reading the
 * files back from the scratch disk. Entries go to a running application log, to a daily log named
 * after the date, or to files in the current folder or next to the program. The fixture's clock
 * starts at noon on 19 December 2026, which is why tests that set no time expect 1219 and 261219.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/logs.h"
#include "platform/program_info.h"
#include "support/fixture.h"
#include "app/app_fixture.h"

namespace {

namespace fs = std::filesystem;

using apptest::Slurp;

class LogsTest : public testsupport::TivarroTest {
 protected:
  std::string LogFile(const std::string& name) const { return Slurp(Host("C:\\ZR\\Bingo\\Arh\\Log\\" + name)); }
  std::string CwdFile(const std::string& name) const { return Slurp(cwd_ + "/" + name); }
  // The installation with the log folder, as the first "RUN " entry leaves it.
  void MakeLogFolder() const {
    MakeInstallFolders();
    fs::create_directories(Host("C:\\ZR\\Bingo") + "/Arh/Log");
  }
};

TEST_F(LogsTest, ApplicationLogBlocks) {
  MakeInstallFolders();
  SetTime(2026, 12, 19, 8, 0, 0);
  Log_App("RUN Tivarro C:\\ZR\\Bingo\\tivarro", true);  // first line of a new file: no line break before it
  SetTime(2026, 12, 19, 8, 0, 1);
  Log_ErrorBoth("Ne postoji folder: ");
  SetTime(2026, 12, 19, 18, 30, 5);
  Log_App("END Tivarro", true);
  // A run that ends without "END ": the next "RUN " still starts a new line.
  SetTime(2026, 12, 20, 7, 0, 0);
  Log_App("RUN Tivarro", true);
  // A true second argument gives an entry its own line, while Log_ErrorBoth continues the current
  // line after two blanks. The last line stands without a closing line break.
  EXPECT_EQ(LogFile("LogApp.txt"),
            "1219 08:00:00> RUN Tivarro C:\\ZR\\Bingo\\tivarro  1219 08:00:01> Ne postoji folder: \r\n"
            "1219 18:30:05> END Tivarro\r\n"
            "1220 07:00:00> RUN Tivarro");
}

TEST_F(LogsTest, ContinuingEntryInANewFileStartsWithTwoBlanks) {
  MakeInstallFolders();
  Log_App("Prvi start", false);
  EXPECT_EQ(LogFile("LogApp.txt"), "  1219 12:00:00> Prvi start");
}

TEST_F(LogsTest, DailyLogLinesAndMidnight) {
  MakeLogFolder();
  // One millisecond before midnight: each entry takes its file name from the clock, so the next
  // one lands in 261220.Txt without any call to change the day.
  SetTime(2026, 12, 19, 23, 59, 59, 999);
  LogStepStart("uPoint_Ini");
  LogStepDone("uPoint_Ini");
  Log_Game("F1 - Novo Kolo");
  SetTime(2026, 12, 20, 0, 0, 0);
  Log_Cmd("bSistem_CG = 1");
  LogReadFailed("C:\\ZR\\Bingo\\Arh\\CfgW\\CfgC2.cfg");
  LogSaveFailed("A:\\x.DG");
  // With both flags false the text is added bare, with neither a time stamp nor a line break.
  Log_Day("bez", false, false);
  EXPECT_EQ(LogFile("261219.Txt"),
            "23:59:59> Ucitava se: uPoint_Ini...\r\n"
            "23:59:59> Ucitan  je: uPoint_Ini.\r\n"
            "23:59:59> F1 - Novo Kolo\r\n");
  EXPECT_EQ(LogFile("261220.Txt"),
            "00:00:00> bSistem_CG = 1\r\n"
            "00:00:00> Neuspesno citanje fajla : C:\\ZR\\Bingo\\Arh\\CfgW\\CfgC2.cfg\r\n"
            "00:00:00> Neuspesno snimanje fajla : A:\\x.DG\r\n"
            "bez");
}

TEST_F(LogsTest, ErrorBothCutsTo60) {
  MakeLogFolder();
  // The limit of 60 counts the text alone: 15 of the 75 characters are lost in both logs, and the
  // stamps come on top.
  const std::string text(75, 'x');
  Log_ErrorBoth(text);
  EXPECT_EQ(LogFile("261219.Txt"), "12:00:00> " + std::string(60, 'x') + "\r\n");
  EXPECT_EQ(LogFile("LogApp.txt"), "  1219 12:00:00> " + std::string(60, 'x'));
}

TEST_F(LogsTest, WithoutTheLogFolderTheCurrentFolderIsUsed) {
  // No C:\ZR\Bingo: neither the archive nor the log folder can be made.
  Log_App("RUN x", true);
  Log_Info("info");
  EXPECT_FALSE(fs::exists(Host("C:\\ZR\\Bingo\\Arh")));
  EXPECT_EQ(CwdFile("LogApp.txt"), "1219 12:00:00> RUN x");
  EXPECT_EQ(CwdFile("261219.Txt"), "12:00:00> info\r\n");
}

TEST_F(LogsTest, LogAppMakesArchiveAndLogFolders) {
  MakeInstallFolders();
  Log_App("RUN x", true);
  EXPECT_TRUE(fs::is_directory(Host("C:\\ZR\\Bingo\\Arh\\Log")));
}

TEST_F(LogsTest, SettingsAndErrorLogsInTheCurrentFolder) {
  SetTime(2026, 12, 19, 9, 5, 3, 7);
  LogW_Setup("MainTimer.Enabled = 1");
  LogW_Err("Greska");
  LogW_Err("COM: 0", "COM.log");
  // The given extension is replaced and the name put in lower case, so COMerr.log becomes
  // comerr.err; LogW_Err keeps COM.log as given. Error entries carry milliseconds, here 007, and
  // LogW_AppendLine adds no stamp.
  LogW_ErrExe("missed", "COMerr.log");
  LogW_AppendLine("plain", "x.txt");
  LogW_AppendLine("second", "x.txt");
  EXPECT_EQ(CwdFile("261219.log"), "09:05:03 MainTimer.Enabled = 1\r\n");
  EXPECT_EQ(CwdFile("Log.Err"), "09:05:03:007 Greska\r\n");
  EXPECT_EQ(CwdFile("COM.log"), "09:05:03:007 COM: 0\r\n");
  EXPECT_EQ(CwdFile("comerr.err"), "09:05:03:007 missed\r\n");
  EXPECT_EQ(CwdFile("x.txt"), "plain\r\nsecond\r\n");
}

TEST_F(LogsTest, ProgramErrorLogNextToTheProgram) {
  MakeInstallFolders();
  plat::SetProgramPath("C:\\ZR\\Bingo\\Hall.exe");
  // Without a name the file is derived from the program path: Hall.exe gives hall.err in the same
  // folder.
  LogW_ErrExe("zvuk");
  EXPECT_TRUE(fs::exists(root_ + "/C/ZR/Bingo/hall.err"));
  EXPECT_EQ(Slurp(root_ + "/C/ZR/Bingo/hall.err"), "12:00:00:000 zvuk\r\n");
}

TEST_F(LogsTest, AnUnwritableLogLosesTheEntryQuietly) {
  MakeInstallFolders();
  fs::create_directories(Host("C:\\ZR\\Bingo\\Arh\\Log") + "/261219.Txt");  // a folder in the way
  // Neither call may throw, since an exception escaping here would fail the test; the folder in
  // the way must also survive.
  Log_Info("lost");
  LogW_AppendLine("lost", "C:\\nowhere\\x.txt");
  EXPECT_TRUE(fs::is_directory(Host("C:\\ZR\\Bingo\\Arh\\Log\\261219.Txt")));
}

}  // namespace
