// The number fields of every dialog take digits only, however the text gets in; keys to a button
// pass the digits-only rule.
#include "ui/dialog_keys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "number_fields.h"
#include "support/qt_app.h"
#include "ui/form_chk_tk.h"
#include "ui/form_bingo.h"
#include "ui/form_f1.h"
#include "ui/form_opcije.h"
#include "ui/form_pkl.h"
#include "ui/form_pro.h"
#include "ui/form_set.h"
#include "ui_fixture.h"

namespace {

class DialogKeysTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    CFG.TkB_Cnt[0] = 1944;
    DG->bSistem_CG = 1;  // the jackpot rows of the new-round dialog are shown
  }
};

struct TDialogCase {
  const char* name;
  std::function<std::unique_ptr<QWidget>()> make;
};

const TDialogCase cDialogs[] = {
    {"FormF1", [] { return std::unique_ptr<QWidget>(new TFormF1()); }},
    {"FormPRO", [] { return std::unique_ptr<QWidget>(new TFormPRO()); }},
    {"FormPKL", [] { return std::unique_ptr<QWidget>(new TFormPKL()); }},
    {"FormChkTK", [] { return std::unique_ptr<QWidget>(new TFormChkTK()); }},
    {"FormOpcijeJCK", [] { return std::unique_ptr<QWidget>(new TFormOpcijeJCK()); }},
    {"FormOpcijeSPL", [] { return std::unique_ptr<QWidget>(new TFormOpcijeSPL()); }},
    {"FormOpcijeSPB", [] { return std::unique_ptr<QWidget>(new TFormOpcijeSPB()); }},
    {"FormSetSUP", [] { return std::unique_ptr<QWidget>(new TFormSetSUP()); }},
    {"FormSetJP", [] { return std::unique_ptr<QWidget>(new TFormSetJP()); }},
    {"FormSetFND", [] { return std::unique_ptr<QWidget>(new TFormSetFND()); }},
    {"FormSetMxL", [] { return std::unique_ptr<QWidget>(new TFormSetMxL()); }},
    {"FormSetAUT", [] { return std::unique_ptr<QWidget>(new TFormSetAUT()); }},
};

TEST_F(DialogKeysTest, EveryDialogFieldTakesDigitsOnly) {
  for (const TDialogCase& d : cDialogs) {
    SCOPED_TRACE(d.name);
    std::unique_ptr<QWidget> form = d.make();
    uitest::ExpectNumberFieldsTakeDigitsOnly(*form);
  }
}

// The field a dialog opens in, or one the program puts the focus on, is entered selected whole, as
// Tab and Enter enter the others: what the operator types replaces the shown value. The mouse
// places the cursor, and coming back to the window leaves the field as it was.
TEST_F(DialogKeysTest, AFieldEnteredWithoutTheMouseIsSelectedWhole) {
  const auto activate = [](QWidget& w) {
    w.activateWindow();
    ASSERT_TRUE(testsupport::RunUntil([&] { return w.isActiveWindow(); }));
  };
  std::vector<TDialogCase> dialogs(std::begin(cDialogs), std::end(cDialogs));
  dialogs.push_back({"FormOpcijePrdvc", [] { return std::unique_ptr<QWidget>(new TFormOpcijePrdvc()); }});
  for (const TDialogCase& d : dialogs) {
    SCOPED_TRACE(d.name);
    std::unique_ptr<QWidget> form = d.make();
    form->show();
    activate(*form);
    std::vector<QLineEdit*> edits;
    for (QLineEdit* e : form->findChildren<QLineEdit*>())
      if (e->isVisible() && e->isEnabled() && !e->isReadOnly() && (e->focusPolicy() & Qt::TabFocus)) edits.push_back(e);
    ASSERT_FALSE(edits.empty());
    auto* first = qobject_cast<QLineEdit*>(form->focusWidget());
    if (first) {  // the new-round dialog opens in its game list, the gift dialog on "&DA"
      first->setText("12");
      first->selectAll();
      first->deselect();
      first->setCursorPosition(1);
      QWidget other;  // away and back: the cursor stays where it was
      other.show();
      activate(other);
      activate(*form);
      EXPECT_FALSE(first->hasSelectedText()) << first->objectName().toStdString();
    }
    QLineEdit* e = edits.back() == first ? edits.front() : edits.back();
    e->setText("9");
    e->clearFocus();
    e->setFocus();  // the program's own focus, as after a refused check
    QApplication::processEvents();
    EXPECT_EQ(e->selectedText(), "9") << e->objectName().toStdString();
    QKeyEvent k(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7");
    QApplication::sendEvent(e, &k);
    EXPECT_EQ(e->text(), "7") << e->objectName().toStdString();
    form->hide();
  }
}

// A dialog's first field, shown and activated: typing replaces its value.
TEST_F(DialogKeysTest, TypingIntoTheFieldADialogOpensInReplacesIt) {
  DG->JckLop[0] = 7;
  TFormOpcijeJCK f;
  f.show();
  f.activateWindow();
  ASSERT_TRUE(testsupport::RunUntil([&] { return f.isActiveWindow(); }));
  auto* e = qobject_cast<QLineEdit*>(f.focusWidget());
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->objectName().toStdString(), "Label_1_2");
  for (const char* ch : {"1", "2"}) {
    QKeyEvent k(QEvent::KeyPress, ch[0], Qt::NoModifier, ch);
    QApplication::sendEvent(e, &k);
  }
  EXPECT_EQ(e->text(), "12");
}

TEST_F(DialogKeysTest, CharactersAreDroppedExceptOnButtons) {
  QPushButton button;
  QLineEdit edit;
  struct Case {
    int key;
    const char* text;
    bool toField;   // dropped before a field
    bool toButton;  // dropped before a button
    Qt::KeyboardModifiers mods = Qt::NoModifier;
  };
  const Case cases[] = {
      {Qt::Key_5, "5", false, false},           {Qt::Key_A, "a", true, false},
      {Qt::Key_Space, " ", true, false},        {Qt::Key_Minus, "-", true, false},
      {Qt::Key_Backspace, "\b", false, false},  {Qt::Key_Left, "", false, false},
      {Qt::Key_F2, "", false, false},
      // Alt or the Windows key with a digit types nothing (Alt+1 is an accelerator or nothing).
      {Qt::Key_1, "1", true, false, Qt::AltModifier},
      {Qt::Key_7, "7", true, false, Qt::MetaModifier},
      {Qt::Key_5, "5", false, false, Qt::KeypadModifier},
      {Qt::Key_V, "\x16", false, false, Qt::ControlModifier},  // Ctrl+V pastes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const QKeyEvent k(QEvent::KeyPress, c.key, c.mods, QString::fromLatin1(c.text));
    EXPECT_EQ(NotADigit(&edit, &k), c.toField);
    EXPECT_EQ(NotADigit(&button, &k), c.toButton);
  }
}

}  // namespace
