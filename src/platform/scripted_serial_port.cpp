/*
 * Both kinds of write go through Record, which keeps a copy of the bytes and returns a count the
 * test chose, so a short or failed write can be played without a device.
 */
#include "platform/scripted_serial_port.h"

namespace plat {

bool ScriptedSerialPort::Open() {
  ++opened;
  open_ = opens;
  return open_;
}

std::int32_t ScriptedSerialPort::Record(const void* data, std::int32_t n, bool async, std::int32_t count) {
  if (!open_ || n <= 0) return 0;
  const auto* p = static_cast<const std::uint8_t*>(data);
  written.push_back({std::vector<std::uint8_t>(p, p + n), async});
  // With count 3 and n = 10 the caller hears 3, yet all 10 bytes are in written.
  return count < 0 ? n : count;
}

std::int32_t ScriptedSerialPort::Write(const void* data, std::int32_t n) { return Record(data, n, false, blockingCount); }

std::int32_t ScriptedSerialPort::WriteAsync(const void* data, std::int32_t n) {
  return Record(data, n, true, asyncCount);
}

void ScriptedSerialPort::TxEmpty() {
  if (onTxEmpty) onTxEmpty();
}

void ScriptedSerialPort::Error() {
  if (onError) onError();
}

}  // namespace plat
