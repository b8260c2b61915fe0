// The serial line to the boards and the drum: what the send cycle needs of a port. The window
// installs the QSerialPort one; tests install ScriptedSerialPort or open a pseudo-terminal.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace plat {

// The port's settings as its INI section stores them ("ComPort1" in ComPort.ini).
struct SerialSettings {
  std::string port = "COM1";   // "COM1".."COMn" are /dev/ttyS0..; a name with "/" is a device path
  std::int32_t baudRate = 9600;
  std::int32_t dataBits = 8;   // 5..8
  std::string stopBits = "1";  // "1", "1.5", "2"
  std::string parity = "None";       // "None", "Odd", "Even", "Mark", "Space"
  std::string flowControl = "None";  // "None", "Hardware", "Software"
  bool dtr = true;
  bool rts = false;
  std::int32_t writeTimeoutMultiplier = 1;  // ms per byte of a blocking write
  std::int32_t writeTimeoutConstant = 10;   // ms added to it
};

// The INI section the port stores itself in.
inline constexpr const char* kSerialSection = "ComPort1";

class SerialPort {
 public:
  virtual ~SerialPort() = default;

  virtual bool IsOpen() const = 0;
  virtual bool Open() = 0;  // with the current settings; true when open afterwards
  virtual void Close() = 0;
  // Blocking write; the count written (0 when the port is closed or the write failed).
  virtual std::int32_t Write(const void* data, std::int32_t n) = 0;
  // Queues the bytes and returns at once with the count transferred so far.
  virtual std::int32_t WriteAsync(const void* data, std::int32_t n) = 0;
  // Drops what waits in the input and the output buffers.
  virtual void ClearBuffers() = 0;

  // The system's reason for the last failure (an open refused, the line lost); empty when none.
  virtual std::string ErrorText() const { return {}; }

  // Delivered in the window's thread: the output ran empty after a write; the line failed (the
  // device is gone or refuses its data), so the port is of no use until it is opened again. A
  // write that only timed out is no such failure.
  std::function<void()> onTxEmpty;
  std::function<void()> onError;

  SerialSettings settings;
  // ComPort.ini: the settings under kSerialSection. Loading leaves a missing key as it is;
  // storing throws std::runtime_error when the file cannot be written.
  void StoreSettings(const std::string& iniWinPath) const;
  void LoadSettings(const std::string& iniWinPath);
};

// The device path of a port name: "COM3" -> /dev/ttyS2, "/dev/ttyUSB0" as it is.
std::string SerialDevicePath(const std::string& portName);

}  // namespace plat
