// A serial port for tests: every write is recorded, the counts it reports and whether it opens are
// set by the test, and the test fires the transmit-empty notification itself.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/serial_port.h"

namespace plat {

class ScriptedSerialPort : public SerialPort {
 public:
  struct Written {
    std::vector<std::uint8_t> bytes;
    bool async = false;
  };

  bool opens = true;            // what Open does
  std::int32_t blockingCount = -1;  // count a blocking write reports; -1: all of it
  std::int32_t asyncCount = -1;     // count an asynchronous write reports; -1: all of it
  std::vector<Written> written;
  int opened = 0;   // Open calls
  int cleared = 0;  // ClearBuffers calls
  std::string errorText;  // what ErrorText reports

  bool IsOpen() const override { return open_; }
  bool Open() override;
  void Close() override { open_ = false; }
  std::int32_t Write(const void* data, std::int32_t n) override;
  std::int32_t WriteAsync(const void* data, std::int32_t n) override;
  void ClearBuffers() override { ++cleared; }
  std::string ErrorText() const override { return errorText; }

  // The port's notifications, as the window thread would receive them.
  void TxEmpty();
  void Error();

 private:
  std::int32_t Record(const void* data, std::int32_t n, bool async, std::int32_t count);
  bool open_ = false;
};

}  // namespace plat
