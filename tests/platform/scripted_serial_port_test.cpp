// The scripted port the send-cycle tests drive: what it records and the counts it reports.
#include "platform/scripted_serial_port.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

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
