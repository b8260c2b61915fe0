/*
 * Exercises how the folder and file names are read from and written to the program's INI file, and
 * how the settings files beside it are saved. The fixture prepares a scratch installation and puts
 * the name globals back to their defaults, so a test can plant an INI text on the host disk, run a
 * read or write, and compare the globals or the resulting file. The last two tests share one list
 * of saves: one counts how each file gets replaced, the other breaks each save at its fault points
 * and looks at what is left on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <vector>

#include "app/app_globals.h"
#include "app/file_names.h"
#include "app/folders.h"
#include "app/ini_folders.h"
#include "link/com_port_commands.h"
#include "link/com_timer_settings.h"
#include "platform/file_faults.h"
#include "platform/ini_file.h"
#include "platform/scripted_serial_port.h"
#include "support/file_watch.h"
#include "support/fixture.h"
#include "support/kill_points.h"
#include "voice/audio_settings.h"
#include "app/app_fixture.h"

namespace {

namespace fs = std::filesystem;

class IniFoldersTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    MakeInstallFolders();
    AppHalt_Folders_Default();
    AppHalt_FileNames_Make();
  }
  // The program is C:\ZR\Bingo\tivarro; its INI file is c:\zr\bingo\tivarro.ini.
  std::string IniHost() const { return root_ + "/C/ZR/Bingo/tivarro.ini"; }
  void WriteIni(const std::string& text) const { apptest::WriteHost(IniHost(), text); }
  std::string ReadIni() const { return apptest::Slurp(IniHost()); }

  // The saves of the settings files next to the program, each named as its file stands there.
  struct SettingsSave {
    const char* name;
    std::function<void()> save;
  };
  // The ComPort entry captures this to reach port_, so the list must not outlive the test object.
  // The names also serve as host file names, so their letter case matters.
  std::vector<SettingsSave> SettingsSaves() {
    return {
        {"tivarro.ini", [] { INI_Folders_Write(); }},  // 16 keys
        {"audio.ini", [] { Audio_SaveIni(); }},        // 21 keys
        {"ComPortTimer.ini", [] { ComPort_Timer_Ini_Save(); }},
        {"ComPort.ini", [this] { ComPort_INI_Save(port_); }},
    };
  }
  plat::ScriptedSerialPort port_;
};

TEST_F(IniFoldersTest, OneKeyOverridesOneName) {
  WriteIni("[Folders]\r\nNet=X:\\Net\r\n");
  INI_Folders_Read();
  EXPECT_EQ(Fold_Net, "X:\\Net");
  EXPECT_EQ(Fold_Arh, cFold_Arh);
  // The file names were made before the read, so moving Fold_Net to X:\Net leaves File_NetOff1
  // under the default Net folder.
  EXPECT_EQ(File_NetOff1, "C:\\ZR\\Bingo\\Arh\\Net\\Off1.txt");
  EXPECT_EQ(Fold_Wav[2], "D:\\ZR\\Wav\\G2");
  EXPECT_EQ(WAV_ID, 0);

  INI_Folders_Write();
  const plat::IniFile ini("C:\\ZR\\Bingo\\tivarro.ini");
  EXPECT_EQ(ini.ReadString("Folders", "Net", ""), "X:\\Net");
  EXPECT_EQ(ini.ReadString("Folders", "Rep", ""), "C:\\ZR\\Bingo\\Arh\\Rep");
  EXPECT_EQ(ini.ReadString("FilesNET", "NetAltN", ""), "C:\\ZR\\Bingo\\Arh\\Net\\AltN.txt");
  EXPECT_EQ(ini.ReadString("FilesCFG", "Prtkl", ""), "C:\\ZR\\Bingo\\Arh\\CfgW\\ProtklW.cfg");
  // The section is written as [FilesREP] and found here as FilesRep, so the lookup of sections
  // ignores case.
  EXPECT_EQ(ini.ReadString("FilesRep", "Report", ""), "C:\\ZR\\Bingo\\Arh\\Rep\\IzvestajW.txt");
  EXPECT_FALSE(ini.SectionExists("FoldersWAV"));
  // The sections in the order written.
  const std::string text = ReadIni();
  std::size_t folders = text.find("[Folders]"), net = text.find("[FilesNET]"), cfg = text.find("[FilesCFG]"),
              rep = text.find("[FilesREP]");
  // npos is the largest size_t, so a missing [FilesREP] would satisfy the last comparison below.
  // An earlier section that is missing fails the chain by itself.
  ASSERT_NE(rep, std::string::npos);
  EXPECT_LT(folders, net);
  EXPECT_LT(net, cfg);
  EXPECT_LT(cfg, rep);
}

TEST_F(IniFoldersTest, RoundTrip) {
  Fold_DG = "E:\\Dg";
  File_Report = "E:\\Rep\\Dan.txt";
  File_NetCVI = "N:\\cVIw.txt";
  File_Prtkl = "E:\\P.cfg";
  INI_Folders_Write("C:\\ZR\\Bingo\\tivarro");
  // Putting the defaults back makes sure the values checked below come from the file and not from
  // the assignments above.
  AppHalt_Folders_Default();
  AppHalt_FileNames_Make();
  INI_Folders_Read("C:\\ZR\\Bingo\\TIVARRO");  // the same file whatever the case
  EXPECT_EQ(Fold_DG, "E:\\Dg");
  EXPECT_EQ(File_Report, "E:\\Rep\\Dan.txt");
  EXPECT_EQ(File_NetCVI, "N:\\cVIw.txt");
  EXPECT_EQ(File_Prtkl, "E:\\P.cfg");
  EXPECT_EQ(Fold_Win, cFold_Windows);
}

TEST_F(IniFoldersTest, VoiceFoldersAreReadOnly) {
  WriteIni("[FoldersWAV]\r\nWAVBase=E:\\Glas\r\nFoldWavID=3\r\nWav3=E:\\Glas\\Z\r\n[FilesRep]\r\nReport=R.txt\r\n");
  INI_Folders_Read();
  EXPECT_EQ(Fold_WavBase, "E:\\Glas");
  EXPECT_EQ(WAV_ID, 3);
  EXPECT_EQ(Fold_Wav[3], "E:\\Glas\\Z");
  // A new WAVBase does not move the single voice folders; one without a key of its own keeps its
  // default.
  EXPECT_EQ(Fold_Wav[0], cFold_Wav);
  EXPECT_EQ(File_Report, "C:\\ZR\\Bingo\\R.txt");  // relative to the program's folder
  // The planted text itself contains "Wav", so it is removed first; whatever is found afterwards
  // came from the write.
  fs::remove(IniHost());
  INI_Folders_Write();
  EXPECT_EQ(ReadIni().find("Wav"), std::string::npos);
}

TEST_F(IniFoldersTest, LongValuesCutTo40) {
  // "C:\" is 3 characters and 42 more make 45; the cut at 40 leaves "C:\" and 37 x's.
  const std::string v45 = "C:\\" + std::string(42, 'x');
  WriteIni("[Folders]\r\nArh=" + v45 + "\r\n[FilesNET]\r\nNetFrm=" + v45 + "\r\n");
  INI_Folders_Read();
  EXPECT_EQ(Fold_Arh, v45.substr(0, 40));
  EXPECT_EQ(File_NetFrm, v45.substr(0, 40));
}

TEST_F(IniFoldersTest, MissingFileKeepsEverything) {
  // Values other than the defaults show that a missing file leaves the globals alone, where a
  // reset to defaults would change them.
  WAV_ID = 2;
  Fold_Net = "Q:\\Net";
  INI_Folders_Read();
  EXPECT_EQ(WAV_ID, 2);
  EXPECT_EQ(Fold_Net, "Q:\\Net");
  EXPECT_EQ(File_TkB[0], "C:\\ZR\\Bingo\\Arh\\CfgW\\A1944.3x5");
  EXPECT_FALSE(fs::exists(IniHost()));
}

TEST_F(IniFoldersTest, UnwritableFileEndsWithTheStoreError) {
  // A write that fails reaches the caller as an exception, while a read of a missing file passes
  // silently.
  EXPECT_THROW(INI_Folders_Write("C:\\Nowhere\\prog.exe"), std::runtime_error);
}

// Every settings file next to the program is written once per save, by replacing it: never cut
// and rewritten key by key, so a kill or a full disk during a save cannot leave half a file.
TEST_F(IniFoldersTest, EverySettingsSaveReplacesItsFileOnce) {
  testsupport::FileWatch watch(root_ + "/C/ZR/Bingo");
  for (const SettingsSave& c : SettingsSaves()) {
    SCOPED_TRACE(c.name);
    // The first pass creates the file and the second saves over it; both must arrive as one
    // replacement.
    for (const char* when : {"made", "rewritten"}) {
      c.save();
      const testsupport::FileWatch::Counts n = watch.Take(c.name);
      EXPECT_EQ(n.replaced, 1) << when;
      EXPECT_EQ(n.writtenInPlace, 0) << when;
    }
  }
}

TEST_F(IniFoldersTest, AFaultAnywhereInASettingsSaveLeavesTheOldFileOrTheNew) {
  for (const SettingsSave& c : SettingsSaves()) {
    SCOPED_TRACE(c.name);
    const std::string host = root_ + "/C/ZR/Bingo/" + c.name;
    const std::string old = "[Old]\r\nKey=kept\r\n";
    auto lay = [&] { apptest::WriteHost(host, old); };
    lay();
    // This unbroken save starts from the same old text as the broken ones, so its result is
    // exactly what a completed save leaves behind.
    c.save();
    const std::string meant = apptest::Slurp(host);
    auto save = [&] {
      // Another type of exception is not caught here and still fails the test.
      try {
        c.save();
      } catch (const std::runtime_error&) {  // the store's error when the file cannot be written
      }
    };
    for (plat::FileFault fault : {plat::FileFault::Stop, plat::FileFault::Fail}) {
      const int points = testsupport::EveryFaultPoint(host, fault, lay, save, [&](int at) {
        const std::string t = apptest::Slurp(host);
        EXPECT_TRUE(t == old || t == meant) << "at " << at << ": " << t;
      });
      // The exact count also keeps the check above from passing merely because no fault point was
      // reached.
      EXPECT_EQ(points, 4);  // the temporary file made, written, flushed and renamed over the old one
    }
  }
}

}  // namespace
