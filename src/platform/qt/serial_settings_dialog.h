// The port's own settings dialog: port, baud rate, data bits, stop bits, parity and flow control.
#pragma once
#include "platform/serial_port.h"

namespace plat {

// Modal, with its own event loop (the timers keep firing); true and settings changed on OK.
bool ShowSerialSettingsDialog(SerialSettings& settings);

}  // namespace plat
