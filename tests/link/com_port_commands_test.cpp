// ComPort.ini and the port commands: open, close and the settings dialog.
#include "link/com_port_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "link/link_globals.h"
#include "platform/file_io.h"
#include "platform/ini_file.h"
#include "serial_fixture.h"

namespace {

using serialtest::kPortIni;
using serialtest::kTimerIni;
using serialtest::Strs;
using serialtest::Texts;

using ComPortCommandsTest = serialtest::SerialTest;

TEST_F(ComPortCommandsTest, PortCommandsOpenAndCloseWithSending) {
  OpenPortCommand(port_);
  EXPECT_TRUE(port_.IsOpen());
  EXPECT_EQ(nComPort_Timer.bEnable, 1);
  ClosePortCommand(port_);
  EXPECT_FALSE(port_.IsOpen());
  EXPECT_EQ(nComPort_Timer.bEnable, 0);
  Tick();  // sending off: the closed port stays closed
  EXPECT_FALSE(port_.IsOpen());
  // The scripted port now refuses to open, so the command must leave sending off: the flag follows
  // the outcome of the open, not the request.
  port_.opens = false;
  OpenPortCommand(port_);
  EXPECT_EQ(nComPort_Timer.bEnable, 0);
}

// Port and sending flag before the dialog, then as expected after it. An open port comes back open
// with sending on, whatever the flag was; a closed port stays closed and gets its old flag back.
struct DialogCase {
  bool open;
  std::uint8_t enable;
  bool openAfter;
  std::uint8_t enableAfter;
};

TEST_F(ComPortCommandsTest, SettingsDialogOnAClosedPortThenAsBefore) {
  const DialogCase cases[] = {
      {true, 1, true, 1}, {true, 0, true, 1},  // reopening switches sending on
      {false, 1, false, 1}, {false, 0, false, 0},
  };
  for (const DialogCase& d : cases) {
    port_.Close();
    if (d.open) port_.Open();
    nComPort_Timer.bEnable = d.enable;
    bool closedInDialog = false;
    // The callback stands in for the dialog and runs while the command holds the port closed and
    // sending off. The port name changed here must be in ComPort.ini once the command returns.
    PortSettingsCommand(port_, [&] {
      closedInDialog = !port_.IsOpen() && nComPort_Timer.bEnable == 0;
      port_.settings.port = "COM2";
    });
    EXPECT_TRUE(closedInDialog);
    EXPECT_EQ(port_.IsOpen(), d.openAfter);
    EXPECT_EQ(nComPort_Timer.bEnable, d.enableAfter);
    EXPECT_EQ(plat::IniFile(kPortIni).ReadString("ComPort1", "Port", ""), "COM2");
  }
}

TEST_F(ComPortCommandsTest, PortSettingsFileBesideTheProgram) {
  EXPECT_EQ(PortIniPath(), kPortIni);
  port_.settings.baudRate = 19200;
  ComPort_INI_Save(port_);
  plat::ScriptedSerialPort other;
  ASSERT_TRUE(plat::WriteText(kTimerIni, "[COM_Port_Timer]\r\nInterval=800\r\n"));
  EXPECT_EQ(ReadPortSettingsCommand(other), 800);
  EXPECT_EQ(other.settings.baudRate, 19200);
  // A folder under the file's own name makes the next save fail. The log must hold exactly this
  // one line, so the successful save above may not have logged anything there.
  std::filesystem::remove(Host(kPortIni));
  std::filesystem::create_directories(Host("C:\\ZR\\Bingo") + "/ComPort.ini");
  ComPort_INI_Save(port_);
  EXPECT_EQ(Texts(DailyLog()), (Strs{"Neuspesno snimanje fajla : C:\\ZR\\Bingo\\ComPort.ini"}));
}

}  // namespace
