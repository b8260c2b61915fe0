/*
 * Moves the port settings between memory and an INI section, and turns a port name into a device
 * path. Storing and loading must use the same key names, since a key that is not found just keeps
 * the value in memory and reports nothing. The path is built from the name alone, with no check
 * that the device exists.
 */
#include "platform/serial_port.h"

#include <cstdlib>

#include "platform/ini_file.h"
#include "platform/int_text.h"
#include "platform/text_case.h"

namespace plat {

void SerialPort::StoreSettings(const std::string& iniWinPath) const {
  IniEdit ini(iniWinPath);
  const SerialSettings& s = settings;
  ini.WriteString(kSerialSection, "Port", s.port);
  ini.WriteInteger(kSerialSection, "BaudRate", s.baudRate);
  ini.WriteInteger(kSerialSection, "DataBits", s.dataBits);
  ini.WriteString(kSerialSection, "StopBits", s.stopBits);
  ini.WriteString(kSerialSection, "Parity", s.parity);
  ini.WriteString(kSerialSection, "FlowControl", s.flowControl);
  ini.WriteBool(kSerialSection, "DTR", s.dtr);
  ini.WriteBool(kSerialSection, "RTS", s.rts);
  ini.WriteInteger(kSerialSection, "WriteTotalMultiplier", s.writeTimeoutMultiplier);
  ini.WriteInteger(kSerialSection, "WriteTotalConstant", s.writeTimeoutConstant);
  ini.Save();
}

void SerialPort::LoadSettings(const std::string& iniWinPath) {
  IniFile ini(iniWinPath);
  SerialSettings& s = settings;
  // The current value is passed as the fallback of each read, so what was set before the call
  // shows through wherever the file has no key.
  s.port = ini.ReadString(kSerialSection, "Port", s.port);
  s.baudRate = ini.ReadInteger(kSerialSection, "BaudRate", s.baudRate);
  s.dataBits = ini.ReadInteger(kSerialSection, "DataBits", s.dataBits);
  s.stopBits = ini.ReadString(kSerialSection, "StopBits", s.stopBits);
  s.parity = ini.ReadString(kSerialSection, "Parity", s.parity);
  s.flowControl = ini.ReadString(kSerialSection, "FlowControl", s.flowControl);
  s.dtr = ini.ReadBool(kSerialSection, "DTR", s.dtr);
  s.rts = ini.ReadBool(kSerialSection, "RTS", s.rts);
  s.writeTimeoutMultiplier = ini.ReadInteger(kSerialSection, "WriteTotalMultiplier", s.writeTimeoutMultiplier);
  s.writeTimeoutConstant = ini.ReadInteger(kSerialSection, "WriteTotalConstant", s.writeTimeoutConstant);
}

// "COMn" names <prefix>(n-1). Tests point the prefix at a folder with no devices, so no test can
// reach a real line (on some machines /dev/ttyS0 is the kernel console).
static std::string SerialDevicePrefix() {
  const char* p = std::getenv("TIVARRO_COMDEV");
  // Unset and empty both give the default. The number is appended directly, so a folder used as
  // prefix must end in "/".
  return p && *p ? p : "/dev/ttyS";
}

std::string SerialDevicePath(const std::string& portName) {
  if (portName.find('/') != std::string::npos) return portName;
  std::int32_t n = 0;
  // The digit test on the fourth character keeps a sign or a blank away from TextToInt. "com3"
  // gives n = 3 and device number 2; "COM0" and "COMX" fail the condition and become /dev/COM0 and
  // /dev/COMX.
  if (portName.size() > 3 && SameText(std::string_view(portName).substr(0, 3), "COM") &&
      portName[3] >= '0' && portName[3] <= '9' && TextToInt(std::string_view(portName).substr(3), n) && n >= 1)
    return SerialDevicePrefix() + std::to_string(n - 1);
  return "/dev/" + portName;
}

}  // namespace plat
