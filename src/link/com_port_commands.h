// The port's own settings file ComPort.ini and the port commands of the Settings menu; the window
// supplies the port and the port's settings dialog.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/serial_port.h"

inline constexpr char cComPort_Ini[] = "ComPort.ini";

// ComPort.ini beside the program file.
std::string PortIniPath();
// The port's settings to and from ComPort.ini; a file that cannot be written is logged as a
// failed save.
void ComPort_INI_Save(plat::SerialPort& port);
void ComPort_INI_Read(plat::SerialPort& port);

// Sending off, then the port closed when it is open.
void ClosePortCommand(plat::SerialPort& port);
// Sending off, the port opened when it is closed; sending on when the port is open now.
void OpenPortCommand(plat::SerialPort& port);
// The settings dialog on a closed port, ComPort.ini written whatever it answered, then the port
// and sending as they were (a port that was open is opened again, which switches sending on).
void PortSettingsCommand(plat::SerialPort& port, const std::function<void()>& showDialog);
// ComPortTimer.ini and ComPort.ini read anew (the cycle starts over); the interval for the timer.
std::int32_t ReadPortSettingsCommand(plat::SerialPort& port);
