#include "link/serial_cycle.h"

#include <cstring>
#include <limits>

#include "app/logs.h"
#include "day/day_globals.h"
#include "link/frame_file.h"
#include "link/frame_packets.h"
#include "link/link_globals.h"

namespace {

// A pulse: its flag in BubTepor, its request in the cycle record, its log label.
struct TPulse {
  std::uint8_t TBubTepor::*flag;
  std::int32_t TComPort_Timer_Rec::*request;
  std::uint8_t TComPort_Timer_Rec::*carried;
  const char* label;
};
constexpr TPulse kAltI = {&TBubTepor::AltI, &TComPort_Timer_Rec::nAltI, &TComPort_Timer_Rec::bAltICarried,
                          "BUB ALT-I = "};
constexpr TPulse kAltS = {&TBubTepor::AltS, &TComPort_Timer_Rec::nAltS, &TComPort_Timer_Rec::bAltSCarried,
                          "BUB ALT-S = "};

void SetPulse(const TPulse& p) {
  BubTepor.*p.flag = 1;
  nComPort_Timer.*p.request = 1;
  Log_Cmd(p.label + std::to_string(BubTepor.*p.flag));
}

void EndPulse(const TPulse& p, bool evenUnsent) {
  if (nComPort_Timer.*p.request != 1) return;
  if (!evenUnsent && nComPort_Timer.*p.carried == 0) return;
  BubTepor.*p.flag = 0;
  nComPort_Timer.*p.request = 0;
  nComPort_Timer.*p.carried = 0;
}

// The drum frame goes out in packet 3, or in packet 1 alone under drum type 2.
void MarkCarriedPulses() {
  TComPort_Timer_Rec& c = nComPort_Timer;
  if (c.nPacket != 3 && BubTepor.Bub2 == 0) return;
  for (const TPulse* p : {&kAltI, &kAltS})
    if (c.*p->request == 1) c.*p->carried = 1;
}

// nPending only grows; it stops at the top instead of wrapping to a negative total, which would
// stop the error count after months of running.
void AddPending(std::int32_t n) {
  std::int32_t& p = nComPort_Timer.nPending;
  p = n > std::numeric_limits<std::int32_t>::max() - p ? std::numeric_limits<std::int32_t>::max() : p + n;
}

// The rotation moves on, by a confirmation or a write given up alike.
void NextPacket() {
  TComPort_Timer_Rec& c = nComPort_Timer;
  c.nPacket = static_cast<std::uint8_t>(c.nPacket % c.nPackets + 1);
  if (BubTepor.Bub2 != 0) c.nPacket = 1;  // drum type 2 takes the drum frame only
  if (c.nPacket != 1) return;
  ++c.nCycles;
  ComPort_Timer_AltI_Cycle();
  ComPort_Timer_AltS_Cycle();
}

// "COM Port ... : " + the port's name, and the system's reason when there is one.
std::string PortLine(const char* what, const plat::SerialPort& port) {
  const std::string why = port.ErrorText();
  return std::string("COM Port ") + what + " : " + port.settings.port + (why.empty() ? "" : " : " + why);
}

// The port going down and coming back is logged once each, not on every tick that tries it.
bool OpenPort(plat::SerialPort& port) {
  TComPort_Timer_Rec& c = nComPort_Timer;
  if (port.Open()) {
    if (c.bPortDown != 0) LogW_ErrExe(PortLine("Back", port));
    c.bPortDown = 0;
    return true;
  }
  if (c.bPortDown == 0) LogW_ErrExe(PortLine("Open", port));
  c.bPortDown = 1;
  return false;
}

void GiveUp(plat::SerialPort& port, const std::string& t) {
  TComPort_Timer_Rec& c = nComPort_Timer;
  c.bDone = 1;
  c.bSent = 0;
  DG->ImaPromene = 1;
  NextPacket();
  if (c.nPending <= 0) return;  // nothing has gone out yet: a silent start is no error
  ++c.nErr;
  LogToComLog("ERR " + t);
  LogW_ErrExe("ERR " + t);
  if (c.bAsync != 0) return;
  // A blocking write left the line stuck: drop what waits and wake the line with one byte.
  port.ClearBuffers();
  const std::uint8_t wake = 0x01;
  port.WriteAsync(&wake, 1);
}

}  // namespace

void ComPort_Timer_OnTimer(plat::SerialPort& port) {
  TComPort_Timer_Rec& c = nComPort_Timer;
  c.nTick = (c.nTick + 1) % cComPort_TickMod;
  if (c.nAltI == 1) BubTepor.AltI = 1;
  Frame_MakePackets();
  if (c.bEnable == 1) ComPort_Timer_SendPacket(port);
  FrameToFile_Save();
}

void ComPort_Timer_SendPacket(plat::SerialPort& port) {
  TComPort_Timer_Rec& c = nComPort_Timer;
  std::memcpy(c.Buf, Packets[c.nPacket], sizeof c.Buf);
  c.nLen = PacketLen[c.nPacket];
  ComPort_Timer_Send(port);
}

void ComPort_Timer_Send(plat::SerialPort& port) {
  TComPort_Timer_Rec& c = nComPort_Timer;
  if (!port.IsOpen() && !OpenPort(port)) return;
  const std::string t = std::to_string(c.nPacket);
  if (c.bSent != 0) {
    GiveUp(port, t);
    return;
  }
  c.bDone = 0;
  c.bSent = 1;
  MarkCarriedPulses();
  LogToComLog("SND " + t);
  std::int32_t n;
  if (c.bAsync == 1) {
    c.pAsync = 1;
    n = port.WriteAsync(c.Buf, c.nLen);
  } else {
    n = port.Write(c.Buf, c.nLen);
  }
  AddPending(n);
}

void PortLost(plat::SerialPort& port) {
  TComPort_Timer_Rec& c = nComPort_Timer;
  if (!port.IsOpen()) return;  // a late report of a port already closed
  port.Close();
  // The write on its way will never be confirmed: the line is free for the port opened anew.
  c.bSent = 0;
  c.bDone = 1;
  c.pAsync = 0;
  if (c.bPortDown == 0) LogW_ErrExe(PortLine("Lost", port));
  c.bPortDown = 1;
}

void ComPort_Timer_TxEmpty() {
  TComPort_Timer_Rec& c = nComPort_Timer;
  if (c.bAsync == 1) {
    c.pAsync = 0;
    AddPending(1);
  }
  c.bDone = 1;
  c.bSent = 0;
  NextPacket();
}

void ComPort_Timer_AltI_Cycle() { EndPulse(kAltI, false); }
void ComPort_Timer_AltS_Cycle() { EndPulse(kAltS, false); }
void EndDrumPulses() {
  EndPulse(kAltI, true);
  EndPulse(kAltS, true);
}
void RaiseBallPulse() { SetPulse(kAltI); }
void RaiseSyncPulse() { SetPulse(kAltS); }

std::string ComPort_Timer_StrBUB() {
  const std::uint8_t* b = reinterpret_cast<const std::uint8_t*>(&BubTepor);
  std::string s;
  for (int i : {6, 5, 3, 0, 4, 1, 2}) s += std::to_string(b[i]);
  return s + ":" + std::to_string(b[13]);
}

std::string ComPort_Timer_StrCnt() {
  const TComPort_Timer_Rec& c = nComPort_Timer;
  return std::to_string(c.nPacket) + ":" + std::to_string(c.nCycles) + ":" + std::to_string(c.nErr) + ":" +
         std::to_string(c.nPending);
}

std::string ComPort_Timer_StrFlg() {
  return std::to_string(nComPort_Timer.bSent) + ":" + std::to_string(nComPort_Timer.bDone);
}

void LogToComLog(const std::string& text) {
  if (nComPort_Timer.bLogFull != 0) LogW_Err(text, cComPort_LogFile);
}
