/*
 * Gives each test its own temporary root, current folder, boxes and clock, and cleans up after it.
 * SetUp clears the platform first, installs these, and resets the other globals last, which leaves
 * the platform set-up in place. TearDown resets everything, set-up included, before deleting the
 * tree.
 */
#include "support/fixture.h"

#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "platform/boxes.h"
#include "platform/file_io.h"
#include "platform/platform_globals.h"
#include "platform/program_info.h"
#include "platform/win_path.h"

namespace fs = std::filesystem;

namespace testsupport {

std::vector<std::string> LogTexts(const std::string& log) {
  std::vector<std::string> out;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The stamp hh:mm:ss fills 0 to 7; an optional > and one blank follow. "12:00:00> Start" moves
    // start to 9 and the text begins at 10. Shorter lines give an empty entry, keeping the line
    // count.
    std::size_t start = 8;
    if (line.size() > start && line[start] == '>') ++start;
    out.push_back(line.size() > start ? line.substr(start + 1) : std::string());
  }
  return out;
}

void TivarroTest::SetUp() {
  plat::ResetPlatformGlobals();
  // A writable array, since mkdtemp puts the final name into it.
  char tmpl[] = "/tmp/tivarro-test-XXXXXX";
  char* made = mkdtemp(tmpl);
  ASSERT_NE(made, nullptr);
  root_ = made;
  cwd_ = root_ + "/cwd";
  fs::create_directories(cwd_);
  oldCwd_ = fs::current_path().string();
  fs::current_path(cwd_);
  plat::SetRootFolder(root_);
  plat::SetProgramPath("C:\\ZR\\Bingo\\tivarro");
  plat::SetCommandParams({});
  plat::SetBoxes(&boxes_);
  SetTime(2026, 12, 19);
  ResetAllGlobals();
}

void TivarroTest::TearDown() {
  ResetAllGlobals();
  plat::ResetPlatformGlobals();
  // Leave the temporary folder before it is removed.
  fs::current_path(oldCwd_);
  std::error_code ec;
  fs::remove_all(root_, ec);
}

std::string TivarroTest::Host(const std::string& winPath) const { return plat::HostPath(winPath); }

void TivarroTest::MakeInstallFolders() const {
  fs::create_directories(root_ + "/C/ZR/Bingo");
  fs::create_directories(root_ + "/C/ZR/Wav");
  fs::create_directories(root_ + "/D/ZR");
}

void TivarroTest::SetTime(int year, int month, int day, int hour, int minute, int second, int msec) {
  plat::DateTime t;
  t.year = year;
  t.month = month;
  t.day = day;
  t.hour = hour;
  t.minute = minute;
  t.second = second;
  t.msec = msec;
  plat::SetFixedNow(t);
}

}  // namespace testsupport
