// The command core of the Dan, Kolo and Igre menus, the ticket-base choice and the gift command:
// each routine checks the rules of the moment, changes the day record, writes its daily-log line
// and sets the refresh flag where the day must be recalculated, saved and redrawn. No window here;
// the dialogs are reached through ac_core.h. The ticket check entry AcCore_ProveraTK is there too.
#pragma once
#include <cstdint>
#include <string>

// New day (or shift), refused while the current round has sales.
void AcCore_Dan_DGNew();
// The day file to drive A:.
void AcCore_Dan_DGSaveFDD();
// The old day file chosen in the window's file dialog (a host or Windows path): its name, lower case,
// becomes the day key and that day is loaded from the day-file folder, with its ticket base when
// another is in memory and its sold runs; false when it cannot be (the day in memory stays).
bool OpenOldDayFile(const std::string& chosen);
// F6: the day report, then the viewer on it. An input/output failure of the report is not caught.
void AcCore_Dan_DGReport();
void AcCore_Dan_DGReportEMail();

// F1.
void AcCore_Kolo_New();
void AcCore_NovoKolo();
// Ctrl+F2: the previous round's tickets.
void AcCore_Kolo_ChkTKLast();
void AcCore_Kolo_OPEN();
// F8: the drum's graphic check flag.
void AcCore_Kolo_ChkTKTest();
// The winners dialog.
void AcCore_Kolo_ChkTKDob();

// The drum command Alt-G: flips the graphic ticket check flag.
void AcCore_Bub_Cmd_AltG();

// The Igre menu: member v (Tag reduced) selects game type 11 - v.
void AcCore_VI_Change(int v);
// The ticket-base menu: member b (Tag reduced) selects base b.
void AcCore_BazaTk_TkB_Change(int b);
// F5: the gift.
void AcCore_SUPFND_PKL();

// The log line after the new-round dialog: round, game code, balls drawn and the last ball.
std::string NewRoundLogText();
