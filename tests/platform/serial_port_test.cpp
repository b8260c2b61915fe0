#include "platform/serial_port.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdlib.h>
#include <unistd.h>

#include <vector>

#include "platform/ini_file.h"
#include "platform/qt/qt_serial_port.h"
#include "platform/scripted_serial_port.h"
#include "support/qt_app.h"
#include "support/pseudo_terminal.h"
#include "support/fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(SerialDevicePathTest, PortNames) {
  struct Case {
    const char* name;
    const char* device;
  } cases[] = {
      {"COM1", "/dev/ttyS0"}, {"com4", "/dev/ttyS3"},       {"COM12", "/dev/ttyS11"},
      {"/dev/ttyUSB0", "/dev/ttyUSB0"}, {"ttyUSB1", "/dev/ttyUSB1"}, {"COM0", "/dev/COM0"},
      {"COMx", "/dev/COMx"},
  };
  const char* testPrefix = std::getenv("TIVARRO_COMDEV");
  const std::string kept = testPrefix ? testPrefix : "";
  unsetenv("TIVARRO_COMDEV");
  for (const Case& c : cases) EXPECT_EQ(plat::SerialDevicePath(c.name), c.device) << c.name;
  setenv("TIVARRO_COMDEV", "/tmp/lines/ttyS", 1);
  EXPECT_EQ(plat::SerialDevicePath("COM2"), "/tmp/lines/ttyS1");
  EXPECT_EQ(plat::SerialDevicePath("/dev/ttyUSB0"), "/dev/ttyUSB0");
  if (kept.empty()) {
    unsetenv("TIVARRO_COMDEV");
  } else {
    setenv("TIVARRO_COMDEV", kept.c_str(), 1);
  }
}

class SerialSettingsTest : public testsupport::TivarroTest {};

TEST_F(SerialSettingsTest, StoredAndLoadedInTheComponentsSection) {
  MakeInstallFolders();
  const char* ini = "C:\\ZR\\Bingo\\ComPort.ini";
  plat::ScriptedSerialPort port;
  port.settings.port = "COM3";
  port.settings.baudRate = 19200;
  port.settings.parity = "Even";
  port.settings.dtr = false;
  port.StoreSettings(ini);
  EXPECT_EQ(plat::IniFile(ini).ReadString("comport1", "port", ""), "COM3");

  plat::ScriptedSerialPort other;
  other.LoadSettings(ini);
  EXPECT_EQ(other.settings.port, "COM3");
  EXPECT_EQ(other.settings.baudRate, 19200);
  EXPECT_EQ(other.settings.parity, "Even");
  EXPECT_FALSE(other.settings.dtr);
  EXPECT_EQ(other.settings.dataBits, 8);

  plat::ScriptedSerialPort fresh;  // no file: the built-in settings stay
  fresh.LoadSettings("C:\\ZR\\Bingo\\none.ini");
  EXPECT_EQ(fresh.settings.port, "COM1");
  EXPECT_EQ(fresh.settings.baudRate, 9600);
  EXPECT_TRUE(fresh.settings.dtr);
  EXPECT_FALSE(fresh.settings.rts);
}

// The port opened on the slave side of a pseudo-terminal; the test reads the master.
class PtySerialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::QtApp();
    ASSERT_TRUE(pty_.ok());
    port_.settings.port = pty_.SlavePath();
    port_.onTxEmpty = [this] { ++txEmpty_; };
    port_.onError = [this] { ++errors_; };
  }
  void TearDown() override {
    port_.Close();
  }
  // What the master side received once count bytes are there (or after a while).
  Bytes Received(std::size_t count) {
    Bytes got;
    testsupport::RunUntil([&] {
      std::uint8_t buf[512];
      ssize_t n;
      while ((n = read(pty_.master(), buf, sizeof buf)) > 0) got.insert(got.end(), buf, buf + n);
      return got.size() >= count;
    });
    return got;
  }
  testsupport::PseudoTerminal pty_;
  plat::QtSerialPort port_;
  int txEmpty_ = 0;
  int errors_ = 0;
};

TEST_F(PtySerialTest, BlockingAndAsynchronousWritesReachTheLineUnchanged) {
  EXPECT_FALSE(port_.IsOpen());
  EXPECT_EQ(port_.Write("x", 1), 0);  // closed
  ASSERT_TRUE(port_.Open());
  EXPECT_TRUE(port_.IsOpen());
  const Bytes frame = {0x01, 0x0A, 0x0D, 0x00, 0xFF, 0x11, 0x13, 0x7F};  // raw: no line-end or flow mapping
  EXPECT_EQ(port_.Write(frame.data(), static_cast<std::int32_t>(frame.size())), static_cast<std::int32_t>(frame.size()));
  EXPECT_EQ(Received(frame.size()), frame);
  EXPECT_TRUE(testsupport::RunUntil([&] { return txEmpty_ == 1; }));

  Bytes big(321);
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7);
  EXPECT_EQ(port_.WriteAsync(big.data(), static_cast<std::int32_t>(big.size())), 321);
  EXPECT_EQ(txEmpty_, 1);  // never reported inside the write itself
  EXPECT_EQ(Received(big.size()), big);
  EXPECT_TRUE(testsupport::RunUntil([&] { return txEmpty_ == 2; }));
  EXPECT_EQ(errors_, 0);
  port_.ClearBuffers();

  port_.Close();
  EXPECT_FALSE(port_.IsOpen());
  EXPECT_EQ(port_.WriteAsync("x", 1), 0);
}

TEST_F(PtySerialTest, LineGoneIsReportedAsAnError) {
  ASSERT_TRUE(port_.Open());
  pty_.Close();
  port_.WriteAsync("abc", 3);
  EXPECT_TRUE(testsupport::RunUntil([&] { return errors_ > 0; }));
}

TEST_F(PtySerialTest, MissingDeviceDoesNotOpen) {
  port_.settings.port = "/dev/tivarro-no-such-port";
  EXPECT_FALSE(port_.Open());
  EXPECT_FALSE(port_.IsOpen());
}

TEST(ScriptedSerialPortTest, RecordsWritesAndReportsTheSetCounts) {
  plat::ScriptedSerialPort port;
  int tx = 0;
  port.onTxEmpty = [&tx] { ++tx; };
  EXPECT_EQ(port.Write("ab", 2), 0);  // not open
  ASSERT_TRUE(port.Open());
  port.asyncCount = 0;
  EXPECT_EQ(port.Write("ab", 2), 2);
  EXPECT_EQ(port.WriteAsync("c", 1), 0);
  ASSERT_EQ(port.written.size(), 2u);
  EXPECT_EQ(port.written[1].bytes, Bytes{'c'});
  EXPECT_TRUE(port.written[1].async);
  port.TxEmpty();
  EXPECT_EQ(tx, 1);
}

}  // namespace
