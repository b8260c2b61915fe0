#include "ui/ball_entry.h"

#include <cctype>
#include <cstdlib>

#include "app/logs.h"
#include "app/msg_boxes.h"
#include "day/day_globals.h"
#include "draw/board_ball_list.h"
#include "link/link_globals.h"
#include "platform/text_case.h"
#include "ui/ac_core.h"
#include "ui/form_life.h"
#include "ui/ui_globals.h"

namespace {

bool IsBallFieldDigit(char ch) { return ch == cKey_Back || (ch >= '0' && ch <= '9'); }
bool IsBallFieldCommand(char ch) {
  for (char c : {'*', '+', '-', 'B', 'L', 'b', 'l'})
    if (ch == c) return true;
  return false;
}

// The day record's current round has more tickets sold than given free.
bool RoundPaid() { return DG && DG->KoloTek.Kat[Kat_PRO] - DG->KoloTek.Kat[Kat_BES] > 0; }

bool BallTaken(const std::string& t, int n) {
  return BubTepor.AltU == 0 && RoundPaid() && n != 0 && std::abs(n) <= 90 && t == std::to_string(n) &&
         uIzvlW_Ball(n);
}

// What a refused text does, by its first character.
void RefusedCommand(const std::string& t) {
  switch (plat::UpCase(t[0])) {
    case '0':
      break;
    case '*':
    case '+':
      AcCore_Kolo_PRO();
      break;
    case 'B':
    case 'L':
      AcCore_ProveraTK(true);
      break;
    default:
      MsgBox_WrongInput("Lopta: " + t);
  }
}

}  // namespace

bool BallFieldKeyAccepted(const std::string& text, char ch) {
  if (!IsBallFieldDigit(ch) && !IsBallFieldCommand(ch)) return false;
  if (text.empty()) return true;
  if (!IsBallFieldDigit(ch)) return false;
  if (text.size() >= 2 && std::isdigit(static_cast<unsigned char>(text[0]))) return ch == cKey_Back;
  return true;
}

int SpinNumber(const std::string& text) {
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != 0) return 0;
  return v < -90 ? -90 : v > 90 ? 90 : static_cast<int>(v);
}

TKugResult EnterBall(const std::string& t, int n) {
  if (BallTaken(t, n)) {
    Log_Cmd("K " + t);
    DG->Kug = static_cast<std::int8_t>(n);
    DG->ImaPromene = 1;
    CalcAndSave();
    // Only now, with the ball in the day file, the sound that may hold the program for seconds.
    AnnounceDrawnBall(n);
    return TKugResult::Accepted;
  }
  PRO_RowCmd = t.substr(0, 2);
  if (!t.empty()) RefusedCommand(t);
  return TKugResult::Refused;
}
