// The serial timer's tick as the main window runs it, and its transmit-empty handler: the status
// lines, the drum synchronisation at the first tick and on a console's request, the drum-type
// flags, then the send cycle.
#pragma once
#include <string>

#include "platform/serial_port.h"

// True when this was the first tick of the run and the synchronisation pulse was raised for it
// (the window then gives the ball field the focus, as after the drum command).
bool RunSerialTick(plat::SerialPort& port);

// What the status labels show after a transmit-empty: the values from before the confirmation.
struct TComPort_Status {
  std::string Tick;  // nTick
  std::string Cnt;   // ComPort_Timer_StrCnt
  std::string Len;   // nLen
  std::string Flg;   // ComPort_Timer_StrFlg
  std::string BUB;   // ComPort_Timer_StrBUB
};
// The status now.
TComPort_Status SerialStatus();
// The confirmation, logged with the status it found ("TxE ..." to COM.log with the full log).
TComPort_Status SerialTxEmpty();
