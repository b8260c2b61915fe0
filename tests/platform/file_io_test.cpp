/*
 * Checks reading, writing, copying, listing and deleting through Windows-style paths against what
 * really lands in the host folders of a temporary root. Results are often looked up on the host
 * side, with HostText or std::filesystem, so an error in the path mapping cannot cancel itself out
 * between a write and a read. The last two tests are driven by tables: one puts a FIFO where the
 * application's readers expect a file, the other lays different kinds of entry at one name and
 * tries each kind of write on it.
 */
#include "platform/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "app/city_file.h"
#include "app/config_record.h"
#include "app/file_names.h"
#include "app/folders.h"
#include "app/ini_folders.h"
#include "app/serial_record.h"
#include "day/day_files.h"
#include "day/day_globals.h"
#include "day/game_names.h"
#include "draw/board_ball_list.h"
#include "draw/draw_globals.h"
#include "draw/ticket_base.h"
#include "draw/ticket_stats.h"
#include "link/com_port_commands.h"
#include "link/com_timer_settings.h"
#include "link/link_globals.h"
#include "link/protocol_file.h"
#include "platform/scripted_serial_port.h"
#include "voice/audio_settings.h"
#include "voice/voice_globals.h"
#include "file_io_fixture.h"
#include "support/fifo_guard.h"

namespace fs = std::filesystem;

namespace {

using platformtest::FileIoTest;

// Drive C: is the folder C under the root, and names are matched without regard to case: appending
// to A.TXT extends the a.txt already there, so "abc" and "de" read back as "abcde" under the first
// spelling. An append also makes a missing file.
TEST_F(FileIoTest, WriteReadAppendAndSizeThroughWindowsPaths) {
  EXPECT_TRUE(plat::WriteText("C:\\ZR\\Bingo\\a.txt", "abc"));
  EXPECT_EQ(HostText("C/ZR/Bingo/a.txt"), "abc");
  EXPECT_TRUE(plat::AppendText("c:\\zr\\bingo\\A.TXT", "de"));
  EXPECT_TRUE(plat::AppendText("C:\\ZR\\Bingo\\new.log", "x\r\n"));
  EXPECT_EQ(HostText("C/ZR/Bingo/a.txt"), "abcde");
  EXPECT_EQ(HostText("C/ZR/Bingo/new.log"), "x\r\n");
  std::string text;
  ASSERT_TRUE(plat::ReadText("C:\\ZR\\BINGO\\a.txt", text));
  EXPECT_EQ(text, "abcde");
  EXPECT_EQ(plat::FileSize("C:\\ZR\\Bingo\\a.txt"), 5);
  EXPECT_EQ(plat::FileSize("C:\\ZR\\Bingo\\none.txt"), -1);
  // A folder gives the same -1 as a missing name, which leaves 0 to mean an empty file.
  EXPECT_EQ(plat::FileSize("C:\\ZR\\Bingo"), -1);

  // The zero bytes and the 13, 10 pair would expose a write that stops at a NUL or translates line
  // ends; all six bytes must come back.
  const std::uint8_t bytes[] = {0, 1, 255, 0, 13, 10};
  EXPECT_TRUE(plat::WriteFile("C:\\ZR\\Bingo\\b.bin", bytes, sizeof bytes));
  std::vector<std::uint8_t> back;
  ASSERT_TRUE(plat::ReadFile("C:\\ZR\\Bingo\\b.bin", back));
  EXPECT_EQ(back, std::vector<std::uint8_t>(bytes, bytes + sizeof bytes));
  EXPECT_TRUE(plat::WriteText("C:\\ZR\\Bingo\\b.bin", "z"));  // plain write cuts the old content
  EXPECT_EQ(HostText("C/ZR/Bingo/b.bin"), "z");
}

TEST_F(FileIoTest, FailuresAreReportedByTheResult) {
  std::string text = "kept";
  std::vector<std::uint8_t> bytes{1};
  EXPECT_FALSE(plat::ReadText("C:\\ZR\\Bingo\\none.txt", text));
  // A failed read leaves the caller's string as it was, so a default put there beforehand
  // survives.
  EXPECT_EQ(text, "kept");
  EXPECT_FALSE(plat::ReadFile("C:\\ZR\\Bingo", bytes));
  EXPECT_FALSE(plat::WriteText("C:\\ZR\\NoFolder\\a.txt", "x"));
  EXPECT_FALSE(plat::AppendText("C:\\ZR\\NoFolder\\a.txt", "x"));
  EXPECT_FALSE(plat::ReplaceFile("C:\\ZR\\NoFolder\\a.txt", "x", 1));
  EXPECT_FALSE(plat::CopyFile("C:\\ZR\\Bingo\\none.txt", "C:\\ZR\\Bingo\\c.txt"));
  // The failed copy must not leave an empty destination behind.
  EXPECT_FALSE(plat::EntryExists("C:\\ZR\\Bingo\\c.txt"));
  // Drive A: without its folder is a drive with no disk in it.
  ASSERT_TRUE(plat::WriteText("C:\\ZR\\Bingo\\day.dg", "day"));
  // The source was just written, so the failure can only come from the destination.
  EXPECT_FALSE(plat::CopyFile("C:\\ZR\\Bingo\\day.dg", "A:\\day.dg"));
  EXPECT_FALSE(plat::DeleteFile("C:\\ZR\\Bingo\\none.txt"));
  EXPECT_FALSE(plat::DeleteFile("C:\\ZR\\Bingo"));
}

TEST_F(FileIoTest, ExistenceFoldersDeleteAndCopy) {
  EXPECT_TRUE(plat::FolderExists("c:\\zr\\bingo"));
  // A folder is an entry but not a file: EntryExists accepts both kinds, FileExists only the
  // second.
  EXPECT_FALSE(plat::FileExists("C:\\ZR\\Bingo"));
  EXPECT_TRUE(plat::EntryExists("C:\\ZR\\Bingo"));
  EXPECT_FALSE(plat::MakeFolder("C:\\ZR\\Bingo\\Arh\\Dg"));  // parent missing
  EXPECT_TRUE(plat::MakeFolder("C:\\ZR\\Bingo\\Arh"));
  EXPECT_TRUE(plat::MakeFolder("C:\\ZR\\Bingo\\ARH"));  // already there, in another case
  // Asked of the host directly, because a query through plat:: would find Arh under either
  // spelling and hide a second folder made beside it.
  EXPECT_FALSE(fs::exists(root_ + "/C/ZR/Bingo/ARH"));
  EXPECT_TRUE(plat::MakeFolder("C:\\ZR\\Bingo\\Arh\\Dg"));

  ASSERT_TRUE(plat::WriteText("C:\\ZR\\Bingo\\Arh\\Dg\\X.DG", "first"));
  EXPECT_TRUE(plat::FileExists("C:\\ZR\\Bingo\\arh\\dg\\x.dg"));
  // The old text is longer than the new one, so a copy that did not cut the file would leave a
  // tail behind "first".
  ASSERT_TRUE(plat::WriteText("C:\\ZR\\Bingo\\old.dg", "a much longer old text"));
  EXPECT_TRUE(plat::CopyFile("C:\\ZR\\Bingo\\Arh\\Dg\\X.DG", "C:\\ZR\\Bingo\\OLD.DG"));
  EXPECT_EQ(HostText("C/ZR/Bingo/old.dg"), "first");
  EXPECT_TRUE(plat::DeleteFile("C:\\ZR\\Bingo\\Arh\\Dg\\x.dg"));
  EXPECT_FALSE(plat::FileExists("C:\\ZR\\Bingo\\Arh\\Dg\\X.DG"));

  ASSERT_TRUE(plat::WriteText("C:\\ZR\\Bingo\\e.txt", "full"));
  // Unlike CreateFlagFile, which refuses a file with content, this call empties it.
  EXPECT_TRUE(plat::CreateEmptyFile("C:\\ZR\\Bingo\\E.TXT"));
  EXPECT_EQ(plat::FileSize("C:\\ZR\\Bingo\\e.txt"), 0);
}

TEST_F(FileIoTest, ReplaceFileSwapsWholeAndLeavesNoTemporary) {
  ASSERT_TRUE(plat::WriteText("C:\\ZR\\Bingo\\CfgC2.cfg", "old old old old"));
  // A mode of 0640 differs from the 0644 a new file gets under the common umask of 022, so finding
  // it afterwards shows that the replacement took over the old file's permissions.
  chmod((root_ + "/C/ZR/Bingo/CfgC2.cfg").c_str(), 0640);
  EXPECT_TRUE(plat::ReplaceFile("C:\\ZR\\BINGO\\cfgc2.CFG", "new", 3));
  EXPECT_EQ(HostText("C/ZR/Bingo/CfgC2.cfg"), "new");
  EXPECT_EQ(fs::status(root_ + "/C/ZR/Bingo/CfgC2.cfg").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // Nothing stands at this name yet: a replace also makes a new file, and a length of zero is
  // valid.
  EXPECT_TRUE(plat::ReplaceFile("C:\\ZR\\Bingo\\Kugle.dat", "", 0));
  EXPECT_EQ(plat::FileSize("C:\\ZR\\Bingo\\Kugle.dat"), 0);
  std::vector<std::string> names;
  for (const plat::DirEntry& e : plat::ListFolder("C:\\ZR\\Bingo")) names.push_back(e.name);
  // A temporary left by either replace would show up as a third name. The first file also keeps
  // its spelling, although the call above asked for cfgc2.CFG.
  EXPECT_EQ(names, (std::vector<std::string>{"CfgC2.cfg", "Kugle.dat"}));
}

TEST_F(FileIoTest, ListFolderSortedWithKindsAndSizes) {
  ASSERT_TRUE(plat::WriteText("C:\\ZR\\Bingo\\b.3x5", "12345"));
  ASSERT_TRUE(plat::WriteText("C:\\ZR\\Bingo\\A.3x5", ""));
  ASSERT_TRUE(plat::MakeFolder("C:\\ZR\\Bingo\\Arh"));
  auto list = plat::ListFolder("c:\\zr\\bingo\\");
  ASSERT_EQ(list.size(), 3u);
  // Files and folders share one order. These three names sort the same way with and without regard
  // to case, so the test does not settle which comparison is used.
  EXPECT_EQ(list[0].name, "A.3x5");
  EXPECT_TRUE(list[0].isFile);
  EXPECT_EQ(list[1].name, "Arh");
  EXPECT_FALSE(list[1].isFile);
  EXPECT_EQ(list[2].name, "b.3x5");
  EXPECT_EQ(list[2].size, 5);
  // A missing folder gives an empty list, the same as a folder with nothing in it.
  EXPECT_TRUE(plat::ListFolder("C:\\ZR\\None").empty());
}

// Every file the program reads, with a FIFO in its place: the reader neither hangs nor takes
// anything from it, and goes its way as for a file it cannot read.
TEST_F(FileIoTest, AFifoInPlaceOfAnyFileReadIsNoFile) {
  AppHalt_Folders_Make();
  AppHalt_FileAndFold_Names_Make_Default();
  // mkfifo makes no parent folders, so each folder named in the table must exist before the loop.
  // The table also copies its paths from globals such as File_GradW while it is built, so the
  // set-up calls come first.
  fs::create_directories(Host("C:\\ZR\\Bingo\\Arh\\Cfg"));
  CFG_Defaults();
  plat::ScriptedSerialPort port;
  // The read step runs with the FIFO in place, and check then looks at the state the reader left,
  // such as CFG.TkB_Cnt[1] at 5952. Where check is empty, it is enough that the reader returns and
  // passes the expectations inside read, if it has some.
  struct Case {
    std::string path;
    std::function<void()> read;
    std::function<void()> check;
  } cases[] = {
      {File_GradW, [] { EXPECT_FALSE(uGrad_Find()); }, [] { EXPECT_EQ(DG->Grad.str(), "GORVICA"); }},
      {cFile_Kugle, [] { uKugW_Load(); }, [] { EXPECT_EQ(KugW.Cnt, 0); }},
      {File_Prtkl, [] { EXPECT_EQ(Protokl_Init(), 8); }, [] {}},
      {File_RezDefW, [] { RezDef_Ini(); }, [] { EXPECT_EQ(DG->IgreTek[1].Cen, 10); }},
      {File_cVIw, [] { VI_Ini(); }, [] {}},
      {StatsFileName(1), [] { EXPECT_EQ(uTicketsW_Read(1), 0); }, [] {}},
      {"C:\\ZR\\Bingo\\tivarro.ini", [] { INI_Folders_Read(); }, [] { EXPECT_EQ(Fold_Net, cFold_Net); }},
      {"C:\\ZR\\Bingo\\audio.ini",
       [] {
         // A throw is allowed but not demanded; either way check wants the interval to be 400.
         try {
           Audio_Init();
         } catch (const std::runtime_error&) {  // the defaults cannot be written in its place either
         }
       },
       [] { EXPECT_EQ(nMainTimer_Interval, 400); }},
      {"C:\\ZR\\Bingo\\ComPortTimer.ini", [] { ComPort_Timer_Ini_Read(); },
       [] { EXPECT_EQ(nComPort_Timer.nInterval, 400); }},
      {"C:\\ZR\\Bingo\\ComPort.ini", [&port] { ComPort_INI_Read(port); },
       [&port] { EXPECT_EQ(port.settings.port, "COM1"); }},
      {File_CfgC2, [] { CFG_Ini(); }, [] { EXPECT_EQ(CFG.TkB_Cnt[1], 5952); }},
      {File_COMw, [] { CfgCOM_Ini(); }, [] {}},
      {"C:\\ZR\\Bingo\\Arh\\Dg\\261219G0.DG", [] { EXPECT_FALSE(DG_Read("C:\\ZR\\Bingo\\Arh\\Dg\\261219G0.DG")); },
       [] {}},
      {File_TkB[1],
       [] {
         // Starts as true, so the load itself has to clear it.
         bool ok = true;
         TkBase_LoadFile(1, ok);
         EXPECT_FALSE(ok);
       },
       [] {}},
  };
  for (const Case& c : cases) {
    const std::string host = Host(c.path);
    // Stops the whole test on failure: without the FIFO the reader would just meet a missing file,
    // and the case would prove nothing.
    ASSERT_EQ(mkfifo(host.c_str(), 0600), 0) << c.path;
    {
      // A plain open of a FIFO for reading blocks until something opens it for writing; that is
      // the hang Run reports with false. The inner scope ends the guard before the state is
      // checked and the FIFO removed.
      testsupport::FifoGuard guard(host);
      EXPECT_TRUE(guard.Run(c.read)) << c.path << " waited for a writer";
    }
    c.check();
    unlink(host.c_str());
  }
  std::vector<std::uint8_t> out{7};
  ASSERT_EQ(mkfifo(Host("C:\\ZR\\Bingo\\f").c_str(), 0600), 0);
  testsupport::FifoGuard guard(Host("C:\\ZR\\Bingo\\f"));
  EXPECT_TRUE(guard.Run([&] {
    EXPECT_FALSE(plat::ReadFile("C:\\ZR\\Bingo\\f", out));
    EXPECT_FALSE(plat::WriteText("C:\\ZR\\Bingo\\f", "x"));  // no reader: no wait for one
  }));
  // The failed read must not clear or change the caller's buffer, so the 7 put in above is still
  // there.
  EXPECT_EQ(out, std::vector<std::uint8_t>{7});
}

// What may stand at a name the program writes, and what each kind of write does with it: a link
// is never written through (its target keeps its content), a flag never cuts or deletes content.
TEST_F(FileIoTest, LinksAreNeverWrittenThroughAndFlagsNeverLoseContent) {
  const std::string name = "C:\\ZR\\Bingo\\x.txt";
  const std::string host = root_ + "/C/ZR/Bingo/x.txt";
  const std::string target = root_ + "/target.txt";  // outside the drives
  enum Kind { kNone, kEmpty, kContent, kLink, kDangling, kFolder };
  // Gives each operation a fresh start: whatever stands at the name goes, and the target gets its
  // text back. On a link, remove_all takes the link itself and not what it points to.
  auto lay = [&](Kind k) {
    fs::remove_all(host);
    std::ofstream(target) << "target";
    if (k == kEmpty) std::ofstream{host};
    if (k == kContent) std::ofstream(host) << "hall";
    if (k == kLink) fs::create_symlink(target, host);
    // The folder "gone" does not exist either, so even a creating open could not make a file
    // through this link.
    if (k == kDangling) fs::create_symlink(root_ + "/gone/none.txt", host);
    if (k == kFolder) fs::create_directory(host);
  };
  auto what = [&]() -> std::string {  // what stands at the name afterwards
    // symlink_status looks at the entry itself. A status that followed links would report a
    // dangling link as "none" and a good one as a file.
    const fs::file_status st = fs::symlink_status(host);
    if (!fs::exists(st)) return "none";
    if (fs::is_symlink(st)) return "link";
    if (fs::is_directory(st)) return "folder";
    return "file:" + HostText("C/ZR/Bingo/x.txt");
  };
  // Each row holds the outcomes of three separate operations, each run on a newly laid entry; the
  // delete does not follow the create. For kContent, the replace gives "file:new", while both flag
  // calls return false and leave "hall". For kLink, CreateFlagFile puts an empty plain file in the
  // link's place and DeleteFlagFile removes just the link.
  struct Case {
    Kind kind;
    bool replaced;       // ReplaceFile(name, "new")
    std::string after;
    bool flagMade;       // CreateFlagFile
    std::string afterFlag;
    bool flagDeleted;    // DeleteFlagFile
    std::string afterDelete;
  } cases[] = {
      {kNone, true, "file:new", true, "file:", false, "none"},
      {kEmpty, true, "file:new", true, "file:", true, "none"},
      {kContent, true, "file:new", false, "file:hall", false, "file:hall"},
      {kLink, true, "file:new", true, "file:", true, "none"},
      {kDangling, true, "file:new", true, "file:", true, "none"},
      {kFolder, false, "folder", false, "folder", false, "folder"},
  };
  for (const Case& c : cases) {
    // Prints the kind as a number, from 0 for kNone to 5 for kFolder.
    SCOPED_TRACE(c.kind);
    lay(c.kind);
    EXPECT_EQ(plat::ReplaceFile(name, "new", 3), c.replaced);
    EXPECT_EQ(what(), c.after);
    EXPECT_EQ(HostText("target.txt"), "target");
    lay(c.kind);
    EXPECT_EQ(plat::CreateFlagFile(name), c.flagMade);
    EXPECT_EQ(what(), c.afterFlag);
    EXPECT_EQ(HostText("target.txt"), "target");
    lay(c.kind);
    EXPECT_EQ(plat::DeleteFlagFile(name), c.flagDeleted);
    EXPECT_EQ(what(), c.afterDelete);
    EXPECT_EQ(HostText("target.txt"), "target");
    lay(c.kind);
    // ReplaceFile swaps a link for a plain file, but an append is refused at a link, dangling or
    // not, and at a folder.
    EXPECT_EQ(plat::AppendText(name, "more"), c.kind == kNone || c.kind == kEmpty || c.kind == kContent);
    EXPECT_EQ(HostText("target.txt"), "target");
  }
}

}  // namespace
