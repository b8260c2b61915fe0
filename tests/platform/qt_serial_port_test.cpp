// The serial port on QSerialPort, its slave end on a pseudo-terminal: the bytes the master side reads.
#include "platform/qt/qt_serial_port.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <vector>

#include "support/fixture.h"
#include "support/pseudo_terminal.h"
#include "support/qt_app.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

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

}  // namespace
