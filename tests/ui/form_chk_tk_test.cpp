// The winners dialog: its two lists for the line and the bingo phase, a pick that runs the check of
// that ticket, the typed number bounded by the base, the keys, and the close that clears the
// ticket box's cancel flag.
#include "ui/form_chk_tk.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "app/app_globals.h"
#include "app/config_record.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "draw/ranking_list.h"
#include "refresh_fixture.h"
#include "support/play_state.h"
#include "ticket_window.h"
#include "ui/ac_core_day.h"

namespace {

using Strings = std::vector<std::string>;

class FormChkTKTest : public uitest::RefreshTest {
 protected:
  void SetUp() override {
    RefreshTest::SetUp();
    EmptyDraw();
    DG->KoloTek = TKolo{};
    DG->bLin = DG->bLn2 = DG->bBin = DG->bBinOK = 0;
    DG->MinLin = DG->MinBin = 12;
    DG->CntLin = DG->CntBin = 0;
    CFG.TkB_Cnt[DG->TkB] = 1944;
    CFG.bSistem_Show_CIF_Only = 0;
    BazaTik->TK = 1;
    boxes_.Clear();
  }
  static void Sell(int t, std::initializer_list<int> nums) { testsupport::MarkSold(t, 0, nums); }
  static void Draw(std::initializer_list<int> balls) { testsupport::MarkDrawn(balls); }
  // The ranking list's first entries, as its build leaves them.
  static void Ranked(std::initializer_list<std::int32_t> tickets) {
    int i = 0;
    for (std::int32_t t : tickets) RL_List[i++].ticket = t;
  }
  // Line phase after balls 10, 20, 33: winners 17 and 230.
  static void LineWinners() {
    Draw({10, 20, 33});
    Sell(17, {10, 20, 33});
    Sell(230, {10, 20, 33});
    Ranked({17, 230});
    DG->MinLin = 0;
    DG->CntLin = 2;
  }
  // Bingo phase: 5 completed by the last ball 33, 9 before it.
  static void BingoWinners() {
    DG->bLin = 1;
    DG->KoloTek.DobLop[Faza_Lin] = 1;
    Draw({10, 20, 33});
    Sell(5, {10, 20, 33});
    Sell(9, {10, 20});
    Ranked({5, 9});
    DG->MinBin = 0;
    DG->CntBin = 2;
  }
  static Strings Items(const TFormChkTK& f, const char* list) {
    Strings v;
    auto* lb = f.C<QListWidget>(list);
    for (int i = 0; i < lb->count(); ++i) v.push_back(plat::FromQt(lb->item(i)->text()));
    return v;
  }
  static std::string Edit(const TFormChkTK& f) { return plat::FromQt(f.C<QLineEdit>("Edit1")->text()); }
  Strings Boxes() const {
    Strings v;
    for (const auto& s : boxes_.shown) v.push_back(s.text);
    return v;
  }
  static void Key(QWidget* w, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
  }
};

TEST_F(FormChkTKTest, LayoutAsPlaced) {
  TFormChkTK f;
  EXPECT_EQ(f.windowTitle(), "DOBITNI TIKETI");
  EXPECT_EQ(f.pos(), QPoint(700, 100));
  EXPECT_EQ(f.size(), QSize(230, 319));
  EXPECT_EQ(f.C<QPushButton>("cmdCHK")->text(), "&PROVERI");
  EXPECT_TRUE(f.C<QPushButton>("cmdCHK")->isDefault());
  EXPECT_EQ(f.C<QPushButton>("cmdCLOSE")->text(), "&Nema tiketa");
  EXPECT_EQ(f.C("CheckListBox2")->geometry(), QRect(120, 60, 91, 161));
  EXPECT_EQ(f.C("Edit1")->geometry(), QRect(20, 240, 91, 24));
}

TEST_F(FormChkTKTest, ListsForTheRound) {
  struct Case {
    const char* what;
    void (*setup)();
    Strings left, right;
    std::string edit;
  } cases[] = {
      {"nothing won", [] {}, {}, {}, "    1"},
      {"two line winners", LineWinners, {"   17", "  230"}, {}, "  230"},
      {"line confirmed at an earlier ball",
       [] {
         LineWinners();
         DG->bLin = 1;
         DG->KoloTek.DobLop[Faza_Lin] = 2;
       },
       {},
       {},
       "    1"},
      {"line confirmed at the present ball",
       [] {
         LineWinners();
         DG->bLin = 1;
         DG->KoloTek.DobLop[Faza_Lin] = 3;
       },
       {"   17", "  230"},
       {},
       "  230"},
      {"bingo now and before", BingoWinners, {"    5"}, {"    9"}, "    5"},
  };
  for (const Case& c : cases) {
    SetUp();
    c.setup();
    TFormChkTK f;
    EXPECT_EQ(Items(f, "CheckListBox1"), c.left) << c.what;
    EXPECT_EQ(Items(f, "CheckListBox2"), c.right) << c.what;
    EXPECT_EQ(Edit(f), c.edit) << c.what;
  }
}

// The lists stop at 57 line winners and 52 full cards, however many the ranking list counts.
TEST_F(FormChkTKTest, ListsAreBounded) {
  for (int i = 0; i <= RL_Last; ++i) RL_List[i].ticket = i + 1;
  DG->MinLin = 0;
  DG->CntLin = 60;
  {
    TFormChkTK f;
    EXPECT_EQ(f.C<QListWidget>("CheckListBox1")->count(), 57);
    EXPECT_EQ(Edit(f), "   57");
  }
  DG->MinLin = 12;
  DG->MinBin = 0;
  DG->CntBin = 60;
  Draw({33});  // on none of them: all completed before
  TFormChkTK f;
  EXPECT_EQ(f.C<QListWidget>("CheckListBox2")->count(), 52);
}

TEST_F(FormChkTKTest, PickingATicketChecksIt) {
  BingoWinners();
  const auto shown = uitest::TicketWindowsRunOut();
  TFormChkTK f;
  f.show();
  auto* right = f.C<QListWidget>("CheckListBox2");
  // A full card: no other ticket (the default answers), end of the game.
  const Strings asked{"DRUGI TIKET ?", "KRAJ IGRE ?"};
  f.CheckListBox2Click(right->item(0));
  EXPECT_EQ(right->item(0)->checkState(), Qt::Checked);
  EXPECT_EQ(Edit(f), "    9");
  EXPECT_EQ(FormChkTK_sTK, "    9");
  EXPECT_EQ(BazaTik->TK, 9);
  // The check runs without the ticket box, straight to the question for another ticket.
  EXPECT_EQ(Boxes(), asked);
  EXPECT_NE(DailyLog().find("F2 - Provera tiketa"), std::string::npos);
  EXPECT_TRUE(f.isVisible());  // the dialog stays open

  boxes_.Clear();
  auto* left = f.C<QListWidget>("CheckListBox1");
  f.CheckListBox1Click(left->item(0));
  EXPECT_EQ(BazaTik->TK, 5);
  EXPECT_EQ(Boxes(), asked);
  EXPECT_EQ(Items(f, "CheckListBox1"), Strings{"    5"});  // not refilled
}

TEST_F(FormChkTKTest, TypedNumberBoundedByTheBase) {
  TFormChkTK f;
  auto* e = f.C<QLineEdit>("Edit1");
  for (const char* text : {"1945", "0", "", "12a"}) {
    boxes_.Clear();
    e->setText(text);
    f.cmdCHKClick();
    EXPECT_EQ(BazaTik->TK, 1) << text;
    EXPECT_TRUE(boxes_.shown.empty()) << text;  // nothing checked
  }
  e->setText("1944");
  f.cmdCHKClick();
  EXPECT_EQ(BazaTik->TK, 1944);
  EXPECT_EQ(Boxes(), Strings{"DRUGI TIKET ?"});
}

TEST_F(FormChkTKTest, KeysTypeDigitsAndEnterChecks) {
  TFormChkTK f;
  f.show();
  auto* e = f.C<QLineEdit>("Edit1");
  e->clear();
  for (char ch : std::string("4x2-")) Key(e, ch >= '0' && ch <= '9' ? Qt::Key_0 + (ch - '0') : Qt::Key_X, QString(QChar(ch)));
  EXPECT_EQ(plat::FromQt(e->text()), "42");
  Key(e, Qt::Key_Backspace);
  EXPECT_EQ(plat::FromQt(e->text()), "4");
  Key(e, Qt::Key_Return);
  EXPECT_EQ(BazaTik->TK, 4);
  EXPECT_EQ(Boxes(), Strings{"DRUGI TIKET ?"});
  EXPECT_TRUE(f.isVisible());
  // Enter on the close button closes.
  boxes_.Clear();
  bTkChkCancel = true;
  Key(f.C("cmdCLOSE"), Qt::Key_Return);
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_FALSE(bTkChkCancel);
  EXPECT_FALSE(f.isVisible());
}

// The command opens a fresh modal dialog; its close (button or Esc) clears the cancel flag left by
// a cancelled ticket box, and the dialog is freed.
TEST_F(FormChkTKTest, CloseClearsTheCancelFlag) {
  const auto open = [] {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += dynamic_cast<TFormChkTK*>(w) != nullptr;
    return n;
  };
  for (bool esc : {false, true}) {
    bTkChkCancel = true;
    bool seen = false;
    QTimer::singleShot(0, [&] {
      auto* d = dynamic_cast<TFormChkTK*>(QApplication::activeModalWidget());
      seen = d != nullptr;
      if (!d) return;
      if (esc)
        Key(d->C("Edit1"), Qt::Key_Escape);
      else
        d->C<QPushButton>("cmdCLOSE")->click();
      // A close that failed would hang the test: end the dialog anyway.
      QPointer<QDialog> p(d);
      QTimer::singleShot(200, [p] {
        if (p) p->reject();
      });
    });
    AcCore_Kolo_ChkTKDob();
    EXPECT_TRUE(seen) << esc;
    EXPECT_FALSE(bTkChkCancel) << esc;
    EXPECT_EQ(open(), 0) << esc;  // freed
  }
}

}  // namespace

namespace {

// Space presses the focused button: the digits-only rule is for the fields.
TEST_F(FormChkTKTest, SpacePressesTheButtons) {
  TFormChkTK f;
  f.show();
  f.C<QLineEdit>("Edit1")->setText("7");
  const auto space = [](QWidget* w) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(w, &release);
  };
  space(f.C("cmdCHK"));
  EXPECT_EQ(BazaTik->TK, 7);
  EXPECT_EQ(Boxes(), Strings{"DRUGI TIKET ?"});
  bTkChkCancel = true;
  space(f.C("cmdCLOSE"));
  EXPECT_FALSE(bTkChkCancel);
  EXPECT_FALSE(f.isVisible());
}

}  // namespace
