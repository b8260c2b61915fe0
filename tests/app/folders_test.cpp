/*
 * Runs the folder, file name and clean-up steps of the start on a tree kept on the host, and
 * checks both the files left and the exact log text. Windows paths go through Host to a place
 * below root_, while cwd_ is the current folder, where the logs land when their own folder is
 * missing. Log entries are appended, so a test that compares a whole log has to begin without an
 * old one; Installed removes the day log for that reason.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app_globals.h"
#include "app/file_names.h"
#include "app/folders.h"
#include "app/logs.h"
#include "platform/program_info.h"
#include "support/fixture.h"
#include "app/app_fixture.h"

namespace {

namespace fs = std::filesystem;

using apptest::Slurp;

// Fills the file with bytes of value 1; the tests look at its size or presence and not at the
// content.
void WriteBytes(const std::string& hostPath, std::size_t n) { apptest::WriteHost(hostPath, std::string(n, '\1')); }

// The last three, the two Wav folders and Rep, are the ones a program named C does not get; the
// first eight are made for both.
const char* const kAll[] = {cFold_Windows, cFold_Arh, cFold_Dg,  cFold_Bub,     cFold_DMG, cFold_Log,
                            cFold_CfgW,    cFold_Net, cFold_Wav, cFold_WavTemp, cFold_Rep};

class FoldersTest : public testsupport::TivarroTest {
 protected:
  std::string DayLog() const { return Slurp(Host("C:\\ZR\\Bingo\\Arh\\Log\\261219.Txt")); }
  std::string AppLog() const { return Slurp(Host("C:\\ZR\\Bingo\\Arh\\Log\\LogApp.txt")); }
  // is_directory is false for a missing path, so each folder that exists adds 1.
  std::size_t FoldersMade() const {
    std::size_t n = 0;
    for (const char* f : kAll) n += fs::is_directory(Host(f));
    return n;
  }
  // The tree and the names as at start-up, without their log entries.
  void Installed() {
    MakeInstallFolders();
    AppHalt_Folders_Make();
    AppHalt_Folders_Default();
    AppHalt_FileNames_Make();
    // Must stay last, since the steps above write to this file. LogApp.txt is left alone, so a
    // test that compares it has to remove it itself.
    fs::remove(Host("C:\\ZR\\Bingo\\Arh\\Log\\261219.Txt"));
  }
};

TEST_F(FoldersTest, FreshPcMakesAllElevenFolders) {
  MakeInstallFolders();
  Log_App("RUN Tivarro", true);  // the run's first entry makes the log folder
  AppHalt_Folders_Make();
  EXPECT_EQ(FoldersMade(), 11u);
  EXPECT_EQ(DayLog(),
            "12:00:00> Ucitava se: AppHalt_Folders_Make...\r\n"
            "12:00:00> Ucitan  je: AppHalt_Folders_Make.\r\n");
  // The RUN entry is in LogApp.txt alone; the day log above begins with the first step.
  EXPECT_EQ(AppLog(), "1219 12:00:00> RUN Tivarro");
}

TEST_F(FoldersTest, MissingBingoFolderStopsTheTree) {
  // Drive C is always there, even when nothing of the hall lies on it yet.
  for (bool otherInstallFolders : {true, false}) {
    // Each round starts without the folders and logs of the one before, or the counts and the
    // appended texts would add up.
    fs::remove_all(root_ + "/C");
    fs::remove_all(root_ + "/D");
    for (const char* f : {"/261219.Txt", "/LogApp.txt"}) fs::remove(cwd_ + f);
    if (otherInstallFolders) {
      fs::create_directories(root_ + "/C/ZR/Wav");
      fs::create_directories(root_ + "/D/ZR");
    }
    AppHalt_Folders_Make();
    EXPECT_TRUE(fs::is_directory(Host(cFold_Windows))) << otherInstallFolders;
    // Just the Windows folder is made. Even when D:\ZR is there the Wav folder is not tried,
    // because the steps end at the first folder that fails, Arh.
    EXPECT_EQ(FoldersMade(), 1u) << otherInstallFolders;
    // The logs fall back to the current folder.
    EXPECT_EQ(Slurp(cwd_ + "/261219.Txt"),
              "12:00:00> Ucitava se: AppHalt_Folders_Make...\r\n"
              "12:00:00> Ne mogu da napravim folder: C:\\ZR\\Bingo\\Arh\r\n"
              "12:00:00> Ne postoji folder: \r\n"
              "12:00:00> Ucitan  je: AppHalt_Folders_Make.\r\n")
        << otherInstallFolders;
    EXPECT_EQ(Slurp(cwd_ + "/LogApp.txt"),
              "  1219 12:00:00> Ne mogu da napravim folder: C:\\ZR\\Bingo\\Arh  1219 12:00:00> Ne postoji folder: ")
        << otherInstallFolders;
  }
}

TEST_F(FoldersTest, ProgramNamedCMakesOnlyEight) {
  // The name counts in either letter case, so both programs must give the same eight folders.
  for (const char* program : {"C:\\ZR\\Bingo\\C1.exe", "C:\\ZR\\Bingo\\c.exe"}) {
    fs::remove_all(root_ + "/C");
    fs::remove_all(root_ + "/D");
    MakeInstallFolders();
    plat::SetProgramPath(program);
    AppHalt_Folders_Make();
    EXPECT_EQ(FoldersMade(), 8u) << program;
    EXPECT_FALSE(fs::exists(Host(cFold_Wav))) << program;
    EXPECT_FALSE(fs::exists(Host(cFold_WavTemp))) << program;
    EXPECT_FALSE(fs::exists(Host(cFold_Rep))) << program;
  }
  // Cleared once more so that the 11 folders below are all made by this call. Only the program
  // name differs from the rounds above, which shows that the name sets the limit.
  fs::remove_all(root_ + "/C");
  MakeInstallFolders();
  plat::SetProgramPath("C:\\ZR\\Bingo\\Hall.exe");
  AppHalt_Folders_Make();
  EXPECT_EQ(FoldersMade(), 11u);
}

TEST_F(FoldersTest, BuiltInNames) {
  Installed();
  // Any value but 0 will do: the check further down shows that making the default names also puts
  // WAV_ID back to 0.
  WAV_ID = 3;
  AppHalt_FileAndFold_Names_Make_Default();
  const std::pair<const std::string*, const char*> want[] = {
      {&Fold_Net, "C:\\ZR\\Bingo\\Arh\\Net"},
      {&Fold_Arh, "C:\\ZR\\Bingo\\Arh"},
      {&Fold_Cfg, "C:\\ZR\\Bingo\\Arh\\CfgW"},
      {&Fold_DG, "C:\\ZR\\Bingo\\Arh\\Dg"},
      {&Fold_Win, "C:\\Windows"},
      {&Fold_Rep, "C:\\ZR\\Bingo\\Arh\\Rep"},
      {&Fold_WavBase, "D:\\ZR\\Wav"},
      {&Fold_Wav[0], "D:\\ZR\\Wav"},
      {&Fold_Wav[1], "D:\\ZR\\Wav\\G1"},
      {&Fold_Wav[4], "D:\\ZR\\Wav\\G4"},
      {&File_TkB[0], "C:\\ZR\\Bingo\\Arh\\CfgW\\A1944.3x5"},
      {&File_TkB[1], "C:\\ZR\\Bingo\\Arh\\CfgW\\A5952.3x5"},
      {&File_TkB[2], "C:\\ZR\\Bingo\\Arh\\CfgW\\A2000.3x5"},
      {&File_TkB[3], "C:\\ZR\\Bingo\\Arh\\CfgW\\A6000.3x5"},
      {&File_CfgC2, "C:\\ZR\\Bingo\\Arh\\CfgW\\CfgC2.cfg"},
      {&File_COMw, "C:\\ZR\\Bingo\\Arh\\CfgW\\COMw.cfg"},
      {&File_GradW, "C:\\ZR\\Bingo\\Arh\\CfgW\\GradW.txt"},
      {&File_RezDefW, "C:\\ZR\\Bingo\\Arh\\CfgW\\RezDefW.txt"},
      {&File_cVIw, "C:\\ZR\\Bingo\\Arh\\CfgW\\cVIw.txt"},
      {&File_Prtkl, "C:\\ZR\\Bingo\\Arh\\CfgW\\ProtklW.cfg"},
      {&File_Report, "C:\\ZR\\Bingo\\Arh\\Rep\\IzvestajW.txt"},
      {&File_NetFrm, "C:\\ZR\\Bingo\\Arh\\Net\\Frame1.dat"},
      {&File_NetBuf, "C:\\ZR\\Bingo\\Arh\\Net\\Buffer.dat"},
      {&File_NetCVI, "C:\\ZR\\Bingo\\Arh\\Net\\cVIw.txt"},
      {&File_NetOff1, "C:\\ZR\\Bingo\\Arh\\Net\\Off1.txt"},
      {&File_NetOff2, "C:\\ZR\\Bingo\\Arh\\Net\\Off2.txt"},
      {&File_NetOff3, "C:\\ZR\\Bingo\\Arh\\Net\\Off3.txt"},
      {&File_NetAltS, "C:\\ZR\\Bingo\\Arh\\Net\\AltS.txt"},
      {&File_NetAltN, "C:\\ZR\\Bingo\\Arh\\Net\\AltN.txt"},
  };
  // The table holds pointers to the global names, so a failure here shows the text a global really
  // has next to the one expected.
  for (const auto& [var, value] : want) EXPECT_EQ(*var, value);
  EXPECT_EQ(WAV_ID, 0);
  EXPECT_EQ(DayLog(),
            "12:00:00> Ucitava se: AppHalt_FileAndFold_Names_Make_Default...\r\n"
            "12:00:00> Ucitan  je: AppHalt_FileAndFold_Names_Make_Default.\r\n");
}

TEST_F(FoldersTest, FileNamesStayWithTheBuiltInFolders) {
  // File names are built from the fixed folders and not from the Fold_ variables, so a changed
  // Fold_Net has no effect on them.
  Fold_Net = "X:\\Net";
  AppHalt_FileNames_Make();
  EXPECT_EQ(File_NetOff1, "C:\\ZR\\Bingo\\Arh\\Net\\Off1.txt");
}

TEST_F(FoldersTest, ConsoleFlagsErased) {
  Installed();
  for (const char* f : {"Off1.txt", "Off2.txt", "Off3.txt", "AltS.txt"})
    WriteBytes(Host(cFold_Net) + "/" + f, 0);
  AppHalt_Files_EraseOff();
  for (const char* f : {"Off1.txt", "Off2.txt", "Off3.txt"}) EXPECT_FALSE(fs::exists(Host(cFold_Net) + "/" + f)) << f;
  // AltS.txt lies in the same folder and is just as empty, but it is not one of the three flags
  // and has to stay.
  EXPECT_TRUE(fs::exists(Host(cFold_Net) + "/AltS.txt"));
  // Missing flags log nothing but the step entries.
  AppHalt_Fin();
  // The first pair of entries is from the direct call, the second from AppHalt_Fin, which runs the
  // same step. By then the flags are gone, and that is not reported.
  EXPECT_EQ(DayLog(),
            "12:00:00> Ucitava se: AppHalt_Files_EraseOff...\r\n"
            "12:00:00> Ucitan  je: AppHalt_Files_EraseOff.\r\n"
            "12:00:00> Ucitava se: AppHalt_Files_EraseOff...\r\n"
            "12:00:00> Ucitan  je: AppHalt_Files_EraseOff.\r\n");
}

// What a kill in the middle of replacing a file of the program left behind.
TEST_F(FoldersTest, LeftoversOfReplacementsErased) {
  Installed();
  const std::string bingo = Host("C:\\ZR\\Bingo");
  // The first name is a finished file and must stay. "x.tmp-1" stays as well: it has one character
  // after ".tmp-", where the names that are erased have six.
  for (const char* f : {"261219G0.DG", "261219G0.DG.tmp-a1B2c3", "x.tmp-1"}) WriteBytes(Host(cFold_Dg) + "/" + f, 3);
  for (const char* f : {"Kugle.dat.tmp-Q9w8E7", "CfgC2.cfg.tmp-000000"}) WriteBytes(Host(cFold_CfgW) + "/" + f, 3);
  WriteBytes(Host(cFold_Net) + "/Frame.dat.tmp-zzzzzz", 3);
  // Next to the program only the INI files are the program's own.
  for (const char* f : {"Audio.ini.tmp-aaaaaa", "notes.txt.tmp-bbbbbb"}) WriteBytes(bingo + "/" + f, 3);
  AppHalt_Files_EraseOld();
  std::vector<std::string> left;
  for (const std::string& folder : {Host(cFold_Dg), Host(cFold_CfgW), Host(cFold_Net), bingo})
    for (const auto& e : fs::directory_iterator(folder))
      if (e.is_regular_file()) left.push_back(e.path().filename().string());
  // The directory iterator promises no order, so the names are sorted before the comparison.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"261219G0.DG", "notes.txt.tmp-bbbbbb", "x.tmp-1"}));
  // The order of the entries is part of the check: Dg, CfgW, Net, then the program's folder.
  // Within CfgW the names are sorted, so CfgC2 comes before Kugle although it was written after
  // it.
  EXPECT_EQ(DayLog(),
            "12:00:00> Ucitava se: AppHalt_Files_EraseOld...\r\n"
            "12:00:00> Obrisan privremeni fajl: C:\\ZR\\Bingo\\Arh\\Dg\\261219G0.DG.tmp-a1B2c3\r\n"
            "12:00:00> Obrisan privremeni fajl: C:\\ZR\\Bingo\\Arh\\CfgW\\CfgC2.cfg.tmp-000000\r\n"
            "12:00:00> Obrisan privremeni fajl: C:\\ZR\\Bingo\\Arh\\CfgW\\Kugle.dat.tmp-Q9w8E7\r\n"
            "12:00:00> Obrisan privremeni fajl: C:\\ZR\\Bingo\\Arh\\Net\\Frame.dat.tmp-zzzzzz\r\n"
            "12:00:00> Obrisan privremeni fajl: C:\\ZR\\Bingo\\Audio.ini.tmp-aaaaaa\r\n"
            "12:00:00> Ucitan  je: AppHalt_Files_EraseOld.\r\n");
}

TEST_F(FoldersTest, RequiredFiles) {
  const std::string tkb = "C:\\ZR\\Bingo\\Arh\\CfgW\\A1944.3x5";
  const std::string grad = "C:\\ZR\\Bingo\\Arh\\CfgW\\GradW.txt";
  const std::string start = "12:00:00> Ucitava se: AppHalt_Files...\r\n";
  const std::string done = "12:00:00> Ucitan  je: AppHalt_Files.\r\n";
  struct Case {
    const char* name;
    int tkbSize;  // -1: missing
    bool city;
    std::string dayLog;
    std::string appLog;
  };
  const std::string missing1 = "Ne postoji file: " + tkb;
  // Differs from missing1 only by a second blank after the colon. One blank stands for a file that
  // is not there, two for a wrong size, and a missing file fails both checks.
  const std::string missing2 = "Ne postoji file:  " + tkb;
  // 29159 is one byte short of the size wanted. Each ticket base message stands twice in the day
  // log and once in LogApp.txt, while a missing city is noted once and in the day log only. In the
  // third row the city is missing too but gets no entry, as the missing ticket base ends the check
  // before it.
  const Case cases[] = {
      {"all there", 29160, true, start + done, ""},
      {"ticket base short", 29159, true,
       start + "12:00:00> " + missing2 + "\r\n12:00:00> " + missing2 + "\r\n" + done, "  1219 12:00:00> " + missing2},
      {"ticket base missing", -1, false,
       start + "12:00:00> " + missing1 + "\r\n12:00:00> " + missing1 + "\r\n12:00:00> " + missing2 + "\r\n12:00:00> " +
           missing2 + "\r\n" + done,
       "  1219 12:00:00> " + missing1 + "  1219 12:00:00> " + missing2},
      {"city missing", 29160, false, start + "12:00:00> Ne postoji file: " + grad + "\r\n" + done, ""},
  };
  for (const auto& c : cases) {
    Installed();
    // Installed clears only the day log, so without this the entries of the earlier rows would
    // still be in LogApp.txt.
    fs::remove(Host("C:\\ZR\\Bingo\\Arh\\Log\\LogApp.txt"));
    // Both files may be left from the row before; each row then makes just the ones it asks for.
    fs::remove(Host(tkb));
    fs::remove(Host(grad));
    if (c.tkbSize >= 0) WriteBytes(Host(tkb), c.tkbSize);
    if (c.city) WriteBytes(Host(grad), 5);
    AppHalt_Files();
    EXPECT_EQ(DayLog(), c.dayLog) << c.name;
    EXPECT_EQ(AppLog(), c.appLog) << c.name;
  }
}

TEST_F(FoldersTest, StartUpStepsInOrder) {
  MakeInstallFolders();
  Log_App("RUN Tivarro", true);
  AppHalt_Ini();
  std::string log = DayLog();
  std::size_t at = 0;
  for (const char* step : {"AppHalt_Folders_Make", "AppHalt_FileAndFold_Names_Make_Default", "AppHalt_Files_EraseOld",
                           "AppHalt_Files_EraseOff", "AppHalt_Files"}) {
    for (std::string entry : {std::string("Ucitava se: ") + step + "...", std::string("Ucitan  je: ") + step + "."}) {
      // The search begins at the last hit and the text includes the line end, so each entry must
      // be whole and must come after the one before it.
      std::size_t found = log.find("> " + entry + "\r\n", at);
      ASSERT_NE(found, std::string::npos) << entry;
      at = found;
    }
  }
  // AppHalt_Ini has also set the file names, so later steps can use them.
  EXPECT_EQ(File_CfgC2, "C:\\ZR\\Bingo\\Arh\\CfgW\\CfgC2.cfg");
}

TEST_F(FoldersTest, FileRoutines) {
  Installed();
  const std::string f = "C:\\ZR\\Bingo\\Arh\\CfgW\\t.bin";
  EXPECT_FALSE(Files_Exists(f));
  // Deleting a file that is not there gives false and writes no log entry, as the check for a
  // missing day log below confirms.
  EXPECT_FALSE(Files_Delete(f));
  WriteBytes(Host(f), 7);
  EXPECT_TRUE(Files_Exists("c:\\zr\\bingo\\arh\\cfgw\\T.BIN"));  // names compare without regard to case
  EXPECT_TRUE(Files_SizeIs(f, 7));
  EXPECT_FALSE(Files_SizeIs(f, 6));
  // A missing file has no size at all, so it does not match even 0.
  EXPECT_FALSE(Files_SizeIs("C:\\none", 0));
  EXPECT_FALSE(Files_CreateEmpty(f));  // a flag never cuts a file with content
  EXPECT_TRUE(Files_SizeIs(f, 7));
  EXPECT_TRUE(Files_Delete(f));
  EXPECT_TRUE(Files_CreateEmpty(f));
  EXPECT_TRUE(Files_SizeIs(f, 0));
  EXPECT_TRUE(Files_CreateEmpty(f));  // already there, empty
  EXPECT_TRUE(Files_Delete(f));
  EXPECT_FALSE(Files_Exists(f));
  EXPECT_TRUE(Folders_Exists(cFold_Net));
  EXPECT_TRUE(Folders_Exists(File_Prtkl) == Files_Exists(File_Prtkl));  // any entry counts
  // The two checks are not mirror images: a folder is never taken for a file.
  EXPECT_FALSE(Files_Exists(cFold_Net));
  // A folder that already exists counts as success.
  EXPECT_TRUE(Folders_Force(cFold_Net, true));
  EXPECT_TRUE(Folders_Force("C:\\ZR\\Bingo\\Arh\\New", true));
  EXPECT_FALSE(Folders_Force("C:\\ZR\\Bingo\\Arh\\A\\B", false));  // one level only
  // The failed call above was told not to log, so the day log does not exist yet. The same call
  // with true then writes the single entry compared at the end.
  EXPECT_FALSE(fs::exists(Host("C:\\ZR\\Bingo\\Arh\\Log\\261219.Txt")));
  EXPECT_FALSE(Folders_Force("C:\\ZR\\Bingo\\Arh\\A\\B", true));
  EXPECT_EQ(DayLog(), "12:00:00> Ne mogu da napravim folder: C:\\ZR\\Bingo\\Arh\\A\\B\r\n");
}

// Works on texts alone and touches no file, so it runs without the fixture.
TEST(FileNameTexts, Table) {
  struct Case {
    std::string got, want;
  };
  // Files_Join adds a backslash only when the folder is not empty and lacks one. An extension is
  // looked for in the last part of the path, so the dot in "C:\A.B\prog" is left alone, and
  // "A.B.txt" loses only ".txt". Files_ChangeExtLower lowers the whole path, not just the
  // extension, whereas Files_BaseName and Files_SameFolder keep the case.
  const Case cases[] = {
      {Files_Join("C:\\A\\", "b"), "C:\\A\\b"},
      {Files_Join("C:\\A", "b"), "C:\\A\\b"},
      {Files_Join("", "b"), "b"},
      {Files_WavPath("D:\\ZR\\Wav", "7"), "D:\\ZR\\Wav\\7.wav"},
      {Files_WavPath("D:\\ZR\\Wav\\G2\\", "99.txt"), "D:\\ZR\\Wav\\G2\\99.wav"},
      {Files_ChangeExtLower("C:\\ZR\\Bingo\\Hall.exe", ".ini"), "c:\\zr\\bingo\\hall.ini"},
      {Files_ChangeExtLower("C:\\ZR\\Bingo\\tivarro", ".err"), "c:\\zr\\bingo\\tivarro.err"},
      {Files_ChangeExtLower("C:\\A.B\\prog", ".ini"), "c:\\a.b\\prog.ini"},
      {Files_ChangeExtLower("COMerr.log", ".err"), "comerr.err"},
      {Files_ChangeExtLower("/opt/T/tivarro", ".ini"), "/opt/t/tivarro.ini"},
      {Files_BaseNameLower("C:\\X\\Hall.EXE"), "hall"},
      {Files_BaseNameLower("A.B.txt"), "a.b"},
      {Files_BaseName("D:\\Wav\\G1\\12.WAV"), "12"},
      {Files_SameFolder("C:\\ZR\\Bingo\\Hall.exe", "Audio.ini"), "C:\\ZR\\Bingo\\Audio.ini"},
      {Files_SameFolder("Hall.exe", "Audio.ini"), "Audio.ini"},
      {CutTo40(std::string(45, 'n')), std::string(40, 'n')},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
  EXPECT_EQ(Files_EraseStub(cFold_Rep, "*.txt"), 0);
}

}  // namespace
