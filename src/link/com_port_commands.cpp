#include "link/com_port_commands.h"

#include <stdexcept>

#include "app/folders.h"
#include "app/logs.h"
#include "link/com_timer_settings.h"
#include "link/link_globals.h"
#include "platform/program_info.h"

std::string ComPort_IniPath() { return Files_SameFolder(plat::ProgramPath(), cComPort_Ini); }

void ComPort_INI_Save(plat::SerialPort& port) {
  const std::string path = ComPort_IniPath();
  try {
    port.StoreSettings(path);
  } catch (const std::runtime_error&) {
    Log_SaveFailed(path);
  }
}

void ComPort_INI_Read(plat::SerialPort& port) { port.LoadSettings(ComPort_IniPath()); }

void ComPort_Driver_Close(plat::SerialPort& port) {
  nComPort_Timer.bEnable = 0;
  if (port.IsOpen()) port.Close();
}

void ComPort_Driver_Open(plat::SerialPort& port) {
  nComPort_Timer.bEnable = 0;
  if (!port.IsOpen()) port.Open();
  nComPort_Timer.bEnable = port.IsOpen() ? 1 : 0;
}

void ComPort_Driver_Setting(plat::SerialPort& port, const std::function<void()>& showDialog) {
  const bool wasOpen = port.IsOpen();
  const bool wasEnabled = nComPort_Timer.bEnable != 0;
  nComPort_Timer.bEnable = 0;
  ComPort_Driver_Close(port);
  if (showDialog) showDialog();
  ComPort_INI_Save(port);
  if (wasOpen) ComPort_Driver_Open(port);
  if (wasEnabled) nComPort_Timer.bEnable = 1;
}

std::int32_t ComPort_Driver_Ini_Read(plat::SerialPort& port) {
  ComPort_Timer_Ini_Read();
  ComPort_INI_Read(port);
  return nComPort_Timer.nInterval;
}
