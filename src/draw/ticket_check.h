// The check of a claimed ticket: the ticket-number box, the test against the drawn balls, the
// confirmed winners of the round, the two log entries, the ticket shown full-screen, and the
// automatic check of the tombola mode. Every check ends in uGameChk_EndMG (draw/game_end.h).
#pragma once
#include <cstdint>
#include <string>

#include "draw/draw_globals.h"

// Installs the routine that shows ticket BazaTik->TK full-screen; nullptr: nothing is shown.
void SetTicketShower(TGameChk_ShowTK show);

// Entry of every check: the automatic or the manual check, then the end of the game.
void uGameChk_Main(bool ask);
// Checks ticket n and, unless auto, further tickets while the operator asks for them.
void uGameChk_Check(bool autoChk, std::uint16_t n, bool ask);
// The automatic check over the sold tickets: mode 1 a full row, 2 a full card.
void uGameChk_Auto(int mode, bool ask);
// "DRUGI TIKET ?" (and after a confirmed bingo "KRAJ IGRE ?"): true to check another ticket.
bool uGameChk_Next(bool autoChk);
// Ticket TK on the screen, the drum's graphic-check flag, the serial packets rebuilt.
void uGameChk_TK();

// Asks until the number is within the base or the box is cancelled (bTkChkCancel).
void uBoxTK_Input(std::uint16_t n, bool ask);
// One pass of the box; without ask n is taken as typed.
void uBoxTK_Ask(std::uint16_t n, bool ask);
// A ticket number typed or chosen, within 1..the current base's ticket count: stored in
// BazaTik->TK, true (false without a day record or a ticket base).
bool TakeTicketNumber(const std::string& text);
// TakeTicketNumber(BoxTK_sTK).
bool uBoxTK_Chk();
