/*
 * Implements the ball field and the two arrows that step its number. Each typed character is put
 * to BallFieldKeyAccepted before it enters the text, and Enter is handed to the onEnter callback.
 * The arrows keep no number of their own: they read the field's text through SpinNumber, step it
 * and write it back.
 */
#include "ui/ball_field.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"
#include "ui/ball_entry.h"

TKugEdit::TKugEdit(QWidget* parent) : QLineEdit(parent) {
  setObjectName("KUG_Edit");
  setMaxLength(3);
  setContextMenuPolicy(Qt::NoContextMenu);
  setDragEnabled(false);
  setAcceptDrops(false);
}

// The window's Ctrl and Alt shortcuts win over the field's own editing keys.
bool TKugEdit::event(QEvent* e) {
  if (e->type() == QEvent::ShortcutOverride) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
      // An ignored override lets Qt match the key as a shortcut; the base class would accept
      // combinations such as Ctrl+C for editing.
      e->ignore();
      return true;
    }
  }
  return QLineEdit::event(e);
}

void TKugEdit::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    if (onEnter) onEnter();
    return;
  }
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    e->ignore();
    return;
  }
  const QString s = e->text();
  if (e->key() == Qt::Key_Backspace || (s.size() == 1 && s[0].unicode() >= 32 && s[0].unicode() < 127)) {
    const char ch = e->key() == Qt::Key_Backspace ? cKey_Back : static_cast<char>(s[0].unicode());
    // The rule sees the text before the key, wherever the cursor stands: "12" takes only
    // Backspace, while "-1" still takes a digit.
    if (!BallFieldKeyAccepted(plat::FromQt(text()), ch)) return;
    if (ch == cKey_Back) {
      QLineEdit::keyPressEvent(e);
    } else {
      // Upper case turns a typed "b" into "B", the form EnterBall expects, and insert still
      // respects the length limit of 3.
      insert(QString(QChar(ch)).toUpper());
    }
    return;
  }
  if (!s.isEmpty() && s[0].isPrint()) return;  // other characters are not for this field
  QLineEdit::keyPressEvent(e);                 // cursor and delete keys
}

TKugUpDown::TKugUpDown(QWidget* parent, TKugEdit* associate) : QWidget(parent), edit_(associate) {
  setObjectName("UpDownKugla");
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  up_ = new QToolButton(this);
  down_ = new QToolButton(this);
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {up_, down_}) {
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRepeat(true);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    lay->addWidget(b);
  }
  connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
  connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

int TKugUpDown::Position() const { return SpinNumber(plat::FromQt(edit_->text())); }

void TKugUpDown::Step(int delta) {
  // A text that is no number counts as 0, so Up on "B" gives 1; Up on "90" stays at 90.
  int p = Position() + delta;
  p = p < -90 ? -90 : p > 90 ? 90 : p;
  edit_->setText(QString::number(p));
  edit_->setFocus();
}
