// The timed send cycle: one of the three packets per serial tick, the next one only after the port
// reported its transmit buffer empty, and the drum pulses that last one packet cycle.
#pragma once
#include <string>

#include "platform/serial_port.h"

inline constexpr char cComPort_LogFile[] = "COM.log";     // the cycle's lines while bLogFull is set
inline constexpr char cComPort_ErrFile[] = "COMerr.log";  // LogW_ErrExe makes it comerr.err
inline constexpr std::int32_t cComPort_TickMod = 10000;

// The tick: counter, Alt-I flag, frames and packets, the send when enabled, the frame file.
void ComPort_Timer_OnTimer(plat::SerialPort& port);
// Buf and nLen from packet nPacket, then the send step.
void ComPort_Timer_SendPacket(plat::SerialPort& port);
// Sends Buf when the line is free; gives the last write up when it is still unconfirmed. The port
// is opened first when closed; a port that will not open sends nothing on this tick.
void ComPort_Timer_Send(plat::SerialPort& port);
// The port's transmit-empty: the write is confirmed and the rotation moves on.
void ComPort_Timer_TxEmpty();
// The port's error: the line is lost. The port is closed, so that a later tick opens it again and
// the link resumes by itself with the packet the line swallowed; "COM Port Lost : " + the name and
// the reason go to the program's error file once, until the port opens again ("COM Port Back : ").
void PortLost(plat::SerialPort& port);

// End of a pulse at the end of a packet cycle: flag and request cleared together, once a drum
// packet has gone out with the request (a pulse raised after the cycle's drum packet waits for the
// next cycle's, so that the drum gets every pulse).
void ComPort_Timer_AltI_Cycle();
void ComPort_Timer_AltS_Cycle();
// Both pulses ended at once, sent or not (a new reading of the cycle's settings).
void EndDrumPulses();
// The drum's pulse commands: flag and request set together, "BUB ALT-I = 1" / "BUB ALT-S = 1"
// to the daily log.
void RaiseBallPulse();
void RaiseSyncPulse();

// Status texts: BubTepor bytes 6, 5, 3, 0, 4, 1, 2 ":" 13; nPacket:nCycles:nErr:nPending; bSent:bDone.
std::string ComPort_Timer_StrBUB();
std::string ComPort_Timer_StrCnt();
std::string ComPort_Timer_StrFlg();
// A line to COM.log in the current folder, only while bLogFull is set.
void LogToComLog(const std::string& text);
