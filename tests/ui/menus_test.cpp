// The menus as the operator sees them: every caption, submenu title, shortcut and separator in the
// order the command tables give them, walked from the menu bar by the titles shown.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <string>
#include <vector>

#include "link/link_globals.h"
#include "platform/qt/qt_text.h"
#include "ui/form_bingo.h"
#include "ui_fixture.h"

namespace {

// Compares the window's real menus with a hand-written list of expected entries, and checks that
// two commands sharing one flag keep their marks in step. Each expected table names a menu by its
// titles from the bar down; Walk follows those titles through the live QAction tree, and the
// captions found there are compared first, then the shortcuts. Captions are compared with their
// ampersands, so a changed mnemonic fails just as a changed word does.
class MenusTest : public uitest::UiTest {};

using Path = std::vector<std::string>;
constexpr const char* cSep = "----";  // a separator line

// An empty key is an expectation too: the action must have no shortcut. For a submenu the key is
// not compared.
struct TEntry {
  std::string caption;  // an action's caption, a submenu's title, or cSep
  std::string key = {};
};

// One menu's entries in their order. whole: the menu holds exactly these; otherwise they are the
// rows of one table, in this order among the menu's other entries.
struct TMenuTable {
  // Titles from the menu bar downwards, spelled with their ampersands, as Walk compares them
  // literally.
  Path path;
  std::vector<TEntry> entries;
  bool whole;
};

const Path cOpcije = {"Opci&je"};
const Path cSistem = {"Opci&je", "SISTEM"};
const Path cCena = {"&Cena"};

// The expected menus, built once on the first call. A menu may have more than one partial table:
// SUPER FONDOVI has one for its four fund entries and one for the gift entry, and as each is
// compared alone, the order between the two is not checked.
const std::vector<TMenuTable>& Tables() {
  static const std::vector<TMenuTable> t = {
      {{"&File"}, {{"E&xit", "F9"}}, true},
      {{"&Dan"},
       {{"DAN &NOVI..."}, {"DAN &Save...", "Ctrl+F6"}, {"DAN &Open..."}, {"&Report...", "F6"}, {"&E-Mail Report..."}},
       true},
      {{"K&olo"},
       {{"&Novo KOLO...", "F1"},
        {"&PRODAJA Tiketa...", "F4"},
        {"PROVERA &Tiketa...", "F2"},
        {"P&rethodno KOLO...", "Ctrl+F2"},
        {"&Otvaranje starog kola..."},
        {"Graficka provera &TEST", "F8"}},
       true},
      {{"Opci&je", "Baza Tiketa"}, {{"T&1944"}, {"T595&2"}, {"T&2000"}, {"T2&4192"}}, true},
      {cOpcije, {{"SUPER FONDOVI"}, {"Prikaz INFO Tabla"}, {"Prikaz INFO Grafika"}, {"SISTEM"}}, false},
      {{"Opci&je", "SUPER FONDOVI"}, {{"SUPER &LINIJA..."}, {"SUPER &BINGO..."}, {"LIMIT"}, {"&JOCKER..."}}, false},
      {{"Opci&je", "SUPER FONDOVI"}, {{"&Poklon...", "F5"}}, false},
      {{"Opci&je", "SUPER FONDOVI", "LIMIT"},
       {{"Limit &LIN..."}, {"Limit &BIN..."}, {"Limit SUP LI&N..."}, {"Limit &SUP BIN..."}},
       true},
      {{"Opci&je", "Prikaz INFO Tabla"},
       {{"INFO &Tabla", "Ctrl+T"},
        {"INFO &Zadrzi", "Ctrl+Z"},
        {"INFO Zadrzi LOP &0"},
        {"INFO CEN Hide"},
        {"INFO PRO Hide"},
        {"INFO &FX PRO Hide"},
        {"INFO Last &JP"},
        {"INFO SUP &LIN"},
        {"INFO SUP &BIN"},
        {"INFO JP &OBA 39 35"},
        {"Prikaz &RL Tiketa"},
        {"Prikaz RL TK One", "Ctrl+W"},
        {"Show RLT Maska"},
        {"Show FND VI Maska", "Ctrl+Q"},
        {"Show SUM"},
        {"Show SUM 2"},
        {"TE&ST TABLI"}},
       true},
      {{"Opci&je", "Prikaz INFO Grafika"}, {{"Grafika"}, {"&Prodavci..."}}, true},
      {{"Opci&je", "Prikaz INFO Grafika", "Grafika"},
       {{"&Trajanje..."}, {"&Blinkanje..."}, {"&AUTO PROVERA"}, {"AUTO PROVERA &2"}},
       true},
      {cSistem,
       {{"Protokol"},
        {"Protokol 2"},
        {"Protokol Blink"},
        {"Bingo/Tombola"},
        {"Nazivi igara"},
        {"J3"},
        {"J3 ne SUP"},
        {"Sistem pravila &CG"},
        {"Sistem SAMO CIFARSKA", "Ctrl+Alt+C"}},
       true},
      {{"Opci&je", "SISTEM", "Protokol"},
       {{"KORV"}, {"UXA"}, {"RYX"}, {"BOLM"}, {"KIF"}, {"MUNO"}, {"VETIS"}, {"DORP"}, {"FELUN"}, {"CG"}},
       true},
      {{"Opci&je", "SISTEM", "Protokol 2"}, {{"Bubanj 2"}, {"Bubanj 2C"}, {"Batch"}}, true},
      {{"Opci&je", "SISTEM", "Protokol Blink"},
       {{"KORV"},
        {"TR Ovnik"},
        {"OR Pelsa"},
        {"UV Drimo"},
        {"CG Lusta"},
        {"EK Savrno"},
        {"GO Muno"},
        {"TR Felun"},
        {"Rezerva"},
        {"CG 2012 Blink"}},
       true},
      {{"Opci&je", "SISTEM", "Bingo/Tombola"}, {{"Bingo"}, {"Tombola"}}, true},
      {{"Opci&je", "SISTEM", "Nazivi igara"}, {{"Vrsta igara 0"}, {"Vrsta igara 1"}}, true},
      {cCena,
       {{"Unos prodaje"},
        {"Tiket/Tabla"},
        {"Deli"},
        {"Decimalna cifra"},
        {"&Euro Cent"},
        {"Zaokruzi na 25 centi"},
        {"Fond"}},
       true},
      {{"&Cena", "Unos prodaje"}, {{"&Tiket"}, {"Tab&la"}}, true},
      {{"&Cena", "Tiket/Tabla"}, {{"&Tiket"}, {"Ta&bla"}}, true},
      {{"&Cena", "Deli"}, {{"Cena deli &0"}, {"Cena deli &1"}, {"Cena deli &2"}}, true},
      {{"&Cena", "Decimalna cifra"}, {{"&0 Decimalna cifra"}, {"&1 Decimalna cifra"}, {"&2 Decimalne cifra"}}, true},
      {{"&Cena", "Fond"},
       {{"&0 Decimalna cifra Fond"}, {"&1 Decimalna cifra Fond"}, {"&2 Decimalna cifra Fond"}},
       true},
      {{"Kon&zole"},
       {{"Turn Off Server"}, {cSep}, {"Konzole PC Program Exit"}, {"Konzole PC Restart Windows"}, {"Konzole PC Turn Off"}},
       true},
      {{"SetU&p"}, {{"Pravila"}, {"Nazivi &igara..."}, {"&Grad..."}, {"&Baza Tiketa File..."}}, true},
      {{"SetU&p", "Pravila"},
       {{"&SUPER Premije..."}, {"&JACK POT..."}, {"&FONDOVI..."}, {"&MAX Lopte..."}, {"&AUTOMATIKA..."}},
       true},
      {{"Se&ttings", "Main Timer"}, {{"Main Timer Interval..."}}, false},
      {{"&Help"}, {{"Hw &Memory Info..."}, {"&Windows Version..."}, {"&About...", "Ctrl+F1"}}, true},
  };
  return t;
}

std::string Caption(const QAction* a) { return a->isSeparator() ? cSep : plat::FromQt(a->text()); }

// The menu reached from the bar through the titles of path; nullptr when one is missing.
QMenu* Walk(const QMenuBar& bar, const Path& path) {
  // Each round searches one level and then descends. For Opci&je, SISTEM the bar's actions give
  // the first menu, and that menu's actions are searched for the second title.
  QList<QAction*> level = bar.actions();
  QMenu* m = nullptr;
  for (const std::string& title : path) {
    // Cleared for each title; otherwise a missing submenu would return its parent, and the caller
    // would compare the wrong menu. An empty path gives nullptr as well.
    m = nullptr;
    for (QAction* a : level)
      if (a->menu() && Caption(a) == title) m = a->menu();
    if (!m) return nullptr;
    level = m->actions();
  }
  return m;
}

// Turns a path into one line such as "Opci&je > SISTEM", used to name the table in failure
// messages.
std::string Joined(const Path& p) {
  std::string s;
  for (const std::string& t : p) s += (s.empty() ? "" : " > ") + t;
  return s;
}

TEST_F(MenusTest, MenusShowTheCommandTablesInTheirOrder) {
  TFormBingo& f = Form();
  for (const TMenuTable& t : Tables()) {
    SCOPED_TRACE(Joined(t.path));
    QMenu* m = Walk(*f.menuBar(), t.path);
    // A missing menu ends the whole test here, since the pointer is used just below; the tables
    // after it are then not compared.
    ASSERT_NE(m, nullptr);
    std::vector<std::string> got;
    for (const QAction* a : m->actions()) got.push_back(Caption(a));
    std::vector<std::string> want;
    for (const TEntry& e : t.entries) want.push_back(e.caption);
    if (t.whole) {
      // Exact comparison: an extra, missing, repeated or moved entry fails, separators included.
      EXPECT_EQ(got, want);
    } else {
      // Filtering the live captions, not the wanted ones, keeps the menu's own order. Under
      // Opci&je, "Baza Tiketa" is dropped because this table doesn't list it, while the four
      // listed titles must remain in their order. A missing or repeated row still fails; an
      // additional unlisted entry does not.
      std::vector<std::string> inOrder;  // the table's rows as they stand among the others
      for (const std::string& g : got)
        if (std::find(want.begin(), want.end(), g) != want.end()) inOrder.push_back(g);
      EXPECT_EQ(inOrder, want);
    }
    // Actions are matched to rows by caption. A row with no match is passed over silently here,
    // because the comparison above has already reported it.
    for (const TEntry& e : t.entries) {
      for (const QAction* a : m->actions()) {
        // Submenu titles are skipped, so only commands and separators reach the shortcut
        // comparison.
        if (Caption(a) != e.caption || a->menu()) continue;
        // An empty string makes an empty key sequence, which equals the shortcut of an action that
        // has none.
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromStdString(e.key))) << e.caption;
      }
    }
  }
}

// F8 and Ctrl+G both flip the drum's graphic-check flag; both check marks follow it.
TEST_F(MenusTest, F8CheckMarkFollowsTheGraphicCheckFlag) {
  TFormBingo& f = Form();
  QAction* f8 = f.ActionList().Action("acKolo_ChkTKTest");
  QAction* ctrlG = f.ActionList().Action("acBub_Cmd_AltG");
  // Starts from a known cleared flag. The flag is written directly, with no command run, so the
  // idle pass has to bring the marks in line before the first check.
  BubTepor.AltG = 0;
  f.AppEventsIdle();
  ASSERT_FALSE(f8->isChecked());
  // From 0 the flag should go on, off, on, off, on. Ctrl+G first undoes its own change, then the
  // two commands alternate, so each has to work from the state the other left.
  for (QAction* a : {ctrlG, ctrlG, f8, ctrlG, f8}) {
    // Copied before the trigger, as the command changes the flag itself. The test asks only for a
    // different value and compares the marks with nonzero, so it doesn't fix which value means on.
    const std::uint8_t before = BubTepor.AltG;
    a->trigger();
    // The marks are read only after an idle pass. Triggering a checkable action toggles its own
    // mark at once, but the other action's mark has to be brought into line from the flag.
    f.AppEventsIdle();
    EXPECT_NE(BubTepor.AltG, before) << plat::FromQt(a->objectName());
    EXPECT_EQ(f8->isChecked(), BubTepor.AltG != 0) << plat::FromQt(a->objectName());
    EXPECT_EQ(ctrlG->isChecked(), BubTepor.AltG != 0) << plat::FromQt(a->objectName());
  }
}

}  // namespace
