// The serial layer's own parts: the device of a port name and the settings in the component's INI store.
#include "platform/serial_port.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>

#include "platform/ini_file.h"
#include "platform/scripted_serial_port.h"
#include "support/fixture.h"

namespace {

// A COM number counts from one and the device from zero, so COM12 becomes ttyS11. COM0 and COMx
// give no usable number and, like ttyUSB1, just get /dev/ in front; a full path stays as it is.
TEST(SerialDevicePathTest, PortNames) {
  struct Case {
    const char* name;
    const char* device;
  } cases[] = {
      {"COM1", "/dev/ttyS0"}, {"com4", "/dev/ttyS3"},       {"COM12", "/dev/ttyS11"},
      {"/dev/ttyUSB0", "/dev/ttyUSB0"}, {"ttyUSB1", "/dev/ttyUSB1"}, {"COM0", "/dev/COM0"},
      {"COMx", "/dev/COMx"},
  };
  // The variable belongs to the whole process and would change the table's results, so it is kept
  // here and put back at the end.
  const char* testPrefix = std::getenv("TIVARRO_COMDEV");
  const std::string kept = testPrefix ? testPrefix : "";
  unsetenv("TIVARRO_COMDEV");
  for (const Case& c : cases) EXPECT_EQ(plat::SerialDevicePath(c.name), c.device) << c.name;
  // The value replaces the /dev/ttyS part: COM2 gives 2 - 1 = 1, appended to the prefix.
  setenv("TIVARRO_COMDEV", "/tmp/lines/ttyS", 1);
  EXPECT_EQ(plat::SerialDevicePath("COM2"), "/tmp/lines/ttyS1");
  EXPECT_EQ(plat::SerialDevicePath("/dev/ttyUSB0"), "/dev/ttyUSB0");
  // A variable that was set but empty ends up unset, as kept can't tell the two apart.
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
  // Read past LoadSettings, so a section name that storing and loading both got wrong would still
  // show.
  EXPECT_EQ(plat::IniFile(ini).ReadString("comport1", "port", ""), "COM3");

  // A second port starts from the built-in settings, so COM3 and 19200 can only come from the
  // file.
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

}  // namespace
