// The dialogs' shared key and input rules: Enter moves on, Esc cancels, and a number field takes
// digits only, whether they are typed, pasted (Ctrl+V, Shift+Insert, the context menu, the middle
// button) or dropped.
#pragma once

#include <functional>

class QKeyEvent;
class QLineEdit;
class QObject;

// Makes e a number field: whatever the operator puts into it may bring digits only. A text the
// program sets stays as set (a number right-aligned with blanks, a stored negative amount), and the
// operator may still delete any of its characters. It is entered as SelectWholeOnEntry says.
// Call it once per field, at any time.
void MakeNumberField(QLineEdit* e);
// A field entered without the mouse is selected whole, so that typing replaces the shown value:
// by Tab or Enter, by its accelerator, by the program's own focus, and when its dialog opens in
// it. Coming back to the dialog from another window leaves the field as it was.
void SelectWholeOnEntry(QLineEdit* e);
// True when e was made a number field.
bool IsNumberField(const QLineEdit* e);

// True when the key must not reach target: a character other than a digit 0..9, or any character
// with Alt or the Windows key held (Alt+digit is an accelerator or nothing, never a digit typed). Keys
// without a character (backspace, arrows, function keys, Ctrl+V) pass, and every key to a button
// does (Space presses it).
bool NotADigit(const QObject* target, const QKeyEvent* k);

// The number dialogs' keys, for the form's key filter: Enter runs next (the next field in tab
// order), Esc runs cancel, a character other than a digit is dropped. True when the key is consumed.
bool NumberDialogKey(const QObject* target, const QKeyEvent* k, const std::function<void()>& next,
                     const std::function<void()>& cancel);
