// The state of the operator interface, declared in one place. The main timer's interval, tick
// counter and blink phase belong to the audio block (voice/voice_globals.h). The windows, dialogs
// and widgets named here belong to whoever made them, who frees them; the reset only forgets them.
#pragma once
#include <array>
#include <cstdint>
#include <string>

class TCifarskaBtn;
class TFormBingo;
class TFormF1;
class TMyComp_TK3;

// The main window while it exists (menu handlers reach it through this; ui/form_bingo.h).
extern TFormBingo* FormBingo;
// The idle pass of the main window is running: it is never re-entered from a box it shows.
extern bool IdlePassRunning;

// The new-round dialog the program block creates at start-up and never shows; nullptr while there
// is none (ui/form_f1.h).
extern TFormF1* FormF1;

// The 90 buttons of the number board, [1..90], while the main window exists (ui/number_board.h).
extern std::array<TCifarskaBtn*, 91> CifButtons;

// The two characters the ball field hands to the sales dialog ("*n": only row n, "+n": focus on row n).
extern std::string PRO_RowCmd;

// The three small tickets on Panel_TK3 while the main window exists (ui/ticket_tables.h).
extern TMyComp_TK3* TableTK3;

// The ticket the next ticket window shows (0: none, as for the hidden window made at start).
extern std::int32_t FormTK_nTK;

// The operator has been told that the day file cannot be saved (once per run of failed saves).
extern bool SaveWarning_Told;

// The winners dialog's text taken from Edit1 for a check (ui/form_chk_tk.h).
extern std::string FormChkTK_sTK;
// The text of the winners' checklist item last clicked (ui/ranking_view.h).
extern std::string sDobTk_Sel;

// Back to the state at program entry (tests).
void ResetUiGlobals();
