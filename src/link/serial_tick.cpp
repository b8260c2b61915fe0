#include "link/serial_tick.h"

#include "app/config_record.h"
#include "app/file_names.h"
#include "app/folders.h"
#include "app/logs.h"
#include "link/link_globals.h"
#include "link/serial_cycle.h"
#include "platform/file_io.h"

namespace {

std::uint8_t IsOne(std::uint8_t v) { return v == 1 ? 1 : 0; }

// Another station turns drum type 2C on by leaving AltN.txt and off by deleting it.
void FollowAltN() {
  const bool flag = Files_Exists(File_NetAltN);
  if (flag && CFG.BUB2C == 0) CFG.BUB2C = 1;
  if (!flag && CFG.BUB2C == 1) CFG.BUB2C = 0;
}

}  // namespace

bool RunSerialTick(plat::SerialPort& port) {
  TComPort_Timer_Rec& c = nComPort_Timer;
  // The tick's status line is made only when a log takes it: the full serial log, or a write that
  // was not confirmed before this tick.
  if (c.bLogFull != 0 || c.bSent == 1) {
    const std::string s = "CPT " + ComPort_Timer_StrFlg() + " " + ComPort_Timer_StrBUB() + " " + ComPort_Timer_StrCnt();
    LogToComLog(s);
    if (c.bSent == 1) {
      if (c.bLogFull != 0) {
        LogToComLog(s + " ERR");
        LogW_ErrExe(s, cComPort_ErrFile);
      } else {
        LogW_Setup("ERR " + s);
      }
    }
  }
  const bool first = c.nTick < 1 && c.nCycles <= 1 && c.nPending <= 1;
  if (first) RaiseSyncPulse();
  // Only a request taken away starts a pulse: a file that cannot go (one with content, whatever a
  // setting names) would otherwise start one every cycle.
  if (BubTepor.AltS == 0 && Files_Exists(File_NetAltS) && plat::DeleteFlagFile(File_NetAltS)) RaiseSyncPulse();
  BubTepor.Bub2 = IsOne(CFG.BUB2);
  FollowAltN();
  BubTepor.Bub2C = IsOne(CFG.BUB2C);
  BubTepor.Batch = IsOne(CFG.BATCH);
  ComPort_Timer_OnTimer(port);
  return first;
}

TComPort_Status SerialStatus() {
  const TComPort_Timer_Rec& c = nComPort_Timer;
  return {std::to_string(c.nTick), ComPort_Timer_StrCnt(), std::to_string(c.nLen), ComPort_Timer_StrFlg(),
          ComPort_Timer_StrBUB()};
}

TComPort_Status SerialTxEmpty() {
  const TComPort_Status st = SerialStatus();
  ComPort_Timer_TxEmpty();
  LogToComLog("TxE " + st.Tick + " " + st.Cnt + " " + st.Len + " " + st.Flg + " " + st.BUB);
  return st;
}
