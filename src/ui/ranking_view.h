// The displays that move between two balls, redrawn on every main-timer tick and at the end of the
// full refresh: the ranking table with the waiting rows and the last balls, the SPY lists, the
// winners' checklist, and the winner texts that flash with the winners panel.
#pragma once
#include <array>
#include <string>

#include "ui/ui_globals.h"

class QColor;
class QListWidgetItem;
class TFormBingo;

// The cells of the ranking table, the checklist's click, the binding of the winners button and
// the hidden "Test" button; once, when the window is built.
void BuildRankingView(TFormBingo& f);

void acFile_MainRefresh_RL(TFormBingo& f);
void acFile_MainRefresh_ChkListDobTk(TFormBingo& f);
void acFile_MainRefresh_Color(TFormBingo& f);
// A click on a checklist item; nullptr (no item) does nothing.
void CheckListBoxDobTk1Click(TFormBingo& f, QListWidgetItem* item);
// sDobTk_Sel as a ticket of the current base: true and BazaTik->TK set when it is one.
bool DobTk_StrToTK();

// The three SPY texts (lists 1, 2, 3), built only under their conditions; all empty when the SPY
// display is off.
std::array<std::string, 3> SpyTexts();

// The winner text T (winner then maximum-ball text), the amount text A, and whether a win is open.
struct TWinTexts {
  std::string T;
  std::string A;
  bool win = false;
};
TWinTexts WinnerTexts();

// The background colours: quiet, a text shown, a win flashing.
extern const QColor cColor_Quiet;
extern const QColor cColor_Present;
extern const QColor cColor_Flash;
