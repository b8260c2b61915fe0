// The sales dialog as a window: its layout, the row command of the ball field, the keys, the sums
// as the operator types, and what "&DA", "&NE" and Esc do.
#include "ui/form_pro.h"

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

#include "app/config_record.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "platform/qt/qt_text.h"
#include "ui/ball_entry.h"
#include "ui/form_bingo.h"
#include "ui/ui_globals.h"
#include "ui_fixture.h"

namespace {

// Drives the sales dialog through its widgets and compares what it shows and stores with known
// figures in the global day record. SetUp gives six sellers a price of 20 and equal start and end
// numbers, so nothing counts as sold until a test changes a field. Tests then type or set texts,
// finish by button, Esc or close, and read back either the record's fields or its raw bytes. The
// row command is a second shared global: a test must set it before it creates the form, because
// opening consumes it.
class FormProTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    uitest::App();
    // The refusal text in RefusedAcceptShowsOneBoxAndStaysOpen is built on this number: a last
    // ticket must be below 1945, so 1944 is the highest one allowed.
    CFG.TkB_Cnt[0] = 1944;
    DG->Kolo = 1;
    DG->KoloTek.VI = 0;
    DG->IgreTek[0].Cen = 20;
    const char* names[6] = {"Ana", "Bora", "Ceca", "Dule", "Eva", "Fica"};
    for (int s = 0; s < 6; ++s) {
      DG->Prodavci[s] = names[s];
      DG->KoloTek.ProBlok.Ser[s] = static_cast<std::uint16_t>(s + 1);
      // Start equals end, so a row begins with zero tickets: row 3 (s = 2) shows 201 in both
      // fields. Later expectations count sold tickets as end minus start.
      DG->KoloTek.ProBlok.Poc[s] = static_cast<std::uint16_t>(100 * s + 1);
      DG->KoloTek.ProBlok.End[s] = static_cast<std::uint16_t>(100 * s + 1);
    }
  }

  static QLineEdit* E(const TFormPRO& f, const std::string& name) {
    QLineEdit* e = f.C<QLineEdit>(name.c_str());
    EXPECT_NE(e, nullptr) << name;
    return e;
  }
  static std::string T(const TFormPRO& f, const std::string& name) { return plat::FromQt(E(f, name)->text()); }

  // Keys as typed into w, through the form's key handling.
  static void Type(QWidget* w, const std::string& keys) { uitest::TypeKeys(w, keys); }

  // Replaces the text of field name by the keys typed into it.
  static void Retype(TFormPRO& f, const std::string& name, const std::string& keys) {
    E(f, name)->setFocus();
    // With everything selected, the first accepted key replaces the old text; otherwise the keys
    // would be added to it.
    E(f, name)->selectAll();
    Type(E(f, name), keys);
  }

  // Each named field's text.
  static void ExpectTexts(const TFormPRO& f, std::initializer_list<std::pair<const char*, const char*>> want) {
    for (const auto& [name, text] : want) EXPECT_EQ(T(f, name), text) << name;
  }

  static void Click(TFormPRO& f, const char* button) { f.C<QPushButton>(button)->click(); }
};

TEST_F(FormProTest, LayoutNamesAndPrice) {
  TFormPRO f;
  EXPECT_EQ(plat::FromQt(f.windowTitle()), "PRODAJA TIKETA");
  EXPECT_EQ(plat::FromQt(f.C<QLabel>("Label_Title")->text()), "UNOS PRODATIH TIKETA");
  std::string titles;
  // The bar closes each label's text, so a search for "RB|" matches only where a label ends in
  // "RB", not in the middle of a longer caption.
  for (QLabel* l : f.findChildren<QLabel*>()) titles += plat::FromQt(l->text()) + "|";
  for (const char* t : {"RB|", "Prodavac|", "Serija|", "OD:|", "DO:|", "Bespl|", "Prodato|", "Uplata|", "Cena:|",
                        "Zbir:|", "&1|", "&6|"})
    EXPECT_NE(titles.find(t), std::string::npos) << t;
  // Columns are named in two ways: Label_r_1 is the seller of row r, while row 7 carries the price
  // (Label_7_1) and the totals.
  ExpectTexts(f, {{"Label_1_1", "Ana"},
                  {"Label_6_1", "Fica"},
                  {"LabelPROSer3", "3"},
                  {"LabelPROPoc3", "201"},
                  {"LabelPROEnd3", "201"},
                  {"LabelPROBes3", "0"},
                  {"Label_7_1", "20"}});
  EXPECT_FALSE(E(f, "Label_7_5")->isEnabled());
  EXPECT_EQ(f.C<QLabel>("Label_3_0")->buddy(), E(f, "LabelPROEnd3"));  // Alt+3: row 3's "DO:"
  EXPECT_EQ(E(f, "LabelPROSer1")->maxLength(), 2);
  EXPECT_EQ(E(f, "LabelPROEnd1")->maxLength(), 5);
  EXPECT_TRUE(E(f, "Label_1_6")->isReadOnly());
  EXPECT_EQ(plat::FromQt(f.C<QPushButton>("cmdOK")->text()), "&DA");
  EXPECT_EQ(plat::FromQt(f.C<QPushButton>("cmdOK")->toolTip()), "Prihvati unete vrednosti");
  EXPECT_EQ(plat::FromQt(f.C<QPushButton>("cmdCancel")->text()), "&NE");
  EXPECT_EQ(plat::FromQt(f.C<QPushButton>("cmdCancel")->toolTip()), "Otkazi unete vrednosti");
}

TEST_F(FormProTest, RowCommandOfTheBallField) {
  // The expected rows agree with the digit's remainder by 7: "*7" leaves 0, so no row is picked
  // and all stay enabled, while "*8" leaves 1 and restricts the dialog to row 1. A star restricts,
  // a plus only moves the focus.
  struct {
    const char* cmd;
    int focusRow;  // 0: no row focused
    bool only;
  } cases[] = {{"*3", 3, true}, {"+3", 3, false}, {"*7", 0, false}, {"*8", 1, true}, {"+5", 5, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cmd);
    PRO_RowCmd = c.cmd;
    TFormPRO f;
    f.show();
    // Two blanks mean no command. Opening must clear it, or the next dialog would start at the
    // same row.
    EXPECT_EQ(PRO_RowCmd, "  ");
    EXPECT_EQ(f.Row(), 0);
    if (c.focusRow) {
      EXPECT_EQ(f.focusWidget(), E(f, "LabelPROEnd" + std::to_string(c.focusRow)));
    } else {
      EXPECT_NE(f.focusWidget(), E(f, "LabelPROEnd3"));
    }
    // Zero here means that no row is singled out, so the loop below expects all six to be enabled.
    const int row = c.only ? c.focusRow : 0;
    for (int r = 1; r <= 6; ++r) {
      const bool on = row == 0 || r == row;
      for (const char* col : {"LabelPROSer", "LabelPROPoc", "LabelPROEnd", "LabelPROBes"})
        EXPECT_EQ(E(f, col + std::to_string(r))->isEnabled(), on) << col << r;
      EXPECT_EQ(E(f, "Label_" + std::to_string(r) + "_7")->isEnabled(), on) << r;
    }
    // With a single row open, the total and the price are disabled along with the other rows, yet
    // "&DA" must stay usable.
    EXPECT_EQ(E(f, "Label_7_7")->isEnabled(), row == 0);
    EXPECT_EQ(E(f, "Label_7_1")->isEnabled(), row == 0);
    EXPECT_TRUE(f.C<QPushButton>("cmdOK")->isEnabled());
    f.close();
  }
}

TEST_F(FormProTest, KeysDigitsOnlyEnterMovesOnSumsFollow) {
  PRO_RowCmd = "+1";
  TFormPRO f;
  f.show();
  // Of these keys only 1, 0, 1 and 1 are taken, which gives 1011. Sold is 1011 - 1 = 1010, and the
  // payment is 1010 * 20 = 20200.
  Retype(f, "LabelPROEnd1", "1a0-1 1+\r");
  ExpectTexts(f, {{"LabelPROEnd1", "1011"}, {"Label_1_6", "1010"}, {"Label_1_7", "20200"}});
  EXPECT_EQ(f.focusWidget(), E(f, "LabelPROEnd2"));  // Enter: the next "DO:"
  E(f, "LabelPROEnd1")->setFocus();
  // Puts the cursor at the end without selecting, so three backspaces cut 1011 down to 1 from the
  // right, and sold falls to 1 - 1 = 0.
  E(f, "LabelPROEnd1")->end(false);
  Type(E(f, "LabelPROEnd1"), "\b\b\b");
  ExpectTexts(f, {{"LabelPROEnd1", "1"}, {"Label_1_6", "0"}});
  Retype(f, "LabelPROEnd1", "101");
  Retype(f, "LabelPROBes1", "2");
  Retype(f, "LabelPROEnd2", "111");
  // The free-ticket field counts in sixes: row 1 is 101 - 1 - 2 * 6 = 88. Row 2 is 111 - 101 = 10,
  // the total 98, and 98 * 20 = 1960. Label_7_5 adds up the texts as typed, hence 2 and not 12.
  ExpectTexts(f, {{"Label_1_6", "88"}, {"Label_2_6", "10"}, {"Label_7_6", "98"}, {"Label_7_7", "1960"},
                  {"Label_7_5", "2"}});
  f.close();
}

TEST_F(FormProTest, TabOrder) {
  TFormPRO f;
  std::string order;
  QWidget* w = E(f, "LabelPROEnd1");
  // Twenty-seven steps cover the 24 editable fields, the two buttons and one stop beyond them,
  // Label_1_1, the first read-only field. The inner loop skips widgets that Tab does not reach.
  for (int i = 0; i < 27; ++i, w = w->nextInFocusChain()) {
    while (!(w->focusPolicy() & Qt::TabFocus)) w = w->nextInFocusChain();
    order += plat::FromQt(w->objectName()) + " ";
  }
  EXPECT_EQ(order,
            "LabelPROEnd1 LabelPROEnd2 LabelPROEnd3 LabelPROEnd4 LabelPROEnd5 LabelPROEnd6 "
            "LabelPROBes1 LabelPROBes2 LabelPROBes3 LabelPROBes4 LabelPROBes5 LabelPROBes6 cmdOK cmdCancel "
            "LabelPROSer1 LabelPROSer2 LabelPROSer3 LabelPROSer4 LabelPROSer5 LabelPROSer6 "
            "LabelPROPoc1 LabelPROPoc2 LabelPROPoc3 LabelPROPoc4 LabelPROPoc5 LabelPROPoc6 Label_1_1 ");
}

TEST_F(FormProTest, AcceptStoresRebuildsAndCloses) {
  TFormPRO f;
  f.show();
  E(f, "LabelPROEnd1")->setText("51");
  E(f, "LabelPROBes1")->setText("1");
  E(f, "LabelPROEnd2")->setText("111");
  Click(f, "cmdOK");
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(boxes_.shown.empty());
  const TKolo& k = DG->KoloTek;
  EXPECT_EQ(k.ProBlok.End[0], 51);
  // One typed free unit is stored as six tickets. Sold before deduction is 50 + 10 = 60, and
  // payment is due for 60 - 6 = 54.
  EXPECT_EQ(k.ProBlok.Bes[0], 6);
  EXPECT_EQ(k.ProBlok.End[1], 111);
  EXPECT_EQ(k.Kat[Kat_PRO], 60);
  EXPECT_EQ(k.Kat[Kat_BES], 6);
  EXPECT_EQ(k.Kat[Kat_UPL], 54 * 20);
  EXPECT_EQ(DG->BrInt, 2);
  // The end number is the first unsold ticket, so the second interval closes at 111 - 1 = 110.
  EXPECT_EQ(DG->IntDo[2], 110);
  EXPECT_EQ(DG->NextF3, 1);
  EXPECT_EQ(DG->ImaPromene, 1);
  EXPECT_EQ(PRO_RowCmd, "  ");
}

TEST_F(FormProTest, RefusedAcceptShowsOneBoxAndStaysOpen) {
  // Copied before the form exists, so the byte comparison at the end covers creation, the refused
  // accept and the cancel together.
  const TDG before = *DG;
  TFormPRO f;
  f.show();
  // An end of 1946 makes 1945 the last sold ticket, one above the highest allowed.
  E(f, "LabelPROEnd1")->setText("1946");
  // A second doubtful entry, in another row: still just one box may appear, and it is about the
  // ticket limit.
  E(f, "LabelPROSer2")->setText("0");
  Click(f, "cmdOK");
  EXPECT_TRUE(f.isVisible());
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].text, "POGRESAN UNOS PRODATIH TIKETA ! \r\nPoslednji tiket mora biti manji od 1945");
  EXPECT_EQ(T(f, "LabelPROEnd1"), "1946");  // the operator's texts stay
  EXPECT_EQ(DG->NextF3, 0);
  Click(f, "cmdCancel");
  EXPECT_EQ(0, std::memcmp(&before, DG, sizeof(TDG)));
}

// The program block's hidden instance: its creation alone applies the defaults to the day record.
TEST_F(FormProTest, CreationAloneAppliesTheDefaults) {
  CFG.BingoTombola = 1;
  CFG.TkTbUnos = 1;
  DG->KoloTek.ProBlok.End[0] = 1;
  TFormPRO hidden;
  // The record and the field differ in this mode: 501 is stored while 101 is shown. A test that
  // reads one must not expect the other's number.
  EXPECT_EQ(DG->KoloTek.ProBlok.End[0], 501);
  EXPECT_EQ(T(hidden, "LabelPROEnd1"), "101");
  EXPECT_FALSE(hidden.isVisible());
}

TEST_F(FormProTest, PasteTakesDigitsOnly) {
  TFormPRO f;
  QLineEdit* e = E(f, "LabelPROPoc2");
  e->selectAll();
  // insert() passes through the field's validator, unlike setText(), so it stands in for a paste.
  // One letter refuses the whole text, and 101 stays instead of becoming 12.
  e->insert("12a");
  EXPECT_EQ(T(f, "LabelPROPoc2"), "101");
  // Selected again so that 77 replaces the old number rather than joining it.
  e->selectAll();
  e->insert("77");
  EXPECT_EQ(T(f, "LabelPROPoc2"), "77");
}

TEST_F(FormProTest, CancelEscAndCloseBoxChangeNothing) {
  DG->ImaPromene = 0;
  const TDG before = *DG;
  for (int how = 0; how < 3; ++how) {
    SCOPED_TRACE(how);
    PRO_RowCmd = "*2";
    TFormPRO f;
    f.show();
    E(f, "LabelPROEnd2")->setText("150");
    // Opening has already used up "*2". A new command is planted while the dialog is open to prove
    // that closing clears it too.
    PRO_RowCmd = "+4";
    if (how == 0) Click(f, "cmdCancel");
    if (how == 1) {
      E(f, "LabelPROEnd2")->setFocus();
      Type(E(f, "LabelPROEnd2"), "\x1b");
    }
    if (how == 2) f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(PRO_RowCmd, "  ");
    EXPECT_EQ(0, std::memcmp(&before, DG, sizeof(TDG)));
  }
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(FormProTest, ShowModalRunsAFreshDialog) {
  DG->KoloTek.ProBlok.End[0] = 31;
  std::string seen;
  // The call below blocks until the dialog closes, so the checks are queued first and run inside
  // the dialog's own event loop.
  QTimer::singleShot(0, [&] {
    auto* f = dynamic_cast<TFormPRO*>(QApplication::activeModalWidget());
    ASSERT_NE(f, nullptr);
    seen = T(*f, "LabelPROEnd1") + " " + T(*f, "Label_1_6") + " " + T(*f, "Label_7_7");
    f->C<QLineEdit>("LabelPROEnd1")->setText("41");
    f->C<QPushButton>("cmdOK")->click();
  });
  FormPRO_ShowModal();
  // An end of 31 with a start of 1 is 30 sold, and 30 * 20 = 600.
  EXPECT_EQ(seen, "31 30 600");
  EXPECT_EQ(DG->KoloTek.ProBlok.End[0], 41);
  EXPECT_EQ(DG->KoloTek.Kat[Kat_PRO], 40);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Alt+F4 is the dialog's close box: it cancels, and stores nothing.
TEST_F(FormProTest, AltF4ClosesTheDialogAsItsCloseBox) {
  const TDG before = *DG;
  bool shown = false;
  const std::string seen = uitest::WithModal([] { FormPRO_ShowModal(); }, [&](QWidget* d) {
    auto* f = dynamic_cast<TFormPRO*>(d);
    ASSERT_NE(f, nullptr);
    shown = f->isVisible();
    f->C<QLineEdit>("LabelPROEnd1")->setText("41");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F4, Qt::AltModifier);
    // The key goes to the focused widget, as a real one would, or to the form when nothing has
    // focus. sendEvent() returns after delivery, so visibility can be checked at once.
    QApplication::sendEvent(f->focusWidget() ? f->focusWidget() : f, &press);
    EXPECT_FALSE(f->isVisible()) << "Alt+F4 left the dialog open";
  });
  EXPECT_EQ(seen, "FormPRO");
  EXPECT_TRUE(shown);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(0, std::memcmp(&before, DG, sizeof(TDG)));
}

// The ball field's "*3" and "+3" open the dialog at row 3 through the sales command.
TEST_F(FormProTest, BallFieldRowCommandOpensTheDialog) {
  DG->KoloTek.Kat[Kat_PRO] = 0;  // no paid tickets: every text is refused as a ball
  for (const char* cmd : {"*3", "+3"}) {
    SCOPED_TRACE(cmd);
    std::string seen = "no dialog";
    QTimer probe;  // local, so it can never fire into a later test
    probe.setSingleShot(true);
    QObject::connect(&probe, &QTimer::timeout, [&] {
      auto* f = dynamic_cast<TFormPRO*>(QApplication::activeModalWidget());
      if (!f) return;
      // Row 1 tells the two commands apart: "*3" disables it, while "+3" leaves all rows open.
      seen = plat::FromQt(f->focusWidget() ? f->focusWidget()->objectName() : QString()) + " " +
             (E(*f, "LabelPROEnd1")->isEnabled() ? "all" : "one");
      f->C<QPushButton>("cmdCancel")->click();
    });
    probe.start(0);
    // Returns only after the probe has cancelled the dialog. The command is not a ball, so the
    // result is Refused either way.
    EXPECT_EQ(EnterBall(cmd, 0), TKugResult::Refused);
    EXPECT_EQ(seen, std::string("LabelPROEnd3 ") + (cmd[0] == '*' ? "one" : "all"));
    EXPECT_EQ(PRO_RowCmd, "  ");
  }
  EXPECT_TRUE(boxes_.shown.empty());
}

// A series the round engine carried past 99 is shown whole and refused, never cut to two digits.
TEST_F(FormProTest, AWideSeriesIsShownWhole) {
  DG->KoloTek.ProBlok.Ser[0] = 100;
  // Ten tickets sold in row 1, so the row with the wide series is in use when "&DA" checks it.
  DG->KoloTek.ProBlok.End[0] = 11;
  TFormPRO f;
  // The field normally takes two characters, and Qt cuts a set text to the maximum length. Showing
  // "10" would let a wrong series pass the check.
  EXPECT_EQ(T(f, "LabelPROSer1"), "100");
  Click(f, "cmdOK");
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].text, "POGRESAN UNOS PRODATIH TIKETA ! \r\nSerija tiketa mora biti dvocifrena");
  EXPECT_EQ(DG->KoloTek.ProBlok.Ser[0], 100);
}

}  // namespace
