/*
 * Runs the console, rules setup and help commands, mostly by passing them on to dialogs and
 * message boxes. Console commands ask first and then leave a flag file, while the server command
 * ends this program and powers the machine off. The rules commands go through OpenUpToRoundLimit,
 * which compares the day's round with KoloMaxSetUp before opening anything. The AcCore_SetUp_
 * names forward to their AcCoreSet_ counterparts, so the round check stays in one place.
 */
#include "ui/ac_core_set.h"

#include <string>

#include "app/file_names.h"
#include "app/folders.h"
#include "app/logs.h"
#include "app/msg_boxes.h"
#include "day/day_globals.h"
#include "platform/process.h"
#include "ui/ac_core.h"
#include "ui/form_set.h"
#include "ui/help_info.h"
#include "ui/program_run.h"
#include "voice/audio_settings.h"

namespace {

// Yes creates the flag file; the answer and the file's creation are logged as 0 or 1 either way.
void AskConsoleFlag(const char* question, const std::string& file) {
  // The && keeps a No from creating the file. A logged 0 therefore means either a No or a file
  // that could not be created.
  const bool ok = MsgBox_YesNo(question) && Files_CreateEmpty(file);
  LogW_Setup(std::string(question) + " : " + (ok ? "1" : "0"));
}

// The rules dialogs are refused once the day is past its first rounds.
template <void (*Open)()>
void OpenUpToRoundLimit() {
  // The limit round itself is still allowed: with a limit of 3, round 3 opens the dialog and round
  // 4 gets the message.
  if (DG->Kolo > KoloMaxSetUp)
    AcCoreSet_MsgKoloLimit();
  else
    Open();
}

}  // namespace

void AcCore_Console_TurnOffServerPC() {
  if (MsgBox_YesNo(AcCore_sQServerOff)) {
    TerminateProgram();   // the loop ends once this command returns
    plat::PowerOff();     // not checked: the program ends whatever the system answers
  }
  // Written after either answer and holding just the question, so this line does not tell a Yes
  // from a No.
  LogW_Setup(AcCore_sQServerOff);
}
void AcCore_Console_TurnOffConsoleExit() { AskConsoleFlag(AcCore_sQKonzoleExit, File_NetOff2); }
void AcCore_Console_RestartWin() { AskConsoleFlag(AcCore_sQKonzoleRestart, File_NetOff3); }
void AcCore_Console_TurnOffConsolePC() { AskConsoleFlag(AcCore_sQKonzoleOff, File_NetOff1); }

void AcCoreSet_Pravila_SUP() { OpenUpToRoundLimit<FormSetSUP_ShowModal>(); }
void AcCoreSet_Pravila_JP() { OpenUpToRoundLimit<FormSetJP_ShowModal>(); }
void AcCoreSet_Pravila_FND() { OpenUpToRoundLimit<FormSetFND_ShowModal>(); }
void AcCoreSet_Pravila_MxL() { OpenUpToRoundLimit<FormSetMxL_ShowModal>(); }
void AcCoreSet_Pravila_AUTO() { OpenUpToRoundLimit<FormSetAUT_ShowModal>(); }
// This and the next two still pass the round check first, so late in the day the limit message
// appears instead of the ShowNotBuilt one.
void AcCoreSet_VI() { OpenUpToRoundLimit<AcCoreSet_MsgUIzgradnji>(); }
void AcCoreSet_Grad() { OpenUpToRoundLimit<AcCoreSet_MsgUIzgradnji>(); }
void AcCoreSet_TkB_File3x5() { OpenUpToRoundLimit<AcCoreSet_MsgUIzgradnji>(); }

void AcCore_SetUp_Pravila_SUP() { AcCoreSet_Pravila_SUP(); }
void AcCore_SetUp_Pravila_JP() { AcCoreSet_Pravila_JP(); }
void AcCore_SetUp_Pravila_FND() { AcCoreSet_Pravila_FND(); }
void AcCore_SetUp_Pravila_MxL() { AcCoreSet_Pravila_MxL(); }
void AcCore_SetUp_Pravila_AUTO() { AcCoreSet_Pravila_AUTO(); }
void AcCore_SetUp_VI() { AcCoreSet_VI(); }
void AcCore_SetUp_Grad() { AcCoreSet_Grad(); }
void AcCore_SetUp_TkB_File3x5() { AcCoreSet_TkB_File3x5(); }

void AcCore_MainTimer_Interval() { Audio_SetMainTimer(); }

void AcCore_UIzgradnji() { ShowNotBuilt(); }
void AcCoreSet_MsgUIzgradnji() { ShowNotBuilt(); }
void AcCoreSet_MsgKoloLimit() {
  // Built from the same constant the check uses, so the text follows a changed limit.
  MsgBox_Info("Podaci se mogu menjati samo do " + std::to_string(KoloMaxSetUp) + ".og kola!");
}

void AcCore_Help_HwInfoMemory() { MsgBox_Info(uHwInfo_Memory()); }
void AcCore_Help_HwWinVer() { MsgBox_Info(uHwInfo_WinVer()); }
void AcCore_Help_About() { uFormAbout_Show(); }
