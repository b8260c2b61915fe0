// The option dialogs as windows: JOCKER, SUPER PREMIJE LINIJE and BINGA and the seller names,
// each filled from a known day, typed into with keys, stored or dropped, and the day record's bytes
// compared; their menu commands.
#include "ui/form_opcije.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "day/day_globals.h"
#include "platform/qt/qt_text.h"
#include "ui/action_list.h"
#include "ui/form_bingo.h"
#include "ui_fixture.h"

namespace {

using uitest::DayDiff;
using uitest::TypeKeys;

// Fills the day record with known jockers, funds and seller names, keeps a copy of it, and gives
// the tests ways to find dialog parts by object name and type into them. A dialog reads the record
// when it is built. The storing tests edit a second copy into the record they expect and let
// DayDiff compare the two, so a field changed by mistake fails a test as surely as one not stored.
class FormOpcijeTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    DG->Kolo = 1;
    // The values sit at the edges of what the jocker dialog handles: a negative ball, the highest
    // ball 91, and a fund of seven digits where the field holds six.
    const std::int8_t lop[] = {7, -5, 91};
    const std::int32_t fnd[] = {1234567, 500, 0};
    const std::uint8_t doz[] = {1, 0, 1};
    for (int k = 0; k < Jck_Cnt; ++k) {
      DG->JckLop[k] = lop[k];
      DG->JckFnd[k] = fnd[k];
      DG->JckDoz[k] = doz[k];
    }
    // The two tables get different bases, 100 and 1000, so that a dialog reading the wrong one
    // shows a wrong number: row 35 is 135 in SPL but 1035 in SPB.
    for (int n = 0; n <= 91; ++n) {
      DG->SPL[n] = 100 + n;
      DG->SPB[n] = 1000 + n;
    }
    // Has to follow the loop, which would otherwise overwrite these two wide values with 112 and
    // 1040.
    DG->SPL[12] = 123456789;  // wider than its eight characters
    DG->SPB[40] = 12345678;   // wider than six
    for (int i = 0; i < 6; ++i) DG->Prodavci[i] = "PR" + std::to_string(i) + " ";
    // Cleared before the copy is taken, so a 1 found later can only come from a dialog that
    // stored.
    DG->ImaPromene = 0;
    // Taken last, because it must hold all the values set above; anything changed after this line
    // counts as a difference.
    before_ = std::make_unique<TDG>(*DG);
  }

  static QLineEdit* E(const TDataDialog& f, const std::string& name) {
    auto* e = f.C<QLineEdit>(plat::ToQt(name));
    // EXPECT and not ASSERT, since the fatal form cannot be used in a function that returns a
    // value. The caller still gets the null pointer.
    EXPECT_NE(e, nullptr) << name;
    return e;
  }
  static std::string T(const TDataDialog& f, const std::string& name) {
    QLineEdit* e = E(f, name);
    // A missing field reads as "?", so the caller's comparison fails with a message and the test
    // goes on.
    return e ? plat::FromQt(e->text()) : "?";
  }
  static std::string L(const TDataDialog& f, const std::string& name) {
    auto* l = f.C<QLabel>(plat::ToQt(name));
    EXPECT_NE(l, nullptr) << name;
    return l ? plat::FromQt(l->text()) : "?";
  }
  // Replaces a field's text by keys: all selected, then typed ("\b" alone empties it).
  static void Retype(const TDataDialog& f, const std::string& name, const std::string& keys) {
    // With the whole text selected, the first key replaces it, and a lone backspace deletes all of
    // it.
    QLineEdit* e = E(f, name);
    e->setFocus();
    e->selectAll();
    TypeKeys(e, keys);
  }
  static void ExpectButtons(const TDataDialog& f) {
    auto* ok = f.C<QPushButton>("cmdOK");
    auto* cancel = f.C<QPushButton>("cmdCancel");
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(plat::FromQt(ok->text()), "&DA");
    EXPECT_EQ(plat::FromQt(ok->toolTip()), "Prihvati unete vrednosti");
    EXPECT_EQ(plat::FromQt(cancel->text()), "&NE");
    EXPECT_EQ(plat::FromQt(cancel->toolTip()), "Otkazi unete vrednosti");
  }
  static void ExpectFixedSkyBlue(const TDataDialog& f) {
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(f.minimumSize(), f.maximumSize());
    EXPECT_EQ(f.palette().color(QPalette::Window), QColor(0xA6, 0xCA, 0xF0));
  }
  // Returns a copy, so a test can turn it into its expected record while the stored one stays as
  // it was.
  TDG Before() const { return *before_; }

  std::unique_ptr<TDG> before_;
};

TEST_F(FormOpcijeTest, JockerShowsTheDaysJockers) {
  TFormOpcijeJCK f;
  EXPECT_EQ(f.objectName().toStdString(), "FormOpcijeJCK");
  EXPECT_EQ(f.windowTitle().toStdString(), "JOCKER");
  EXPECT_EQ(L(f, "LabelTitleForm"), "JOCKER");
  EXPECT_EQ(f.pos(), QPoint(250, 50));
  ExpectFixedSkyBlue(f);
  ExpectButtons(f);
  const char* heads[] = {"RB", "Igra", "LOP", "FOND", "Dozvola"};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(L(f, "Label_0_" + std::to_string(c)), heads[c]);
  const struct {
    const char* rb;
    const char* name;
    const char* lop;
    const char* fnd;
    bool doz;
  } rows[] = {{"&1", "JOCKER", "7", "123456", true}, {"&2", "REZERVNI", "-5", "500", false}, {"&3", "91", "91", "0", true}};
  for (int r = 1; r <= 3; ++r) {
    SCOPED_TRACE(r);
    const auto& w = rows[r - 1];
    const std::string n = "Label_" + std::to_string(r) + "_";
    EXPECT_EQ(L(f, n + "0"), w.rb);
    // The label's buddy receives the focus for its mnemonic, so Alt+1 leads to the ball field of
    // row 1.
    EXPECT_EQ(f.C<QLabel>(plat::ToQt(n + "0"))->buddy(), E(f, n + "2"));
    EXPECT_EQ(L(f, n + "1"), w.name);
    EXPECT_EQ(T(f, n + "2"), w.lop);
    EXPECT_EQ(E(f, n + "2")->maxLength(), 2);
    EXPECT_EQ(T(f, n + "3"), w.fnd);  // a fund wider than six characters is cut
    EXPECT_EQ(E(f, n + "3")->maxLength(), 6);
    auto* box = f.C<QCheckBox>(plat::ToQt(n + "4"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(plat::FromQt(box->text()), w.name);
    EXPECT_EQ(box->isChecked(), w.doz);
  }
  // The dialog's own texts carry the cut fund too: 1234567 in the record, "123456" here.
  EXPECT_EQ(f.Texts().Fnd[0], "123456");
  EXPECT_TRUE(DayDiff(*DG, Before()).empty());  // filling changes nothing
}

// Enter walks the rows and the buttons without pressing one; a number field takes only digits;
// a space ticks a permission.
TEST_F(FormOpcijeTest, JockerKeys) {
  TFormOpcijeJCK f;
  f.show();
  E(f, "Label_1_2")->setFocus();
  std::string walk;
  // Nine inputs and two buttons make a ring of eleven stops. Starting on Label_1_2, the eleventh
  // Enter comes back to it and the twelfth shows that the walk goes on from there.
  for (int i = 0; i < 12; ++i) {
    TypeKeys(f.focusWidget(), "\r");
    walk += plat::FromQt(f.focusWidget()->objectName()) + " ";
  }
  EXPECT_EQ(walk,
            "Label_1_3 Label_1_4 Label_2_2 Label_2_3 Label_2_4 Label_3_2 Label_3_3 Label_3_4 cmdOK cmdCancel "
            "Label_1_2 Label_1_3 ");
  // The walk passed over both buttons, so Enter on "&DA" or "&NE" moves the focus and does not
  // close the dialog.
  EXPECT_TRUE(f.isVisible());

  // Only 1 and 2 get through before the backspace, which removes the 2; then 3 and 4 are added and
  // the sign is dropped, giving "134".
  Retype(f, "Label_2_3", "a-1 x.2,\b3+4");
  EXPECT_EQ(T(f, "Label_2_3"), "134");
  // Typed behind "134" without selecting: 5, 6 and 7 fill the six places, 8 and 9 are lost.
  TypeKeys(E(f, "Label_2_3"), "56789");
  EXPECT_EQ(T(f, "Label_2_3"), "134567");  // six characters at most
  auto* box = f.C<QCheckBox>("Label_2_4");
  box->setFocus();
  TypeKeys(box, " ");
  // Row 2 starts without permission, so one space leaves it ticked.
  EXPECT_TRUE(box->isChecked());
  TypeKeys(box, "x1");  // no other key changes it
  EXPECT_TRUE(box->isChecked());
  // The dialog is still open here: typing and ticking alone do not reach the record.
  EXPECT_TRUE(DayDiff(*DG, Before()).empty());
  TypeKeys(box, "\x1b");
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.result(), QDialog::Rejected);
  EXPECT_TRUE(DayDiff(*DG, Before()).empty());  // Esc drops what was typed
}

// "&DA" closes the dialog in every case; it stores the three balls, funds and permissions only when
// all six numbers pass, and then asks for the recalculation that saves the day.
TEST_F(FormOpcijeTest, JockerStoresAllNineOrNothing) {
  // Each case gives per row what is typed and ticked. The refused ones also hold valid entries,
  // such as balls 1, 2 and 3 beside an emptied fund, to show that one bad number holds back the
  // good ones and the ticks. The second case takes the limits that are accepted: balls 0 and 91,
  // funds 0 and 999999.
  struct Case {
    const char* what;
    std::vector<std::string> lop, fnd;  // typed over the field; "" leaves it, "\b" empties it
    std::vector<int> tick;              // rows whose permission is ticked over
    bool stored;
  } cases[] = {
      {"ball 92 as REZERVNI", {"", "92", ""}, {"", "", ""}, {1, 2}, false},
      {"0 0 91 and 0 500 999999", {"0", "0", "91"}, {"0", "500", "999999"}, {1, 2, 3}, true},
      // Fields left as shown keep the record's values: REZERVNI's ball -5 and JOCKER's fund
      // 1234567, which the dialog shows cut to "123456".
      {"everything left as shown", {"", "", ""}, {"", "", ""}, {}, true},
      {"a negative ball typed over", {"", "5", ""}, {"", "", ""}, {}, true},
      {"an emptied fund", {"1", "2", "3"}, {"", "\b", ""}, {}, false},
      {"an emptied ball", {"\b", "2", "3"}, {"", "", ""}, {}, false},
      {"every ball and fund changed", {"5", "9", "1"}, {"7", "8", "9"}, {2}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    *DG = Before();
    // Built only after the record is put back, because the fields are filled at construction;
    // otherwise it would show what the case before had stored.
    TFormOpcijeJCK f;
    f.show();
    for (int k = 0; k < 3; ++k) {
      const std::string r = std::to_string(k + 1);
      if (!c.lop[k].empty()) Retype(f, "Label_" + r + "_2", c.lop[k]);
      if (!c.fnd[k].empty()) Retype(f, "Label_" + r + "_3", c.fnd[k]);
    }
    // A space flips the box, so ticking row 1, which starts permitted, takes its permission away.
    for (int r : c.tick) TypeKeys(f.C<QCheckBox>(plat::ToQt("Label_" + std::to_string(r) + "_4")), " ");
    f.C<QPushButton>("cmdOK")->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(boxes_.shown.empty());  // a refusal shows nothing

    // The expected record starts as the old one and is changed only where the case typed
    // something. An untouched field therefore has to keep -5 or 1234567, not the text on the
    // screen.
    TDG want = Before();
    if (c.stored) {
      for (int k = 0; k < 3; ++k) {
        if (!c.lop[k].empty()) want.JckLop[k] = static_cast<std::int8_t>(std::stoi(c.lop[k]));
        if (!c.fnd[k].empty()) want.JckFnd[k] = std::stoi(c.fnd[k]);
      }
      for (int r : c.tick) want.JckDoz[r - 1] = want.JckDoz[r - 1] ? 0 : 1;
      // Expected even when nothing was typed: an accepted "&DA" asks for the recalculation whether
      // or not a value differs.
      want.ImaPromene = 1;
    }
    EXPECT_EQ(DayDiff(*DG, want), "");
  }
}

TEST_F(FormOpcijeTest, SuperLineStoresWhatConvertsAndCopiesRowFiveDown) {
  TFormOpcijeSPL f;
  EXPECT_EQ(f.objectName().toStdString(), "FormOpcijeSPL");
  EXPECT_EQ(f.windowTitle().toStdString(), "SUPER PREMIJE LINIJE");
  EXPECT_EQ(L(f, "LabelTitleForm"), "SUPER PREMIJE LINIJE");
  EXPECT_EQ(f.pos(), QPoint(250, 50));
  ExpectFixedSkyBlue(f);
  ExpectButtons(f);
  EXPECT_EQ(L(f, "Label_0_0"), "RB");
  EXPECT_EQ(L(f, "Label_0_1"), "FOND");
  std::string rbs;
  for (int n = 5; n <= 20; ++n) {
    const std::string row = "Label_" + std::to_string(n) + "_";
    rbs += L(f, row + "0") + " ";
    EXPECT_EQ(E(f, row + "1")->maxLength(), 8);
    // Row 12 holds the nine-digit value from SetUp and is checked on its own below.
    if (n != 12) {
      EXPECT_EQ(T(f, row + "1"), std::to_string(100 + n));
    }
  }
  // The ampersand marks the shortcut digit: 5 to 9 use their own, 10 uses its 0, and rows from 11
  // up have none.
  EXPECT_EQ(rbs, "&5 &6 &7 &8 &9 1&0 11 12 13 14 15 16 17 18 19 20 ");
  EXPECT_EQ(T(f, "Label_12_1"), "12345678");
  // The rows end at 5 and 20; a lookup of a name outside them gives null.
  EXPECT_EQ(f.C<QLineEdit>("Label_4_1"), nullptr);
  EXPECT_EQ(f.C<QLineEdit>("Label_21_1"), nullptr);

  f.show();
  Retype(f, "Label_5_1", "70-0");  // the sign cannot be typed
  // An emptied row does not stop the others here, unlike in the jocker dialog: row 6 keeps 106
  // while row 5 is stored.
  Retype(f, "Label_6_1", "\b");
  f.C<QPushButton>("cmdOK")->click();
  EXPECT_FALSE(f.isVisible());
  TDG want = Before();
  // Rows 2 to 4 have no field of their own and take the value of row 5.
  for (int n : {2, 3, 4, 5}) want.SPL[n] = 700;
  // Row 12, shown cut to eight characters and left so, keeps its value.
  want.ImaPromene = 1;
  EXPECT_EQ(DayDiff(*DG, want), "");
}

TEST_F(FormOpcijeTest, SuperBingoCopiesRow35DownEvenUnchanged) {
  TFormOpcijeSPB f;
  EXPECT_EQ(f.windowTitle().toStdString(), "SUPER PREMIJE BINGA");
  EXPECT_EQ(L(f, "LabelTitleForm"), "SUPER PREMIJE BINGA");
  EXPECT_EQ(f.pos(), QPoint(250, 50));
  ExpectFixedSkyBlue(f);
  for (int c = 0; c < 6; ++c) EXPECT_EQ(L(f, "Label_0_" + std::to_string(c)), c % 2 ? "FOND" : "RB");
  // Three columns of ten: 35..44, 45..54, 55..64.
  for (int n = 35; n <= 44; ++n) {
    QLineEdit* a = E(f, "Label_" + std::to_string(n) + "_1");
    QLineEdit* b = E(f, "Label_" + std::to_string(n + 10) + "_1");
    QLineEdit* c = E(f, "Label_" + std::to_string(n + 20) + "_1");
    // Rows ten apart, such as 35, 45 and 55, stand at one height, each further right than the one
    // before.
    EXPECT_EQ(a->y(), b->y());
    EXPECT_EQ(b->y(), c->y());
    EXPECT_LT(a->x(), b->x());
    EXPECT_LT(b->x(), c->x());
    EXPECT_EQ(a->maxLength(), 6);
    EXPECT_EQ(L(f, "Label_" + std::to_string(n) + "_0"), std::to_string(n));
  }
  EXPECT_EQ(T(f, "Label_40_1"), "123456");
  EXPECT_EQ(T(f, "Label_64_1"), "1064");

  f.show();
  Retype(f, "Label_64_1", "9");
  f.C<QPushButton>("cmdOK")->click();
  TDG want = Before();
  // Row 35 was not touched, yet its 1035 replaces the values 1002 to 1034 in the rows below it.
  for (int n = 2; n <= 34; ++n) want.SPB[n] = 1035;
  want.SPB[64] = 9;  // row 40, shown cut to "123456" and left so, keeps 12345678
  want.ImaPromene = 1;
  EXPECT_EQ(DayDiff(*DG, want), "");
}

TEST_F(FormOpcijeTest, SellerNamesTakeEveryKeyFiveCharacters) {
  TFormOpcijePrdvc f;
  EXPECT_EQ(f.objectName().toStdString(), "FormOpcijePrdvc");
  EXPECT_EQ(f.windowTitle().toStdString(), "Imena prodavaca");
  EXPECT_EQ(L(f, "LabelTitleForm"), "PRODAVCI");
  EXPECT_EQ(L(f, "Label_0_0"), "RB");
  EXPECT_EQ(L(f, "Label_0_1"), "Prodavac");
  EXPECT_EQ(f.pos(), QPoint(100, 100));
  ExpectFixedSkyBlue(f);
  ExpectButtons(f);
  for (int i = 1; i <= 6; ++i) {
    const std::string row = "Label_" + std::to_string(i) + "_";
    EXPECT_EQ(L(f, row + "0"), "&" + std::to_string(i));
    // Rows count from 1 and the record from 0, so row 1 shows Prodavci[0].
    EXPECT_EQ(T(f, row + "1"), "PR" + std::to_string(i - 1) + " ");
    EXPECT_EQ(E(f, row + "1")->maxLength(), 5);
  }

  f.show();
  Retype(f, "Label_1_1", "ab-7 xyz");
  Retype(f, "Label_2_1", "\b");
  // The fifth character is the space, and "xyz" no longer fits.
  EXPECT_EQ(T(f, "Label_1_1"), "ab-7 ");
  TypeKeys(E(f, "Label_2_1"), "\r");
  EXPECT_EQ(f.focusWidget(), E(f, "Label_3_1"));
  f.C<QPushButton>("cmdOK")->click();
  EXPECT_FALSE(f.isVisible());
  TDG want = Before();
  // The trailing space is stored with the name, and the emptied name below is stored as empty,
  // where an emptied number would be refused or skipped.
  want.Prodavci[0] = "ab-7 ";
  want.Prodavci[1] = "";
  want.ImaPromene = 1;
  EXPECT_EQ(DayDiff(*DG, want), "");
}

// Esc in a field or "&NE" drops everything typed in any of the four.
TEST_F(FormOpcijeTest, EscAndNeDropEveryOptionDialogsChanges) {
  // The dialogs are of different types, so each row carries a function that builds a new one, and
  // every pass starts from an unused dialog.
  const struct {
    std::function<std::unique_ptr<TDataDialog>()> make;
    const char* field;
  } dialogs[] = {
      {[] { return std::make_unique<TFormOpcijeJCK>(); }, "Label_1_3"},
      {[] { return std::make_unique<TFormOpcijeSPL>(); }, "Label_5_1"},
      {[] { return std::make_unique<TFormOpcijeSPB>(); }, "Label_35_1"},
      {[] { return std::make_unique<TFormOpcijePrdvc>(); }, "Label_1_1"},
  };
  for (const auto& d : dialogs) {
    for (bool esc : {true, false}) {
      SCOPED_TRACE(std::string(d.field) + (esc ? " Esc" : " NE"));
      auto f = d.make();
      f->show();
      Retype(*f, d.field, "42");
      if (esc)
        TypeKeys(E(*f, d.field), "\x1b");
      else
        f->C<QPushButton>("cmdCancel")->click();
      EXPECT_FALSE(f->isVisible());
      EXPECT_EQ(f->result(), QDialog::Rejected);
      // The comparison covers ImaPromene as well: a dropped dialog asks for no recalculation.
      EXPECT_EQ(DayDiff(*DG, Before()), "");
    }
  }
}

// The four commands in their menus open their dialog on a fresh instance, modally.
TEST_F(FormOpcijeTest, MenuCommandsOpenTheirDialogs) {
  TFormBingo& form = Form();  // its start loads a first day: the values are set again
  // Set after the form exists, as its start would replace them. Each value feeds the one field
  // read in its row below; JckFnd[1], for example, appears in Label_2_3.
  DG->SPL[5] = 105;
  DG->SPB[35] = 1035;
  DG->JckFnd[1] = 777;
  DG->Prodavci[2] = "PR2 ";
  const struct {
    const char* action;
    const char* menu;
    const char* caption;
    const char* dialog;
    const char* field;
    const char* shows;
  } rows[] = {
      {"acOpcije_SUPFND_LIN", "Opci&je/SUPER FONDOVI", "SUPER &LINIJA...", "FormOpcijeSPL", "Label_5_1", "105"},
      {"acOpcije_SUPFND_BIN", "Opci&je/SUPER FONDOVI", "SUPER &BINGO...", "FormOpcijeSPB", "Label_35_1", "1035"},
      {"acOpcije_SUPFND_JCKR", "Opci&je/SUPER FONDOVI", "&JOCKER...", "FormOpcijeJCK", "Label_2_3", "777"},
      {"acOpcije_PrikazINFOGRAF_ProdavciImena", "Opci&je/Prikaz INFO Grafika", "&Prodavci...", "FormOpcijePrdvc",
       "Label_3_1", "PR2 "},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.action);
    QAction* a = form.ActionList().Action(r.action);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(plat::FromQt(a->text()), r.caption);
    QMenu* m = form.ActionList().Menu(r.menu);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->actions().contains(a));
    std::string shown;
    // The trigger does not return while the modal dialog is open, so the second function works on
    // the dialog from inside and ends it with Esc. The text is copied out there and compared once
    // the dialog has closed.
    const std::string seen = uitest::WithModal([a] { a->trigger(); }, [&](QWidget* d) {
      auto* f = dynamic_cast<TDataDialog*>(d);
      ASSERT_NE(f, nullptr);
      shown = T(*f, r.field);
      TypeKeys(E(*f, r.field), "\x1b");
    });
    EXPECT_EQ(seen, r.dialog);
    EXPECT_EQ(shown, r.shows);
  }
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // Super line and bingo open the submenu, the jocker closes it; the seller names follow Grafika.
  const QList<QAction*> sup = form.ActionList().Menu("Opci&je/SUPER FONDOVI")->actions();
  // Guards the indexing below; four entries also mean that something stands between the first two
  // and the jocker.
  ASSERT_GE(sup.size(), 4);
  EXPECT_EQ(sup[0]->objectName().toStdString(), "acOpcije_SUPFND_LIN");
  EXPECT_EQ(sup[1]->objectName().toStdString(), "acOpcije_SUPFND_BIN");
  EXPECT_EQ(sup.back()->objectName().toStdString(), "acOpcije_SUPFND_JCKR");
  const QList<QAction*> graf = form.ActionList().Menu("Opci&je/Prikaz INFO Grafika")->actions();
  ASSERT_EQ(graf.size(), 2);
  // The first entry is the one that opens the Grafika submenu, so it is recognised by its menu and
  // not by an object name.
  EXPECT_EQ(graf[0]->menu(), form.ActionList().Menu("Opci&je/Prikaz INFO Grafika/Grafika"));
  EXPECT_EQ(graf[1]->objectName().toStdString(), "acOpcije_PrikazINFOGRAF_ProdavciImena");
}

}  // namespace
