// The serial line on QSerialPort, living in the window's thread. Transmit-empty is reported when
// the driver's output queue has drained (not merely when Qt handed the bytes on), and every
// notification is queued to the event loop, as window messages would be.
#pragma once
#include <QSerialPort>
#include <QTimer>
#include <string>

#include "platform/serial_port.h"

namespace plat {

class QtSerialPort : public SerialPort {
 public:
  QtSerialPort();

  bool IsOpen() const override { return port_.isOpen(); }
  bool Open() override;
  void Close() override;
  std::int32_t Write(const void* data, std::int32_t n) override;
  std::int32_t WriteAsync(const void* data, std::int32_t n) override;
  void ClearBuffers() override;
  std::string ErrorText() const override { return errorText_; }

 private:
  void CheckDrained();
  void Notify(const std::function<void()>& handler);

  QSerialPort port_;
  QTimer drainPoll_;
  bool opening_ = false;
  std::string errorText_;
};

}  // namespace plat
