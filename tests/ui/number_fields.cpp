/*
 * Tries to get texts with signs, blanks, prefixes and letters into each editable line edit of a
 * form that is not exempted by name, and checks that nothing but digits is left. The helpers send
 * synthetic Qt events straight to the field, and direct calls cover insert and paste. The field is
 * set to "5" before each attempt, so a refused text shows as an unchanged "5". The run overwrites
 * the clipboard and leaves "7" in the checked fields.
 */
#include "number_fields.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <algorithm>

#include "platform/qt/qt_text.h"
#include "ui/dialog_keys.h"

namespace uitest {

namespace {

const char* const cBadTexts[] = {"-45", "$FF", " 7", "1a", "+3", "4 5", "0x1", "\t2"};

void PasteKeys(QLineEdit* e) {
  for (const QKeyCombination& key : {QKeyCombination(Qt::ControlModifier, Qt::Key_V),
                                     QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert)}) {
    QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers());
    QApplication::sendEvent(e, &press);
  }
}

// The event only borrows mime; a local is enough because sendEvent returns after the drop has been
// handled.
void Drop(QLineEdit* e, const QString& text) {
  QMimeData mime;
  mime.setText(text);
  QDropEvent drop(QPointF(1, e->height() / 2.0), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(e, &drop);
}

// Qt's key codes for letters are the upper-case ones, so 'a' goes out as Key_A with the text "a".
void Type(QLineEdit* e, const QString& text) {
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(e, &press);
  }
}

}  // namespace

void ExpectNumberFieldsTakeDigitsOnly(QWidget& form, const std::vector<std::string>& textFields) {
  QClipboard* clip = QApplication::clipboard();
  int checked = 0;
  for (QLineEdit* e : form.findChildren<QLineEdit*>()) {
    const std::string name = plat::FromQt(e->objectName());
    if (e->isReadOnly() || std::find(textFields.begin(), textFields.end(), name) != textFields.end()) continue;
    SCOPED_TRACE(name);
    ++checked;
    EXPECT_TRUE(IsNumberField(e));
    const bool enabled = e->isEnabled();
    e->setEnabled(true);  // a row the dialog switches off can be switched on
    for (const char* bad : cBadTexts) {
      SCOPED_TRACE(bad);
      const QString b = QString::fromLatin1(bad);
      // A field too short for the text takes only its head, which may be digits.
      const bool whole = !b[0].isDigit();
      const auto expectKept = [&](const char* how) {
        const QString t = e->text();
        EXPECT_TRUE(std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); })) << how << " " << plat::FromQt(t);
        // "-45" can never enter, even by its head, so "5" must survive; "1a" in a field of length
        // 1 may become "1".
        if (whole) {
          EXPECT_EQ(t, "5") << how;
        }
      };
      e->setText("5");
      e->selectAll();
      e->insert(b);
      expectKept("insert");
      e->setText("5");
      clip->setText(b);
      e->selectAll();
      e->paste();
      expectKept("paste");
      e->setText("5");
      e->selectAll();
      PasteKeys(e);
      expectKept("Ctrl+V, Shift+Insert");
      e->setText("5");
      Drop(e, b);
      expectKept("drop");
      e->setText("5");
      // Typing comes one character at a time, so the digits of a bad text may pass: "-45" can turn
      // "5" into "545".
      e->setCursorPosition(1);
      Type(e, b);
      const QString t = e->text();
      EXPECT_TRUE(std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); })) << "typed " << plat::FromQt(t);
    }
    // A digit with Alt or the Windows key held is a command, never typed.
    e->setText("5");
    e->end(false);
    for (const Qt::KeyboardModifier mod : {Qt::AltModifier, Qt::MetaModifier}) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_1, mod, "1");
      QApplication::sendEvent(e, &press);
    }
    EXPECT_EQ(e->text(), "5") << "Alt+1, Meta+1";
    // A text the program set keeps its blanks and sign; the operator may still delete them, and
    // adds digits only.
    e->setMaxLength(std::max(e->maxLength(), 4));
    e->setText("-12");
    e->setCursorPosition(1);
    e->backspace();
    EXPECT_EQ(e->text(), "12");
    e->setText(" 3");
    e->end(false);
    clip->setText("4");
    e->paste();
    EXPECT_EQ(e->text(), " 34");
    e->insert("x");
    EXPECT_EQ(e->text(), " 34");
    e->clear();
    clip->setText("7");
    e->paste();
    EXPECT_EQ(e->text(), "7") << "digits are taken";
    e->setEnabled(enabled);
  }
  // Without this a form whose fields are all skipped would pass.
  EXPECT_GT(checked, 0) << "no field to check";
}

}  // namespace uitest
