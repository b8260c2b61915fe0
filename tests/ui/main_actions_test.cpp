// The main window's commands as the operator finds them: every menu's captions, submenu titles,
// shortcuts and separators, and every command's action with its caption, key, Tag, check mark and
// place in the menus; all written out from the command tables of the window's menus.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <string>
#include <vector>

#include "link/link_globals.h"
#include "platform/qt/qt_text.h"
#include "ui/action_list.h"
#include "ui/form_bingo.h"
#include "ui_fixture.h"

namespace {

// An empty subclass: it gives the tests below their own suite name while they keep the set-up of
// UiTest.
class MainActionsTest : public uitest::UiTest {};

using Path = std::vector<std::string>;  // menu titles from the bar, without their "&"
// Caption() returns this text for a separator, so a table lists a separator as an ordinary row at
// its place, as the Konzole table does after "Turn Off Server".
constexpr const char* cSep = "----";    // a separator line

// One expected row of a menu. The caption keeps its "&", because it is compared with the action's
// text unchanged; only the titles in a Path go without.
struct TEntry {
  std::string caption;  // an action's caption, a submenu's title, or cSep
  // Empty does not mean "not checked": the test then demands that the action has no shortcut. For
  // a submenu's row the key is not looked at.
  std::string key = {};
};

// How strictly a table is held against its menu. With kWhole and kAnyOrder an extra, missing or
// doubled entry fails; with kInOrder entries that are not in the table are passed over, so a menu
// filled from several tables can be checked table by table.
enum TKind {
  kWhole,     // the menu holds exactly these, in this order
  kInOrder,   // these are rows of one table, in this order among the menu's other entries
  kAnyOrder,  // the menu holds exactly these; the tables give no order
};

// The expected content of one menu. A path may appear in more than one table: "SUPER FONDOVI" has
// two, both kInOrder, since neither lists the whole menu. How the rows of the one stand to the
// rows of the other is then not checked.
struct TMenuTable {
  Path path;
  std::vector<TEntry> entries;
  TKind kind;
};

// Shared by the tables below. "Opcije" and its "SISTEM" submenu have separate tables, because a
// table covers a single level: the parent's table holds just the submenu's title, and the
// submenu's own rows stand under the longer path.
const Path cOpcije = {"Opcije"};
const Path cSistem = {"Opcije", "SISTEM"};
const Path cCena = {"Cena"};

// Supplies the menu test with its expectations. A submenu needs its title as a row in the parent's
// table and, for its content, a table of its own; adding a command to a kWhole menu means adding
// its row at the right position here and, for the command test, in Commands().
const std::vector<TMenuTable>& Tables() {
  // Built on the first call and kept, so the reference returned stays valid for the rest of the
  // run. The rows copy cOpcije, cSistem and cCena, which are initialised by then, as the first
  // call comes from a running test.
  static const std::vector<TMenuTable> t = {
      {{"File"}, {{"E&xit", "F9"}}, kWhole},
      {{"Dan"},
       {{"DAN &NOVI..."}, {"DAN &Save...", "Ctrl+F6"}, {"DAN &Open..."}, {"&Report...", "F6"}, {"&E-Mail Report..."}},
       kWhole},
      {{"Kolo"},
       {{"&Novo KOLO...", "F1"},
        {"&PRODAJA Tiketa...", "F4"},
        {"PROVERA &Tiketa...", "F2"},
        {"P&rethodno KOLO...", "Ctrl+F2"},
        {"&Otvaranje starog kola..."},
        {"Graficka provera &TEST", "F8"}},
       kWhole},
      {{"Opcije", "Baza Tiketa"}, {{"T&1944"}, {"T595&2"}, {"T&2000"}, {"T2&4192"}}, kWhole},
      {cOpcije, {{"SUPER FONDOVI"}, {"Prikaz INFO Tabla"}, {"Prikaz INFO Grafika"}, {"SISTEM"}}, kInOrder},
      {{"Opcije", "SUPER FONDOVI"}, {{"SUPER &LINIJA..."}, {"SUPER &BINGO..."}, {"LIMIT"}, {"&JOCKER..."}}, kInOrder},
      {{"Opcije", "SUPER FONDOVI"}, {{"&Poklon...", "F5"}}, kInOrder},
      {{"Opcije", "SUPER FONDOVI", "LIMIT"},
       {{"Limit &LIN..."}, {"Limit &BIN..."}, {"Limit SUP LI&N..."}, {"Limit &SUP BIN..."}},
       kWhole},
      {{"Opcije", "Prikaz INFO Tabla"},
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
       kWhole},
      {{"Opcije", "Prikaz INFO Grafika"}, {{"Grafika"}, {"&Prodavci..."}}, kWhole},
      {{"Opcije", "Prikaz INFO Grafika", "Grafika"},
       {{"&Trajanje..."}, {"&Blinkanje..."}, {"&AUTO PROVERA"}, {"AUTO PROVERA &2"}},
       kWhole},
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
       kWhole},
      {{"Opcije", "SISTEM", "Protokol"},
       {{"KORV"}, {"UXA"}, {"RYX"}, {"BOLM"}, {"KIF"}, {"MUNO"}, {"VETIS"}, {"DORP"}, {"FELUN"}, {"CG"}},
       kWhole},
      {{"Opcije", "SISTEM", "Protokol 2"}, {{"Bubanj 2"}, {"Bubanj 2C"}, {"Batch"}}, kWhole},
      {{"Opcije", "SISTEM", "Protokol Blink"},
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
       kWhole},
      {{"Opcije", "SISTEM", "Bingo/Tombola"}, {{"Bingo"}, {"Tombola"}}, kWhole},
      {{"Opcije", "SISTEM", "Nazivi igara"}, {{"Vrsta igara 0"}, {"Vrsta igara 1"}}, kWhole},
      {cCena,
       {{"Unos prodaje"},
        {"Tiket/Tabla"},
        {"Deli"},
        {"Decimalna cifra"},
        {"&Euro Cent"},
        {"Zaokruzi na 25 centi"},
        {"Fond"}},
       kWhole},
      {{"Cena", "Unos prodaje"}, {{"&Tiket"}, {"Tab&la"}}, kWhole},
      {{"Cena", "Tiket/Tabla"}, {{"&Tiket"}, {"Ta&bla"}}, kWhole},
      {{"Cena", "Deli"}, {{"Cena deli &0"}, {"Cena deli &1"}, {"Cena deli &2"}}, kWhole},
      {{"Cena", "Decimalna cifra"}, {{"&0 Decimalna cifra"}, {"&1 Decimalna cifra"}, {"&2 Decimalne cifra"}}, kWhole},
      {{"Cena", "Fond"},
       {{"&0 Decimalna cifra Fond"}, {"&1 Decimalna cifra Fond"}, {"&2 Decimalna cifra Fond"}},
       kWhole},
      {{"Konzole"},
       {{"Turn Off Server"}, {cSep}, {"Konzole PC Program Exit"}, {"Konzole PC Restart Windows"}, {"Konzole PC Turn Off"}},
       kWhole},
      {{"SetUp"}, {{"Pravila"}, {"Nazivi &igara..."}, {"&Grad..."}, {"&Baza Tiketa File..."}}, kWhole},
      {{"SetUp", "Pravila"},
       {{"&SUPER Premije..."}, {"&JACK POT..."}, {"&FONDOVI..."}, {"&MAX Lopte..."}, {"&AUTOMATIKA..."}},
       kWhole},
      {{"Settings", "Main Timer"}, {{"Main Timer Interval..."}}, kInOrder},
      {{"Bubanj"}, {{"&Lopta...", "F3"}, {"Bubanj komande"}, {"Bubanj ON/OFF"}, {"Testiranje bubnja"}}, kAnyOrder},
      {{"Bubanj", "Bubanj komande"},
       {{"&Sinhronizacija", "F7"},
        {"&Napajanje", "Ctrl+N"},
        {"&Upustanje klapne", "Ctrl+U"},
        {"&Ispustanje loptice", "Ctrl+I"},
        {"&Korekcija loptice", "Ctrl+K"},
        {"&Graficka provera tiketa", "Ctrl+G"},
        {"&Rotacija gnezda", "Ctrl+R"},
        {"&Video signal (DVD)", "Ctrl+V"}},
       kWhole},
      {{"Bubanj", "Bubanj ON/OFF"}, {{"Turbina uvek ukljucena"}, {"Turbina se iskljucuje"}}, kWhole},
      {{"Bubanj", "Testiranje bubnja"}, {{"Napuni..."}, {"RND..."}, {"Linija..."}, {"Bingo..."}, {"Sila Test..."}}, kWhole},
      {{"Audio"},
       {{"Izbor glasa"}, {"&Folder glasova..."}, {"Podesavanje glasova"}, {"Sound Type"}, {"Sound App"}, {"TEST &Non stop"}},
       kAnyOrder},
      {{"Audio", "Izbor glasa"}, {{"Glas &0"}, {"Glas &1"}, {"Glas &2"}, {"Glas &3"}, {"Glas &4"}}, kWhole},
      {{"Audio", "Podesavanje glasova"},
       {{"&Mute"}, {"B&roj"}, {"&Duplo"}, {"&Pauza"}, {"Pauza &interval..."}, {"&Linija"}, {"Linija &2"}, {"&Bingo"},
        {"Ma&x Ponavljanje..."}},
       kWhole},
      {{"Audio", "Sound Type"}, {{"&0 - SYN"}, {"&1 - ASYN"}, {"&2 - NOSTOP"}, {"&3 - TEST"}, {"&4 - NOWAIT"}}, kWhole},
      {{"Audio", "Sound App"},
       {{"&0 - API Play Sound"},
        {"&1 - WinAmp Kvelt (WinExec)"},
        {"&2 - WinAmp Kvelt (ShellExecute)"},
        {"&3 - WinAmp Kvelt (ShellExecute samo za >90)"}},
       kWhole},
      // The Settings submenu "&COM Port", in this order.
      {{"Settings", "COM Port"},
       {{"COM Port Timer Enable"},
        {"COM Port Timer Interval..."},
        {"COM Port Timer Write Async"},
        {"COM Port Timer Log Full"},
        {"COM Port Timer Alt-I Mx..."},
        {"COM Port Driver Close"},
        {"COM Port Driver Open"},
        {"COM Port Driver Settings..."},
        {"COM Port Driver INI Read"},
        {"COM Port Driver INI Save"}},
       kWhole},
      {{"Help"}, {{"Hw &Memory Info..."}, {"&Windows Version..."}, {"&About...", "Ctrl+F1"}}, kWhole},
  };
  return t;
}

// Asks for the separator first, so that a separator yields cSep whatever text it may carry. For a
// submenu's action the text is the submenu's title.
std::string Caption(const QAction* a) { return a->isSeparator() ? cSep : plat::FromQt(a->text()); }
// Works on its own copy. std::remove moves the kept characters forward and erase cuts off the
// rest, so every "&" goes wherever it stands: "T595&2" becomes "T5952".
std::string Title(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), '&'), s.end());
  return s;
}

// The menu reached from the bar through the titles of path; nullptr when one is missing.
QMenu* Walk(const QMenuBar& bar, const Path& path) {
  // The entries searched for the next title: the bar's own at first, then those of each menu
  // found. An empty path never enters the loop and gives nullptr.
  QList<QAction*> level = bar.actions();
  QMenu* m = nullptr;
  for (const std::string& title : path) {
    // Cleared for every title. Without this a missing submenu would leave the parent in m, and
    // {"Opcije", "X"} would return the "Opcije" menu instead of nullptr.
    m = nullptr;
    // Only actions that open a menu can match, so a command with the same caption as a submenu is
    // passed over. If two submenus share a title, the last one is taken.
    for (QAction* a : level)
      if (a->menu() && Title(Caption(a)) == title) m = a->menu();
    // Stops here because the next line dereferences m. The callers assert on the result, so a
    // wrong title shows up as a failure and not as a crash.
    if (!m) return nullptr;
    level = m->actions();
  }
  return m;
}

// Whether a stands in any menu below the bar.
bool InAnyMenu(const QList<QAction*>& level, const QAction* a) {
  // Searches depth first and compares pointers, not captions: another action with the same text
  // does not count as a hit. An entry is compared before its submenu is entered, so a submenu's
  // own action would be found too.
  for (QAction* e : level) {
    if (e == a) return true;
    // Returns only on a hit; otherwise the loop must go on with the neighbouring entries, or the
    // search would end at the first submenu.
    if (e->menu() && InAnyMenu(e->menu()->actions(), a)) return true;
  }
  return false;
}

// Makes a path readable in failure messages: {"Opcije", "SISTEM"} gives "Opcije > SISTEM". The
// arrow is left out while s is still empty, so there is none in front.
std::string Joined(const Path& p) {
  std::string s;
  for (const std::string& t : p) s += (s.empty() ? "" : " > ") + t;
  return s;
}

// Takes the tables one by one: finds the menu, compares its captions as the table's kind asks,
// then checks the shortcuts. It sees only what the menus show; that an entry is the right action
// object is checked by the command test further down.
TEST_F(MainActionsTest, MenusShowTheCommandTablesInTheirOrder) {
  TFormBingo& f = Form();
  for (const TMenuTable& t : Tables()) {
    // Names the menu in every failure reported in this turn of the loop, since many captions, such
    // as "&Tiket" or "KORV", occur in more than one menu.
    SCOPED_TRACE(Joined(t.path));
    QMenu* m = Walk(*f.menuBar(), t.path);
    // Fatal, because m is dereferenced next. It ends the whole test, so the tables after a missing
    // menu are not checked in that run.
    ASSERT_NE(m, nullptr);
    std::vector<std::string> got;
    for (const QAction* a : m->actions()) got.push_back(Caption(a));
    std::vector<std::string> want;
    for (const TEntry& e : t.entries) want.push_back(e.caption);
    if (t.kind == kWhole) {
      EXPECT_EQ(got, want);
    } else if (t.kind == kInOrder) {
      // Filters the menu down to the captions the table knows and keeps the menu's order. For
      // "SUPER FONDOVI" the four-row table drops "&Poklon..." from the menu and must find its own
      // four left, in order. A missing row makes the list shorter and a doubled one longer, so
      // both still fail.
      std::vector<std::string> inOrder;  // the table's rows as they stand among the others
      for (const std::string& g : got)
        if (std::find(want.begin(), want.end(), g) != want.end()) inOrder.push_back(g);
      EXPECT_EQ(inOrder, want);
    } else {
      // Sorting both lists takes the order out of the comparison but keeps the number of entries,
      // so a caption that appears twice in the menu and once in the table still fails.
      std::sort(got.begin(), got.end());
      std::sort(want.begin(), want.end());
      EXPECT_EQ(got, want);
    }
    // The shortcuts are looked up by caption and not by position, because a kInOrder menu has
    // other entries in between and a kAnyOrder one has no fixed places. A caption that is not
    // found is passed over silently here; the comparison above has already reported it.
    for (const TEntry& e : t.entries) {
      for (const QAction* a : m->actions()) {
        // Submenus are left out, as their rows give no key. Separators are not: their row has an
        // empty key, so they must have no shortcut.
        if (Caption(a) != e.caption || a->menu()) continue;
        // Both sides are compared as key sequences, so the spelling of the key text does not
        // matter. An empty text gives an empty sequence, which equals that of an action without a
        // shortcut.
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromStdString(e.key))) << e.caption;
      }
    }
  }
}

// One command: its action, the menu it stands in (none: no menu item), its caption (nullptr: the
// window replaces it), its key, its Tag (-1: none given) and whether it carries a check mark
// (-1: not said).
struct TCommand {
  // The name under which ActionList() must know the action; the test stops at the first name it
  // does not find.
  std::string action;
  // The one menu that must hold the action itself. An empty path is a demand too: the action must
  // then stand in no menu at all.
  Path menu;
  const char* caption;
  // Unlike caption, tag and checks this has no value for "not said": an empty key demands that the
  // action has no shortcut.
  std::string key = {};
  // The default is -1 and not 0 because 0 is a Tag in use, for instance the first choice of a
  // group.
  int tag = -1;
  // 1 demands a checkable action, 0 one that is not checkable. Whether the mark is set at the
  // moment is not asked.
  int checks = -1;
};

// Supplies the command test with its expectations: the rows written out first, then the numbered
// families added by the loops at the end. The rows hold copies of the paths, so the local names
// may go out of scope when the list is returned.
std::vector<TCommand> Commands() {
  // Short names for the menus used in the rows. "Igre" has no table in Tables(), so the twelve
  // game commands are checked for their place only through this list.
  const Path dan = {"Dan"}, kolo = {"Kolo"}, igre = {"Igre"}, tkb = {"Opcije", "Baza Tiketa"};
  const Path supFnd = {"Opcije", "SUPER FONDOVI"}, limit = {"Opcije", "SUPER FONDOVI", "LIMIT"};
  const Path infoTbl = {"Opcije", "Prikaz INFO Tabla"}, infoGraf = {"Opcije", "Prikaz INFO Grafika"};
  const Path grafika = {"Opcije", "Prikaz INFO Grafika", "Grafika"}, sistem = {"Opcije", "SISTEM"};
  const Path protokol = {"Opcije", "SISTEM", "Protokol"}, protokol2 = {"Opcije", "SISTEM", "Protokol 2"};
  const Path blink = {"Opcije", "SISTEM", "Protokol Blink"}, bingoTombola = {"Opcije", "SISTEM", "Bingo/Tombola"};
  const Path vii = {"Opcije", "SISTEM", "Nazivi igara"};
  const Path unos = {"Cena", "Unos prodaje"}, tkTb = {"Cena", "Tiket/Tabla"}, deli = {"Cena", "Deli"};
  const Path cdc = {"Cena", "Decimalna cifra"}, zrz = {"Cena", "Fond"};
  const Path bub = {"Bubanj"}, bubCmd = {"Bubanj", "Bubanj komande"}, bubOffOn = {"Bubanj", "Bubanj ON/OFF"};
  const Path bubSila = {"Bubanj", "Testiranje bubnja"};
  const Path audio = {"Audio"}, glas = {"Audio", "Izbor glasa"}, podesi = {"Audio", "Podesavanje glasova"};
  const Path soundType = {"Audio", "Sound Type"}, soundApp = {"Audio", "Sound App"};
  const Path konzole = {"Konzole"}, setUp = {"SetUp"}, pravila = {"SetUp", "Pravila"};
  const Path mainTimer = {"Settings", "Main Timer"}, comPort = {"Settings", "COM Port"}, help = {"Help"};
  // Fields left off at the end of a row keep their defaults. To ask for a check mark without
  // naming a Tag, the -1 must be written out: "F8", -1, 1 means key F8, Tag not checked,
  // checkable.
  std::vector<TCommand> c = {
      // Day, round, game and ticket base, gift
      {"acDan_DGNew", dan, "DAN &NOVI..."},
      {"acDan_DGSaveFDD", dan, "DAN &Save...", "Ctrl+F6"},
      {"acDan_DGOpen", dan, "DAN &Open..."},
      {"acDan_DGReport", dan, "&Report...", "F6"},
      {"acDan_DGReportEMail", dan, "&E-Mail Report..."},
      {"acKolo_New", kolo, "&Novo KOLO...", "F1"},
      {"acKolo_PRO", kolo, "&PRODAJA Tiketa...", "F4"},
      {"acKolo_ChkTK", kolo, "PROVERA &Tiketa...", "F2"},
      {"acKolo_ChkTKLast", kolo, "P&rethodno KOLO...", "Ctrl+F2"},
      {"acKolo_OPEN", kolo, "&Otvaranje starog kola..."},
      {"acKolo_ChkTKTest", kolo, "Graficka provera &TEST", "F8", -1, 1},
      {"acKolo_ChkTKDob", {}, "Dob Tiketi"},
      {"acVI_Change", {}, nullptr, "", 0},
      // the menu item's own captions ("T1&5552" is the action's)
      {"acOpcije_BazaTk_TkB_0", tkb, "T&1944", "", 0, 1},
      {"acOpcije_BazaTk_TkB_1", tkb, "T595&2", "", 1, 1},
      {"acOpcije_BazaTk_TkB_2", tkb, "T&2000", "", 2, 1},
      {"acOpcije_BazaTk_TkB_3", tkb, "T2&4192", "", 3, 1},
      {"acOpcije_BazaTk_TkB_Change", {}, nullptr},
      {"acOpcije_SUPFND_PKL", supFnd, "&Poklon...", "F5"},
      // Option switches
      {"acOpcije_SUPFND_LIN", supFnd, "SUPER &LINIJA..."},
      {"acOpcije_SUPFND_BIN", supFnd, "SUPER &BINGO..."},
      {"acOpcije_SUPFND_Limit_Lin", limit, "Limit &LIN..."},
      {"acOpcije_SUPFND_Limit_Bin", limit, "Limit &BIN..."},
      {"acOpcije_SUPFND_Limit_SPL", limit, "Limit SUP LI&N..."},
      {"acOpcije_SUPFND_Limit_SPB", limit, "Limit &SUP BIN..."},
      {"acOpcije_SUPFND_JCKR", supFnd, "&JOCKER..."},
      {"acOpcije_PrikazINFOTBL_bInfoTBL", infoTbl, "INFO &Tabla", "Ctrl+T", -1, 1},
      {"acOpcije_PrikazINFOTBL_bInfoZadrzi", infoTbl, "INFO &Zadrzi", "Ctrl+Z", -1, 1},
      {"acOpcije_PrikazINFOTBL_bInfoZadrziLop0", infoTbl, "INFO Zadrzi LOP &0", "", -1, 1},
      {"acOpcije_PrikazINFOTBL_bHide_Cen", infoTbl, "INFO CEN Hide", "", -1, 1},
      {"acOpcije_PrikazINFOTBL_bHide_Pro", infoTbl, "INFO PRO Hide", "", -1, 1},
      {"acOpcije_PrikazINFOTBL_bFxPro", infoTbl, "INFO &FX PRO Hide", "", -1, 1},
      {"acOpcije_PrikazINFOTBL_bInfoLastJP", infoTbl, "INFO Last &JP", "", -1, 1},
      {"acOpcije_PrikazINFOTBL_bInfoSupLIN", infoTbl, "INFO SUP &LIN", "", -1, 1},
      {"acOpcije_PrikazINFOTBL_bInfoSupBIN", infoTbl, "INFO SUP &BIN", "", -1, 1},
      {"acOpcije_PrikazINFOTBL_bInfoJPoba", infoTbl, "INFO JP &OBA 39 35", "", -1, 1},
      {"acOpcije_PrikazINFOTBL_InfoRLT", infoTbl, "Prikaz &RL Tiketa", "", -1, 1},
      {"acOpcije_PrikazINFOTBL_InfoRLT_Tk_One", infoTbl, "Prikaz RL TK One", "Ctrl+W", -1, 1},
      {"acOpcije_PrikazINFOTBL_bInfoTbl_RLM", infoTbl, "Show RLT Maska", "", -1, 1},
      {"acOpcije_PrikazINFOTBL_bInfoTbl_SPY", infoTbl, "Show FND VI Maska", "Ctrl+Q", -1, 1},
      {"acOpcije_PrikazINFOTBL_bInfoTbl_SUM", infoTbl, "Show SUM", "", -1, 1},
      {"acOpcije_PrikazINFOTBL_bInfoTbl_Sum2", infoTbl, "Show SUM 2", "", -1, 1},
      {"acOpcije_PrikazINFOTBL_bInfoTblTest", infoTbl, "TE&ST TABLI", "", -1, 1},
      {"acOpcije_PrikazINFOGRAF_Grafika_Traje", grafika, "&Trajanje..."},
      {"acOpcije_PrikazINFOGRAF_Grafika_Blink", grafika, "&Blinkanje..."},
      {"acOpcije_PrikazINFOGRAF_Grafika_AutoChk", grafika, "&AUTO PROVERA", "", -1, 1},
      {"acOpcije_PrikazINFOGRAF_Grafika_AutoChk2", grafika, "AUTO PROVERA &2", "", -1, 1},
      {"acOpcije_PrikazINFOGRAF_ProdavciImena", infoGraf, "&Prodavci..."},
      {"acOpcije_Sistem_Protokol_Change", {}, nullptr},
      {"acOpcije_Sistem_Protokol_Bub2", protokol2, "Bubanj 2", "", -1, 1},
      {"acOpcije_Sistem_Protokol_Bub2C", protokol2, "Bubanj 2C", "", -1, 1},
      {"acOpcije_Sistem_Protokol_Batch", protokol2, "Batch", "", -1, 1},
      {"acOpcije_Sistem_Sys_Blink_Change", {}, nullptr},
      {"acOpcije_Sistem_BingoTombola_bBingo", bingoTombola, "Bingo", "", 0, 1},
      {"acOpcije_Sistem_BingoTombola_bTombola", bingoTombola, "Tombola", "", 1, 1},
      {"acOpcije_Sistem_VIInames_VII_0", vii, "Vrsta igara 0", "", 0, 1},
      {"acOpcije_Sistem_VIInames_VII_1", vii, "Vrsta igara 1", "", 1, 1},
      {"acOpcije_Sistem_J3", sistem, "J3", "", -1, 1},
      {"acOpcije_Sistem_J3neSup", sistem, "J3 ne SUP", "", -1, 1},
      {"acOpcije_Sistem_CG", sistem, "Sistem pravila &CG", "", -1, 1},
      {"acOpcije_Sistem_CIF_Only", sistem, "Sistem SAMO CIFARSKA", "Ctrl+Alt+C", -1, 1},
      {"acCena_TkTbUnos_0", unos, "&Tiket", "", 0, 1},
      {"acCena_TkTbUnos_1", unos, "Tab&la", "", 1, 1},
      {"acCena_TkTb_0", tkTb, "&Tiket", "", 0, 1},
      {"acCena_TkTb_1", tkTb, "Ta&bla", "", 1, 1},
      {"acCena_Deli_0", deli, "Cena deli &0", "", 0, 1},
      {"acCena_Deli_1", deli, "Cena deli &1", "", 1, 1},
      {"acCena_Deli_2", deli, "Cena deli &2", "", 2, 1},
      {"acCena_DecCif_CDC_0", cdc, "&0 Decimalna cifra", "", 0, 1},
      {"acCena_DecCif_CDC_1", cdc, "&1 Decimalna cifra", "", 1, 1},
      {"acCena_DecCif_CDC_2", cdc, "&2 Decimalne cifra", "", 2, 1},
      {"acCena_bEuro", {"Cena"}, "&Euro Cent", "", -1, 1},
      {"acCena_b25cent", {"Cena"}, "Zaokruzi na 25 centi", "", -1, 1},
      {"acCena_ZRZ_Fnd_0", zrz, "&0 Decimalna cifra Fond", "", 0},
      {"acCena_ZRZ_Fnd_1", zrz, "&1 Decimalna cifra Fond", "", 1},
      {"acCena_ZRZ_Fnd_2", zrz, "&2 Decimalna cifra Fond", "", 2},
      // Drum commands
      {"acBub_LOP", bub, "&Lopta...", "F3", 0, 0},
      {"acBub_Cmd_AltS", bubCmd, "&Sinhronizacija", "F7", 0, 1},
      {"acBub_Cmd_AltN", bubCmd, "&Napajanje", "Ctrl+N", 1, 1},
      {"acBub_Cmd_AltU", bubCmd, "&Upustanje klapne", "Ctrl+U", 2, 1},
      {"acBub_Cmd_AltI", bubCmd, "&Ispustanje loptice", "Ctrl+I", 3, 1},
      {"acBub_Cmd_AltK", bubCmd, "&Korekcija loptice", "Ctrl+K", 4, 1},
      {"acBub_Cmd_AltG", bubCmd, "&Graficka provera tiketa", "Ctrl+G", 5, 1},
      {"acBub_Cmd_AltR", bubCmd, "&Rotacija gnezda", "Ctrl+R", 6, 1},
      {"acBub_Cmd_AltV", bubCmd, "&Video signal (DVD)", "Ctrl+V", 7, 1},
      {"acBub_OffOn_bOffOn", bubOffOn, "Turbina uvek ukljucena", "", 1, 1},
      {"acBub_OffOn_bOffOff", bubOffOn, "Turbina se iskljucuje", "", 0, 1},
      {"acBub_OffOn_Change", {}, nullptr},
      {"acBub_Sila_Napuni", bubSila, "Napuni...", "", 0, 0},
      {"acBub_Sila_RND", bubSila, "RND...", "", 0, 0},
      {"acBub_Sila_Lin", bubSila, "Linija...", "", 0, 0},
      {"acBub_Sila_Bin", bubSila, "Bingo...", "", 0, 0},
      {"acBub_Sila_Test", bubSila, "Sila Test...", "", 0, 0},
      // Audio commands
      {"acAudio_Glas_Change", {}, nullptr},
      {"acAudio_FolderWav", audio, "&Folder glasova..."},
      {"acAudio_Podesi_bMute", podesi, "&Mute", "", -1, 1},
      {"acAudio_Podesi_bBroj", podesi, "B&roj", "", -1, 1},
      {"acAudio_Podesi_bDuplo", podesi, "&Duplo", "", -1, 1},
      {"acAudio_Podesi_bPauza", podesi, "&Pauza", "", -1, 1},
      {"acAudio_Podesi_PauzaInterval", podesi, "Pauza &interval..."},
      {"acAudio_Podesi_bLin1", podesi, "&Linija", "", -1, 1},
      {"acAudio_Podesi_bLin2", podesi, "Linija &2", "", -1, 1},
      {"acAudio_Podesi_bLin3", podesi, "&Bingo", "", -1, 1},
      {"acAudio_Podesi_MxPon", podesi, "Ma&x Ponavljanje..."},
      {"acAudio_SoundType_0", soundType, "&0 - SYN", "", 0, 1},
      {"acAudio_SoundType_1", soundType, "&1 - ASYN", "", 1, 1},
      {"acAudio_SoundType_2", soundType, "&2 - NOSTOP", "", 2, 1},
      {"acAudio_SoundType_3", soundType, "&3 - TEST", "", 3, 1},
      {"acAudio_SoundType_4", soundType, "&4 - NOWAIT", "", 4, 1},
      {"acAudio_SoundType_Change", {}, nullptr},
      {"acAudio_SoundApp_0", soundApp, "&0 - API Play Sound", "", 0, 1},
      {"acAudio_SoundApp_1", soundApp, "&1 - WinAmp Kvelt (WinExec)", "", 1, 1},
      {"acAudio_SoundApp_2", soundApp, "&2 - WinAmp Kvelt (ShellExecute)", "", 2, 1},
      {"acAudio_SoundApp_3", soundApp, "&3 - WinAmp Kvelt (ShellExecute samo za >90)", "", 3, 1},
      {"acAudio_SoundApp_Change", {}, nullptr},
      {"acAudio_Test", audio, "TEST &Non stop", "", -1, 1},
      // Console, set-up and help commands
      {"acConsole_TurnOffServerPC", konzole, "Turn Off Server"},  // the menu item's own caption
      {"acConsole_TurnOffConsoleExit", konzole, "Konzole PC Program Exit"},
      {"acConsole_RestartWin", konzole, "Konzole PC Restart Windows"},
      {"acConsole_TurnOffConsolePC", konzole, "Konzole PC Turn Off"},
      {"acSetUp_Pravila_SUP", pravila, "&SUPER Premije..."},
      {"acSetUp_Pravila_JP", pravila, "&JACK POT..."},
      {"acSetUp_Pravila_FND", pravila, "&FONDOVI..."},
      {"acSetUp_Pravila_MxL", pravila, "&MAX Lopte..."},
      {"acSetUp_Pravila_AUTO", pravila, "&AUTOMATIKA..."},
      {"acSetUp_VI", setUp, "Nazivi &igara..."},
      {"acSetUp_Grad", setUp, "&Grad..."},
      {"acSetUp_TkB_File3x5", setUp, "&Baza Tiketa File..."},
      {"acSettings_MainTimer_Interval", mainTimer, "Main Timer Interval..."},
      {"acHelp_HwInfoMemory", help, "Hw &Memory Info..."},
      {"acHelp_HwWinVer", help, "&Windows Version..."},
      {"acHelp_About", help, "&About...", "Ctrl+F1"},
      // Serial settings commands
      {"acSettings_COMPortTimer_Enable", comPort, "COM Port Timer Enable", "", -1, 1},
      {"acSettings_COMPortTimer_Interval", comPort, "COM Port Timer Interval..."},
      {"acSettings_COMPortTimer_Async", comPort, "COM Port Timer Write Async", "", -1, 1},
      {"acSettings_COMPortTimer_LogFull", comPort, "COM Port Timer Log Full", "", -1, 1},
      {"acSettings_COMPortTimer_AltIMx", comPort, "COM Port Timer Alt-I Mx..."},
      {"acSettings_COMPort_Close", comPort, "COM Port Driver Close", "", -1, 1},
      {"acSettings_COMPort_Open", comPort, "COM Port Driver Open", "", -1, 1},
      {"acSettings_COMPort_Setting", comPort, "COM Port Driver Settings..."},
      {"acSettings_COMPort_Ini_Read", comPort, "COM Port Driver INI Read"},
      {"acSettings_COMPort_Ini_Save", comPort, "COM Port Driver INI Save"},
  };
  // The game types: "VI 0" is Tag 0; the window shows the game names in their place.
  for (int t = 0; t <= 11; ++t) c.push_back({"acVI_" + std::string(t < 10 ? "0" : "") + std::to_string(t), igre, nullptr, "", t, 1});
  // The position in the array is the Tag and also the number at the end of the action's name, so
  // the order matters. The same captions stand in the "Protokol" table of Tables(), so a change
  // belongs in both places.
  const char* protocols[] = {"KORV", "UXA", "RYX", "BOLM", "KIF", "MUNO", "VETIS", "DORP", "FELUN", "CG"};
  // Indexed by the same t as the protocols; here the captions repeat the "Protokol Blink" table.
  // The two arrays must stay equally long.
  const char* blinks[] = {"KORV", "TR Ovnik", "OR Pelsa", "UV Drimo", "CG Lusta",
                          "EK Savrno", "GO Muno", "TR Felun", "Rezerva", "CG 2012 Blink"};
  // Adds two rows a turn: t = 3 gives acOpcije_Sistem_Protokol_3 with "BOLM" and
  // acOpcije_Sistem_Sys_Blink_3 with "UV Drimo", both with Tag 3. The bound must match the ten
  // entries of each array, or the loop reads past their end.
  for (int t = 0; t <= 9; ++t) {
    c.push_back({"acOpcije_Sistem_Protokol_" + std::to_string(t), protokol, protocols[t], "", t, 1});
    c.push_back({"acOpcije_Sistem_Sys_Blink_" + std::to_string(t), blink, blinks[t], "", t, 1});
  }
  // The caption is left open here because the command test compares the five voice captions
  // itself, after its main loop.
  for (int t = 0; t <= 4; ++t) c.push_back({"acAudio_Glas_" + std::to_string(t), glas, nullptr, "", t, 1});
  // These stand in no menu, and their Tag must read 0. The other "_Change" rows written out above,
  // apart from acVI_Change, leave the Tag unchecked.
  for (const char* g : {"acCena_TkTbUnos_Change", "acCena_TkTb_Change", "acCena_Deli_Change", "acCena_DecCif_CDC_Change",
                        "acCena_ZRZ_Fnd_Change"})
    c.push_back({g, {}, nullptr, "", 0});
  return c;
}

// Fetches each action by name and checks the object itself. This ties captions to actions: two
// entries with exchanged actions behind the right captions would satisfy the menu test but fail
// here.
TEST_F(MainActionsTest, EveryCommandHasItsActionCaptionKeyTagAndPlace) {
  TFormBingo& f = Form();
  for (const TCommand& c : Commands()) {
    SCOPED_TRACE(c.action);
    QAction* a = f.ActionList().Action(c.action);
    // Fatal, since a is dereferenced below; the commands after an unknown name are then not
    // checked in that run.
    ASSERT_NE(a, nullptr);
    // The guard is needed, not just a shortcut: with a null caption the comparison would hand
    // std::string a null pointer.
    if (c.caption) {
      EXPECT_EQ(plat::FromQt(a->text()), c.caption);
    }
    EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromStdString(c.key)));
    if (c.tag >= 0) {
      // The Tag is kept in the action's data. toInt() gives 0 when no data is set, so a row with
      // Tag 0 accepts that as well.
      EXPECT_EQ(a->data().toInt(), c.tag);
    }
    if (c.checks >= 0) {
      // Turns the 0 or 1 of the row into the bool that isCheckable() returns.
      EXPECT_EQ(a->isCheckable(), c.checks == 1);
    }
    if (c.menu.empty()) {
      EXPECT_FALSE(InAnyMenu(f.menuBar()->actions(), a));
    } else {
      QMenu* m = Walk(*f.menuBar(), c.menu);
      ASSERT_NE(m, nullptr) << Joined(c.menu);
      // Looks for this very action, by pointer, at any position in the menu; the order of the
      // entries is the menu test's concern.
      EXPECT_TRUE(m->actions().contains(a)) << Joined(c.menu);
    }
  }
  // "Glas 0" .. "Glas 4" with the voice's number as the accelerator.
  for (int t = 0; t <= 4; ++t)
    EXPECT_EQ(plat::FromQt(f.ActionList().Action("acAudio_Glas_" + std::to_string(t))->text()), "Glas &" + std::to_string(t));
}

// F8 and Ctrl+G both flip the drum's graphic-check flag; both check marks follow it.
TEST_F(MainActionsTest, F8CheckMarkFollowsTheGraphicCheckFlag) {
  // The idle handler is called by hand after each change, as the test runs no event loop, and the
  // marks are read only after that call.
  TFormBingo& f = Form();
  QAction* f8 = f.ActionList().Action("acKolo_ChkTKTest");
  QAction* ctrlG = f.ActionList().Action("acBub_Cmd_AltG");
  // Starts from a cleared flag; the idle call then brings the marks in line, so that the first
  // trigger must switch both on.
  BubTepor.AltG = 0;
  f.AppEventsIdle();
  ASSERT_FALSE(f8->isChecked());
  // The flag should go on, off, on, off, on. Ctrl+G thus undoes its own press and one made by F8,
  // and F8 switches on again what Ctrl+G cleared.
  for (QAction* a : {ctrlG, ctrlG, f8, ctrlG, f8}) {
    // Kept to show that the flag changed at all. The test compares for "different" and "not 0", so
    // it does not depend on which value stands for on.
    const std::uint8_t before = BubTepor.AltG;
    a->trigger();
    f.AppEventsIdle();
    EXPECT_NE(BubTepor.AltG, before) << plat::FromQt(a->objectName());
    // trigger() flips the mark of a checkable action by itself, so the mark of the action that was
    // not triggered is the telling one: it can only be right if it was set from the flag.
    EXPECT_EQ(f8->isChecked(), BubTepor.AltG != 0) << plat::FromQt(a->objectName());
    EXPECT_EQ(ctrlG->isChecked(), BubTepor.AltG != 0) << plat::FromQt(a->objectName());
  }
}

}  // namespace
