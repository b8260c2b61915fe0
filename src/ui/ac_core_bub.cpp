/*
 * Turns drum menu commands into changes of shared state: flags in BubTepor, the turbine setting in
 * CFG and marked preset balls. The serial cycle picks the flags up later, so nothing here waits
 * for the drum. The turbine and test commands also raise DG->ImaPromene, which the flag flips
 * leave alone.
 */
#include "ui/ac_core_bub.h"

#include <cstdint>
#include <string>

#include "app/config_record.h"
#include "app/logs.h"
#include "app/msg_boxes.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "link/drum_presets.h"
#include "link/link_globals.h"
#include "link/serial_cycle.h"

namespace {

constexpr char kFlapRefused[] = "Klapna se ne moze otvarati i zatvarati, dok se ne zavrsi zapoceto kolo (F1)!";

// The member pointer picks which BubTepor byte to flip; the log shows its value after the flip.
void Flip(std::uint8_t TBubTepor::*flag, const char* label) {
  std::uint8_t& b = BubTepor.*flag;
  b = b != 0 ? 0 : 1;
  Log_Cmd(label + std::to_string(b));
}

void DrumTest(const char* line, char code) {
  Log_Cmd(line);
  Bub_SilaMark(code);
  DG->ImaPromene = 1;
}

}  // namespace

void AcCore_Bub_Cmd_AltS() { RaiseSyncPulse(); }
void AcCore_Bub_Cmd_AltI() { RaiseBallPulse(); }
void AcCore_Bub_Cmd_AltN() { Flip(&TBubTepor::AltN, "BUB ALT-N = "); }
void AcCore_Bub_Cmd_AltK() { Flip(&TBubTepor::AltK, "BUB ALT-K = "); }
void AcCore_Bub_Cmd_AltR() { Flip(&TBubTepor::AltR, "BUB ALT-R = "); }
void AcCore_Bub_Cmd_AltV() { Flip(&TBubTepor::AltV, "BUB ALT-V = "); }

void AcCore_Bub_Cmd_AltU() {
  if (KugW.Cnt == 0) {
    Flip(&TBubTepor::AltU, "BUB ALT-U = ");
    return;
  }
  // With balls on the list the flag is forced to 0 whatever it held, before the log line reads it.
  BubTepor.AltU = 0;
  MsgBox_Info(kFlapRefused);
  Log_Cmd("BUB ALT-U = " + std::to_string(BubTepor.AltU));
}

void AcCore_Bub_OffOn_Change(int v) {
  // An odd positive v gives 1: 1 and 3 switch on, 0 and 2 do not, nor does -1, because -1 % 2 is
  // -1.
  CFG.BubOffOn = v % 2 == 1 ? 1 : 0;
  Log_Cmd("BUB OFF-ON = " + std::to_string(CFG.BubOffOn));
  DG->ImaPromene = 1;
}

void AcCore_Bub_Sila_Napuni() { DrumTest("BUB SILA NAPUNI", cBubSila_Napuni); }
void AcCore_Bub_Sila_RND() { DrumTest("BUB SILA RND", cBubSila_RND); }
void AcCore_Bub_Sila_Lin() { DrumTest("BUB SILA LIN", cBubSila_Lin); }
void AcCore_Bub_Sila_Bin() { DrumTest("BUB SILA BIN", cBubSila_Bin); }
void AcCore_Bub_Sila_Test() { DrumTest("BUB SILA TEST", cBubSila_Test); }

void LogBallFieldFocus() { Log_Cmd("BUB_LOP_F3"); }
