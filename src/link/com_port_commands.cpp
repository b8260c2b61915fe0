/*
 * Opens, closes and reconfigures the serial port, with nComPort_Timer.bEnable as the switch for
 * sending. The open, close and dialog commands clear that switch before they touch the port, so it
 * is off while the port changes state. The port's own settings travel between the port object and
 * an ini file beside the program.
 */
#include "link/com_port_commands.h"

#include <stdexcept>

#include "app/folders.h"
#include "app/logs.h"
#include "link/com_timer_settings.h"
#include "link/link_globals.h"
#include "platform/program_info.h"

std::string PortIniPath() { return Files_SameFolder(plat::ProgramPath(), cComPort_Ini); }

void ComPort_INI_Save(plat::SerialPort& port) {
  const std::string path = PortIniPath();
  try {
    port.StoreSettings(path);
  } catch (const std::runtime_error&) {
    LogSaveFailed(path);
  }
}

void ComPort_INI_Read(plat::SerialPort& port) { port.LoadSettings(PortIniPath()); }

void ClosePortCommand(plat::SerialPort& port) {
  nComPort_Timer.bEnable = 0;
  if (port.IsOpen()) port.Close();
}

void OpenPortCommand(plat::SerialPort& port) {
  nComPort_Timer.bEnable = 0;
  if (!port.IsOpen()) port.Open();
  nComPort_Timer.bEnable = port.IsOpen() ? 1 : 0;
}

void PortSettingsCommand(plat::SerialPort& port, const std::function<void()>& showDialog) {
  const bool wasOpen = port.IsOpen();
  // Both states are taken before ClosePortCommand, which clears the switch and closes the port.
  const bool wasEnabled = nComPort_Timer.bEnable != 0;
  nComPort_Timer.bEnable = 0;
  ClosePortCommand(port);
  if (showDialog) showDialog();
  ComPort_INI_Save(port);
  if (wasOpen) OpenPortCommand(port);
  if (wasEnabled) nComPort_Timer.bEnable = 1;
}

std::int32_t ReadPortSettingsCommand(plat::SerialPort& port) {
  ComPort_Timer_Ini_Read();
  ComPort_INI_Read(port);
  return nComPort_Timer.nInterval;
}
