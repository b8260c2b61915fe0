// The number fields' key rule shared by the dialogs: only digits and backspace are typed.
#pragma once

#include <functional>

class QKeyEvent;

// True when k is a character key other than a digit 0..9, which a number field must not receive;
// keys without a character (backspace, arrows, function keys) pass.
bool Dialog_NotADigit(const QKeyEvent* k);

// The number dialogs' keys: Enter runs next (the next field in tab order), Esc runs cancel, a
// character other than a digit is dropped. True when the key is consumed.
bool Dialog_FormKeyPress(const QKeyEvent* k, const std::function<void()>& next, const std::function<void()>& cancel);
