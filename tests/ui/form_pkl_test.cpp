// The gift dialog as a window: its layout and values, the keys, and what "&DA", "&NE" and Esc
// leave in the day record, alone and through the whole dialog.
#include "ui/form_pkl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstring>
#include <string>
#include <utility>

#include "day/day_globals.h"
#include "platform/qt/qt_text.h"
#include "ui/form_bingo.h"
#include "ui_fixture.h"

namespace {

class FormPklTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    uitest::App();
    DG->Kolo = 2;
    DG->KoloTek.VI = 0;
    const std::int32_t gifts[] = {10, 20, 30, 40};  // LIN, LnM, LN2, BON
    for (int k = Kat_LIN; k < Kat_BIN; ++k) DG->Pkl[2][k] = gifts[k - Kat_LIN];
    DG->BinGift[2] = 50;
    DG->Pkl[2][Kat_BIN] = 1050;  // with a bingo guarantee of 1000
  }

  static QLineEdit* E(const TFormPKL& f, const char* name) {
    QLineEdit* e = f.C<QLineEdit>(name);
    EXPECT_NE(e, nullptr) << name;
    return e;
  }
  static std::string T(const TFormPKL& f, const char* name) { return plat::FromQt(E(f, name)->text()); }

  // Keys as typed into w, through the form's key handling: '\r' Enter, '\b' Backspace, 27 Esc.
  static void Type(QWidget* w, const std::string& keys) { uitest::TypeKeys(w, keys); }
};

TEST_F(FormPklTest, LayoutAndTheRoundsGifts) {
  TFormPKL f;
  EXPECT_EQ(f.objectName().toStdString(), "FormPKL");
  EXPECT_EQ(f.windowTitle().toStdString(), "POKLON");
  EXPECT_EQ(f.size(), QSize(192, 192));
  const struct {
    const char* label;
    const char* caption;
    const char* hint;
    const char* edit;
    const char* value;
  } rows[] = {
      {"LabelLin1Fnd", "LINIJA", "Trenutni fond za liniju", "EditLin1FND", "10"},
      {"LabelLin2Fnd", "LIN2", "Trenutni fond za liniju 2", "EditLin2FND", "30"},
      {"LabelBinFnd", "BINGO", "Trenutni fond za bingo", "EditBinFND", "50"},
      {"LabelBonFnd", "BONUS", "Trenutni fond za bonus", "EditBonFND", "40"},
  };
  for (const auto& r : rows) {
    auto* l = f.C<QLabel>(r.label);
    ASSERT_NE(l, nullptr) << r.label;
    EXPECT_EQ(l->text().toStdString(), r.caption);
    EXPECT_EQ(l->toolTip().toStdString(), r.hint);
    EXPECT_EQ(T(f, r.edit), r.value);
    EXPECT_EQ(E(f, r.edit)->maxLength(), 6);
  }
  EXPECT_EQ(f.C<QLabel>("LabelFndTitle")->text().toStdString(), "FOND:");
  EXPECT_EQ(f.C<QLabel>("LabelFndTitle")->toolTip().toStdString(), "Trenutni iznos fondova i premija");
  const std::pair<const char*, const char*> buttons[] = {{"cmdOK", "&DA"}, {"cmdCancel", "&NE"}};
  for (const auto& [name, text] : buttons) EXPECT_EQ(f.C<QPushButton>(name)->text().toStdString(), text);
  EXPECT_EQ(f.C<QPushButton>("cmdOK")->toolTip().toStdString(), "Prihvati unete vrednosti");
  EXPECT_EQ(f.C<QPushButton>("cmdCancel")->toolTip().toStdString(), "Otkazi unete vrednosti");
  EXPECT_FALSE(f.C<QPushButton>("cmdCancel")->focusPolicy() & Qt::TabFocus);
  EXPECT_EQ(f.Texts()[Kat_LnM], "20");  // kept, not shown
}

// Enter walks OK, then the four fields in order and round again; only digits and backspace are typed.
TEST_F(FormPklTest, KeysMoveOnAndOnlyDigitsAreTyped) {
  TFormPKL f;
  f.show();
  f.C<QPushButton>("cmdOK")->setFocus();
  std::string walk;
  for (int i = 0; i < 5; ++i) {
    ASSERT_NE(f.focusWidget(), nullptr);
    Type(f.focusWidget(), "\r");
    walk += plat::FromQt(f.focusWidget()->objectName()) + " ";
  }
  EXPECT_EQ(walk, "EditLin1FND EditLin2FND EditBinFND EditBonFND cmdOK ");
  EXPECT_TRUE(f.isVisible());  // Enter on "&DA" moved on, it did not accept

  QLineEdit* bin = E(f, "EditBinFND");
  bin->setFocus();
  bin->selectAll();
  Type(bin, "-5a,7 .\b9");
  EXPECT_EQ(T(f, "EditBinFND"), "59");
  Type(bin, "12345");
  EXPECT_EQ(T(f, "EditBinFND"), "591234");  // six characters at most
  f.hide();
}

TEST_F(FormPklTest, OkStoresTheGiftsARefusedCheckKeepsTheDialogOpen) {
  TFormPKL f;
  f.show();
  E(f, "EditLin2FND")->clear();  // an emptied field is no number
  E(f, "EditBinFND")->setText("500");
  f.C<QPushButton>("cmdOK")->click();
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].text, "POGRESAN UNOS\r\nLIN2");
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(DG->BinGift[2], 50);

  E(f, "EditLin2FND")->setText("0");
  f.C<QPushButton>("cmdOK")->click();
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.result(), QDialog::Accepted);
  const std::int32_t want[] = {10, 20, 0, 40, 1050};  // Pkl's bingo entry is the recalculation's
  for (int k = Kat_LIN; k <= Kat_BIN; ++k) EXPECT_EQ(DG->Pkl[2][k], want[k - Kat_LIN]) << k;
  EXPECT_EQ(DG->BinGift[2], 500);
}

// The whole dialog on a fresh window: accepted it stores and asks for the recalculation; cancelled
// by Esc or "&NE" it stores nothing and leaves the rules and funds in force alone.
TEST_F(FormPklTest, ExecuteAcceptsOrCancels) {
  struct Case {
    const char* how;  // "ok", "esc", "ne"
    bool stored;
  } cases[] = {{"ok", true}, {"esc", false}, {"ne", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    DG->Pkl[2][Kat_LIN] = 10;
    DG->ImaPromene = 0;
    DG->IgreBak[0].Fnd[Kat_LIN] = 100;
    DG->IgreTek[0].Fnd[Kat_LIN] = 999;
    std::string seen = "no dialog";
    QTimer probe;  // local, so it can never fire into a later test
    probe.setSingleShot(true);
    QObject::connect(&probe, &QTimer::timeout, [&] {
      auto* f = dynamic_cast<TFormPKL*>(QApplication::activeModalWidget());
      if (!f) return;
      seen = T(*f, "EditLin1FND");
      E(*f, "EditLin1FND")->setText("700");
      const std::string how = c.how;
      if (how == "ok") f->C<QPushButton>("cmdOK")->click();
      if (how == "ne") f->C<QPushButton>("cmdCancel")->click();
      if (how == "esc") Type(E(*f, "EditLin1FND"), "\x1b");
    });
    probe.start(0);
    DBoxPKL_Execute();
    EXPECT_EQ(seen, "10");
    EXPECT_EQ(DG->Pkl[2][Kat_LIN], c.stored ? 700 : 10);
    EXPECT_EQ(DG->ImaPromene, c.stored ? 1 : 0);
    EXPECT_EQ(DG->IgreTek[0].Fnd[Kat_LIN], 999);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
  EXPECT_TRUE(boxes_.shown.empty());
}

}  // namespace
