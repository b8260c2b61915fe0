// The number fields' key rule shared by the dialogs: only digits and backspace are typed.
#pragma once

class QKeyEvent;

// True when k is a character key other than a digit 0..9, which a number field must not receive;
// keys without a character (backspace, arrows, function keys) pass.
bool Dialog_NotADigit(const QKeyEvent* k);
