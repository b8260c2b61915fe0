#include "ui/dialog_keys.h"

#include <QKeyEvent>

bool Dialog_NotADigit(const QKeyEvent* k) {
  const QString s = k->text();
  if (s.isEmpty() || !s[0].isPrint()) return false;  // not a character key
  return !(s.size() == 1 && s[0] >= QChar('0') && s[0] <= QChar('9'));
}
