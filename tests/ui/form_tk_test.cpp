// The ticket window as a real window offscreen: its place, caption and large ticket with the
// colours of the draw, the drum's graphic-check flag over its timer's ticks, the hold, its keys,
// what its end leaves, uGraf_TK's refusal, and the hidden window of the program's start.
#include "ui/form_tk.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <initializer_list>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "link/frame_board.h"
#include "link/frame_fields.h"
#include "link/link_globals.h"
#include "ui/form_bingo.h"
#include "ticket_window.h"
#include "ui/program_run.h"
#include "ui/ticket_tables.h"
#include "ui/tivarro_application.h"
#include "ui/ui_globals.h"
#include "ui_fixture.h"
#include "voice/voice_globals.h"

namespace {

using uitest::Look;

// Tails of Look's answer, which is the text and two RRGGBB colours joined by bars. A test puts the
// cell's text in front, so a hit 36 is compared as "36|B03030|F1F0F0".
constexpr const char* kNormal = "|D4D0C8|000000";
constexpr const char* kHit = "|B03030|F1F0F0";

class FormTKTest : public uitest::UiTest {
 protected:
  // Puts ticket 7 in the base, marks it sold and sets Wait_Blink to 10, so a test that changes
  // nothing sees the drum flag up on ticks 1 to 9 and the window close on tick 15.
  void SetUp() override {
    UiTest::SetUp();
    uitest::PutFormTicket(7);
    BazaTik->Prodat[7] = 1;
    BubTepor.Enable = 1;
    CFG.G.Wait_Blink = 10;
    Blink = false;
  }
  // Only sets marks and never clears them, so a second call in the same test adds its balls to the
  // earlier ones.
  static void Draw(std::initializer_list<int> balls) {
    for (int b : balls) KugIzv[b] = 1;
  }
  // The event goes straight to the widget and is handled before the call returns, so a test can
  // look at the result on the next line.
  static void Key(QWidget& w, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(&w, &e);
  }
  // The drum frame's switch byte after the frame is built from the flags of the moment.
  static int DrumSwitches() {
    FrmBUB_Make();
    return FrameByte(6, 3);
  }
};

TEST_F(FormTKTest, TheTicketFullScreenOnTopWithTheDrawsColours) {
  Draw({9, 10, 27, 41, 89, 36});  // row 1 full, 36 in row 2
  // The constructor takes no argument and gets its ticket number from this global, so the number
  // has to be set before the window is built.
  FormTK_nTK = 7;
  TFormTK f;
  EXPECT_EQ(f.windowTitle(), "PROVERA TIKETA : 7");
  EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(f.palette().color(QPalette::Window), QColor(0xA6, 0xCA, 0xF0));
  const QRect s = QGuiApplication::primaryScreen()->geometry();
  // The panel starts at 8,8 and is 42 pixels narrower and 50 lower than the screen: 800 by 600
  // would give 758 by 550.
  EXPECT_EQ(f.C("PanelTK")->geometry(), QRect(8, 8, s.width() - 10 - 32, s.height() - 10 - 40));

  // The header and the cells at their places, in the view's own bold 60-point font.
  auto* head = f.C<QLabel>("TiketNo");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->geometry(), QRect(21, 31, 954, 127));
  EXPECT_EQ(head->font().pixelSize(), PixelsOfPoints(60));
  EXPECT_TRUE(head->font().bold());
  EXPECT_EQ(Look(f, "TiketNo"), "TIKET:    7|C0C0C0|000000");
  EXPECT_EQ(f.C("TiketBtn11")->geometry(), QRect(21, 185, 108, 133));
  // Columns step by 106 and rows by 131 pixels, each 2 less than the cell's size, so neighbours
  // overlap by their borders. Here x is 21 + 848 = 869 and y is 393 + 54 = 447; row 1 gives 131 +
  // 54 = 185 as above.
  EXPECT_EQ(f.C("TiketBtn39")->geometry(), QRect(21 + 106 * 8, 131 * 3 + 54, 108, 133));
  EXPECT_EQ(f.C<QLabel>("TiketBtn25")->font().pixelSize(), PixelsOfPoints(60));
  EXPECT_EQ(f.C<QLabel>("TiketBtn25")->alignment(), Qt::AlignCenter);

  // Row 1 full: its numbers and its stars hit; row 2 only 36; row 3 nothing.
  const char* row1[9] = {" 9", "10", "27", "*", "41", "*", "*", "*", "89"};
  for (int c = 1; c <= 9; ++c)
    EXPECT_EQ(Look(f, ("TiketBtn1" + std::to_string(c)).c_str()), std::string(row1[c - 1]) + kHit) << c;
  // Numbers below ten are padded with a space to two characters, so the expected text is " 8" and
  // not "8".
  EXPECT_EQ(Look(f, "TiketBtn21"), std::string(" 8") + kNormal);
  EXPECT_EQ(Look(f, "TiketBtn24"), std::string("36") + kHit);
  EXPECT_EQ(Look(f, "TiketBtn25"), std::string("*") + kNormal);
  EXPECT_EQ(Look(f, "TiketBtn39"), std::string("90") + kNormal);

  ASSERT_NE(f.TimerTkProvera(), nullptr);
  EXPECT_TRUE(f.TimerTkProvera()->isActive());
  EXPECT_EQ(f.TimerTkProvera()->interval(), 200);
  // The timer is already running, but no event loop has run since the window was built, so no tick
  // can have been counted yet.
  EXPECT_EQ(f.Tick(), 0);
  auto* g = f.C<QPushButton>("BtnG");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->text(), "&G");
  // As the default button it takes Enter, and the ampersand in its text gives it Alt+G, so it
  // works from the keyboard although it is only 3 by 3 pixels.
  EXPECT_TRUE(g->isDefault());
  EXPECT_EQ(g->size(), QSize(3, 3));
  EXPECT_EQ(f.ActionGrafDrzi()->shortcut(), QKeySequence("Ctrl+A"));
}

TEST_F(FormTKTest, FourteenNumbersShowTheMissingOneBlueAndTheFullCardItsBlinkPhase) {
  Draw({9, 10, 27, 41, 89, 8, 22, 36, 63, 11, 49, 54, 70, 90});  // all but 79
  for (bool blink : {false, true}) {
    // The phase is set before each window is built, and each phase gets a fresh window, so the
    // colours checked are those of its first drawing.
    Blink = blink;
    FormTK_nTK = 7;
    TFormTK f;
    EXPECT_EQ(Look(f, "TiketBtn28"), "79|0000FF|" + std::string(blink ? "303030" : "F1F0F0")) << blink;
    // Row 2 still lacks 79, yet its star is already marked. With fourteen numbers drawn the stars
    // of the unfinished row count as hit too, unlike the row with only 36 in the first test.
    EXPECT_EQ(Look(f, "TiketBtn29"), std::string("*") + kHit);
    EXPECT_EQ(Look(f, "TiketBtn31"), std::string("*") + kHit);
    EXPECT_EQ(Look(f, "TiketNo"), "TIKET:    7|C0C0C0|000000");
  }
  // Adds the fifteenth number to the fourteen above, which stay drawn, and so completes the card.
  Draw({79});
  for (bool blink : {false, true}) {
    Blink = blink;
    FormTK_nTK = 7;
    TFormTK f;
    const std::string won = blink ? "|F03030|000000" : "|F01090|F1F0F0";
    EXPECT_EQ(Look(f, "TiketBtn28"), "79" + won) << blink;
    // A star of row 1 is checked as well, because the winning colours cover the card and not just
    // the last number. The header changes in one blink phase only.
    EXPECT_EQ(Look(f, "TiketBtn14"), "*" + won) << blink;
    EXPECT_EQ(Look(f, "TiketNo"), std::string("TIKET:    7|") + (blink ? "B03030" : "C0C0C0") + "|000000");
  }
}

TEST_F(FormTKTest, WhileTheChecksShowThePreviousRoundItsBallsMark) {
  Draw({9, 10, 27, 41, 89});
  for (int b : {11, 49, 54, 70, 90}) DG->IzvLast[b] = 1;
  // The current draw fills row 1 and the previous one fills row 3. With this switch on only row 3
  // may be marked, which proves that the two draws are not mixed.
  CFG.ShowLast = 1;
  FormTK_nTK = 7;
  TFormTK f;
  EXPECT_EQ(Look(f, "TiketBtn11"), std::string(" 9") + kNormal);
  EXPECT_EQ(Look(f, "TiketBtn31"), std::string("*") + kHit);
  EXPECT_EQ(Look(f, "TiketBtn39"), std::string("90") + kHit);
}

TEST_F(FormTKTest, ANumberOutsideTheBaseShowsTicketOne) {
  // Ticket 1 is what the window falls back to, so its numbers must be in the base.
  uitest::PutFormTicket(1);
  struct Case {
    std::int32_t n;
    const char* title;
    const char* header;
  };
  // The caption keeps the number asked for while the header names the ticket really drawn. 24193
  // is the last number accepted; 24194, 0 and -5 all fall back to ticket 1.
  for (const Case& c : {Case{0, "PROVERA TIKETA : 0", "TIKET:    1"}, Case{-5, "PROVERA TIKETA : -5", "TIKET:    1"},
                        Case{24194, "PROVERA TIKETA : 24194", "TIKET:    1"},
                        Case{24193, "PROVERA TIKETA : 24193", "TIKET: 24193"}}) {
    FormTK_nTK = c.n;
    TFormTK f;
    EXPECT_EQ(plat::FromQt(f.windowTitle()), c.title);
    EXPECT_EQ(plat::FromQt(f.C<QLabel>("TiketNo")->text()), c.header);
  }
}

TEST_F(FormTKTest, TheDrumFlagIsUpForTheFirstTicksAndTheWindowClosesItself) {
  struct Case {
    std::int32_t wait;
    int up;     // ticks with the flag raised
    int total;  // ticks until the window closes
  };
  // The flag is up on tick n while n is below the wait, and the window closes at wait + 5. A wait
  // of 3 raises it on ticks 1 and 2 and closes on tick 8; a wait of 1 never raises it.
  for (const Case& c : {Case{10, 9, 15}, Case{3, 2, 8}, Case{1, 0, 6}}) {
    CFG.G.Wait_Blink = c.wait;
    std::vector<int> flags, frame;
    bool visibleBefore = false;
    // The driver is set up before the window is shown, because the show call blocks until the
    // window has closed and the ticks must come from inside it.
    const auto driver = uitest::OnTicketWindow([&](TFormTK& tk) {
      visibleBefore = tk.isVisible();
      // The limit of 100 ends the loop if the window never closes, so the test fails on the count
      // instead of hanging.
      while (tk.isVisible() && flags.size() < 100) {
        tk.TimerTkProveraTimer();
        flags.push_back(BubTepor.AltG);
        // Bit 4 of the switch byte must follow the flag on the same tick, so the frame is built
        // anew after every tick.
        frame.push_back(DrumSwitches() & 4);
      }
    });
    uFormTK_Show(7);  // returns when the window has closed
    EXPECT_TRUE(visibleBefore);
    ASSERT_EQ(static_cast<int>(flags.size()), c.total) << c.wait;
    for (int i = 0; i < c.total; ++i) {
      EXPECT_EQ(flags[i], i + 1 < c.wait ? 1 : 0) << "wait " << c.wait << " tick " << i + 1;
      EXPECT_EQ(frame[i], i + 1 < c.wait ? 4 : 0) << "wait " << c.wait << " tick " << i + 1;
    }
    EXPECT_EQ(uitest::ShownTicketWindow(), nullptr);
  }
}

// A hold takes two ticks off the counter, and does nothing at 0 or 1, so the counter never goes
// below zero.
TEST_F(FormTKTest, CtrlAAndEnterHoldTheWindowTwoTicksLonger) {
  int total = 0;
  std::vector<int> after;
  const auto driver = uitest::OnTicketWindow([&](TFormTK& tk) {
    tk.ActionGrafDrzi()->trigger();  // at tick 0: nothing to take back
    after.push_back(tk.Tick());
    tk.TimerTkProveraTimer();
    tk.ActionGrafDrzi()->trigger();  // tick 1
    after.push_back(tk.Tick());
    for (int i = 0; i < 4; ++i) tk.TimerTkProveraTimer();
    tk.ActionGrafDrzi()->trigger();  // Ctrl+A at tick 5
    after.push_back(tk.Tick());
    Key(tk, Qt::Key_Return, "\r");  // Enter runs the default button
    after.push_back(tk.Tick());
    tk.findChild<QPushButton*>("BtnG")->click();  // tick 1 again: nothing to take back
    after.push_back(tk.Tick());
    // Five ticks have been made by hand and the counter stands at 1, so 14 more bring it to 15: 5
    // + 14 = 19, which is 15 plus two holds of two.
    total = 5 + uitest::TickToTheEnd(tk);
  });
  uFormTK_Show(7);
  EXPECT_EQ(after, (std::vector<int>{0, 1, 3, 1, 1}));
  EXPECT_EQ(total, 15 + 4) << "two holds that took back two ticks each";
}

TEST_F(FormTKTest, KeysEscClosesDigitsPassOthersShowTheirCode) {
  struct Seen {
    std::vector<std::string> boxes;
    bool openAfterKeys = false;
  } seen;
  const auto driver = uitest::OnTicketWindow([&](TFormTK& tk) {
    for (auto [key, text] : std::initializer_list<std::pair<int, QString>>{
             {Qt::Key_5, "5"}, {Qt::Key_Backspace, "\b"}, {Qt::Key_F5, ""}, {Qt::Key_Shift, ""}})
      Key(tk, key, text);
    // The four keys before this must open no box. The count is kept as the start index for the
    // boxes of the keys that follow.
    const std::size_t quiet = boxes_.shown.size();
    Key(tk, Qt::Key_X, "x");
    Key(tk, Qt::Key_B, QString(QChar(2)), Qt::ControlModifier);
    Key(tk, Qt::Key_Space, " ");
    for (std::size_t i = quiet; i < boxes_.shown.size(); ++i) seen.boxes.push_back(boxes_.shown[i].text);
    // The count goes in front of the codes, so one comparison checks both: "0" for the quiet keys,
    // then the codes of x, Ctrl+B and space, padded to two characters.
    seen.boxes.insert(seen.boxes.begin(), std::to_string(quiet));
    // Read before Esc is sent, because afterwards the window is closed and the answer would say
    // nothing about the other keys.
    seen.openAfterKeys = tk.isVisible();
    Key(tk, Qt::Key_Escape, QString(QChar(27)));
  });
  uFormTK_Show(7);
  EXPECT_EQ(seen.boxes, (std::vector<std::string>{"0", "120", " 2", "32"}));
  EXPECT_TRUE(seen.openAfterKeys);
  EXPECT_EQ(uitest::ShownTicketWindow(), nullptr);
  ASSERT_FALSE(boxes_.shown.empty());
  EXPECT_EQ(boxes_.shown.back().title, "Bingo");
}

TEST_F(FormTKTest, ItsEndClearsThePendingFlagAndAnEarlyCloseLowersTheDrumFlag) {
  for (bool early : {true, false}) {
    nComPort_Timer.bAltPending = 1;
    // Stays -1 if the driver never reaches the Esc step, which the check for 1 then reports.
    int flagAtEsc = -1;
    const auto driver = uitest::OnTicketWindow([&](TFormTK& tk) {
      if (early) {
        for (int i = 0; i < 2; ++i) tk.TimerTkProveraTimer();
        tk.ActionGrafDrzi()->trigger();  // back to tick 0, the flag still up
        flagAtEsc = BubTepor.AltG;
        Key(tk, Qt::Key_Escape, QString(QChar(27)));
      } else {
        // Here the ticks themselves have lowered the drum flag from tick 10 on, so this pass
        // mainly proves that the normal end clears the pending flag. The early pass proves that
        // closing lowers a flag still raised.
        uitest::TickToTheEnd(tk);
      }
    });
    uFormTK_Show(7);
    if (early) {
      EXPECT_EQ(flagAtEsc, 1);
    }
    EXPECT_EQ(BubTepor.AltG, 0) << early;
    EXPECT_EQ(nComPort_Timer.bAltPending, 0) << early;
  }
}

TEST_F(FormTKTest, uGrafTKRefusesATicketNotSoldUnlessTheChecksShowThePreviousRound) {
  struct Case {
    std::uint16_t tk;
    std::uint8_t sold, showLast;
    const char* box;  // nullptr: no box
    bool window;
  };
  const Case cases[] = {
      {7, 1, 0, nullptr, true},
      {7, 0, 0, "Tiket 7 nije prodat u ovom kolu!", false},
      {7, 0, 1, nullptr, true},
      {24193, 0, 0, "Tiket 24193 nije prodat u ovom kolu!", false},
      {0, 0, 0, nullptr, false},
      {30000, 0, 0, nullptr, false},
  };
  for (const Case& c : cases) {
    BazaTik->TK = c.tk;
    // 30000 lies beyond the base, so the guard keeps the test from writing outside the array of
    // sold marks.
    if (c.tk <= TkB_Max) BazaTik->Prodat[c.tk] = c.sold;
    CFG.ShowLast = c.showLast;
    // Cleared for each case, so that the 1 expected at the end must come from this call; it is set
    // even when the ticket is refused.
    DG->ImaPromene = 0;
    boxes_.Clear();
    // Stays empty when no window opens, so the one comparison of the title also checks that a
    // refused ticket shows nothing.
    std::string title;
    const auto driver = uitest::OnTicketWindow([&](TFormTK& tk) {
      title = plat::FromQt(tk.windowTitle());
      uitest::TickToTheEnd(tk);
    });
    uGraf_TK();
    EXPECT_EQ(title, c.window ? "PROVERA TIKETA : " + std::to_string(c.tk) : "") << c.tk << " " << int(c.sold);
    if (c.box) {
      ASSERT_EQ(boxes_.shown.size(), 1u) << c.tk;
      EXPECT_EQ(boxes_.shown[0].text, c.box);
      EXPECT_EQ(boxes_.shown[0].title, "Bingo");
    } else {
      EXPECT_TRUE(boxes_.shown.empty()) << c.tk;
    }
    EXPECT_EQ(DG->ImaPromene, 1) << c.tk;
  }
}

TEST_F(FormTKTest, TheProgramStartKeepsAHiddenTicketWindowThatRaisesTheFlagOnce) {
  struct Seen {
    bool found = false, hidden = false, timer = false;
    std::string title;
    std::vector<int> flags;
    bool hiddenAfter = false;
  } seen;
  // Queued before the program runs, so it fires once the event loop turns, when the start has
  // already made its windows. TerminateProgram at its end lets Program_Run return.
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* tk = dynamic_cast<TFormTK*>(w);
      if (!tk) continue;
      seen.found = true;
      seen.hidden = !tk->isVisible();
      seen.timer = tk->TimerTkProvera()->isActive();
      seen.title = plat::FromQt(tk->windowTitle());
      // The window is never visible, so the loop watches the timer instead to see the end; 20 is a
      // limit above the 15 ticks expected.
      for (int i = 0; i < 20 && tk->TimerTkProvera()->isActive(); ++i) {
        tk->TimerTkProveraTimer();
        seen.flags.push_back(BubTepor.AltG);
      }
      seen.hiddenAfter = !tk->isVisible() && !tk->TimerTkProvera()->isActive();
    }
    TerminateProgram();
  });
  EXPECT_EQ(Program_Run(uitest::App()), 0);
  EXPECT_TRUE(seen.found);
  EXPECT_TRUE(seen.hidden);
  EXPECT_TRUE(seen.timer);
  EXPECT_EQ(seen.title, "PROVERA TIKETA : 0");
  // Nine raised ticks and six lowered ones make 15, the same course as a shown window with a wait
  // of 10.
  EXPECT_EQ(seen.flags, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(seen.hiddenAfter);
}

}  // namespace
