/*
 * Turns each notice and question into one plat::BoxRequest, sent by Show to the current box
 * provider, and maps the button code to the answer the caller expects. The MsgW_ functions wrap
 * the MsgBox_ ones and, for questions, translate true and false into their own codes.
 * MsgBox_InputInt repeats its prompt in a loop and reports bad numbers through MsgBox_ErrorDlg.
 */
#include "app/msg_boxes.h"

#include "app/number_text.h"
#include "platform/boxes.h"

namespace {

constexpr char kTitle[] = "Bingo";
constexpr char kTitleWrongInput[] = "Pogresan unos!";
constexpr char kTitleError[] = "Error";

int Show(const char* title, const std::string& text, plat::BoxButtons buttons, int defaultButton,
         plat::BoxIcon icon = plat::BoxIcon::None) {
  plat::BoxRequest req;
  req.title = title;
  req.text = text;
  req.buttons = buttons;
  req.icon = icon;
  req.defaultButton = defaultButton;
  return plat::CurrentBoxes().Message(req);
}

std::uint16_t YesNoCode(bool yes) { return yes ? MsgW_Yes : MsgW_No; }

}  // namespace

int MsgBox_Info(const std::string& text) { return Show(kTitle, text, plat::BoxButtons::Ok, plat::kIdOk); }

bool MsgBox_YesNo(const std::string& text) {
  return Show(kTitle, text, plat::BoxButtons::YesNo, plat::kIdYes) == plat::kIdYes;
}

bool MsgBox_YesNoDefNo(const std::string& text) {
  // The default button only moves the focus; the result is still compared with Yes.
  return Show(kTitle, text, plat::BoxButtons::YesNo, plat::kIdNo) == plat::kIdYes;
}

int MsgBox_WrongInput(const std::string& text) {
  return Show(kTitleWrongInput, text, plat::BoxButtons::Ok, plat::kIdOk);
}

bool MsgBox_ErrorDlg(const std::string& text) {
  return Show(kTitleError, text, plat::BoxButtons::Ok, plat::kIdOk, plat::BoxIcon::Error) == plat::kIdOk;
}

std::int32_t MsgBox_InputInt(const std::string& caption, const std::string& prompt, std::int32_t min,
                             std::int32_t max, const std::string& def) {
  std::int32_t v = InputInt_NotNumber;
  bool accepted = false;
  // The test against InputInt_Cancelled exempts -2 from the lower limit, so a cancel can end the
  // loop. With 1..90, a typed 95 shows the error box and asks again.
  while (v == InputInt_NotNumber || (v < min && v > InputInt_Cancelled) || v > max || !accepted) {
    // Each pass offers def again, not the rejected text.
    std::string text = def;
    if (!plat::CurrentBoxes().Input(caption, prompt, text)) {
      v = InputInt_Cancelled;
      accepted = true;
      continue;
    }
    // A text that is not a number ends the prompt at once, without the error box or another try.
    if (!TryStrToInt(text, v)) return InputInt_NotNumber;
    // A 0 is let through here but asked again by the loop when min > 0, without the box.
    accepted = v == 0 || (min <= v && v <= max);
    if (!accepted) MsgBox_ErrorDlg("Pogresan unos");
  }
  return v;
}

int MsgW_Show(const std::string& text, int, int) { return MsgBox_Info(text); }

std::uint16_t MsgW_YesNo(const std::string& text, int, int) { return YesNoCode(MsgBox_YesNo(text)); }

std::uint16_t MsgW_YesNoDefNo(const std::string& text, int, int) { return YesNoCode(MsgBox_YesNoDefNo(text)); }
