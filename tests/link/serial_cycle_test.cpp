// The packet rotation against a scripted port: confirmations, missed writes, drum pulses.
#include <gtest/gtest.h>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "link/link_globals.h"
#include "link/serial_cycle.h"
#include "link/serial_tick.h"
#include "platform/file_io.h"
#include "serial_fixture.h"

namespace {

using serialtest::Bytes;
using serialtest::Strs;
using serialtest::Texts;
using Ints = std::vector<int>;

using SerialCycleTest = serialtest::SerialTest;

TEST_F(SerialCycleTest, ConfirmedWritesGoOnePacketPerTickInRotation) {
  std::vector<Bytes> expected;
  std::int32_t bytes = 0;
  for (int i = 0; i < 7; ++i) {
    Tick();
    const int p = i % 3 + 1;
    expected.push_back(Packet(p));
    bytes += static_cast<std::int32_t>(expected.back().size());
    port_.TxEmpty();
  }
  EXPECT_EQ(PacketsWritten(), (Ints{1, 2, 3, 1, 2, 3, 1}));
  ASSERT_EQ(port_.written.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(port_.written[i].bytes, expected[i]) << "write " << i;
    EXPECT_TRUE(port_.written[i].async);
  }
  EXPECT_EQ(port_.opened, 1);  // opened by the first send, then kept open
  const TComPort_Timer_Rec& c = nComPort_Timer;
  EXPECT_EQ(c.nErr, 0);
  EXPECT_EQ(c.nCycles, 2);
  EXPECT_EQ(c.nPacket, 2);
  EXPECT_EQ(c.nPending, bytes + 7);  // the counts reported plus one per asynchronous confirmation
  EXPECT_EQ(c.nTick, 7);
  EXPECT_EQ(DG->ImaPromene, 0);
  EXPECT_TRUE(SettingsLog().empty());
  EXPECT_TRUE(ProgramErrLog().empty());
  EXPECT_TRUE(plat::FileExists("C:\\ZR\\Bingo\\Arh\\Net\\Frame.dat"));
}

// With a silent port every second tick gives the last write up and moves the rotation on.
struct SilentCase {
  const char* name;
  std::uint8_t async;
  std::int32_t count;  // what each write reports; -1 all of it
  int errors;          // after 12 ticks
  int wakeBytes;       // single 0x01 writes after a blocking write was given up
};

TEST_F(SerialCycleTest, SilentPortSendsEverySecondTick) {
  const SilentCase cases[] = {
      {"asynchronous, nothing reported", 1, 0, 0, 0},
      {"asynchronous, all reported", 1, -1, 6, 0},
      {"blocking, all reported", 0, -1, 6, 6},
  };
  for (const SilentCase& sc : cases) {
    SCOPED_TRACE(sc.name);
    port_ = plat::ScriptedSerialPort{};
    port_.asyncCount = port_.blockingCount = sc.count;
    nComPort_Timer = TComPort_Timer_Rec{};
    nComPort_Timer.bAsync = sc.async;
    DG->ImaPromene = 0;
    for (int i = 0; i < 12; ++i) Tick();
    std::vector<int> packets;
    int wake = 0;
    for (std::size_t i = 0; i < port_.written.size(); ++i) {
      if (port_.written[i].bytes == Bytes{0x01}) {
        ++wake;
        EXPECT_TRUE(port_.written[i].async);
      } else {
        packets.push_back(PacketsWritten()[i]);
        EXPECT_EQ(port_.written[i].async, sc.async == 1);
      }
    }
    EXPECT_EQ(packets, (Ints{1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(wake, sc.wakeBytes);
    EXPECT_EQ(port_.cleared, sc.wakeBytes);
    EXPECT_EQ(nComPort_Timer.nErr, sc.errors);
    EXPECT_EQ(nComPort_Timer.nCycles, 2);
    EXPECT_EQ(DG->ImaPromene, 1);
  }
  // The wake-up byte's count is not added: the totals are the packets' bytes alone.
  EXPECT_EQ(nComPort_Timer.nPending, 2 * (PacketLen[1] + PacketLen[2] + PacketLen[3]));
}

TEST_F(SerialCycleTest, GivenUpWritesAreLoggedOnceBytesHaveGoneOut) {
  port_.asyncCount = 0;
  Tick();
  Tick();  // given up before any byte count: no error, but the status line is noted
  EXPECT_TRUE(ProgramErrLog().empty());
  ASSERT_EQ(SettingsLog().size(), 1u);
  EXPECT_EQ(Texts(SettingsLog())[0], "ERR CPT 1:0 1000010:1 1:0:0:0");
  port_.asyncCount = -1;
  Tick();  // packet 2 goes out with its count
  Tick();
  EXPECT_EQ(Texts(ProgramErrLog()), (Strs{"ERR 2"}));
  EXPECT_EQ(nComPort_Timer.nErr, 1);
  EXPECT_TRUE(ComLog().empty());  // only with the full log
}

TEST_F(SerialCycleTest, FullLogFollowsEverySendAndConfirmation) {
  nComPort_Timer.bLogFull = 1;
  Tick();
  const std::int32_t len1 = PacketLen[1];
  port_.TxEmpty();
  Tick();
  Tick();  // packet 2 unconfirmed
  const std::string cnt = "2:0:0:" + std::to_string(len1 + 1 + PacketLen[2]);
  EXPECT_EQ(Texts(ComLog()), (Strs{"CPT 0:0 1000010:0 1:0:0:0", "SND 1",
                          "TxE 1 1:0:0:" + std::to_string(len1) + " " + std::to_string(len1) + " 1:0 1000010:1",
                          "CPT 0:1 1000010:1 2:0:0:" + std::to_string(len1 + 1), "SND 2",
                          "CPT 1:0 1000010:1 " + cnt, "CPT 1:0 1000010:1 " + cnt + " ERR", "ERR 2"}));
  EXPECT_EQ(Texts(ComErrLog()), (Strs{"CPT 1:0 1000010:1 " + cnt}));
  EXPECT_EQ(Texts(ProgramErrLog()), (Strs{"ERR 2"}));
  EXPECT_TRUE(SettingsLog().empty());
}

TEST_F(SerialCycleTest, DrumTypeTwoSendsOnlyTheDrumFrame) {
  CFG.BUB2 = 1;
  port_.asyncCount = 0;
  TickConfirmed(3);
  Tick();
  Tick();  // missed: still packet 1 next
  Tick();
  ASSERT_EQ(port_.written.size(), 5u);
  for (const auto& w : port_.written) {
    EXPECT_EQ(w.bytes.size(), 7u);
    EXPECT_EQ(w.bytes[0], 0xE6);
  }
  EXPECT_EQ(nComPort_Timer.nPacket, 1);
  EXPECT_EQ(nComPort_Timer.nCycles, 4);  // every confirmation or give-up ends a cycle
}

TEST_F(SerialCycleTest, FirstTickOpensThePortAndSynchronisesTheDrumForOneCycle) {
  EXPECT_TRUE(Tick());
  EXPECT_EQ(port_.opened, 1);
  EXPECT_EQ(BubTepor.AltS, 1);
  EXPECT_EQ(nComPort_Timer.nAltS, 1);
  EXPECT_EQ(Texts(DailyLog()), (Strs{"BUB ALT-S = 1"}));
  port_.TxEmpty();
  EXPECT_FALSE(Tick());
  port_.TxEmpty();
  EXPECT_FALSE(Tick());  // packet 3 carries the drum frame with the synchronisation bit
  EXPECT_EQ(port_.written[2].bytes[1], 8);
  EXPECT_EQ(BubTepor.AltS, 1);
  port_.TxEmpty();  // back at packet 1: the pulse ends
  EXPECT_EQ(BubTepor.AltS, 0);
  EXPECT_EQ(nComPort_Timer.nAltS, 0);
  TickConfirmed(3);
  EXPECT_EQ(port_.written[5].bytes[1], 0);
  EXPECT_EQ(DailyLog().size(), 1u);
}

TEST_F(SerialCycleTest, ReleasePulseStaysUntilTheCycleEnds) {
  TickConfirmed(1);  // first cycle under way, next is packet 2
  RaiseBallPulse();
  EXPECT_EQ(BubTepor.AltI, 1);
  TickConfirmed(1);
  Tick();  // packet 3: drum switches 66 (power, video) with the release bit
  EXPECT_EQ(port_.written[2].bytes[2], 66 | 8);
  EXPECT_EQ(BubTepor.AltI, 1);
  port_.TxEmpty();
  EXPECT_EQ(BubTepor.AltI, 0);
  EXPECT_EQ(nComPort_Timer.nAltI, 0);
  EXPECT_EQ(Texts(DailyLog()), (Strs{"BUB ALT-S = 1", "BUB ALT-I = 1"}));
}

// A pulse raised after its cycle's drum packet went out, before that packet's confirmation ends
// the cycle, is not lost: it waits for the next cycle's drum packet and ends with that cycle.
struct PulseCase {
  const char* name;
  std::uint8_t bub2;
  int packets;  // in a cycle
};
class PulseAfterTheDrumPacket : public serialtest::SerialTest, public ::testing::WithParamInterface<PulseCase> {};

TEST_P(PulseAfterTheDrumPacket, GoesOutInTheNextCycle) {
  const PulseCase& c = GetParam();
  CFG.BUB2 = c.bub2;
  TickConfirmed(3);  // the start's synchronisation pulse is over
  ASSERT_EQ(BubTepor.AltS, 0);
  TickConfirmed(c.packets - 1);
  Tick();  // the cycle's drum packet, without the pulse
  const std::size_t before = port_.written.size();
  RaiseBallPulse();
  port_.TxEmpty();  // the cycle ends
  EXPECT_EQ(BubTepor.AltI, 1);
  EXPECT_EQ(nComPort_Timer.nAltI, 1);
  EXPECT_EQ(port_.written[before - 1].bytes[2] & 8, 0);
  TickConfirmed(c.packets - 1);
  Tick();
  ASSERT_EQ(port_.written.size(), before + static_cast<std::size_t>(c.packets));
  EXPECT_EQ(port_.written.back().bytes[2] & 8, 8) << "the next drum packet carries the release bit";
  port_.TxEmpty();
  EXPECT_EQ(BubTepor.AltI, 0);
  EXPECT_EQ(nComPort_Timer.nAltI, 0);
}

INSTANTIATE_TEST_SUITE_P(SerialCycle, PulseAfterTheDrumPacket,
                         ::testing::Values(PulseCase{"ThreePackets", 0, 3}, PulseCase{"DrumTypeTwo", 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SerialCycleTest, PortThatWillNotOpenSendsNothingAndIsLoggedOnce) {
  port_.opens = false;
  port_.errorText = "No such file or directory";
  for (int i = 0; i < 4; ++i) Tick();
  EXPECT_EQ(port_.opened, 4);  // tried again on every tick
  EXPECT_TRUE(port_.written.empty());
  EXPECT_EQ(Texts(ProgramErrLog()), (Strs{"COM Port Open : COM1 : No such file or directory"}));
  EXPECT_EQ(nComPort_Timer.bSent, 0);
  EXPECT_EQ(nComPort_Timer.nPacket, 1);
  EXPECT_TRUE(plat::FileExists("C:\\ZR\\Bingo\\Arh\\Net\\Frame.dat"));  // the consoles still get theirs
  port_.opens = true;
  port_.errorText.clear();
  Tick();
  EXPECT_EQ(PacketsWritten(), (Ints{1}));
  port_.Close();
  port_.opens = false;
  Tick();
  Tick();
  // Opened again, then a new failure after the port had opened: each change logged once.
  EXPECT_EQ(Texts(ProgramErrLog()), (Strs{"COM Port Open : COM1 : No such file or directory",
                                          "COM Port Back : COM1", "COM Port Open : COM1"}));
}

// An error of the port means the line is lost: the port is closed at once, the write it swallowed
// is no missed write, the loss is logged once, and the first tick that can open the port again
// sends that packet anew and resumes the rotation.
TEST_F(SerialCycleTest, PortErrorClosesThePortUntilATickOpensItAgain) {
  TickConfirmed(1);
  Tick();  // packet 2 on its way
  port_.errorText = "Input/output error";
  port_.Error();
  EXPECT_FALSE(port_.IsOpen());
  EXPECT_EQ(nComPort_Timer.bSent, 0);
  port_.Error();  // a second report of the same loss
  port_.opens = false;
  port_.errorText = "No such file or directory";
  for (int i = 0; i < 5; ++i) Tick();
  EXPECT_EQ(port_.opened, 1 + 5);
  EXPECT_EQ(port_.written.size(), 2u);
  EXPECT_EQ(nComPort_Timer.nErr, 0);
  EXPECT_TRUE(SettingsLog().empty());  // no "ERR CPT ..." while the port is away
  port_.opens = true;
  port_.errorText.clear();
  TickConfirmed(4);
  EXPECT_EQ(PacketsWritten(), (Ints{1, 2, 2, 3, 1, 2}));
  EXPECT_EQ(nComPort_Timer.nErr, 0);
  EXPECT_EQ(Texts(ProgramErrLog()), (Strs{"COM Port Lost : COM1 : Input/output error", "COM Port Back : COM1"}));
}

TEST_F(SerialCycleTest, SendingOffBuildsFramesAndFileOnly) {
  nComPort_Timer.bEnable = 0;
  Tick();
  Tick();
  EXPECT_EQ(port_.opened, 0);
  EXPECT_TRUE(port_.written.empty());
  EXPECT_EQ(nComPort_Timer.nTick, 2);
  EXPECT_GT(PacketLen[1], 0);
  EXPECT_TRUE(plat::FileExists("C:\\ZR\\Bingo\\Arh\\Net\\Frame.dat"));
  // A transmit-empty while free still moves the rotation on.
  port_.TxEmpty();
  EXPECT_EQ(nComPort_Timer.nPacket, 2);
}

TEST_F(SerialCycleTest, StatusTexts) {
  BubTepor = {};
  BubTepor.AltN = 1;
  BubTepor.AltI = 1;
  BubTepor.AltK = 1;
  BubTepor.AltV = 1;
  BubTepor.AltS = 1;
  BubTepor.Restart = 2;  // not shown
  EXPECT_EQ(ComPort_Timer_StrBUB(), "1010110:1");
  BubTepor = {};
  BubTepor.AltU = 1;
  BubTepor.AltR = 1;
  BubTepor.AltG = 1;
  EXPECT_EQ(ComPort_Timer_StrBUB(), "0101001:0");
  nComPort_Timer.nPacket = 3;
  nComPort_Timer.nCycles = 12;
  nComPort_Timer.nErr = 4;
  nComPort_Timer.nPending = 1234;
  nComPort_Timer.bSent = 1;
  EXPECT_EQ(ComPort_Timer_StrCnt(), "3:12:4:1234");
  EXPECT_EQ(ComPort_Timer_StrFlg(), "1:0");
  nComPort_Timer.nTick = 77;
  nComPort_Timer.nLen = 85;
  const TComPort_Status st = SerialTxEmpty();  // the values from before the confirmation
  EXPECT_EQ(st.Tick, "77");
  EXPECT_EQ(st.Cnt, "3:12:4:1234");
  EXPECT_EQ(st.Len, "85");
  EXPECT_EQ(st.Flg, "1:0");
  EXPECT_EQ(st.BUB, "0101001:0");
  EXPECT_EQ(ComPort_Timer_StrCnt(), "1:13:4:1235");
  EXPECT_EQ(ComPort_Timer_StrFlg(), "0:1");
}

TEST_F(SerialCycleTest, TickCounterWrapsAtTenThousand) {
  nComPort_Timer.nTick = 9999;
  nComPort_Timer.nCycles = 5;  // not the first tick of the run
  EXPECT_FALSE(Tick());
  EXPECT_EQ(nComPort_Timer.nTick, 0);
}

}  // namespace
