// The drum menu through the main window's actions: the flag bytes and the serial cycle's pulse
// requests, the log lines, the synchronisation after power-on and after the flap is raised, the
// flap's refusal, the turbine pair, the drum tests and the check marks.
#include "ui/ac_core_bub.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <sstream>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "draw/ticket_base.h"
#include "link/link_globals.h"
#include "ui/form_bingo.h"
#include "ui_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// Triggers the drum actions on the main window and checks the flags in BubTepor, the pulse
// requests in nComPort_Timer and the log. No test here runs the serial cycle itself, so a pending
// pulse stays until a test clears it.
class AcCoreBubTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    f_ = &Form();
    // These globals are shared with the window and outlast a test, so they are cleared after the
    // window is fetched.
    BubTepor = {};
    nComPort_Timer.nAltS = nComPort_Timer.nAltI = 0;
    KugW.Cnt = 0;
    DG->ImaPromene = 0;
    DG->Izv = {};
    boxes_.Clear();
    // Taken last, so that lines logged during set-up are not reported by NewLog().
    mark_ = LogSize();
  }
  QAction* A(const char* name) const {
    QAction* a = f_->ActionList().Action(name);
    EXPECT_NE(a, nullptr) << name;
    return a;
  }
  void Run(const char* name) {
    // A missing action is already reported as a failure by A(); skipping it lets the test go on.
    if (QAction* a = A(name)) a->trigger();
  }
  // The daily log's entries, without their time, written since the last call.
  Strings NewLog() {
    Strings out;
    std::istringstream in(DailyLog());
    int n = 0;
    for (std::string line; std::getline(in, line); ++n) {
      if (n < mark_) continue;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // The first 10 characters are the time. A line with nothing after them is kept as an empty
      // entry.
      out.push_back(line.size() > 10 ? line.substr(10) : std::string());
    }
    mark_ = n;
    return out;
  }
  int LogSize() const {
    std::istringstream in(DailyLog());
    int n = 0;
    for (std::string line; std::getline(in, line);) ++n;
    return n;
  }
  bool Checked(const char* name) {
    // The marks are brought up to date by the idle handler, called by hand here.
    f_->AppEventsIdle();
    QAction* a = A(name);
    return a && a->isChecked();
  }

  TFormBingo* f_ = nullptr;
  int mark_ = 0;
};

TEST_F(AcCoreBubTest, FlipsLogTheNewValueAndFollowTheCheckMark) {
  struct Flip {
    const char* action;
    std::uint8_t TBubTepor::*flag;
    const char* label;
  } flips[] = {
      {"acBub_Cmd_AltK", &TBubTepor::AltK, "BUB ALT-K = "},
      {"acBub_Cmd_AltG", &TBubTepor::AltG, "BUB ALT-G = "},
      {"acBub_Cmd_AltR", &TBubTepor::AltR, "BUB ALT-R = "},
      {"acBub_Cmd_AltV", &TBubTepor::AltV, "BUB ALT-V = "},
  };
  for (const Flip& c : flips) {
    // SetUp left the flags at 0, so the first run gives 1 and the second 0.
    for (int v : {1, 0}) {
      Run(c.action);
      EXPECT_EQ(BubTepor.*c.flag, v) << c.action;
      EXPECT_EQ(NewLog(), Strings{c.label + std::to_string(v)}) << c.action;
      EXPECT_EQ(Checked(c.action), v == 1) << c.action;
    }
  }
  const TBubTepor untouched{};
  EXPECT_EQ(BubTepor.AltN, untouched.AltN);
  EXPECT_EQ(DG->ImaPromene, 0);
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(AcCoreBubTest, PulsesSetFlagAndRequestEveryTime) {
  for (int i = 0; i < 2; ++i) {  // the second while the pulse is still pending
    Run("acBub_Cmd_AltS");
    // A pulse is no switch: the repeated command must log 1 again rather than flip to 0.
    EXPECT_EQ(NewLog(), Strings{"BUB ALT-S = 1"});
    Run("acBub_Cmd_AltI");
    EXPECT_EQ(NewLog(), Strings{"BUB ALT-I = 1"});
  }
  EXPECT_EQ(BubTepor.AltS, 1);
  EXPECT_EQ(BubTepor.AltI, 1);
  // Still 1 after two commands, so a request is set and not added up.
  EXPECT_EQ(nComPort_Timer.nAltS, 1);
  EXPECT_EQ(nComPort_Timer.nAltI, 1);
  EXPECT_TRUE(Checked("acBub_Cmd_AltS"));
  EXPECT_TRUE(Checked("acBub_Cmd_AltI"));
  EXPECT_EQ(DG->ImaPromene, 0);
}

TEST_F(AcCoreBubTest, PowerOnIsFollowedBySynchronisation) {
  Run("acBub_Cmd_AltN");
  EXPECT_EQ(BubTepor.AltN, 1);
  EXPECT_EQ(NewLog(), (Strings{"BUB ALT-N = 1", "BUB ALT-S = 1"}));
  EXPECT_EQ(nComPort_Timer.nAltS, 1);
  EXPECT_TRUE(Checked("acBub_Cmd_AltN"));

  // Cleared by hand, or the checks below could not tell the first command's pulse from a new one.
  BubTepor.AltS = 0;
  nComPort_Timer.nAltS = 0;
  Run("acBub_Cmd_AltN");
  EXPECT_EQ(BubTepor.AltN, 0);
  EXPECT_EQ(NewLog(), Strings{"BUB ALT-N = 0"});
  EXPECT_EQ(BubTepor.AltS, 0);
  EXPECT_EQ(nComPort_Timer.nAltS, 0);
  EXPECT_FALSE(Checked("acBub_Cmd_AltN"));
}

// A refusal still logs the flag's value. Synchronisation follows only where the flag goes from 1
// to 0, so one ball with the flap up logs one line, and three balls with it lowered log two.
TEST_F(AcCoreBubTest, FlapFlipsOnlyWithAnEmptyBallList) {
  const std::string refusal = "Klapna se ne moze otvarati i zatvarati, dok se ne zavrsi zapoceto kolo (F1)!";
  struct Case {
    std::uint8_t balls, before, after;
    Strings log;
    bool box;
  } cases[] = {
      {0, 0, 1, {"BUB ALT-U = 1"}, false},                   // lowered: no synchronisation
      {0, 1, 0, {"BUB ALT-U = 0", "BUB ALT-S = 1"}, false},  // raised again
      {1, 0, 0, {"BUB ALT-U = 0"}, true},                    // refused, stays up
      {3, 1, 0, {"BUB ALT-U = 0", "BUB ALT-S = 1"}, true},   // forced up while balls are listed
  };
  for (const Case& c : cases) {
    KugW.Cnt = c.balls;
    BubTepor.AltU = c.before;
    BubTepor.AltS = 0;
    boxes_.Clear();
    Run("acBub_Cmd_AltU");
    const std::string at = std::to_string(c.balls) + "/" + std::to_string(c.before);
    EXPECT_EQ(BubTepor.AltU, c.after) << at;
    EXPECT_EQ(NewLog(), c.log) << at;
    // A second expected line stands for the synchronisation, so the flag's value follows from the
    // length of the log.
    EXPECT_EQ(BubTepor.AltS, c.log.size() > 1 ? 1 : 0) << at;
    ASSERT_EQ(boxes_.shown.size(), c.box ? 1u : 0u) << at;
    if (c.box) {
      EXPECT_EQ(boxes_.shown[0].text, refusal);
    }
    EXPECT_EQ(Checked("acBub_Cmd_AltU"), c.after == 1) << at;
  }
}

TEST_F(AcCoreBubTest, TurbinePairSetsTheSettingAndAsksForTheRefresh) {
  // Off, on, off: the setting's start value is not fixed here, but the later two runs show a
  // change in each direction.
  for (const auto& [action, v] : {std::pair{"acBub_OffOn_bOffOff", 0}, std::pair{"acBub_OffOn_bOffOn", 1},
                                  std::pair{"acBub_OffOn_bOffOff", 0}}) {
    DG->ImaPromene = 0;
    Run(action);
    EXPECT_EQ(CFG.BubOffOn, v) << action;
    EXPECT_EQ(DG->ImaPromene, 1) << action;
    EXPECT_EQ(NewLog(), Strings{"BUB OFF-ON = " + std::to_string(v)}) << action;
    EXPECT_TRUE(Checked(action)) << action;
  }
}

TEST_F(AcCoreBubTest, DrumTestsLogMarkAndAskForTheRefresh) {
  // A base of two tickets in which ticket 2, holding 40 to 54, is marked sold; the line and bingo
  // tests mark 5 and 15 balls, and TK at the end must name that ticket.
  DG->TkB = 0;
  CFG.TkB_Cnt[0] = 2;
  for (int i = 0; i < Tk_Cells; ++i) BazaTik->Tiket[2].Num[i] = static_cast<std::uint8_t>(40 + i);
  BazaTik->Prodat[2] = 1;
  // The tests take the size of the number and ignore its sign: -3 fills exactly 3 balls, and the
  // random test marks 1 to 3.
  DG->Kug = -3;
  struct Case {
    const char* action;
    const char* line;
    int marked;  // balls marked; -1 some of 1..90, at most |Kug|
  } cases[] = {
      {"acBub_Sila_Test", "BUB SILA TEST", 0},
      {"acBub_Sila_Napuni", "BUB SILA NAPUNI", 3},
      {"acBub_Sila_Lin", "BUB SILA LIN", 5},
      {"acBub_Sila_Bin", "BUB SILA BIN", 15},
      {"acBub_Sila_RND", "BUB SILA RND", -1},
  };
  for (const Case& c : cases) {
    // Without clearing, marks from the previous row would be counted again.
    DG->Izv = {};
    DG->ImaPromene = 0;
    Run(c.action);
    int n = 0;
    for (int b = 1; b <= 90; ++b) n += DG->Izv[b];
    if (c.marked >= 0)
      EXPECT_EQ(n, c.marked) << c.action;
    else
      EXPECT_TRUE(n >= 1 && n <= 3) << n;
    EXPECT_EQ(DG->ImaPromene, 1) << c.action;
    EXPECT_EQ(NewLog(), Strings{c.line}) << c.action;
  }
  EXPECT_EQ(BazaTik->TK, 2);
}

TEST_F(AcCoreBubTest, WindowButtonsRunTheDrumActions) {
  auto* test = f_->C<QAbstractButton>("cmdTest1");  // the hidden test button
  ASSERT_NE(test, nullptr);
  // click() also works on a button that is not shown.
  test->click();
  EXPECT_EQ(NewLog(), Strings{"BUB SILA TEST"});
  EXPECT_EQ(DG->ImaPromene, 1);
  auto* power = f_->C<QCheckBox>("ChkBox_AltN");
  ASSERT_NE(power, nullptr);
  power->click();
  EXPECT_EQ(BubTepor.AltN, 1);
  EXPECT_EQ(NewLog(), (Strings{"BUB ALT-N = 1", "BUB ALT-S = 1"}));
  // The idle update must leave the box ticked, in step with the flag.
  f_->AppEventsIdle();
  EXPECT_TRUE(power->isChecked());
}

TEST_F(AcCoreBubTest, BallKeyLogsItsLine) {
  Run("acBub_LOP");
  EXPECT_EQ(NewLog(), Strings{"BUB_LOP_F3"});
  // Unlike the drum tests, the ball key must not raise this flag.
  EXPECT_EQ(DG->ImaPromene, 0);
}

}  // namespace
