// The number fields of every dialog take digits only, however the text gets in; keys to a button
// pass the digits-only rule.
#include "ui/dialog_keys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "number_fields.h"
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

TEST_F(DialogKeysTest, CharactersAreDroppedExceptOnButtons) {
  QPushButton button;
  QLineEdit edit;
  struct Case {
    int key;
    const char* text;
    bool toField;   // dropped before a field
    bool toButton;  // dropped before a button
  };
  const Case cases[] = {
      {Qt::Key_5, "5", false, false},           {Qt::Key_A, "a", true, false},
      {Qt::Key_Space, " ", true, false},        {Qt::Key_Minus, "-", true, false},
      {Qt::Key_Backspace, "\b", false, false},  {Qt::Key_Left, "", false, false},
      {Qt::Key_F2, "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const QKeyEvent k(QEvent::KeyPress, c.key, Qt::NoModifier, QString::fromLatin1(c.text));
    EXPECT_EQ(NotADigit(&edit, &k), c.toField);
    EXPECT_EQ(NotADigit(&button, &k), c.toButton);
  }
}

}  // namespace
