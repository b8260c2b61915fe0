// Ball entry: the field's key rule, what Enter does with each kind of text, the board's clicks.
#include "ui/ball_entry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPalette>
#include <QTimer>
#include <filesystem>

#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "link/link_globals.h"
#include "ui/ball_field.h"
#include "ui/form_bingo.h"
#include "ui/number_board.h"
#include "ui/ui_globals.h"
#include "voice/voice_globals.h"
#include "ui_fixture.h"

namespace {

using uitest::UiTest;

// Each row is the text already in the field, the next key, and whether the field takes it. A sign
// or letter goes only into an empty field, in either case of the letter. At most two digits follow
// a minus, so "-9" takes '0' while "12" refuses '3'. Backspace passes even when the field is full.
TEST(KugKeyAccept, TakesWhatTheFieldAllows) {
  struct Case {
    const char* text;
    char ch;
    bool taken;
  };
  const Case cases[] = {
      {"", '7', true},   {"", '*', true},   {"", '+', true},   {"", '-', true},  {"", 'b', true},
      {"", 'L', true},   {"", 'x', false},  {"", ' ', false},  {"", '.', false}, {"1", '2', true},
      {"12", '3', false}, {"12", cKey_Back, true}, {"1", 'B', false}, {"-", '9', true}, {"-9", '0', true},
      {"*", '3', true},  {"*", '+', false}, {"B", '1', true},  {"0", '5', true},
  };
  for (const Case& c : cases) EXPECT_EQ(BallFieldKeyAccepted(c.text, c.ch), c.taken) << c.text << " + " << c.ch;
}

// The value is held within -90..90, so "95" reads as 90. Text that is no plain number, such as
// "*3" or nothing, reads as 0.
TEST(KugNumber, ReadsTheSpinPosition) {
  EXPECT_EQ(SpinNumber("17"), 17);
  EXPECT_EQ(SpinNumber("-17"), -17);
  EXPECT_EQ(SpinNumber("95"), 90);
  EXPECT_EQ(SpinNumber("-95"), -90);
  EXPECT_EQ(SpinNumber("*3"), 0);
  EXPECT_EQ(SpinNumber(""), 0);
}

class BallEntryTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // An accepted ball writes Kugle.dat into this folder; the first ball test checks its size
    // there.
    std::filesystem::create_directories(root_ + "/C/ZR/Bingo/Arh/CfgW");
  }
  // Writes the round's ticket counts straight into the day record, with no sale made. Balls are
  // accepted after Sell(18, 0) but refused after Sell(6, 6), where the free tickets use up all
  // those sold.
  void Sell(int sold, int free) {
    DG->KoloTek.Kat[Kat_PRO] = sold;
    DG->KoloTek.Kat[Kat_BES] = free;
  }
  // Sends the presses straight to the field, so it needs neither focus nor an active window. The
  // key code is the upper-case letter, as Qt numbers its letter keys, while the event's text keeps
  // the case given: "b" arrives as Key_B with text "b".
  void Type(const std::string& keys) {
    TKugEdit* e = Form().KUG_Edit();
    for (char ch : keys) {
      const int key = ch == '\r'   ? int{Qt::Key_Return}
                      : ch == '\b' ? int{Qt::Key_Backspace}
                                    : int{QChar(ch).toUpper().unicode()};
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, ch == '\r' ? QString() : QString(QChar(ch)));
      QApplication::sendEvent(e, &press);
    }
  }
  std::string Field() { return Form().KUG_Edit()->text().toStdString(); }
};

TEST_F(BallEntryTest, AcceptedBallEntersEverywhere) {
  Form();
  Sell(18, 0);
  Type("17\r");
  EXPECT_EQ(Field(), "");
  EXPECT_EQ(KugW.Cnt, 1);
  EXPECT_EQ(DG->Kug, 17);
  EXPECT_EQ(DG->ImaPromene, 1);
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_NE(DailyLog().find("> K 17"), std::string::npos);
  EXPECT_TRUE(CifBtn(17)->Izv && CifBtn(17)->Last);
  EXPECT_EQ(std::filesystem::file_size(root_ + "/C/ZR/Bingo/Arh/CfgW/Kugle.dat"), 454u);
  EXPECT_EQ(Form().C<QLabel>("Label_KugRed")->text(), "17 ");
  // Again: refused; taken back; taken back again: refused.
  Type("17\r");
  Type("-17\r");
  EXPECT_EQ(KugW.Cnt, 0);
  // DG->Kug keeps the sign of the last accepted entry, so taking ball 17 back leaves -17 here, not
  // 0.
  EXPECT_EQ(DG->Kug, -17);
  Type("-17\r");
  ASSERT_EQ(boxes_.shown.size(), 2u);
  EXPECT_EQ(boxes_.shown[0].text, "Lopta: 17");
  EXPECT_EQ(boxes_.shown[0].title, "Pogresan unos!");
  EXPECT_EQ(boxes_.shown[1].text, "Lopta: -17");
}

constexpr char kChkPrompt[] = "Unesite broj tiketa za proveru :";

TEST_F(BallEntryTest, RefusedTextsByTheirFirstCharacter) {
  Form();
  Sell(18, 0);
  struct Case {
    const char* typed;  // as the field holds it
    const char* box;    // "" for none
    const char* rowCmd;
  };
  // PRO_RowCmd ends up with the first two characters of the text, so "L12" leaves "L1", but "*3"
  // and "+5" leave two blanks. Zero is dropped without a box, while "-0" is refused with one.
  const Case cases[] = {
      {"95", "Lopta: 95", "95"}, {"-0", "Lopta: -0", "-0"}, {"0", "", "0"},
      {"05", "", "05"},          {"*3", "", "  "}, {"+5", "", "  "},  // taken by the sales dialog
      {"B", kChkPrompt, "B"}, {"L12", kChkPrompt, "L1"}, {"-", "Lopta: -", "-"},  // the ticket check
  };
  // The sales dialog that "*" and "+" open is closed at once.
  QTimer closer;
  // A modal dialog runs its own event loop inside Type("\r"), which would not return until the
  // dialog closes. The repeating timer fires within that loop and rejects whichever dialog is
  // active.
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
  });
  closer.start(5);
  for (const Case& c : cases) {
    boxes_.Clear();
    // setText bypasses the key rule, so only the handling of Enter is tested here.
    Form().KUG_Edit()->setText(c.typed);
    Type("\r");
    EXPECT_EQ(Field(), "") << c.typed;
    EXPECT_EQ(PRO_RowCmd, c.rowCmd) << c.typed;
    if (*c.box) {
      ASSERT_EQ(boxes_.shown.size(), 1u) << c.typed;
      EXPECT_EQ(boxes_.shown[0].text, c.box);
    } else {
      EXPECT_TRUE(boxes_.shown.empty()) << c.typed;
    }
  }
  EXPECT_EQ(KugW.Cnt, 0);
}

TEST_F(BallEntryTest, NoBallWithoutPaidSalesOrWithTheFlapOpen) {
  Form();
  struct Case {
    int sold, free;
    std::uint8_t flap;
  };
  // In turn: nothing sold, six sold but all six free, and enough paid sales with the flap open.
  for (const Case& c : {Case{0, 0, 0}, Case{6, 6, 0}, Case{18, 0, 1}}) {
    boxes_.Clear();
    Sell(c.sold, c.free);
    BubTepor.AltU = c.flap;
    Type("7\r");
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text, "Lopta: 7");
    EXPECT_EQ(KugW.Cnt, 0);
  }
}

TEST_F(BallEntryTest, FieldTakesOnlyItsKeys) {
  Form();
  struct Case {
    const char* keys;
    const char* field;
  };
  // A refused key is dropped and typing goes on: "123" stops at "12", "x7" leaves "7". An accepted
  // letter is stored in upper case, so "b1" becomes "B1".
  const Case cases[] = {{"123", "12"}, {"-90", "-90"}, {"1b", "1"}, {"b1", "B1"}, {"x7", "7"}, {"*3", "*3"}};
  for (const Case& c : cases) {
    Form().KUG_Edit()->clear();
    Type(c.keys);
    EXPECT_EQ(Field(), c.field) << c.keys;
  }
}

TEST_F(BallEntryTest, FieldGivesCtrlKeysToTheWindow) {
  Form();
  // Qt sends ShortcutOverride before it looks for a shortcut. If the field accepted it, Ctrl+V
  // would come to the field as a key press and the window's shortcut would not run.
  QKeyEvent over(QEvent::ShortcutOverride, Qt::Key_V, Qt::ControlModifier, "\x16");
  QApplication::sendEvent(Form().KUG_Edit(), &over);
  EXPECT_FALSE(over.isAccepted());
}

// Away from the ball field the window takes Enter first: it moves on as Tab does and presses no
// button; in the field Enter is the field's own.
TEST_F(BallEntryTest, AwayFromTheFieldEnterMovesOnAsTab) {
  TFormBingo& f = Form();
  f.show();
  // QApplication::focusWidget() reports a widget only in the active window, so the form is
  // activated before any focus check.
  QApplication::setActiveWindow(&f);
  auto* dob = f.C<QAbstractButton>("cmdKolo_ChkTkDob");
  ASSERT_NE(dob, nullptr);
  dob->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), dob);
  // Tab goes first to record where it leads; focus then returns to the button so that Enter can be
  // compared with it.
  uitest::TypeKeys(dob, "\t");
  QWidget* next = QApplication::focusWidget();
  ASSERT_NE(next, dob);
  dob->setFocus();
  const std::string opened = uitest::WithModal([&] { uitest::TypeKeys(dob, "\r"); },
                                               [](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
  EXPECT_EQ(opened, "");  // the winners dialog of the button did not open
  EXPECT_EQ(QApplication::focusWidget(), next);
  Sell(18, 0);
  f.KUG_Edit()->setFocus();
  uitest::TypeKeys(f.KUG_Edit(), "7\r");
  EXPECT_EQ(KugW.Cnt, 1);
  EXPECT_EQ(QApplication::focusWidget(), f.KUG_Edit());
}

TEST_F(BallEntryTest, SpinControlStepsWithinRange) {
  Form();
  TKugUpDown* ud = Form().UpDownKugla();
  // From 89 the first step reaches 90 and the second stays there. "B" counts as 0, so one step
  // down gives -1.
  Form().KUG_Edit()->setText("89");
  ud->Step(1);
  ud->Step(1);
  EXPECT_EQ(Field(), "90");
  Form().KUG_Edit()->setText("B");
  ud->Step(-1);
  EXPECT_EQ(Field(), "-1");
}

TEST_F(BallEntryTest, BoardClickEntersTheButtonsBall) {
  TFormBingo& f = Form();
  Sell(18, 0);
  // The ball comes from the argument of CIF_PanelClick, not from the hint: 5 is entered although
  // the hint says 33. The second click is refused because 5 is already drawn.
  f.AppEventsHint("33");  // a stale hint does not matter
  f.CIF_PanelClick(5);
  EXPECT_TRUE(CifBtn(5)->Izv);
  EXPECT_EQ(KugW.Cnt, 1);
  f.CIF_PanelClick(5);
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].text, "Lopta: 5");
}

TEST_F(BallEntryTest, BoardColoursFollowMarksAndBlink) {
  Form();
  Sell(18, 0);
  Type("17\r");
  Type("5\r");
  auto colours = [](int k) {
    const QPalette p = CifBtn(k)->palette();
    return std::make_pair(p.color(QPalette::Window), p.color(QPalette::WindowText));
  };
  // Ball 17 is drawn but no longer the last, 5 is the last one, and 6 is not drawn.
  EXPECT_EQ(colours(17), std::make_pair(QColor(176, 48, 48), QColor(241, 240, 240)));
  EXPECT_EQ(colours(5), std::make_pair(QColor(224, 48, 48), QColor(241, 240, 240)));
  EXPECT_EQ(colours(6), std::make_pair(QColor(160, 160, 164), QColor(0, 0, 0)));
  Blink = true;
  uTableCIF_PaintAll();
  EXPECT_EQ(colours(5).second, QColor(32, 32, 32));
  // Taking back the last ball hands the last mark to the one before it, 17.
  Type("-5\r");
  EXPECT_TRUE(CifBtn(17)->Last);
  EXPECT_FALSE(CifBtn(5)->Izv);
}

TEST_F(BallEntryTest, BoardHasNinetyButtonsInTenColumns) {
  Form();
  // Columns are 30 pixels apart and rows 24: 4 + 9 * 30 = 274 and 4 + 8 * 24 = 196 for button 90.
  // At 31 by 25, neighbouring buttons overlap by one pixel.
  EXPECT_EQ(CifBtn(1)->geometry(), QRect(4, 4, 31, 25));
  EXPECT_EQ(CifBtn(90)->geometry(), QRect(274, 196, 31, 25));
  EXPECT_EQ(CifBtn(7)->text(), " 7");
  EXPECT_EQ(CifBtn(7)->statusTip(), "7");
  EXPECT_EQ(CifBtn(0), nullptr);
}

}  // namespace
