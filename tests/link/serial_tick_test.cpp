// The window's part of the serial tick: the consoles' flag files and the drum-type switches.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/config_record.h"
#include "app/file_names.h"
#include "link/com_port_commands.h"
#include "link/frame_file.h"
#include "link/link_globals.h"
#include "link/serial_cycle.h"
#include "platform/file_io.h"
#include "platform/win_path.h"
#include "serial_fixture.h"
#include "support/wait.h"

namespace {

namespace fs = std::filesystem;

using serialtest::Strs;
using serialtest::Texts;

using SerialTickTest = serialtest::SerialTest;

TEST_F(SerialTickTest, ConsoleSynchronisationRequestWaitsForTheRunningPulse) {
  TickConfirmed(1);  // the first tick's own pulse is on
  ASSERT_TRUE(plat::CreateEmptyFile(File_NetAltS));
  TickConfirmed(1);
  EXPECT_TRUE(plat::FileExists(File_NetAltS));  // waits while the pulse is on
  TickConfirmed(1);  // cycle complete: the pulse ends
  EXPECT_EQ(BubTepor.AltS, 0);
  EXPECT_TRUE(plat::FileExists(File_NetAltS));
  Tick();
  EXPECT_FALSE(plat::FileExists(File_NetAltS));
  EXPECT_EQ(BubTepor.AltS, 1);
  EXPECT_EQ(nComPort_Timer.nAltS, 1);
  EXPECT_EQ(Texts(DailyLog()), (Strs{"BUB ALT-S = 1", "BUB ALT-S = 1"}));
}

TEST_F(SerialTickTest, DrumLineFlagFileSetsTheSwitchBothWays) {
  Tick();
  EXPECT_EQ(CFG.BUB2C, 0);
  ASSERT_TRUE(plat::CreateEmptyFile(File_NetAltN));
  Tick();
  EXPECT_EQ(CFG.BUB2C, 1);
  EXPECT_EQ(BubTepor.Bub2C, 1);
  Tick();
  EXPECT_TRUE(plat::FileExists(File_NetAltN));  // the server never deletes it here
  ASSERT_TRUE(plat::DeleteFile(File_NetAltN));
  Tick();
  EXPECT_EQ(CFG.BUB2C, 0);
  EXPECT_EQ(BubTepor.Bub2C, 0);
}

struct SwitchCase {
  std::uint8_t cfg;
  std::uint8_t flag;
};

TEST_F(SerialTickTest, DrumTypeAndBatchFollowTheConfiguration) {
  const SwitchCase cases[] = {{0, 0}, {1, 1}, {2, 0}};  // only 1 switches on
  std::filesystem::create_directories(Host("C:\\ZR\\Bingo\\Arh") + "/Bat");
  ASSERT_TRUE(plat::CreateEmptyFile(cFrameFile_Bat));  // the site's batch, here doing nothing
  for (const SwitchCase& c : cases) {
    CFG.BUB2 = c.cfg;
    CFG.BATCH = c.cfg;
    Tick();
    EXPECT_EQ(BubTepor.Bub2, c.flag) << int(c.cfg);
    EXPECT_EQ(BubTepor.Batch, c.flag) << int(c.cfg);
  }
}

TEST_F(SerialTickTest, ReadingTheSettingsDuringTheRunStartsTheCycleOver) {
  TickConfirmed(4);
  EXPECT_EQ(BubTepor.AltS, 0);
  nComPort_Timer.bLogFull = 1;  // not in the file: the defaults come back
  EXPECT_EQ(ReadPortSettingsCommand(port_), 400);
  const TComPort_Timer_Rec& c = nComPort_Timer;
  EXPECT_EQ(c.nPacket, 1);
  EXPECT_EQ(c.nTick, 0);
  EXPECT_EQ(c.nCycles, 0);
  EXPECT_EQ(c.nPending, 0);
  EXPECT_EQ(c.bLogFull, 0);
  EXPECT_TRUE(Tick());  // raises the synchronisation pulse as on the first tick
  EXPECT_EQ(BubTepor.AltS, 1);
  EXPECT_EQ(port_.written.back().bytes[0], 0xE1);
}

// "COM Port Driver INI Read" while a release pulse is under way: the pulse ends with its request,
// so the drum frames after it no longer ask for a ball.
TEST_F(SerialTickTest, ReadingTheSettingsDuringAReleasePulseEndsThePulse) {
  TickConfirmed(1);
  RaiseBallPulse();
  TickConfirmed(1);  // packet 2: the pulse is still up
  ASSERT_EQ(BubTepor.AltI, 1);
  ReadPortSettingsCommand(port_);
  EXPECT_EQ(BubTepor.AltI, 0);
  EXPECT_EQ(nComPort_Timer.nAltI, 0);
  TickConfirmed(6);  // two whole cycles: packet 3 leads with the drum frame
  ASSERT_EQ(port_.written.size(), 8u);
  for (std::size_t w : {4u, 7u}) EXPECT_EQ(port_.written[w].bytes[2] & 8, 0) << w;
  EXPECT_EQ(BubTepor.AltI, 0);
}

Strs HostLines(const std::string& host) {
  Strs lines;
  std::ifstream in(host);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Waits for what a process of its own does.
using testsupport::WaitFor;

TEST_F(SerialTickTest, SlowFrameCopyBatchIsStartedAgainOnlyWhenItsRunHasEnded) {
  fs::create_directories(Host("C:\\ZR\\Bingo\\Arh") + "/Bat");
  const std::string started = root_ + "/started";
  const std::string release = root_ + "/release";
  // The site's batch: notes its start, then takes until the test lets it end (or its root goes).
  std::ofstream(Host(cFrameFile_Bat)) << "echo run >> '" << started << "'\n"
                                      << "while [ ! -e '" << release << "' ] && [ -d '" << root_
                                      << "' ]; do sleep 0.01; done\n";
  auto runs = [&] { return HostLines(started).size(); };
  CFG.BATCH = 1;
  for (int i = 0; i < 50; ++i) Tick();  // 20 s of ticks at the default interval
  ASSERT_TRUE(WaitFor([&] { return runs() >= 1; }));
  EXPECT_TRUE(FrameCopy_Run.Running());
  for (int i = 0; i < 50; ++i) Tick();
  EXPECT_EQ(runs(), 1u);

  std::ofstream(release).put('\n');
  ASSERT_TRUE(WaitFor([] { return !FrameCopy_Run.Running(); }));  // ended and reaped
  Tick();
  EXPECT_TRUE(WaitFor([&] { return runs() == 2; }));
  EXPECT_TRUE(WaitFor([] { return !FrameCopy_Run.Running(); }));
  EXPECT_EQ(runs(), 2u);
}

// A console's request is an empty file; a file with content at that name (whatever a setting
// names) is neither deleted nor taken as a request.
TEST_F(SerialTickTest, SynchronisationRequestIsTakenOnlyAsAFlag) {
  TickConfirmed(3);  // the first tick's pulse has ended
  ASSERT_EQ(BubTepor.AltS, 0);
  const std::string outside = root_ + "/kept.txt";
  std::ofstream(outside) << "hall data";
  File_NetAltS = "C:\\ZR\\Bingo\\Arh\\CfgW\\x.txt";
  fs::create_directories(fs::path(Host(File_NetAltS)).parent_path());
  std::ofstream(Host(File_NetAltS)) << "content";
  for (int i = 0; i < 4; ++i) Tick();
  EXPECT_EQ(BubTepor.AltS, 0);
  EXPECT_TRUE(plat::FileExists(File_NetAltS));
  // A link at the name: the link goes, its target stays, and the request is taken.
  fs::remove(Host(File_NetAltS));
  fs::create_symlink(outside, Host(File_NetAltS));
  Tick();
  EXPECT_EQ(BubTepor.AltS, 1);
  EXPECT_FALSE(fs::exists(fs::symlink_status(Host(File_NetAltS))));
  EXPECT_EQ(HostLines(outside), (Strs{"hall data"}));
}

// Links left in the network folder at the frame file's name: the tick replaces the link and
// writes nothing through it.
TEST_F(SerialTickTest, LinkAtTheFrameFileIsReplacedNotWrittenThrough) {
  const std::string target = Host("C:\\ZR\\Bingo\\Arh\\CfgW") + "/A1944.3x5";
  fs::create_directories(fs::path(target).parent_path());
  std::ofstream(target) << "tickets";
  fs::create_symlink(target, Host(cFrameFile_Path));
  Tick();
  EXPECT_EQ(HostLines(target), (Strs{"tickets"}));
  EXPECT_FALSE(fs::is_symlink(Host(cFrameFile_Path)));
  EXPECT_EQ(fs::file_size(Host(cFrameFile_Path)), 480u);
}

}  // namespace
