/*
 * Drives a serial line through QSerialPort, with blocking and queued writes. Open applies the
 * settings, and the signals connected in the constructor then report failures and the moment the
 * line falls empty. Once Qt has handed over its last byte, a short timer polls the driver's queue
 * until that is empty too, and then onTxEmpty runs. Errors met while opening come back through
 * Open's result and ErrorText, not through onError.
 */
#include "platform/qt/qt_serial_port.h"

#include <sys/ioctl.h>
#include <termios.h>

#include <QElapsedTimer>
#include <algorithm>

#include "platform/qt/qt_text.h"
#include "platform/text_case.h"

namespace plat {
namespace {

template <class T>
struct Named {
  const char* name;
  T value;
};

// The first entry of each table is also the fallback of ByName, so the order matters.
constexpr Named<QSerialPort::Parity> kParities[] = {{"None", QSerialPort::NoParity},
                                                    {"Odd", QSerialPort::OddParity},
                                                    {"Even", QSerialPort::EvenParity},
                                                    {"Mark", QSerialPort::MarkParity},
                                                    {"Space", QSerialPort::SpaceParity}};
constexpr Named<QSerialPort::StopBits> kStopBits[] = {
    {"1", QSerialPort::OneStop}, {"1.5", QSerialPort::OneAndHalfStop}, {"2", QSerialPort::TwoStop}};
constexpr Named<QSerialPort::FlowControl> kFlows[] = {
    {"None", QSerialPort::NoFlowControl}, {"Hardware", QSerialPort::HardwareControl},
    {"Software", QSerialPort::SoftwareControl}};

// An unknown name takes the first (the port's built-in) choice.
template <class T, std::size_t N>
T ByName(const Named<T> (&table)[N], const std::string& name) {
  for (const Named<T>& n : table)
    if (SameText(n.name, name)) return n.value;
  return table[0].value;
}

// The enumerators equal their bit counts, so 5 to 8 can be cast; 0 or 9 gives Data8.
QSerialPort::DataBits DataBitsOf(std::int32_t bits) {
  return bits >= 5 && bits <= 8 ? static_cast<QSerialPort::DataBits>(bits) : QSerialPort::Data8;
}

// The driver gives no signal when its output queue runs empty, so it is asked at this interval.
constexpr int kDrainPollMs = 2;

// Errors that leave the line unusable. A blocking write's time-out, a setting the line cannot take
// and a write on a closed port are not the line's failure.
bool LineFailed(QSerialPort::SerialPortError e) {
  switch (e) {
    case QSerialPort::NoError:
    case QSerialPort::TimeoutError:
    case QSerialPort::UnsupportedOperationError:
    case QSerialPort::NotOpenError:
      return false;
    default:
      return true;
  }
}

}  // namespace

QtSerialPort::QtSerialPort() {
  drainPoll_.setInterval(kDrainPollMs);
  QObject::connect(&drainPoll_, &QTimer::timeout, &port_, [this] { CheckDrained(); });
  // This can fire inside Write's wait, so it only starts the timer; onTxEmpty then comes from the
  // timer's own event.
  QObject::connect(&port_, &QSerialPort::bytesWritten, &port_, [this] {
    if (port_.bytesToWrite() == 0) drainPoll_.start();
  });
  QObject::connect(&port_, &QSerialPort::errorOccurred, &port_, [this](QSerialPort::SerialPortError e) {
    // A failure while opening is already told by Open's result.
    if (opening_ || !LineFailed(e)) return;
    errorText_ = FromQt(port_.errorString());
    Notify(onError);
  });
}

bool QtSerialPort::Open() {
  // An open port keeps the settings it was opened with; changed ones need Close and then Open.
  if (port_.isOpen()) return true;
  // Settings a line cannot take (a pseudo-terminal has no modem lines) are no fault of the line.
  opening_ = true;
  // Clears the flag on each way out, the failed open included; left set, it would silence later
  // line errors.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{opening_};
  port_.setPortName(ToQt(SerialDevicePath(settings.port)));
  if (!port_.open(QIODevice::ReadWrite)) {
    errorText_ = FromQt(port_.errorString());
    return false;
  }
  errorText_.clear();
  const SerialSettings& s = settings;
  port_.setBaudRate(s.baudRate);
  port_.setDataBits(DataBitsOf(s.dataBits));
  port_.setParity(ByName(kParities, s.parity));
  port_.setStopBits(ByName(kStopBits, s.stopBits));
  QSerialPort::FlowControl flow = ByName(kFlows, s.flowControl);
  port_.setFlowControl(flow);
  port_.setDataTerminalReady(s.dtr);
  // Under hardware flow control the driver moves RTS itself, and Qt refuses to set it by hand.
  if (flow != QSerialPort::HardwareControl) port_.setRequestToSend(s.rts);
  // Drops the error of a setting the line refused, so that it is not taken for a fault of the open
  // port.
  port_.clearError();
  return true;
}

void QtSerialPort::Close() {
  // Without this a poll still running could outlive the port's use; CheckDrained also stops it
  // when it finds the port closed.
  drainPoll_.stop();
  port_.close();
}

std::int32_t QtSerialPort::Write(const void* data, std::int32_t n) {
  if (!port_.isOpen() || n <= 0) return 0;
  qint64 queuedBefore = port_.bytesToWrite();
  if (port_.write(static_cast<const char*>(data), n) < 0) return 0;
  // In milliseconds, grown with the length: a multiplier of 2 and a constant of 100 give 200 for
  // 50 bytes. The 64-bit product cannot overflow.
  const qint64 timeout = static_cast<qint64>(settings.writeTimeoutMultiplier) * n + settings.writeTimeoutConstant;
  QElapsedTimer t;
  t.start();
  // The remaining time is worked out again each round and kept at 1 or more, because the clock may
  // pass the limit after the loop's test and Qt takes -1 as waiting without end.
  while (port_.bytesToWrite() > 0 && t.elapsed() < timeout)
    if (!port_.waitForBytesWritten(static_cast<int>(std::max<qint64>(1, timeout - t.elapsed())))) break;
  qint64 left = std::clamp<qint64>(port_.bytesToWrite() - queuedBefore, 0, n);
  return static_cast<std::int32_t>(n - left);
}

// Returns at once with the number of bytes Qt accepted; the event loop sends them.
std::int32_t QtSerialPort::WriteAsync(const void* data, std::int32_t n) {
  if (!port_.isOpen() || n <= 0) return 0;
  qint64 queued = port_.write(static_cast<const char*>(data), n);
  return queued < 0 ? 0 : static_cast<std::int32_t>(queued);
}

void QtSerialPort::ClearBuffers() {
  if (port_.isOpen()) port_.clear(QSerialPort::AllDirections);
}

// The line is empty when Qt holds nothing and the driver's output queue is drained.
void QtSerialPort::CheckDrained() {
  if (!port_.isOpen()) {
    drainPoll_.stop();
    return;
  }
  // New bytes were queued since the poll began; the timer keeps running and looks again.
  if (port_.bytesToWrite() > 0) return;
  int queued = 0;
  // When the driver cannot tell its queue length, the line counts as drained, so the poll still
  // ends.
  if (ioctl(static_cast<int>(port_.handle()), TIOCOUTQ, &queued) == 0 && queued > 0) return;
  // Stopped before the call, since the handler may write again and start a new poll that must not
  // be cancelled.
  drainPoll_.stop();
  if (onTxEmpty) onTxEmpty();
}

// The handler is held by reference and looked at only on delivery, so it must be a callback that
// lives as long as this object, not a temporary. With port_ as the context, a call still queued is
// dropped when the port is destroyed.
void QtSerialPort::Notify(const std::function<void()>& handler) {
  QMetaObject::invokeMethod(
      &port_, [this, &handler] { if (handler) handler(); }, Qt::QueuedConnection);
}

}  // namespace plat
