/*
 * Checks how Windows-style paths map onto host folders and back. Under the test root each drive is
 * a folder named by its letter, and HostPath matches names against what is on the disk, so the
 * tests create folders before asking. The root, the program path, the current folder and the
 * environment belong to the whole process; the last test works without the fixture and restores
 * the environment itself.
 */
#include "platform/win_path.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/program_info.h"
#include "support/fixture.h"

namespace fs = std::filesystem;

namespace {

class WinPathTest : public testsupport::TivarroTest {
 protected:
  void Make(const std::string& rel) { fs::create_directories(root_ + "/" + rel); }
  // The parent folder must exist already: ofstream creates none, and a failed open passes silently
  // here.
  void Touch(const std::string& rel) { std::ofstream(root_ + "/" + rel) << "x"; }
};

// Names are matched one component at a time. For C:\ZR\bingo\Novi\Dg\X.DG, bingo finds Bingo on
// the disk, Novi is missing, and the rest stays as typed. The drive letter becomes upper case, and
// a ".." at the top of the drive is dropped.
TEST_F(WinPathTest, MapsDrivesAndMatchesExistingComponentsWithoutCase) {
  Make("C/ZR/Bingo/Arh");
  Make("D/ZR");
  Touch("C/ZR/Bingo/Arh/Kugle.dat");
  struct Case {
    const char* win;
    const char* host;  // below the root
  } cases[] = {
      {"C:\\ZR\\Bingo\\Arh\\Kugle.dat", "C/ZR/Bingo/Arh/Kugle.dat"},
      {"c:\\zr\\BINGO\\arh\\KUGLE.DAT", "C/ZR/Bingo/Arh/Kugle.dat"},
      {"C:/ZR/bingo/arh", "C/ZR/Bingo/Arh"},
      {"C:\\ZR\\Bingo\\Arh\\", "C/ZR/Bingo/Arh"},
      {"C:\\\\ZR\\\\Bingo", "C/ZR/Bingo"},
      {"C:\\ZR\\bingo\\Novi\\Dg\\X.DG", "C/ZR/Bingo/Novi/Dg/X.DG"},  // missing parts keep their case
      {"d:\\zr", "D/ZR"},
      {"a:\\Backup\\x.dg", "A/Backup/x.dg"},
      {"C:", "C"},
      {"C:\\", "C"},
      {"C:\\ZR\\.\\Bingo", "C/ZR/Bingo"},
      {"C:\\ZR\\Bingo\\..\\Wav", "C/ZR/Wav"},
      {"C:\\..\\..\\etc\\passwd", "C/etc/passwd"},  // never above the drive
  };
  for (const Case& c : cases) EXPECT_EQ(plat::HostPath(c.win), root_ + "/" + c.host) << c.win;
}

// Needs a host file system that tells case apart, as the three folders must exist side by side.
// For dG no exact name exists, and capitals sort before small letters, so DG comes before Dg and
// dg.
TEST_F(WinPathTest, ExactNameWinsOverOneThatDiffersInCase) {
  Make("C/ZR/dg");
  Make("C/ZR/DG");
  Make("C/ZR/Dg");
  EXPECT_EQ(plat::HostPath("C:\\ZR\\DG"), root_ + "/C/ZR/DG");
  EXPECT_EQ(plat::HostPath("C:\\ZR\\dg"), root_ + "/C/ZR/dg");
  EXPECT_EQ(plat::HostPath("C:\\ZR\\dG"), root_ + "/C/ZR/DG");  // first in name order
}

TEST_F(WinPathTest, TextWithoutDriveIsBelowTheCurrentFolder) {
  fs::create_directories(cwd_ + "/Sub");
  // The system's own spelling of the folder, with symbolic links resolved, which may differ from
  // cwd_.
  std::string cwd = fs::current_path().string();
  EXPECT_EQ(plat::HostPath("Log.Err"), cwd + "/Log.Err");
  EXPECT_EQ(plat::HostPath("sub\\COM.log"), cwd + "/Sub/COM.log");
  EXPECT_EQ(plat::HostPath(""), cwd);
  EXPECT_EQ(plat::HostPath("/usr/bin"), "/usr/bin");  // a host path stays one
  // The current folder is on no drive: "\" is still the top of a drive, never the host's "/".
  EXPECT_EQ(plat::HostPath("\\usr\\bin"), root_ + "/C/usr/bin");
  EXPECT_EQ(plat::HostPath("\\..\\..\\etc"), root_ + "/C/etc");
}

TEST_F(WinPathTest, LeadingBackslashIsTheTopOfTheCurrentDrive) {
  Make("D/ZR/Rep");
  // Moves the whole process onto drive D, so a leading backslash now means D and not C.
  fs::current_path(root_ + "/D/ZR/Rep");
  EXPECT_EQ(plat::HostPath("\\zr\\rep\\x.txt"), root_ + "/D/ZR/Rep/x.txt");
  EXPECT_EQ(plat::HostPath("\\..\\..\\x"), root_ + "/D/x");
  EXPECT_EQ(plat::HostPath("..\\Izv"), root_ + "/D/ZR/Rep/../Izv");  // relative: the host resolves it
}

// A drive folder alone gains the backslash of a drive's top. The root must match up to a
// separator: root_ + "X" merely starts with the same letters, so it comes back unchanged.
TEST_F(WinPathTest, WinFormOfHostPaths) {
  struct Case {
    std::string host;
    std::string win;
  } cases[] = {
      {root_ + "/C/ZR/Bingo/tivarro", "C:\\ZR\\Bingo\\tivarro"},
      {root_ + "/D", "D:\\"},
      {root_ + "/D/", "D:\\"},
      {root_ + "/cwd/x", root_ + "/cwd/x"},  // not a drive folder
      {root_ + "X/C/a", root_ + "X/C/a"},
      {"/usr/bin/tivarro", "/usr/bin/tivarro"},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::WinForm(c.host), c.win) << c.host;
}

// A trailing backslash makes two paths differ here, though HostPath maps both spellings to the
// same folder.
TEST_F(WinPathTest, SamePathIgnoresCaseAndSeparatorKind) {
  EXPECT_TRUE(plat::SamePath("C:\\ZR\\Bingo\\Arh", "c:\\zr\\BINGO\\arh"));
  EXPECT_TRUE(plat::SamePath("C:\\ZR/Bingo", "C:/ZR\\BINGO"));
  EXPECT_FALSE(plat::SamePath("C:\\ZR\\Bingo", "C:\\ZR\\Bingo\\"));
  EXPECT_FALSE(plat::SamePath("C:\\ZR", "D:\\ZR"));
}

TEST_F(WinPathTest, ProgramPathIsTheOverrideOrTheRealExecutable) {
  EXPECT_EQ(plat::ProgramPath(), "C:\\ZR\\Bingo\\tivarro");
  // An empty text removes the override, so the path of the running executable shows through.
  plat::SetProgramPath("");
  std::string real = plat::ProgramPath();
  EXPECT_EQ(real, fs::canonical("/proc/self/exe").string());  // the test binary lies outside the root
  // The parameters hold just the arguments: index 0 is /TC, not the program's name.
  plat::SetCommandParams({"/TC", "x"});
  ASSERT_EQ(plat::CommandParams().size(), 2u);
  EXPECT_EQ(plat::CommandParams()[0], "/TC");
}

// The root's environment order, tried without the fixture's override.
TEST(RootFolderTest, EnvironmentOrder) {
  // Copies the text, since a later setenv may invalidate getenv's pointer, and keeps unset apart
  // from empty.
  auto keep = [](const char* name) {
    const char* v = getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  auto put = [](const char* name, const std::optional<std::string>& v) {
    if (v) setenv(name, v->c_str(), 1);
    else unsetenv(name);
  };
  auto root = keep("TIVARRO_ROOT"), xdg = keep("XDG_DATA_HOME"), home = keep("HOME");
  // The override would win over the environment, so it is cleared first.
  plat::SetRootFolder("");
  setenv("TIVARRO_ROOT", "/srv/hall/", 1);
  setenv("XDG_DATA_HOME", "/xdg", 1);
  setenv("HOME", "/home/op", 1);
  // TIVARRO_ROOT is taken as the root itself, less its trailing slash, while the two fallbacks
  // below get a tivarro folder added.
  EXPECT_EQ(plat::RootFolder(), "/srv/hall");
  unsetenv("TIVARRO_ROOT");
  EXPECT_EQ(plat::RootFolder(), "/xdg/tivarro");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(plat::RootFolder(), "/home/op/.local/share/tivarro");
  // HOME is still set here, so this shows the override winning over it.
  plat::SetRootFolder("/tmp/other");
  EXPECT_EQ(plat::RootFolder(), "/tmp/other");
  plat::SetRootFolder("");
  // Reached even after a failed check, because EXPECT goes on where ASSERT would leave the test.
  put("TIVARRO_ROOT", root);
  put("XDG_DATA_HOME", xdg);
  put("HOME", home);
}

}  // namespace
