// The five rules dialogs of SetUp > Pravila as windows: their grids, each filled from a known day,
// typed into with keys, stored or dropped, and the day record's bytes compared; the AUT dialog's
// stop at a cell that is no number.
#include "ui/form_set.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "day/game_names.h"
#include "platform/qt/qt_text.h"
#include "ui/form_bingo.h"
#include "ui/form_opcije.h"
#include "ui_fixture.h"

namespace {

using uitest::DayDiff;
using uitest::TypeKeys;

// The rules and option dialogs in the order the program block makes their hidden instances.
std::vector<std::unique_ptr<TDataDialog>> NineDialogs() {
  std::vector<std::unique_ptr<TDataDialog>> v;
  // The position matters: HiddenInstancesOnlyFill reads the first entry as the AUT dialog.
  v.push_back(std::make_unique<TFormSetAUT>());
  v.push_back(std::make_unique<TFormSetMxL>());
  v.push_back(std::make_unique<TFormSetFND>());
  v.push_back(std::make_unique<TFormSetJP>());
  v.push_back(std::make_unique<TFormSetSUP>());
  v.push_back(std::make_unique<TFormOpcijePrdvc>());
  v.push_back(std::make_unique<TFormOpcijeJCK>());
  v.push_back(std::make_unique<TFormOpcijeSPL>());
  v.push_back(std::make_unique<TFormOpcijeSPB>());
  return v;
}

// Grid names: row 0 holds the column heads, column 0 the row number, column 1 the game's name, and
// columns 2 to 6 the cells.
std::string Cell(int r, int c) { return "Label_" + std::to_string(r) + "_" + std::to_string(c); }
// The grid runs backwards: game type 11 is in row 1 and type 0 in row 12. The mapping is its own
// inverse, so 12 - r turns a row back into its type.
int Row(int g) { return 12 - g; }

// Fills the day record with rules that differ by game type and category, then keeps a full copy of
// it. Tests open a rules dialog on that record, type into cells and finish it. They compare the
// record with the copy, changed only by what should have been stored, so a stray write anywhere
// shows up as a difference. Cells are addressed by grid row in E, T and L, but by game type in
// Retype.
class FormSetTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    CFG.VII = 1;
    // Comes before the loop, so that the known values below overwrite the defaults.
    VI_Defaults();
    DG->Kolo = 1;
    for (int g = 0; g < VI_Cnt; ++g) {
      TVIParam& p = DG->IgreDan[g];
      p.SUP = static_cast<std::uint8_t>(g % 2);
      p.JP = static_cast<std::uint8_t>(g % 2);
      p.JP5 = 1;
      for (int k = Kat_LIN; k <= Kat_BIN; ++k) {
        // The number names its place: 5007 is game type 5, category 7 (LN2). A cell filled from a
        // wrong row or category cannot pass unnoticed.
        p.Fnd[k] = 1000 * g + k;
        // Ranges from 35 to 50 for the categories used here, so it fits two characters and stays
        // under the limit of 90.
        p.MxL[k] = static_cast<std::uint8_t>(30 + g + k);
      }
      // These numbers are categories: 5 is LIN, 7 is LN2 and 8 is BON.
      DG->JPInk[g] = 8;
      DG->AutoMxL[g].nZa = 8;
      DG->AutoMxL[g].nPlus1 = 1;
      DG->AutoMxL[g].nNa = 100 * g;
    }
    DG->IgreDan[7].SUP = 3;          // a mode the dialog cannot store
    DG->IgreDan[3].JP5 = 12;         // wider than its one character
    DG->IgreDan[0].MxL[Kat_LIN] = 7;
    DG->IgreDan[2].Fnd[Kat_LIN] = 123456789;  // wider than eight characters
    DG->IgreDan[3].Fnd[Kat_LnM] = 123456789;  // not shown, kept as it is
    DG->AutoMxL[4].nZa = 5;
    DG->AutoMxL[6].nZa = 7;
    DG->ImaPromene = 0;
    // Taken last, with the refresh flag cleared: anything set after this would look like a change
    // made by the dialog.
    before_ = std::make_unique<TDG>(*DG);
  }

  static QLineEdit* E(const TDataDialog& f, int r, int c) {
    auto* e = f.C<QLineEdit>(plat::ToQt(Cell(r, c)));
    EXPECT_NE(e, nullptr) << Cell(r, c);
    return e;
  }
  static std::string T(const TDataDialog& f, int r, int c) { return plat::FromQt(E(f, r, c)->text()); }
  static std::string L(const TDataDialog& f, int r, int c) {
    auto* l = f.C<QLabel>(plat::ToQt(Cell(r, c)));
    EXPECT_NE(l, nullptr) << Cell(r, c);
    return l ? plat::FromQt(l->text()) : "?";
  }
  // Replaces the cell of game type g by keys ("\b" alone empties it).
  static void Retype(const TDataDialog& f, int g, int c, const std::string& keys) {
    QLineEdit* e = E(f, Row(g), c);
    e->setFocus();
    e->selectAll();
    TypeKeys(e, keys);
  }
  TDG Before() const { return *before_; }

  std::unique_ptr<TDG> before_;
};

// What each dialog shows and how each of its edit columns behaves.
TEST_F(FormSetTest, GridsOfTheFiveDialogs) {
  // Hidden cells are invisible but still enabled, Off cells are invisible and disabled. Input can
  // be edited. Display is read-only yet still a tab stop, and DisplayNoTab is read-only and
  // skipped by Tab.
  enum K { Hidden, Off, Input, Display, DisplayNoTab };
  const struct {
    std::function<std::unique_ptr<TFormSetRules>()> make;
    const char* name;
    const char* caption;
    const char* title;
    QSize size;
    // The three arrays describe grid columns 2 to 6, so entry i belongs to column i + 2. A width
    // of 0 marks a column that is not shown and whose width is not checked.
    const char* heads[5];
    K kinds[5];
    int widths[5];
  } dialogs[] = {
      {[] { return std::make_unique<TFormSetSUP>(); }, "FormSetSUP", "SETUP SUPER PREMIJE", "SUPER PREMIJE", {373, 361},
       {"SUP", "1/", "Ink", "Ink", "?"}, {Input, Hidden, Hidden, Hidden, Hidden}, {1, 0, 0, 0, 0}},
      {[] { return std::make_unique<TFormSetJP>(); }, "FormSetJP", "SETUP JACK POT", "JACK POT", {373, 361},
       {"JP", "1/", "Ink", "Ink", "?"}, {Input, Input, Input, DisplayNoTab, Hidden}, {1, 1, 1, 3, 0}},
      {[] { return std::make_unique<TFormSetFND>(); }, "FormSetFND", "SETUP FONDOVI", "POCETNI FONDOVI", {493, 361},
       {"Lin", "Lin2", "Bon", "Bin", "Zbir"}, {Input, Input, Input, Input, DisplayNoTab}, {8, 8, 8, 8, 8}},
      {[] { return std::make_unique<TFormSetMxL>(); }, "FormSetMxL", "SETUP MAX LOPTA", "MAX LOPTE", {373, 361},
       {"LIN", "LIN2", "BON", "BIN", "?"}, {Input, Input, Input, Input, Off}, {2, 2, 2, 2, 0}},
      {[] { return std::make_unique<TFormSetAUT>(); }, "FormSetAUT", "SETUP AUTOMATIKA", "AUTOMATIKA", {453, 361},
       {"MxL", "Za", "Za", "+1", "Na"}, {Display, Input, Display, Input, Input}, {2, 1, 3, 1, 8}},
  };
  // Alt with a digit reaches rows 1 to 10, with 0 for row 10. Rows 11 and 12 have no shortcut.
  const char* rbs[] = {"&1", "&2", "&3", "&4", "&5", "&6", "&7", "&8", "&9", "1&0", "11", "12"};
  for (const auto& d : dialogs) {
    SCOPED_TRACE(d.name);
    auto f = d.make();
    // Needed before the visibility checks: Qt reports a child as invisible while its window is
    // hidden.
    f->show();
    EXPECT_EQ(f->objectName().toStdString(), d.name);
    EXPECT_EQ(f->windowTitle().toStdString(), d.caption);
    EXPECT_EQ(L(*f, 0, 0), "RB");
    EXPECT_EQ(L(*f, 0, 1), "Igra");
    EXPECT_EQ(plat::FromQt(f->C<QLabel>("LabelTitleForm")->text()), d.title);
    EXPECT_EQ(f->size(), d.size);
    EXPECT_EQ(f->minimumSize(), f->maximumSize());
    EXPECT_EQ(f->pos(), QPoint(250, 50));
    EXPECT_EQ(plat::FromQt(f->C<QPushButton>("cmdOK")->toolTip()), "Prihvati unete vrednosti");
    EXPECT_EQ(plat::FromQt(f->C<QPushButton>("cmdCancel")->text()), "&NE");
    for (int c = 2; c <= 6; ++c) {
      SCOPED_TRACE(c);
      const K k = d.kinds[c - 2];
      auto* head = f->C<QLabel>(plat::ToQt(Cell(0, c)));
      ASSERT_NE(head, nullptr);
      EXPECT_EQ(plat::FromQt(head->text()), d.heads[c - 2]);
      EXPECT_EQ(head->isVisible(), k != Hidden && k != Off);
      for (int r = 1; r <= 12; ++r) {
        QLineEdit* e = E(*f, r, c);
        EXPECT_EQ(e->isVisible(), k != Hidden && k != Off);
        EXPECT_EQ(e->isEnabled(), k != Off);
        // Read-only state, tab stop, width and colour are checked for shown cells alone.
        if (k == Hidden || k == Off) continue;
        EXPECT_EQ(e->isReadOnly(), k != Input);
        EXPECT_EQ(bool(e->focusPolicy() & Qt::TabFocus), k != DisplayNoTab);
        EXPECT_EQ(e->maxLength(), d.widths[c - 2]);
        EXPECT_EQ(e->palette().color(QPalette::Base), k == Input ? QColor(0xFF, 0xFB, 0xF0) : QColor(0xC0, 0xC0, 0xC0));
      }
    }
    for (int r = 1; r <= 12; ++r) {
      EXPECT_EQ(L(*f, r, 0), rbs[r - 1]);
      // The buddy receives the row's shortcut, so Alt and the digit land in the first edit column.
      EXPECT_EQ(f->C<QLabel>(plat::ToQt(Cell(r, 0)))->buddy(), E(*f, r, 2));
      EXPECT_EQ(L(*f, r, 1), VI_Name(12 - r));
    }
    f->hide();
  }
  EXPECT_EQ(DayDiff(*DG, Before()), "");  // filling changes nothing
}

TEST_F(FormSetTest, CellsShowTheDayRules) {
  TFormSetJP jp;
  EXPECT_EQ(T(jp, Row(3), 3), "1");  // "1/" of 12, cut to one character
  EXPECT_EQ(T(jp, Row(5), 2), "1");
  EXPECT_EQ(T(jp, Row(4), 2), "0");
  EXPECT_EQ(T(jp, Row(0), 4), "8");
  // This column does not name the Ink number beside it, which is 8 in each row. The expected names
  // match the AUT rule's nZa: 8 is BON, 5 in type 4 is LIN, and 7 in type 6 is LN2.
  EXPECT_EQ(T(jp, Row(0), 5), "BON");
  EXPECT_EQ(T(jp, Row(4), 5), "LIN");
  EXPECT_EQ(T(jp, Row(6), 5), "LN2");
  EXPECT_EQ(L(jp, Row(11), 1), "~J~ACK POT 1");
  TFormSetMxL mxl;
  EXPECT_EQ(T(mxl, Row(0), 2), " 7");  // right-aligned in two
  EXPECT_EQ(T(mxl, Row(11), 5), std::to_string(30 + 11 + 9));
  TFormSetFND fnd;
  // The cut keeps the front: 123456789 loses its last digit.
  EXPECT_EQ(T(fnd, Row(2), 2), "12345678");
  // Column 3 is LN2, category 7. LnM, category 6, has no column in this dialog.
  EXPECT_EQ(T(fnd, Row(5), 3), "5007");
  EXPECT_EQ(T(fnd, Row(5), 6), "");  // Zbir
  TFormSetAUT aut;
  // The "MxL" column follows the row's own category: BON by default, LIN and LN2 where set.
  EXPECT_EQ(T(aut, Row(0), 2), std::to_string(30 + 0 + 8));
  EXPECT_EQ(T(aut, Row(4), 2), std::to_string(30 + 4 + 5));
  EXPECT_EQ(T(aut, Row(6), 2), std::to_string(30 + 6 + 7));
  EXPECT_EQ(T(aut, Row(4), 4), "LIN");
  EXPECT_EQ(T(aut, Row(6), 3), "7");
  EXPECT_EQ(T(aut, Row(9), 6), "900");
  EXPECT_EQ(T(aut, Row(9), 5), "1");
  TFormSetSUP sup;
  EXPECT_EQ(T(sup, Row(7), 2), "3");
}

// Enter moves as Tab does: over the tab stops of each row, then the next row; only digits are typed.
TEST_F(FormSetTest, KeysWalkTheGridAndTakeOnlyDigits) {
  const struct {
    std::function<std::unique_ptr<TFormSetRules>()> make;
    // Where each Enter should land, starting from row 1, column 2. JP and FND leave out their last
    // shown column, which is no tab stop, while AUT stops at all five.
    const char* walk;
  } dialogs[] = {
      {[] { return std::make_unique<TFormSetJP>(); }, "Label_1_3 Label_1_4 Label_2_2 Label_2_3 "},
      {[] { return std::make_unique<TFormSetAUT>(); }, "Label_1_3 Label_1_4 Label_1_5 Label_1_6 Label_2_2 "},
      {[] { return std::make_unique<TFormSetFND>(); }, "Label_1_3 Label_1_4 Label_1_5 Label_2_2 Label_2_3 "},
  };
  for (const auto& d : dialogs) {
    auto f = d.make();
    f->show();
    E(*f, 1, 2)->setFocus();
    std::string walk;
    // Ends by length, so a wrong walk also stops and is then reported by the comparison.
    for (int i = 0; walk.size() < std::string(d.walk).size(); ++i) {
      TypeKeys(f->focusWidget(), "\r");
      walk += plat::FromQt(f->focusWidget()->objectName()) + " ";
    }
    EXPECT_EQ(walk, d.walk);
    f->hide();
  }
  TFormSetFND f;
  f.show();
  // The digits 1, 2, 3 and 4 are taken, backspace removes the 4, and 5 follows, giving 1235.
  Retype(f, 0, 2, "-1a 2.3,+4\b5");
  EXPECT_EQ(T(f, Row(0), 2), "1235");
  // Typed on behind 1235: 6789 fills the eight places, and 0, 1 and 2 are dropped.
  TypeKeys(E(f, Row(0), 2), "6789012");
  EXPECT_EQ(T(f, Row(0), 2), "12356789");  // eight at most
  // The last tab stop of the last row. Two Enters pass one stop and reach "&NE" without pressing a
  // button, so the window is still open.
  E(f, 12, 5)->setFocus();
  TypeKeys(E(f, 12, 5), "\r\r");
  EXPECT_EQ(f.focusWidget(), f.C<QPushButton>("cmdCancel"));  // past the last row: the buttons
  EXPECT_TRUE(f.isVisible());
  TypeKeys(f.focusWidget(), "\x1b");
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(DayDiff(*DG, Before()), "");
}

// "&DA" stores each cell that passes its column's rule; other cells are skipped without a word.
TEST_F(FormSetTest, OkStoresByTheColumnsRules) {
  struct Typed {
    // g is the game type, not the grid row. Retype does the conversion.
    int g, c;
    const char* keys;
  };
  const struct Case {
    const char* what;
    std::function<std::unique_ptr<TFormSetRules>()> make;
    std::vector<Typed> typed;
    // Applies the expected changes to a copy of the untouched record; a typed value that is
    // missing here must have been ignored.
    std::function<void(TDG&)> want;
  } cases[] = {
      {"SUP 2 is ignored, 1 stored, a shown 3 kept",
       [] { return std::make_unique<TFormSetSUP>(); },
       {{4, 2, "2"}, {6, 2, "1"}, {8, 2, "\b"}},
       [](TDG& w) { w.IgreDan[6].SUP = 1; }},
      {"JP: Ink 3 gives 7, 8 is ignored, 6 stays; 1/ up to 3",
       [] { return std::make_unique<TFormSetJP>(); },
       {{1, 4, "3"}, {2, 4, "8"}, {3, 4, "6"}, {4, 3, "3"}, {5, 3, "4"}, {6, 2, "0"}, {8, 2, "2"}},
       [](TDG& w) {
         w.JPInk[1] = 7;
         w.JPInk[3] = 6;
         w.IgreDan[4].JP5 = 3;
         w.IgreDan[6].JP = 0;
         // Nobody typed here. The 12 was shown as "1", and "&DA" stores the shown text of
         // untouched cells too.
         w.IgreDan[3].JP5 = 1;  // stored as shown
       }},
      {"FND: eight digits, shown and stored cut; LnM kept",
       [] { return std::make_unique<TFormSetFND>(); },
       {{0, 5, "99999999"}, {1, 2, "\b"}, {11, 4, "0"}},
       [](TDG& w) {
         w.IgreDan[0].Fnd[Kat_BIN] = 99999999;
         // Also untouched: the cut text replaces 123456789. The equally wide LnM fund of type 3
         // has no cell and keeps its value.
         w.IgreDan[2].Fnd[Kat_LIN] = 12345678;
         w.IgreDan[11].Fnd[Kat_BON] = 0;
       }},
      {"MxL: 91 ignored, 90 stored, emptied kept",
       [] { return std::make_unique<TFormSetMxL>(); },
       {{0, 2, "91"}, {1, 3, "90"}, {2, 4, "\b"}, {3, 5, "5"}},
       [](TDG& w) {
         w.IgreDan[1].MxL[Kat_LN2] = 90;
         w.IgreDan[3].MxL[Kat_BIN] = 5;
       }},
      {"AUT: Za 3 gives 7, 9 ignored; +1 up to 1; Na always",
       [] { return std::make_unique<TFormSetAUT>(); },
       {{0, 3, "3"}, {1, 3, "9"}, {2, 5, "0"}, {3, 5, "2"}, {11, 6, "12345678"}},
       [](TDG& w) {
         // Za takes a category number. A typed 3 becomes 7, which is LN2, the same translation as
         // in the JP dialog's Ink column.
         w.AutoMxL[0].nZa = 7;
         w.AutoMxL[2].nPlus1 = 0;
         w.AutoMxL[11].nNa = 12345678;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    *DG = Before();
    auto f = c.make();
    f->show();
    for (const Typed& t : c.typed) Retype(*f, t.g, t.c, t.keys);
    f->C<QPushButton>("cmdOK")->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_TRUE(boxes_.shown.empty());
    TDG want = Before();
    c.want(want);
    want.ImaPromene = 1;  // the next tick recalculates and saves the day
    EXPECT_EQ(DayDiff(*DG, want), "");
  }
}

TEST_F(FormSetTest, NothingStoredLeavesTheRefreshFlag) {
  TFormSetSUP f;
  f.show();
  // Neither entry can be stored: 7 is out of range and an emptied cell is no number. Type 7 is
  // among the emptied ones, so its 3 must survive as well.
  for (int g = 0; g <= 11; ++g) Retype(f, g, 2, g % 2 ? "\b" : "7");
  f.C<QPushButton>("cmdOK")->click();
  EXPECT_FALSE(f.isVisible());
  // The comparison includes ImaPromene: still 0, as an accept that stores nothing must not ask for
  // a recalculation.
  EXPECT_EQ(DayDiff(*DG, Before()), "");
}

// An emptied "Na" stops "&DA" at its cell with the wrong-input box; the game types below it are
// stored, and so are "Za" and "+1" of its own row. Once mended, "&DA" stores the rest and closes.
TEST_F(FormSetTest, AutEmptiedCellStopsTheStoreWithTheLowerRowsStored) {
  TFormSetAUT f;
  f.show();
  // Storing runs from type 0 upwards, which is from the bottom row to the top. Type 0 is therefore
  // stored before the stop at type 7, and type 9 is never reached.
  Retype(f, 0, 6, "50");
  Retype(f, 7, 3, "6");
  Retype(f, 7, 5, "0");
  Retype(f, 7, 6, "\b");
  Retype(f, 9, 5, "0");
  f.C<QPushButton>("cmdOK")->click();
  EXPECT_TRUE(f.isVisible());
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].title, "Pogresan unos!");
  // The box counts grid rows, so type 7 is reported as 12 - 7 = 5.
  EXPECT_EQ(boxes_.shown[0].text, "Red 5, Na: nije ceo broj");
  EXPECT_EQ(f.focusWidget(), E(f, Row(7), 6));
  TDG want = Before();
  want.AutoMxL[0].nNa = 50;
  want.AutoMxL[7].nZa = 6;
  want.AutoMxL[7].nPlus1 = 0;
  // The refresh flag is raised even though the dialog stays open, because some cells were already
  // stored.
  want.ImaPromene = 1;
  EXPECT_EQ(DayDiff(*DG, want), "");

  // "+1" emptied fails before "Na": its row's "Za" is stored.
  boxes_.Clear();
  Retype(f, 7, 6, "70");
  Retype(f, 8, 3, "5");
  Retype(f, 8, 5, "\b");
  f.C<QPushButton>("cmdOK")->click();
  EXPECT_TRUE(f.isVisible());
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].text, "Red 4, +1: nije ceo broj");
  // want still holds the first round's changes, so this checks the sum of both attempts. Type 9's
  // 0 is still only on screen.
  want.AutoMxL[7].nNa = 70;
  want.AutoMxL[8].nZa = 5;
  EXPECT_EQ(DayDiff(*DG, want), "");

  boxes_.Clear();
  // 1 is what the record already holds, so this repair adds nothing to want.
  Retype(f, 8, 5, "1");
  f.C<QPushButton>("cmdOK")->click();
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(boxes_.shown.empty());
  // Typed before the first attempt and kept on screen through both stops; it reaches the record
  // only now.
  want.AutoMxL[9].nPlus1 = 0;
  EXPECT_EQ(DayDiff(*DG, want), "");
}

TEST_F(FormSetTest, EscAndNeDropEveryRulesDialogsChanges) {
  const std::function<std::unique_ptr<TFormSetRules>()> makers[] = {
      [] { return std::make_unique<TFormSetSUP>(); }, [] { return std::make_unique<TFormSetJP>(); },
      [] { return std::make_unique<TFormSetFND>(); }, [] { return std::make_unique<TFormSetMxL>(); },
      [] { return std::make_unique<TFormSetAUT>(); }};
  for (const auto& make : makers) {
    for (bool esc : {true, false}) {
      auto f = make();
      SCOPED_TRACE(f->objectName().toStdString() + (esc ? " Esc" : " NE"));
      f->show();
      // The same two cells serve all five dialogs. Column 3 is hidden in SUP and column 2 is
      // read-only in AUT, so there the other cell carries the change.
      Retype(*f, 0, 3, "1");
      Retype(*f, 5, 2, "0");
      if (esc)
        TypeKeys(E(*f, Row(5), 2), "\x1b");
      else
        f->C<QPushButton>("cmdCancel")->click();
      EXPECT_FALSE(f->isVisible());
      EXPECT_EQ(f->result(), QDialog::Rejected);
      // The record is not reset between rounds, so anything left by one dialog would also fail the
      // rounds after it.
      EXPECT_EQ(DayDiff(*DG, Before()), "");
    }
  }
}

// The program block's hidden instances: their creation fills them from the day record and
// changes nothing in it.
TEST_F(FormSetTest, HiddenInstancesOnlyFill) {
  const auto hidden = NineDialogs();
  for (const auto& f : hidden) EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(T(*hidden[0], Row(9), 6), "900");  // the AUT dialog
  EXPECT_EQ(DayDiff(*DG, Before()), "");
}

// In the application's font every visible cell of the nine dialogs holds its widest value whole
// and lies inside the window; no two cells overlap.
TEST_F(FormSetTest, CellsFitTheirWidestValues) {
  for (const auto& f : NineDialogs()) {
    SCOPED_TRACE(f->objectName().toStdString());
    f->show();
    std::vector<QLineEdit*> shown;
    for (QLineEdit* e : f->findChildren<QLineEdit*>())
      if (e->isVisible()) shown.push_back(e);
    // Without a visible cell the loops below would check nothing and still pass.
    ASSERT_FALSE(shown.empty());
    for (QLineEdit* e : shown) {
      SCOPED_TRACE(e->objectName().toStdString());
      // This dialog holds names, measured with W as a wide letter. The other dialogs hold numbers,
      // measured with 8.
      const bool name = f->objectName() == "FormOpcijePrdvc";
      // A read-only cell of three characters shows a category name such as LIN or BON, so it is
      // measured with LN2 instead of digits.
      const bool code = e->isReadOnly() && e->maxLength() == 3;
      QString widest = name ? QString(e->maxLength(), QChar('W')) : QString(e->maxLength(), QChar('8'));
      if (code) widest = "LN2";
      const int frame = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e);
      // The text, the frame on both sides and four more pixels must fit in the cell's width, or
      // the value would be clipped.
      EXPECT_LE(QFontMetrics(e->font()).horizontalAdvance(widest) + 2 * frame + 4, e->width());
      EXPECT_TRUE(f->rect().contains(e->geometry())) << e->x() << "," << e->y();
      for (QLineEdit* o : shown) {
        // A cell overlaps itself, so it is left out of the comparison.
        if (o == e) continue;
        EXPECT_FALSE(o->geometry().intersects(e->geometry())) << o->objectName().toStdString();
      }
    }
    for (QPushButton* b : f->findChildren<QPushButton*>()) EXPECT_TRUE(f->rect().contains(b->geometry()));
    f->hide();
  }
}

}  // namespace
