// The new-round dialog as a window: what its creation shows and writes, the tab order, the keys,
// the game lists taking effect at once, "&DA" refused and accepted, "&NE", Esc and the close box,
// "&MultiL", the modal show routine leading into the sales dialog, and the hidden instance.
#include "ui/form_f1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/config_record.h"
#include "day/day_files.h"
#include "day/day_globals.h"
#include "day/game_names.h"
#include "platform/qt/qt_text.h"
#include "ui/form_bingo.h"
#include "ui/form_pro.h"
#include "ui_fixture.h"

namespace {

constexpr int G = 3;

class FormF1Test : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    CFG.VII = 1;
    VI_Defaults();
    DG->Kolo = 5;
    DG->KoloTek.VI = G;
    DG->KoloTek.VI2 = 2;
    TVIParam& B = DG->IgreBak[G];
    B.Cen = 120;
    B.Prc[Kat_LIN] = 10;
    B.Prc[Kat_BIN] = 45;
    for (int k = Kat_LIN; k <= Kat_BIN; ++k) B.MxL[k] = 90;
    B.Fnd[Kat_LIN] = 100;
    B.Fnd[Kat_LnM] = 400;
    B.Fnd[Kat_BIN] = 1000;
    B.JP5 = 1;
    B.LN1b = 1;
    DG->IgreBak[VI_SL].MxL[Kat_LIN] = 7;
    DG->IgreBak[VI_SL].Prc[Kat_LIN] = 6;
    DG->IgreBak[VI_SL].Fnd[Kat_LIN] = 400;
    DG->IgreBak[8].Cen = 80;
    DG->IgreBak[8].JP5 = 1;
    DG->IgreTek = DG->IgreBak;
  }

  static QLineEdit* E(const TFormF1& f, const char* name) { return f.C<QLineEdit>(name); }
  static std::string T(const TFormF1& f, const char* name) { return plat::FromQt(E(f, name)->text()); }

  static void Type(QWidget* w, const std::string& keys) { uitest::TypeKeys(w, keys); }
};

TEST_F(FormF1Test, CreationShowsTheGameTypeAndCouplesItsLine) {
  TFormF1 f;
  EXPECT_EQ(f.windowTitle(), "NOVO KOLO");
  EXPECT_EQ(f.C<QLabel>("LabelTitleVI")->text(), "ZA ~I~GRACE");
  for (const char* list : {"ComboBoxVI", "ComboBoxVI2"}) {
    auto* c = f.C<QComboBox>(list);
    ASSERT_EQ(c->count(), 12);
    EXPECT_EQ(c->itemText(0), "~J~ACK POT 1");
    EXPECT_EQ(c->itemText(11), "~F~IXNA");
  }
  EXPECT_EQ(f.C<QComboBox>("ComboBoxVI")->currentIndex(), 8);
  EXPECT_EQ(f.C<QListWidget>("ComboBoxVI1")->currentRow(), 8);
  EXPECT_EQ(f.C<QListWidget>("ComboBoxVI1")->count(), 12);
  EXPECT_EQ(f.C<QComboBox>("ComboBoxVI2")->currentIndex(), 9);

  // Multi Lin1 on: LINIJA shows game type 12's line maximum ball with percent 0, LIN1 its settings.
  EXPECT_EQ(T(f, "EditCEN"), "120");
  EXPECT_EQ(T(f, "EditLinMxL"), "7");
  EXPECT_EQ(T(f, "EditLinPrc"), "0");
  EXPECT_EQ(T(f, "EditLn1MxL"), "7");
  EXPECT_EQ(T(f, "EditLn1Prc"), "6");
  EXPECT_EQ(T(f, "EditLinFND"), "100");
  EXPECT_EQ(T(f, "EditLn1FND"), "400");
  EXPECT_EQ(T(f, "EditLN1b"), "1");
  EXPECT_EQ(DG->IgreTek[G].Fnd[Kat_LIN], 0);  // the table in force keeps the coupling
  for (const char* n : {"EditLinMxL", "EditLinPrc", "EditLinFND", "EditLn2FND"}) EXPECT_FALSE(E(f, n)->isEnabled()) << n;
  for (const char* n : {"EditLn1MxL", "EditLn1Prc", "EditLn1FND"}) EXPECT_TRUE(E(f, n)->isEnabled()) << n;

  // Without the rules system the jackpot rows stay empty; their labels name game types 11, 10, 9.
  for (const char* n : {"EditJP1MxL", "EditJP2MxL", "EditJP3MxL", "EditJP1FND", "EditJP2FND", "EditJP3FND"})
    EXPECT_EQ(T(f, n), "") << n;
  EXPECT_EQ(f.C<QLabel>("LabelJP1MxL")->text(), "JPOT1");
  EXPECT_EQ(f.C<QLabel>("LabelJP2Prc")->text(), "JPOT2");
  EXPECT_EQ(f.C<QLabel>("LabelJP3FND")->text(), "SUPER");

  struct TLen {
    const char* name;
    int len;
  };
  for (const TLen& l : {TLen{"EditCEN", 4}, {"EditLinMxL", 2}, {"EditLinPrc", 2}, {"EditBinPrc", 3},
                        {"EditLinFND", 8}, {"EditJPTFND", 6}, {"EditGBMxL", 2}, {"EditSUP", 1}, {"EditLimit", 1}})
    EXPECT_EQ(E(f, l.name)->maxLength(), l.len) << l.name;
  EXPECT_EQ(f.C<QPushButton>("cmdOK")->text(), "&DA");
  EXPECT_EQ(f.C<QPushButton>("cmdOK")->toolTip(), "Prihvati unete vrednosti");
  EXPECT_EQ(f.C<QPushButton>("cmdCancel")->text(), "&NE");
  EXPECT_EQ(f.C<QPushButton>("cmdCancel")->toolTip(), "Otkazi unete vrednosti");
  EXPECT_EQ(f.C<QLabel>("LabelMxL")->buddy(), E(f, "EditLinMxL"));
  EXPECT_EQ(f.C<QLabel>("LabelJPTPrc")->buddy(), E(f, "EditJPTPrc"));
  EXPECT_TRUE(f.C<QPushButton>("cmdLn1")->shortcut().isEmpty());  // Alt+M is the maximum ball's

  DG->bSistem_CG = 1;
  DG->IgreBak[VI_J2].Fnd[Kat_BON] = 1500;
  f.Refresh_Values();
  EXPECT_EQ(T(f, "EditJP2FND"), "1500");
  EXPECT_EQ(T(f, "EditJP1MxL"), "0");
}

// The title strip names the game in a larger bold face than the application's (a pixel-sized
// font has no point size to enlarge), wide enough for the longest built-in name.
TEST_F(FormF1Test, TitleStripIsLargerThanTheApplicationFontAndHoldsTheLongestName) {
  TFormF1 f;
  auto* title = f.C<QLabel>("LabelTitleVI");
  const QFontInfo app(QApplication::font());
  const QFontInfo big(title->font());
  EXPECT_TRUE(big.bold());
  EXPECT_GT(big.pixelSize(), app.pixelSize() + 2);
  EXPECT_LE(QFontMetrics(title->font()).horizontalAdvance("~N~AGRADNA IGRA"), title->contentsRect().width());
}

TEST_F(FormF1Test, TabOrderRunsFromTheListThroughTheColumnsToTheDropDowns) {
  TFormF1 f;
  const std::vector<std::string> expected = {
      "ComboBoxVI1", "cmdOK",      "cmdCancel",  "EditCEN",    "EditLN1b",   "cmdLn1",     "EditLinMxL",
      "EditLn1MxL",  "EditLn2MxL", "EditBinMxL", "EditBonMxL", "EditJP1MxL", "EditJP2MxL", "EditJP3MxL",
      "EditGBMxL",   "EditLinPrc", "EditLn1Prc", "EditLn2Prc", "EditBinPrc", "EditBonPrc", "EditJP1Prc",
      "EditJP2Prc",  "EditJP3Prc", "EditJPTPrc", "EditLinFND", "EditLn1FND", "EditLn2FND", "EditBinFND",
      "EditBonFND",  "EditJP1FND", "EditJP2FND", "EditJP3FND", "EditJPTFND", "EditSUP",    "EditJP",
      "EditJP5",     "EditLimit",  "ComboBoxVI", "ComboBoxVI2"};
  std::vector<std::string> chain;
  QWidget* w = f.C("ComboBoxVI1");
  do {
    if (w->focusPolicy() & Qt::TabFocus) chain.push_back(w->objectName().toStdString());
    w = w->nextInFocusChain();
  } while (w != f.C("ComboBoxVI1") && chain.size() < expected.size());
  EXPECT_EQ(chain, expected);
}

TEST_F(FormF1Test, OnlyDigitsAndBackspaceEnterMovesOnEscCancels) {
  TFormF1 f;
  f.show();
  QLineEdit* cen = E(f, "EditCEN");
  cen->setFocus();
  cen->selectAll();
  Type(cen, "1a-2 3\b4+");
  EXPECT_EQ(T(f, "EditCEN"), "124");
  Type(cen, "\r");
  EXPECT_EQ(f.focusWidget(), E(f, "EditLN1b"));
  Type(E(f, "EditLN1b"), "\r");
  EXPECT_EQ(f.focusWidget(), f.C("cmdLn1"));

  DG->IgreTek[G].Cen = 555;
  Type(E(f, "EditSUP"), "\x1b");
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.result(), QDialog::Rejected);
  EXPECT_EQ(DG->IgreTek[G].Cen, 120);  // Esc restores the table in force
  EXPECT_EQ(CFG.ShowTablLast, 1);
}

TEST_F(FormF1Test, GameListsTakeEffectAtOnceAndNeKeepsTheChoice) {
  TFormF1 f;
  f.show();
  f.C<QListWidget>("ComboBoxVI1")->setCurrentRow(3);  // game type 8
  EXPECT_EQ(DG->KoloTek.VI, 8);
  EXPECT_EQ(DG->ImaPromene, 1);
  EXPECT_EQ(f.C<QLabel>("LabelTitleVI")->text(), "~M~AJSTORICA");
  EXPECT_EQ(f.C<QComboBox>("ComboBoxVI")->currentIndex(), 3);
  EXPECT_EQ(T(f, "EditCEN"), "80");
  EXPECT_TRUE(E(f, "EditLinMxL")->isEnabled());  // game type 8 has no Multi Lin1
  f.C<QComboBox>("ComboBoxVI")->setCurrentIndex(1);  // game type 10
  EXPECT_EQ(DG->KoloTek.VI, 10);
  EXPECT_EQ(f.C<QListWidget>("ComboBoxVI1")->currentRow(), 1);
  f.C<QComboBox>("ComboBoxVI2")->setCurrentIndex(2);
  EXPECT_EQ(DG->KoloTek.VI2, 9);
  const std::string log = DailyLog();
  EXPECT_NE(log.find("> VI = 8"), std::string::npos);
  EXPECT_NE(log.find("> VI = 10"), std::string::npos);
  EXPECT_NE(log.find("> VI2 = 9"), std::string::npos);

  DG->IgreTek[10].Cen = 33;
  f.C<QPushButton>("cmdCancel")->click();
  EXPECT_EQ(DG->KoloTek.VI, 10);
  EXPECT_EQ(DG->IgreTek[10].Cen, 0);
}

TEST_F(FormF1Test, RefusedDaStaysOpenWithTheTextsAcceptedDaCloses) {
  TFormF1 f;
  f.show();
  E(f, "EditCEN")->clear();
  E(f, "EditLimit")->setText("1");
  E(f, "EditGBMxL")->setText("44");
  f.C<QPushButton>("cmdOK")->click();
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].text, "POGRESAN UNOS\r\nCENA");
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(T(f, "EditCEN"), "");
  EXPECT_EQ(CFG.Limit_VI[G], 1);  // stored before the check, kept after its refusal
  EXPECT_EQ(CFG.GB, 44);
  EXPECT_EQ(DG->IgreTek[6].MxL[Kat_BON], 44);
  EXPECT_EQ(CFG.ShowTablLast, 0);

  boxes_.Clear();
  E(f, "EditCEN")->setText("150");
  CFG.ShowLast = 1;
  f.C<QPushButton>("cmdOK")->click();
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_EQ(DG->IgreTek[G].Cen, 150);
  EXPECT_EQ(CFG.ShowTablLast, 1);
  EXPECT_EQ(CFG.ShowLast, 0);
}

// A value wider than its edit's typing limit is shown whole, and "&DA" takes it with its own cut
// (price 6, percentages 3, funds 8): it is judged as it stands, never silently shortened.
TEST_F(FormF1Test, WideValuesAreShownWholeAndJudgedAsTheyStand) {
  DG->IgreTek[G].Prc[Kat_BIN] = 0;
  struct Case {
    const char* edit;
    std::function<void()> set;
    const char* shown;
    const char* refused;  // the named field, or "" when "&DA" accepts
    std::function<bool()> kept;
  } cases[] = {
      {"EditJPTFND", [] { CFG.JPT = 1234567; }, "1234567", "", [] { return CFG.JPT == 1234567; }},
      {"EditBonPrc",
       [] {
         DG->IgreTek[G].Prc[Kat_BON] = 100;
         DG->IgreTek[VI_SL].Prc[Kat_LIN] = 0;  // the LIN1 percentage, so the sum is 100
       },
       "100", "",
       [] { return DG->IgreTek[G].Prc[Kat_BON] == 100; }},
      {"EditCEN", [] { DG->IgreTek[G].Cen = 12345; }, "12345", "CENA", [] { return DG->IgreTek[G].Cen == 12345; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    const TDG saved = *DG;
    const std::int32_t jpt = CFG.JPT;
    c.set();
    boxes_.Clear();
    {
      TFormF1 f;
      f.show();
      EXPECT_EQ(T(f, c.edit), c.shown);
      EXPECT_EQ(E(f, c.edit)->maxLength(), static_cast<int>(std::strlen(c.shown)));
      f.C<QPushButton>("cmdOK")->click();
      if (*c.refused) {
        ASSERT_EQ(boxes_.shown.size(), 1u);
        EXPECT_EQ(boxes_.shown[0].text, std::string("POGRESAN UNOS\r\n") + c.refused);
        EXPECT_TRUE(f.isVisible());
      } else {
        EXPECT_TRUE(boxes_.shown.empty());
        EXPECT_EQ(f.result(), QDialog::Accepted);
      }
      EXPECT_TRUE(c.kept());
    }
    *DG = saved;
    CFG.JPT = jpt;
  }
  // The next game type's short price gets the edit's own limit back.
  DG->IgreTek[G].Cen = 12345;
  TFormF1 f;
  f.C<QListWidget>("ComboBoxVI1")->setCurrentRow(3);  // game type 8, price 80
  EXPECT_EQ(T(f, "EditCEN"), "80");
  EXPECT_EQ(E(f, "EditCEN")->maxLength(), 4);
}

TEST_F(FormF1Test, CloseBoxEndsWithoutRestoring) {
  TFormF1 f;
  f.show();
  DG->IgreTek[G].Cen = 555;
  f.close();
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(DG->IgreTek[G].Cen, 555);
  EXPECT_EQ(CFG.ShowTablLast, 1);
}

TEST_F(FormF1Test, MultiLin1SwitchesTheRowsAndTheButtonSetsTheirTexts) {
  TFormF1 f;
  f.show();
  E(f, "EditLN1b")->setFocus();
  E(f, "EditLN1b")->selectAll();
  Type(E(f, "EditLN1b"), "0");
  EXPECT_TRUE(E(f, "EditLinPrc")->isEnabled());
  EXPECT_FALSE(E(f, "EditLn1Prc")->isEnabled());
  f.C<QPushButton>("cmdLn1")->click();
  EXPECT_EQ(T(f, "EditLn1Prc"), "0");
  EXPECT_EQ(T(f, "EditLinPrc"), "0");  // untouched: as shown

  E(f, "EditLinPrc")->setText("12");
  E(f, "EditLN1b")->setText("1");
  EXPECT_FALSE(E(f, "EditLinPrc")->isEnabled());
  f.C<QPushButton>("cmdLn1")->click();
  EXPECT_EQ(T(f, "EditLinPrc"), "0");
  EXPECT_EQ(T(f, "EditLinMxL"), " 7");  // right-aligned in two places
  E(f, "EditLN1b")->clear();  // empty counts as 0
  EXPECT_TRUE(E(f, "EditLinMxL")->isEnabled());
  EXPECT_FALSE(E(f, "EditLn1FND")->isEnabled());
  EXPECT_FALSE(E(f, "EditLn2FND")->isEnabled());
}

// Answers whatever modal window is open: "&DA" or "&NE" in the new-round dialog, "&NE" in the
// sales dialog; records which windows it met.
struct TModalAnswer {
  bool accept;
  std::vector<std::string> seen;
  QObject guard{};  // a probe still pending when the test ends never fires into a later one
  void Start() {
    QTimer::singleShot(10, &guard, [this] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w) return Start();
      seen.push_back(w->objectName().toStdString());
      if (auto* f1 = dynamic_cast<TFormF1*>(w)) {
        f1->findChild<QPushButton*>(accept ? "cmdOK" : "cmdCancel")->click();
        if (accept) Start();
      } else if (auto* pro = dynamic_cast<TFormPRO*>(w)) {
        pro->cmdCancelClick();
      }
    });
  }
};

TEST_F(FormF1Test, ShowModalLeadsIntoTheSalesDialogOnlyWhenAccepted) {
  TModalAnswer no{false, {}};
  DG->IgreTek[G].Cen = 555;  // as an accepted F1 earlier in the round left it
  no.Start();
  FormF1_ShowModal();
  EXPECT_EQ(no.seen, std::vector<std::string>{"FormF1"});
  EXPECT_EQ(DG->IgreTek[G].Cen, 555);  // "&NE" gives back what the dialog found

  TModalAnswer yes{true, {}};
  yes.Start();
  FormF1_ShowModal();
  EXPECT_EQ(yes.seen, (std::vector<std::string>{"FormF1", "FormPRO"}));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(FormF1Test, HiddenInstanceCouplesTheGameTypeAtStart) {
  CreateHiddenNewRound();
  ASSERT_NE(FormF1, nullptr);
  EXPECT_FALSE(FormF1->isVisible());
  EXPECT_EQ(DG->IgreTek[G].Fnd[Kat_LIN], 0);
  EXPECT_EQ(DG->IgreTek[G].MxL[Kat_LIN], 7);
  FreeHiddenNewRound();
  EXPECT_EQ(FormF1, nullptr);
}

}  // namespace

namespace {

// F1 in the main window opens the dialog through the command core; "&NE" brings the rules back
// as the dialog found them.
TEST_F(FormF1Test, F1OfTheMainWindowOpensTheDialog) {
  TFormBingo& main = Form();
  const int g = DG->KoloTek.VI;
  const std::int32_t cen = DG->IgreTek[g].Cen;
  TModalAnswer no{false, {}};
  QTimer::singleShot(5, [g] { DG->IgreTek[g].Cen += 7; });  // written while the dialog is open
  no.Start();
  QAction* f1 = main.ActionList().Action("acKolo_New");
  ASSERT_NE(f1, nullptr);
  EXPECT_EQ(f1->shortcut(), QKeySequence("F1"));
  f1->trigger();
  EXPECT_EQ(no.seen, std::vector<std::string>{"FormF1"});
  EXPECT_EQ(DG->IgreTek[g].Cen, cen);
  EXPECT_NE(DailyLog().find("F1 -    "), std::string::npos);
}

}  // namespace

namespace {

// Runs one step on each modal window as it opens, in order.
struct TModalSteps {
  std::vector<std::function<void(QWidget*)>> steps;
  std::size_t next = 0;
  QObject guard{};  // a probe still pending when the test ends never fires into a later one
  void Start() {
    QTimer::singleShot(10, &guard, [this] {
      QWidget* w = QApplication::activeModalWidget();
      if (next >= steps.size()) return;
      if (!w || w->property("stepDone").toBool()) return Start();
      w->setProperty("stepDone", true);
      steps[next++](w);
      Start();
    });
  }
};

void Click(QWidget* w, const char* button) { w->findChild<QPushButton*>(button)->click(); }
void SetEdit(QWidget* w, const char* name, const char* text) { w->findChild<QLineEdit*>(name)->setText(text); }

// Price 60 accepted with F1 and 1200 tickets sold; F1 again and Esc: the round keeps its price,
// its payments and its prizes, in memory and in the day file the next tick saves.
TEST_F(FormF1Test, EscAfterAnAcceptedF1KeepsThePrice) {
  TFormBingo& main = Form();
  const int g = DG->KoloTek.VI;
  QAction* f1 = main.ActionList().Action("acKolo_New");
  TModalSteps first;
  first.steps = {[](QWidget* w) {
                   SetEdit(w, "EditCEN", "60");
                   Click(w, "cmdOK");
                 },
                 [](QWidget* w) {
                   SetEdit(w, "LabelPROSer1", "1");
                   SetEdit(w, "LabelPROPoc1", "1");
                   SetEdit(w, "LabelPROEnd1", "1201");
                   Click(w, "cmdOK");
                 }};
  first.Start();
  f1->trigger();
  ASSERT_EQ(first.next, 2u);
  main.acSettings_MainTimer_OnTimerExecute();
  ASSERT_EQ(DG->KoloTek.Kat[Kat_PRO], 1200);
  ASSERT_EQ(DG->IgreTek[g].Cen, 60);
  const std::int32_t upl = DG->KoloTek.Kat[Kat_UPL];
  ASSERT_GT(upl, 0);

  TModalSteps esc;
  esc.steps = {[](QWidget* w) { Type(w->findChild<QLineEdit*>("EditCEN"), "\x1b"); }};
  esc.Start();
  f1->trigger();
  ASSERT_EQ(esc.next, 1u);
  main.acSettings_MainTimer_OnTimerExecute();  // recalculates and saves
  EXPECT_EQ(DG->IgreTek[g].Cen, 60);
  EXPECT_EQ(DG->KoloTek.Kat[Kat_UPL], upl);
  DG->IgreTek[g].Cen = 0;
  ASSERT_TRUE(DG_LoadDay());
  EXPECT_EQ(DG->IgreTek[g].Cen, 60);
  EXPECT_EQ(DG->KoloTek.Kat[Kat_UPL], upl);
}

}  // namespace
