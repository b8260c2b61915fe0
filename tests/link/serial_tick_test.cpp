// The window's part of the serial tick: the consoles' flag files and the drum-type switches.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/config_record.h"
#include "app/file_names.h"
#include "link/com_port_commands.h"
#include "link/frame_file.h"
#include "link/link_globals.h"
#include "link/serial_cycle.h"
#include "platform/file_io.h"
#include "serial_fixture.h"

namespace {

using serialtest::Texts;
using Strs = std::vector<std::string>;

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
  EXPECT_EQ(ComPort_Driver_Ini_Read(port_), 400);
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
  ComPort_Timer_AltI_Set();
  TickConfirmed(1);  // packet 2: the pulse is still up
  ASSERT_EQ(BubTepor.AltI, 1);
  ComPort_Driver_Ini_Read(port_);
  EXPECT_EQ(BubTepor.AltI, 0);
  EXPECT_EQ(nComPort_Timer.nAltI, 0);
  TickConfirmed(6);  // two whole cycles: packet 3 leads with the drum frame
  ASSERT_EQ(port_.written.size(), 8u);
  for (std::size_t w : {4u, 7u}) EXPECT_EQ(port_.written[w].bytes[2] & 8, 0) << w;
  EXPECT_EQ(BubTepor.AltI, 0);
}

}  // namespace
