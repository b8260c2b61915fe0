#include "ui/dialog_keys.h"

#include <QKeyEvent>

bool Dialog_NotADigit(const QKeyEvent* k) {
  const QString s = k->text();
  if (s.isEmpty() || !s[0].isPrint()) return false;  // not a character key
  return !(s.size() == 1 && s[0] >= QChar('0') && s[0] <= QChar('9'));
}

bool Dialog_FormKeyPress(const QKeyEvent* k, const std::function<void()>& next, const std::function<void()>& cancel) {
  switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      next();
      return true;
    case Qt::Key_Escape:
      cancel();
      return true;
    default:
      return Dialog_NotADigit(k);
  }
}
