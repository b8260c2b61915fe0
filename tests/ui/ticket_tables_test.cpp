// The graphic ticket views in the running main window: F2 on a known draw shows the large ticket
// with the draw's colours and the drum's graphic-check flag in the drum frame until the window
// closes itself; the three small tickets on Panel_TK3 follow the ranking list on the main timer's
// ticks, blink with its phase, and repaint only what changed.
#include <gtest/gtest.h>

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <initializer_list>
#include <set>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "draw/ranking_list.h"
#include "draw/sold_runs.h"
#include "link/frame_board.h"
#include "link/frame_fields.h"
#include "link/link_globals.h"
#include "platform/boxes.h"
#include "refresh_fixture.h"
#include "ticket_window.h"
#include "support/play_state.h"
#include "ui/ball_field.h"
#include "ui/ticket_tables.h"
#include "ui/tivarro_application.h"
#include "ui/ui_globals.h"
#include "voice/voice_globals.h"

namespace {

using uitest::Look;

// ---- F2 through the window ----

class TicketCheckWindowTest : public uitest::RefreshTest {
 protected:
  void SetUp() override {
    RefreshTest::SetUp();
    uitest::PutFormTicket(1);
    TPROBlok& p = DG->KoloTek.ProBlok;
    p.Ser[0] = 1;
    p.Poc[0] = 1;
    p.End[0] = 11;  // tickets 1..10 sold
    Intervl_Refresh();
    DG->ImaPromene = 1;
    Tick();
    CFG.G.Wait_Blink = 10;
  }
  void Tick() { f_->acSettings_MainTimer_OnTimerExecute(); }
  void Ball(int b) {
    f_->KUG_Edit()->setText(QString::number(b));
    f_->BallFieldEnter();
  }
  static int DrumSwitches() {
    FrmBUB_Make();
    return FrameByte(6, 3);
  }
  void RunAction(const char* name) {
    QAction* a = f_->ActionList().Action(name);
    ASSERT_NE(a, nullptr) << name;
    a->trigger();
  }
};

TEST_F(TicketCheckWindowTest, F2OnALineShowsTheTicketAndTheFlagUntilTheWindowClosesItself) {
  for (int b : {9, 10, 27, 41, 89}) Ball(b);  // row 1 of ticket 1
  ASSERT_EQ(DG->BrLop, 5);
  for (std::uint8_t keep : {0, 1}) {
    CFG.AutoChk2 = keep;
    DG->bLin = 0;
    BubTepor.AltG = 0;
    boxes_.Clear();
    boxes_.inputs = {{true, "1"}};
    boxes_.answers = {plat::kIdNo};  // "DRUGI TIKET ?"
    struct Seen {
      std::string title, head, c11, c14, c19, c21, c39;
      std::vector<int> flags, frame;
    } seen;
    const auto driver = uitest::OnTicketWindow([&](TFormTK& tk) {
      seen.title = plat::FromQt(tk.windowTitle());
      seen.head = Look(tk, "TiketNo");
      seen.c11 = Look(tk, "TiketBtn11");
      seen.c14 = Look(tk, "TiketBtn14");
      seen.c19 = Look(tk, "TiketBtn19");
      seen.c21 = Look(tk, "TiketBtn21");
      seen.c39 = Look(tk, "TiketBtn39");
      while (tk.isVisible() && seen.flags.size() < 100) {
        tk.TimerTkProveraTimer();
        seen.flags.push_back(BubTepor.AltG);
        seen.frame.push_back(DrumSwitches() & 4);
      }
    });
    RunAction("acKolo_ChkTK");
    EXPECT_EQ(seen.title, "PROVERA TIKETA : 1");
    EXPECT_EQ(seen.head, "TIKET:    1|C0C0C0|000000");
    EXPECT_EQ(seen.c11, " 9|B03030|F1F0F0");
    EXPECT_EQ(seen.c14, "*|B03030|F1F0F0");
    EXPECT_EQ(seen.c19, "89|B03030|F1F0F0");
    EXPECT_EQ(seen.c21, " 8|D4D0C8|000000");
    EXPECT_EQ(seen.c39, "90|D4D0C8|000000");
    ASSERT_EQ(seen.flags.size(), 15u) << int(keep);
    for (int i = 0; i < 15; ++i) {
      EXPECT_EQ(seen.flags[i], i < 9 ? 1 : 0) << i;
      EXPECT_EQ(seen.frame[i], i < 9 ? 4 : 0) << i;
    }
    EXPECT_EQ(DG->bLin, 1) << "the line is confirmed";
    ASSERT_GE(boxes_.shown.size(), 2u);
    EXPECT_EQ(boxes_.shown[1].text, "DRUGI TIKET ?");
    // After the window: the flag stays raised only with AUTO PROVERA 2.
    EXPECT_EQ(BubTepor.AltG, keep);
    EXPECT_EQ(DrumSwitches() & 4, keep ? 4 : 0);
    EXPECT_EQ(uitest::ShownTicketWindow(), nullptr);
  }
}

// ---- The three small tickets ----

class SmallTicketsTest : public uitest::RefreshTest {
 protected:
  void SetUp() override {
    RefreshTest::SetUp();
    for (int b = 0; b <= Kug_Max; ++b) KugIzv[b] = 0;
    DG->BrLop = 0;
    // Ranked by the numbers missing (Fali, set by hand), from none up, in either phase.
    DG->bLin = 1;
    DG->MinLin = 0;
    DG->MinBin = 0;
    CFG.Panel_SPY = 1;
    CFG.Hide_RL_TkOne = 0;
    ASSERT_NE(TableTK3, nullptr);
  }
  static void Sell(int t, int fali) {
    uitest::PutFormTicket(t);
    testsupport::MarkSold(t, fali);
  }
  static void Draw(std::initializer_list<int> balls) { testsupport::MarkDrawn(balls); }
  void Tick() { f_->acSettings_MainTimer_OnTimerExecute(); }
  // The names of small ticket k's header and of its cell at row r, column c.
  static std::string HeadName(int k) { return "TK3_No" + std::to_string(k); }
  static std::string CellName(int k, int r, int c) {
    return "TK3_Btn" + std::to_string(k) + std::to_string(r) + std::to_string(c);
  }
  std::string Head(int k) const { return Text(HeadName(k)); }
  std::string Look3(const std::string& name) const { return Look(*f_, name.c_str()); }
  std::vector<QLabel*> Labels() const {
    std::vector<QLabel*> v;
    for (int k = 1; k <= 3; ++k) {
      v.push_back(f_->C<QLabel>(HeadName(k).c_str()));
      for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 9; ++c)
          v.push_back(f_->C<QLabel>(CellName(k, r, c).c_str()));
    }
    return v;
  }
};

TEST_F(SmallTicketsTest, HeadersAndCellsStandAtTheirPlaces) {
  QWidget* panel = f_->C("Panel_TK3");
  for (int k = 1; k <= 3; ++k) {
    auto* h = f_->C<QLabel>(HeadName(k).c_str());
    ASSERT_NE(h, nullptr) << k;
    EXPECT_EQ(h->parentWidget(), panel);
    EXPECT_EQ(h->geometry(), QRect(10, 88 * (k - 1) + k, 270, 19)) << k;
    EXPECT_EQ(h->font().pixelSize(), PixelsOfPoints(11));
    EXPECT_TRUE(h->font().bold());
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 9; ++c) {
        const std::string n = CellName(k, r, c);
        auto* b = f_->C<QLabel>(n.c_str());
        ASSERT_NE(b, nullptr) << n;
        EXPECT_EQ(b->geometry(), QRect(10 + 30 * (c - 1), 22 * (4 * (k - 1) + r) + k - 3, 31, 23)) << n;
        EXPECT_EQ(b->font().pixelSize(), PixelsOfPoints(11));
      }
  }
}

TEST_F(SmallTicketsTest, TheyFollowTheRankingList) {
  Draw({9, 10, 27, 41, 89, 8});
  Sell(3, 9);
  Sell(12, 4);
  Sell(20, 7);
  RL_Make();
  Tick();
  EXPECT_EQ(Head(1), "  12");
  EXPECT_EQ(Head(2), "  20");
  EXPECT_EQ(Head(3), "   3");
  EXPECT_EQ(Look3("TK3_Btn111"), " 9|B03030|F1F0F0");
  EXPECT_EQ(Look3("TK3_Btn114"), "*|B03030|F1F0F0") << "row 1 is full";
  EXPECT_EQ(Look3("TK3_Btn121"), " 8|B03030|F1F0F0");
  EXPECT_EQ(Look3("TK3_Btn122"), "*|A0A0A4|000000");
  EXPECT_EQ(Look3("TK3_Btn139"), "90|A0A0A4|000000");
  EXPECT_EQ(Look3("TK3_No1"), "  12|C0DCC0|000000");

  // The list changes order: the views follow on the next tick.
  BazaTik->Fali[3] = 1;
  RL_Make();
  Tick();
  EXPECT_EQ(Head(1), "   3");
  EXPECT_EQ(Head(2), "  12");
  EXPECT_EQ(Head(3), "  20");

  // Without the SPY display they are neither filled nor marked.
  CFG.Panel_SPY = 0;
  BazaTik->Fali[20] = 0;
  RL_Make();
  Tick();
  EXPECT_EQ(Head(1), "   3");
  EXPECT_TRUE(f_->C("Panel_TK3")->isHidden());
}

TEST_F(SmallTicketsTest, AFixedTicketComesFirstAndAnEmptyListLeavesTheOthersBlank) {
  Sell(500, 15);
  CFG.Hide_RL_TkOne = 500;
  for (int i = 0; i <= RL_Last; ++i) RL_List[i] = TRL_Entry{};  // an empty ranking list
  Tick();
  EXPECT_EQ(CFG.Hide_RL_TkOne, 500);
  EXPECT_EQ(Head(1), " 500");
  EXPECT_EQ(Look3("TK3_Btn111"), " 9|A0A0A4|000000");
  EXPECT_EQ(Look3("TK3_Btn114"), "*|A0A0A4|000000");
  for (int k = 2; k <= 3; ++k) {
    EXPECT_EQ(Head(k), " ") << k;
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 9; ++c) {
        const std::string n = CellName(k, r, c);
        EXPECT_EQ(Look3(n), " |A0A0A4|000000") << n;
      }
  }
  // With a list, tickets 2 and 3 are its first two entries.
  Sell(7, 3);
  Sell(8, 5);
  RL_Make();
  Tick();
  EXPECT_EQ(Head(1), " 500");
  EXPECT_EQ(Head(2), "   7");
  EXPECT_EQ(Head(3), "   8");
}

TEST_F(SmallTicketsTest, FourteenNumbersAndAFullCardBlinkWithTheMainTimer) {
  Draw({9, 10, 27, 41, 89, 8, 22, 36, 63, 11, 49, 54, 70, 90});  // all but 79
  Sell(5, 1);
  RL_Make();
  std::set<std::string> missing;
  for (int i = 0; i < 2; ++i) {
    Tick();
    missing.insert(Look3("TK3_Btn128") + (Blink ? " on" : " off"));
    EXPECT_EQ(Look3("TK3_Btn129"), "*|B03030|F1F0F0");
    EXPECT_EQ(Look3("TK3_No1"), "   5|C0DCC0|000000");
  }
  EXPECT_EQ(missing, (std::set<std::string>{"79|0000FF|303030 on", "79|0000FF|F1F0F0 off"}));

  Draw({79});
  BazaTik->Fali[5] = 0;
  RL_Make();
  std::set<std::string> seen;
  for (int i = 0; i < 2; ++i) {
    Tick();
    seen.insert(std::string(Blink ? "on " : "off ") + Look3("TK3_No1") + " " + Look3("TK3_Btn128") + " " +
                Look3("TK3_Btn114"));
  }
  EXPECT_EQ(seen, (std::set<std::string>{"on    5|B03030|000000 79|F03030|000000 *|F03030|000000",
                                         "off    5|C0DCC0|000000 79|F01090|F1F0F0 *|F01090|F1F0F0"}));
}

// Counts the palette changes and text changes its labels receive.
class ChangeCounter : public QObject {
 public:
  int palettes = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::PaletteChange) ++palettes;
    return false;
  }
};

TEST_F(SmallTicketsTest, ATickRepaintsOnlyWhatChangedAndBuildsNothing) {
  Draw({9, 10, 27, 41, 89, 8});
  Sell(3, 9);
  Sell(12, 4);
  RL_Make();
  Tick();
  const std::vector<QLabel*> before = Labels();
  const auto children = f_->C("Panel_TK3")->children().size();
  ChangeCounter count;
  for (QLabel* l : before) l->installEventFilter(&count);
  const QString text = before[1]->text();

  for (int i = 0; i < 4; ++i) Tick();  // nothing blinks, nothing changes
  EXPECT_EQ(count.palettes, 0);
  EXPECT_EQ(Labels(), before);
  EXPECT_EQ(f_->C("Panel_TK3")->children().size(), children);
  EXPECT_EQ(before[1]->text(), text);

  // A ball completes nothing new but hits one number: that cell alone changes.
  Draw({22});
  Tick();
  EXPECT_EQ(count.palettes, 2) << "cell 22 of each of the two tickets";
  EXPECT_EQ(Look3("TK3_Btn123"), "22|B03030|F1F0F0");
  for (QLabel* l : before) l->removeEventFilter(&count);
}

}  // namespace
