#include "ui/dialog_keys.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

namespace {

bool IsDigit(QChar c) { return c >= QChar('0') && c <= QChar('9'); }

// Judges what an edit brings into the field, not the text it leaves: the characters inserted
// between the unchanged head and tail of the text before it must all be digits. A text the
// program sets (the field not modified by the operator) is taken as it is; judging it would leave
// the field in Qt's invalid state, in which later edits are no longer checked at all.
class TDigitsOnly : public QValidator {
 public:
  explicit TDigitsOnly(QLineEdit* e) : QValidator(e), edit_(e), before_(e->text()) {
    setObjectName("DigitsOnly");
    connect(e, &QLineEdit::textChanged, this, [this](const QString& t) { before_ = t; });
  }

  State validate(QString& s, int&) const override {
    if (!edit_->isModified()) return Acceptable;
    qsizetype head = 0;
    const qsizetype shorter = std::min(s.size(), before_.size());
    while (head < shorter && s[head] == before_[head]) ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && s[s.size() - 1 - tail] == before_[before_.size() - 1 - tail]) ++tail;
    for (qsizetype i = head; i < s.size() - tail; ++i)
      if (!IsDigit(s[i])) return Invalid;
    return Acceptable;
  }

 private:
  const QLineEdit* edit_;
  QString before_;  // the text as it stood before the edit being judged
};

// Qt selects a line edit whole only when Tab, Backtab or a shortcut enters it; the dialogs' fields
// are also selected when the program focuses one and when the dialog first opens in one. A window
// keeps a mark once one of its fields has been entered, so its later activations select nothing.
class TSelectOnEntry : public QObject {
 public:
  explicit TSelectOnEntry(QLineEdit* e) : QObject(e), edit_(e) {
    setObjectName("SelectOnEntry");
    e->installEventFilter(this);
  }

  bool eventFilter(QObject* obj, QEvent* ev) override {
    if (obj == edit_ && ev->type() == QEvent::FocusIn) {
      QWidget* w = edit_->window();
      const bool first = !w->property(cEntered).toBool();
      w->setProperty(cEntered, true);
      const Qt::FocusReason r = static_cast<QFocusEvent*>(ev)->reason();
      if (r == Qt::OtherFocusReason || (r == Qt::ActiveWindowFocusReason && first)) edit_->selectAll();
    }
    return false;
  }

 private:
  static constexpr const char* cEntered = "tivarroFieldEntered";
  QLineEdit* edit_;
};

}  // namespace

void MakeNumberField(QLineEdit* e) {
  if (!e || IsNumberField(e)) return;
  e->setValidator(new TDigitsOnly(e));
  SelectWholeOnEntry(e);
}

void SelectWholeOnEntry(QLineEdit* e) {
  if (!e || e->findChild<QObject*>(QStringLiteral("SelectOnEntry"), Qt::FindDirectChildrenOnly)) return;
  new TSelectOnEntry(e);
}

bool IsNumberField(const QLineEdit* e) {
  return e && e->validator() && e->validator()->objectName() == QLatin1String("DigitsOnly");
}

bool NotADigit(const QObject* target, const QKeyEvent* k) {
  if (qobject_cast<const QAbstractButton*>(target)) return false;
  const QString s = k->text();
  if (s.isEmpty() || !s[0].isPrint()) return false;  // not a character key
  // With Alt or the Windows key held a character is a command (an accelerator or nothing), never typed.
  if (k->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) return true;
  return !(s.size() == 1 && IsDigit(s[0]));
}

bool NumberDialogKey(const QObject* target, const QKeyEvent* k, const std::function<void()>& next,
                     const std::function<void()>& cancel) {
  switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      next();
      return true;
    case Qt::Key_Escape:
      cancel();
      return true;
    default:
      return NotADigit(target, k);
  }
}
