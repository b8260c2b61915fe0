// The send cycle on the real serial port layer, its slave end on a pseudo-terminal: the bytes the
// master side receives are the packets, in rotation, released by the port's own transmit-empty.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include "app/config_record.h"
#include "link/link_globals.h"
#include "link/serial_cycle.h"
#include "link/serial_tick.h"
#include "platform/qt/qt_serial_port.h"
#include "serial_fixture.h"
#include "support/pseudo_terminal.h"
#include "support/qt_app.h"

namespace {

using serialtest::Bytes;

using testsupport::RunUntil;

class SerialPtyTest : public serialtest::SerialTest {
 protected:
  void SetUp() override {
    SerialTest::SetUp();
    testsupport::QtApp();
    ASSERT_TRUE(pty_.ok());
    line_.settings.port = pty_.SlavePath();
    line_.onTxEmpty = [] { SerialTxEmpty(); };
    CFG.BubOffOn = 0;
    CFG.EuroCent = 0;
  }
  void TearDown() override {
    line_.Close();
    SerialTest::TearDown();
  }
  // One serial tick, then the event loop until the port confirmed the write.
  void TickUntilConfirmed() {
    RunSerialTick(line_);
    ASSERT_TRUE(RunUntil([] { return nComPort_Timer.bSent == 0; })) << "no transmit-empty";
  }
  // What the master side has received so far, once at least count bytes are there.
  Bytes Received(std::size_t count) {
    RunUntil([&] {
      return pty_.ReadAvailable(got_) >= count;
    });
    Bytes out;
    out.swap(got_);
    return out;
  }

  testsupport::PseudoTerminal pty_;
  plat::QtSerialPort line_;
  Bytes got_;
};

TEST_F(SerialPtyTest, DrumTypeTwoSendsTheDrumFrameWithTheFirstSynchronisation) {
  CFG.BUB2 = 1;
  TickUntilConfirmed();  // the first tick opens the port and synchronises the nest
  EXPECT_TRUE(line_.IsOpen());
  // header, command 64 + 8 (type 2, synchronisation), switches 2 + 64 (video, power), 0, no balls,
  // mode 2 (restart marker), checksum (0xE6 + 0x48 + 0x42 + 0x02) & 0x7F
  EXPECT_EQ(Received(7), (Bytes{0xE6, 0x48, 0x42, 0x00, 0x00, 0x02, 0x72}));
  EXPECT_EQ(BubTepor.AltS, 0);  // the confirmation ended the cycle and the pulse
  TickUntilConfirmed();
  EXPECT_EQ(Received(7), (Bytes{0xE6, 0x40, 0x42, 0x00, 0x00, 0x02, 0x6A}));
  EXPECT_EQ(nComPort_Timer.nCycles, 2);
  EXPECT_EQ(nComPort_Timer.nErr, 0);
  EXPECT_EQ(nComPort_Timer.nPending, 2 * 7 + 2);
}

TEST_F(SerialPtyTest, ThePacketsGoOutInRotationBothWriteModes) {
  std::vector<std::uint8_t> drumCommands;
  for (std::uint8_t async : {1, 0}) {
    SCOPED_TRACE(async ? "asynchronous" : "blocking");
    nComPort_Timer.bAsync = async;
    for (int p : {1, 2, 3, 1, 2, 3}) {
      TickUntilConfirmed();
      const Bytes packet = Packet(p);
      ASSERT_GT(packet.size(), 1u);
      EXPECT_EQ(Received(packet.size()), packet) << "packet " << p;
      if (p == 3) drumCommands.push_back(packet[1]);  // packet 3 begins with the drum frame
    }
    EXPECT_EQ(nComPort_Timer.nErr, 0);
    EXPECT_EQ(nComPort_Timer.nPacket, 1);
  }
  EXPECT_EQ(nComPort_Timer.nCycles, 4);
  EXPECT_EQ(drumCommands, (Bytes{8, 0, 0, 0}));  // only the first cycle synchronises
}

// A tick that comes before the line has drained gives the write up; the late transmit-empty
// still moves the rotation on, so that cycle skips a packet.
TEST_F(SerialPtyTest, TickBeforeTheLineDrainedGivesTheWriteUp) {
  RunSerialTick(line_);
  RunSerialTick(line_);  // no event loop in between: nothing confirmed yet
  EXPECT_EQ(nComPort_Timer.nErr, 1);
  EXPECT_EQ(nComPort_Timer.nPacket, 2);
  const Bytes first = Packet(1);
  EXPECT_EQ(Received(first.size()), first);
  ASSERT_TRUE(RunUntil([] { return nComPort_Timer.nPacket == 3; }));
  TickUntilConfirmed();
  const Bytes third = Packet(3);
  EXPECT_EQ(Received(third.size()), third);
  EXPECT_EQ(serialtest::Texts(ProgramErrLog()), (std::vector<std::string>{"ERR 1"}));
}

// The device goes away (the far end hangs up, its name is gone) and comes back under the same name:
// the port is closed on the loss, every tick tries the name again, and the first one that opens it
// sends to the new device. Each change is logged once.
TEST_F(SerialPtyTest, LineThatGoesAwayAndComesBackUnderTheSameName) {
  const std::string name = cwd_ + "/ttyHall";
  ASSERT_EQ(symlink(pty_.SlavePath().c_str(), name.c_str()), 0);
  line_.settings.port = name;
  line_.onError = [this] { PortLost(line_); };
  TickUntilConfirmed();
  const Bytes first = Packet(1);
  EXPECT_EQ(Received(first.size()), first);

  pty_.Close();
  unlink(name.c_str());
  RunSerialTick(line_);  // packet 2 into the dead line
  ASSERT_TRUE(RunUntil([this] { return !line_.IsOpen(); })) << "the loss was not noticed";
  for (int i = 0; i < 6; ++i) {
    RunSerialTick(line_);
    QCoreApplication::processEvents();
  }
  EXPECT_FALSE(line_.IsOpen());
  EXPECT_EQ(nComPort_Timer.nErr, 0);
  EXPECT_TRUE(SettingsLog().empty());  // no missed write logged while the device is away
  const std::vector<std::string> down = serialtest::Texts(ProgramErrLog());
  ASSERT_EQ(down.size(), 1u);  // the opens that fail meanwhile are the same state
  EXPECT_EQ(down[0].rfind("COM Port Lost : " + name + " : ", 0), 0u) << down[0];
  EXPECT_GT(down[0].size(), ("COM Port Lost : " + name + " : ").size()) << "no reason given";

  testsupport::PseudoTerminal back;
  ASSERT_TRUE(back.ok());
  ASSERT_EQ(symlink(back.SlavePath().c_str(), name.c_str()), 0);
  TickUntilConfirmed();
  EXPECT_TRUE(line_.IsOpen());
  const Bytes again = Packet(2);  // the packet the dead line swallowed
  Bytes got;
  ASSERT_TRUE(RunUntil([&] {
    std::uint8_t buf[512];
    ssize_t n;
    while ((n = read(back.master(), buf, sizeof buf)) > 0) got.insert(got.end(), buf, buf + n);
    return got.size() >= again.size();
  }));
  EXPECT_EQ(got, again);
  EXPECT_EQ(serialtest::Texts(ProgramErrLog()).back(), "COM Port Back : " + name);
  EXPECT_EQ(ProgramErrLog().size(), 2u);
  line_.Close();
  unlink(name.c_str());
}

}  // namespace
