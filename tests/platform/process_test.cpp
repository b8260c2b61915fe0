/*
 * Starts real child processes and judges them largely by what they leave behind. SetUp writes a
 * small shell script that prints its arguments to a file; tests run it through RunProgram,
 * OpenInViewer or PowerOff and read that file with OutText. The text shows which arguments were
 * mapped from Windows paths, split at blanks or passed on as they were.
 */
#include "platform/process.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/file_io.h"
#include "support/fixture.h"
#include "support/wait.h"

namespace fs = std::filesystem;

namespace {

class ProcessTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    MakeInstallFolders();
    // Writes its arguments, one a line, to the file named by the first.
    script_ = root_ + "/C/ZR/Bingo/args.sh";
    // Written aside and renamed into place: a reader never sees it half written.
    std::ofstream(script_) << "#!/bin/sh\nout=\"$1\"; shift\nfor a in \"$@\"; do echo \"$a\"; done > \"$out.part\"\n"
                           << "mv \"$out.part\" \"$out\"\n";
    // The unnamed stream above is closed at the end of its statement, so the script is complete by
    // now; Linux refuses to execute a file still open for writing.
    fs::permissions(script_, fs::perms::owner_all);
    out_ = root_ + "/C/ZR/Bingo/out.txt";
  }
  void TearDown() override {
    // The environment belongs to the whole test process, so a command left set would reach the
    // tests that follow.
    unsetenv("TIVARRO_VIEWER");
    unsetenv("TIVARRO_POWEROFF");
    TivarroTest::TearDown();
  }
  // The file's text once it is there (programs not waited for write it a little later, whole).
  std::string OutText() const {
    // If the file never comes, the text is empty and the caller's comparison fails.
    testsupport::WaitFor([&] { return fs::exists(out_); });
    std::ifstream in(out_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string script_;
  std::string out_;
};

TEST_F(ProcessTest, StartsOrReportsThatItCannot) {
  EXPECT_TRUE(plat::RunProgram({"/bin/true"}, true));
  EXPECT_TRUE(plat::RunProgram({"true"}, true));  // found on the search path
  EXPECT_TRUE(plat::RunProgram({"/bin/false"}, true));  // started: its exit code is not the question
  EXPECT_FALSE(plat::RunProgram({root_ + "/none"}, true));
  EXPECT_FALSE(plat::RunProgram({"C:\\ZR\\Bingo\\none.exe"}, false));
  EXPECT_FALSE(plat::RunProgram({}, true));
}

TEST_F(ProcessTest, WindowsPathArgumentsAreMappedAndNothingGoesThroughAShell) {
  // "C:relative" has no backslash after the colon and stays as it is, while the .wav path is
  // mapped and takes the folder's own spelling, Wav.
  EXPECT_TRUE(plat::RunProgram({"C:\\zr\\bingo\\ARGS.SH", "C:\\ZR\\Bingo\\out.txt", "c:\\zr\\wav\\91.wav",
                                "C:relative", "a b; touch " + root_ + "/hacked", "$HOME"},
                               true));
  EXPECT_EQ(OutText(), root_ + "/C/ZR/Wav/91.wav\nC:relative\na b; touch " + root_ + "/hacked\n$HOME\n");
  EXPECT_FALSE(fs::exists(root_ + "/hacked"));
  // OutText waits only for the file to exist, so the old one has to go or it would be read again.
  fs::remove(out_);
  // The last false turns the mapping off, so the path reaches the script as written.
  EXPECT_TRUE(plat::RunProgram({script_, out_, "C:\\ZR\\Wav"}, true, false));
  EXPECT_EQ(OutText(), "C:\\ZR\\Wav\n");
}

TEST_F(ProcessTest, BatchFileRunsUnderShellEvenWhenNotExecutable) {
  ASSERT_TRUE(plat::WriteText("C:\\ZR\\Bingo\\FrameCopy.bat",
                              "echo copied > \"" + out_ + ".part\"\nmv \"" + out_ + ".part\" \"" + out_ + "\"\n"));
  EXPECT_TRUE(plat::RunProgram({"C:\\ZR\\Bingo\\framecopy.BAT"}, false));
  EXPECT_EQ(OutText(), "copied\n");
}

// Children not waited for are reaped once they end.
TEST_F(ProcessTest, NoZombiesLeftBehind) {
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(plat::RunProgram({"/bin/true"}, false));
  auto zombies = [] {
    int n = 0;
    for (const auto& e : fs::directory_iterator("/proc")) {
      std::ifstream st(e.path() / "stat");
      // The stat line begins with the pid, the name, the state and the parent's pid. State Z is a
      // child that has ended but is not yet reaped.
      std::string pid, comm, state, ppid;
      if (st >> pid >> comm >> state >> ppid && ppid == std::to_string(getpid()) && state == "Z") ++n;
    }
    return n;
  };
  EXPECT_TRUE(testsupport::WaitFor([&] { return zombies() == 0; })) << zombies() << " zombies";
}

TEST_F(ProcessTest, ViewerAndPowerOffCommandsFromTheEnvironment) {
  // The command is split at blanks and the mapped file comes last, so the script gets out_ first
  // and Izv.txt second.
  setenv("TIVARRO_VIEWER", (script_ + " " + out_).c_str(), 1);
  EXPECT_TRUE(plat::OpenInViewer("C:\\ZR\\Bingo\\Izv.txt"));
  EXPECT_EQ(OutText(), root_ + "/C/ZR/Bingo/Izv.txt\n");
  fs::remove(out_);
  // Doubled blanks make no empty argument: the script prints "now" alone.
  setenv("TIVARRO_POWEROFF", (script_ + "  " + out_ + "  now").c_str(), 1);
  EXPECT_TRUE(plat::PowerOff());
  EXPECT_EQ(OutText(), "now\n");
  setenv("TIVARRO_POWEROFF", (root_ + "/none").c_str(), 1);
  EXPECT_FALSE(plat::PowerOff());
}

}  // namespace
