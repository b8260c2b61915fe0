// A check for any dialog: every field the operator can edit is a number field that takes digits
// only, typed, pasted or dropped.
#pragma once
#include <string>
#include <vector>

class QWidget;

namespace uitest {

// Every QLineEdit of form that is not read-only, except those named in textFields, refuses a
// minus sign, a hex prefix, blanks and letters by every way text gets in, and a digit typed with
// Alt or the Windows key held, and takes digits.
void ExpectNumberFieldsTakeDigitsOnly(QWidget& form, const std::vector<std::string>& textFields = {});

}  // namespace uitest
