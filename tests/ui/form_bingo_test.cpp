// The main window's creation, layout, menu, status bar, close question and destruction.
#include "ui/form_bingo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "link/link_globals.h"
#include "platform/qt/single_instance.h"
#include "ui/program_run.h"
#include "ui/tivarro_application.h"
#include "ui_fixture.h"

namespace {

using uitest::UiTest;
using FormBingoTest = UiTest;

// Form() has to come first: it brings up the main window, and the timer state and both logs
// checked here are results of that start.
TEST_F(FormBingoTest, CreationWritesRunAndStartsTheDay) {
  TFormBingo& f = Form();
  EXPECT_EQ(f.windowTitle(), "Tivarro System 2018");
  EXPECT_EQ(f.minimumSize(), QSize(1032, 746));
  EXPECT_TRUE(f.MainTimer()->isActive());
  EXPECT_EQ(f.MainTimer()->interval(), 400);
  // rfind gives the last match, so offset 15 (4 + 1 + 8 + 2 characters of stamp) also shows that
  // no second RUN line follows the first.
  EXPECT_EQ(AppLog().rfind("RUN Tivarro C:\\ZR\\Bingo\\tivarro"), 15u);  // after "mmdd hh:mm:ss> "
  EXPECT_NE(DailyLog().find("Ucitan  je: uPoint_Ini."), std::string::npos);
}

// An empty ticket base in play is told once at the window's start, in a box and in the logs.
TEST_F(FormBingoTest, EmptyTicketBaseInPlayIsToldAtTheStart) {
  // Directory and file must stand before Form(), because the base is looked at during the start.
  // The directory comes first since ofstream does not create missing folders.
  std::filesystem::create_directories(root_ + "/C/ZR/Bingo/Arh/CfgW");
  // The unnamed stream opens and closes within this statement, leaving a file of zero bytes.
  std::ofstream(root_ + "/C/ZR/Bingo/Arh/CfgW/A5952.3x5");  // base 1, the first start's
  Form();
  const std::string told = "Baza tiketa nije u redu!\r\nC:\\ZR\\Bingo\\Arh\\CfgW\\A5952.3x5";
  // Counting the matching boxes, rather than searching for one, fails on a repeated message while
  // still allowing other boxes at the start.
  EXPECT_EQ(std::count_if(boxes_.shown.begin(), boxes_.shown.end(), [&](const auto& b) { return b.text == told; }), 1);
  EXPECT_NE(DailyLog().find("C:\\ZR\\Bingo\\Arh\\CfgW\\A5952.3x5 : 0 / 5952"), std::string::npos);
  EXPECT_NE(AppLog().find("Baza tiketa nije u redu!"), std::string::npos);
}

TEST_F(FormBingoTest, DestructionStopsWritesIniAndEnd) {
  Form();
  // The logs are read after this call, since the END line and the ini file belong to the
  // destruction.
  CloseForm();
  const std::string app = AppLog();
  EXPECT_NE(app.find("\r\n"), std::string::npos);
  EXPECT_NE(app.find("END Tivarro"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(root_ + "/C/ZR/Bingo/tivarro.ini"));
  EXPECT_NE(DailyLog().find("Ucitan  je: AppHalt_Files_EraseOff."), std::string::npos);
}

TEST_F(FormBingoTest, FailedIniWriteAtTheEndIsShownAndEndStillLogged) {
  Form();
  // A directory with the ini file's name makes opening it for writing fail. It is made after
  // Form(), so the start runs undisturbed, and it needs a path where no ini file exists yet.
  std::filesystem::create_directories(root_ + "/C/ZR/Bingo/tivarro.ini");  // cannot be written
  // Boxes from the start are dropped, so the count of 1 below belongs to the closing alone.
  boxes_.Clear();
  CloseForm();
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_NE(AppLog().find("END Tivarro"), std::string::npos);
}

TEST_F(FormBingoTest, ComponentsStandAtTheirPlaces) {
  TFormBingo& f = Form();
  struct Place {
    const char* name;
    QRect rect;
  };
  // Rectangles are x, y, width, height within the parent widget. The left column stacks: Panel_INF
  // ends at 1 + 110 = 111 where Panel_PRO begins, and that ends at 111 + 221 = 332 where Panel_FND
  // begins. TableRLT_GroupBox at 480 overlaps Panel_FND, which ends at 483, by three pixels.
  const Place places[] = {
      {"Panel_INF", {1, 1, 260, 110}},          {"Panel_PRO", {1, 111, 260, 221}},
      {"Panel_FND", {1, 332, 260, 151}},        {"TableRLT_GroupBox", {1, 480, 260, 125}},
      {"Form_Frame_Kasa", {270, 0, 215, 320}},  {"Form_Frame_JCK", {270, 320, 125, 55}},
      {"Form_Frame_SUP", {395, 320, 80, 36}},   {"Label_KugRed", {510, 259, 155, 115}},
      {"Label_KugMns", {510, 375, 155, 31}},    {"Label_Upozorenje2", {270, 386, 238, 31}},
      {"Label_Upozorenje1", {270, 576, 238, 65}}, {"DobTK_Panel", {270, 415, 120, 160}},
      {"DobTKLG_Panel", {390, 415, 120, 160}},  {"CheckListBoxDobTk1", {511, 432, 68, 182}},
      {"Ceka_GroupBox", {581, 410, 105, 82}},   {"KUG_Panel", {581, 494, 105, 120}},
      {"Form_Frame_FND", {610, 1, 400, 255}},   {"StaticText_SPY_3", {665, 320, 350, 30}},
      {"StaticText_SPY_1", {665, 380, 350, 30}}, {"CIF_Panel", {690, 410, 309, 225}},
      {"ChkBox_AltN", {485, 8, 60, 16}},        {"ChkBox_AltS", {485, 120, 60, 16}},
  };
  for (const Place& p : places) {
    QWidget* w = f.C(p.name);
    // ASSERT leaves the test on a missing name, because the next line dereferences the pointer.
    ASSERT_NE(w, nullptr) << p.name;
    EXPECT_EQ(w->geometry(), p.rect) << p.name;
  }
  for (const char* name : {"EditProSer1", "EditProEnd6", "LabelProUplSum", "EditFond6", "LabelWaitLin3Min",
                           "LabelDobBin5", "LabelDobFndBinMG", "LabelDobLoLinLG", "Label_INF_BON", "Label_LopID"})
    EXPECT_NE(f.C(name), nullptr) << name;
  auto* sky = f.centralWidget();
  EXPECT_EQ(sky->palette().color(QPalette::Window), QColor(166, 202, 240));
  // Without an active window Qt reports no focus widget, so null is accepted; if something has the
  // focus, it must be KUG_Edit.
  EXPECT_EQ(QApplication::focusWidget() == nullptr || QApplication::focusWidget() == f.C("KUG_Edit"), true);
}

TEST_F(FormBingoTest, StatusBarHasSeventeenPanels) {
  TFormBingo& f = Form();
  // The widths add up to 1015, which fits the window's minimum width of 1032.
  const int widths[17] = {220, 80, 50, 75, 25, 20, 60, 50, 55, 40, 120, 30, 70, 30, 30, 30, 30};
  for (int i = 0; i < 17; ++i) EXPECT_EQ(f.StatusPanel(i)->width(), widths[i]) << i;
  EXPECT_EQ(f.statusBar()->height(), 19);
  // Round 0 must give an empty panel 4 rather than "0"; round 12 further down gives "12".
  DG->Kolo = 0;
  DG->TkB = 1;
  SetTime(2026, 3, 7, 9, 5, 3);
  // The idle pass fills the panels, so it is called directly after the values and the clock are
  // set, and again after each change that should show.
  f.AppEventsIdle();
  EXPECT_EQ(f.StatusPanel(1)->text(), "5.1.2-[180324]");
  EXPECT_EQ(f.StatusPanel(4)->text(), "");
  EXPECT_EQ(f.StatusPanel(6)->text(), "A5952.3x5");
  EXPECT_EQ(f.StatusPanel(7)->text(), "07-03-26");
  EXPECT_EQ(f.StatusPanel(8)->text(), "09:05:03");
  DG->Kolo = 12;
  f.AppEventsIdle();
  EXPECT_EQ(f.StatusPanel(4)->text(), "12");
  f.AppEventsHint("42");
  EXPECT_EQ(f.StatusPanel(0)->text(), "42");
}

TEST_F(FormBingoTest, MenuHasTwelveTopMenusAndExitOnF9) {
  TFormBingo& f = Form();
  QStringList tops;
  // text() keeps the ampersands, so the comparison covers the Alt keys and the order of the menus
  // as well as their names.
  for (QAction* a : f.menuBar()->actions()) tops << a->text();
  EXPECT_EQ(tops, QStringList({"&File", "&Dan", "K&olo", "Igr&e", "Opci&je", "&Cena", "&Bubanj", "&Audio",
                               "Kon&zole", "SetU&p", "Se&ttings", "&Help"}));
  QAction* exit = f.ActionList().Action("acFile_Exit");
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->text(), "E&xit");
  EXPECT_EQ(exit->shortcut(), QKeySequence("F9"));
  // The lists compare pointers: the menu must hold the very action the list hands out, and nothing
  // else.
  EXPECT_EQ(f.ActionList().Menu("&File")->actions(), QList<QAction*>({exit}));
}

TEST_F(FormBingoTest, CloseAsksTheTwoDrumQuestions) {
  TFormBingo& f = Form();
  f.show();
  struct Case {
    std::deque<int> answers;
    std::size_t boxes;
    bool closed;
    std::uint8_t altN;
  };
  // "No" to the first question ends it with the flag still 1. "Yes" clears the flag at once, so a
  // "No" to the second question keeps the window open but leaves the flag at 0.
  const Case cases[] = {
      {{plat::kIdNo}, 1, false, 1},
      {{plat::kIdYes, plat::kIdNo}, 2, false, 0},
      {{plat::kIdYes, plat::kIdYes}, 2, true, 0},
  };
  for (const Case& c : cases) {
    // Flag, boxes and visibility are set anew for each case, as the case before may have changed
    // them.
    BubTepor.AltN = 1;
    boxes_.Clear();
    boxes_.answers = c.answers;
    f.show();
    f.ActionList().Action("acFile_Exit")->trigger();
    // ASSERT protects the indexing of shown[0] and shown[1] below.
    ASSERT_EQ(boxes_.shown.size(), c.boxes);
    EXPECT_EQ(boxes_.shown[0].text, "Izlazom iz programa iskljucuje se i BUBANJ?");
    EXPECT_EQ(boxes_.shown[0].title, "Bingo");
    if (c.boxes == 2) {
      EXPECT_EQ(boxes_.shown[1].text, "Da li je BUBANJ iskljucen?");
    }
    EXPECT_EQ(f.isVisible(), !c.closed);
    EXPECT_EQ(BubTepor.AltN, c.altN);
  }
}

TEST_F(FormBingoTest, DrumFlagShowsOnActionAndCheckBoxAtIdle) {
  TFormBingo& f = Form();
  // Going from 1 to 0 shows that the idle pass also removes a tick it has set.
  for (std::uint8_t v : {1, 0}) {
    BubTepor.AltN = v;
    f.AppEventsIdle();
    EXPECT_EQ(f.ActionList().Action("acBub_Cmd_AltN")->isChecked(), v == 1);
    EXPECT_EQ(f.C<QAbstractButton>("ChkBox_AltN")->isChecked(), v == 1);
  }
}

TEST_F(FormBingoTest, IdlePassRunsWhenTheEventLoopWaits) {
  TFormBingo& f = Form();
  BubTepor.AltG = 1;
  QEventLoop loop;
  // The timer ends the loop after 50 ms; without it exec() would not return. AppEventsIdle is not
  // called here, so the tick must come from the loop itself.
  QTimer::singleShot(50, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_TRUE(f.ActionList().Action("acBub_Cmd_AltG")->isChecked());
  EXPECT_EQ(f.StatusPanel(1)->text(), "5.1.2-[180324]");
}

TEST_F(FormBingoTest, NumbersBoardOnlyLayoutHidesTheRest) {
  TFormBingo& f = Form();
  // Children of a hidden window report isVisible() as false, so without show() the hidden checks
  // would prove nothing and the visible ones would fail.
  f.show();
  f.ApplyLayout(true);
  EXPECT_EQ(f.C("CIF_Panel")->geometry(), QRect(0, 0, 450, 600));
  for (const char* name : TFormBingo::cLayoutComponents) EXPECT_FALSE(f.C(name)->isVisible()) << name;
  for (const char* name : {"KUG_Panel", "Label_KugLast", "ChkBox_AltN", "Form_Frame_JCK", "Form_Frame_SUP",
                           "ComLed_COM1", "LblCOM_nLen"})
    EXPECT_TRUE(f.C(name)->isVisible()) << name;
}

// Ctrl+Alt+C switched on and off while running: each next tick lays the window out by the mode,
// the number board back at its own place in the normal layout.
TEST_F(FormBingoTest, NumbersBoardOnlyModeSwitchedTwiceRestoresTheLayout) {
  TFormBingo& f = Form();
  f.show();
  // One tick in the normal mode settles the layout before its geometry and visibility are
  // recorded.
  f.acSettings_MainTimer_OnTimerExecute();
  QWidget* cif = f.C("CIF_Panel");
  const QRect normal = cif->geometry();
  ASSERT_EQ(normal.topLeft(), QPoint(690, 410));
  // Each component is compared with its own earlier state, since one may be hidden in the normal
  // layout too. String keys compare by text, not by pointer.
  std::map<std::string, bool> shown;
  for (const char* name : TFormBingo::cLayoutComponents) shown[name] = f.C(name)->isVisible();
  QAction* mode = f.ActionList().Action("acOpcije_Sistem_CIF_Only");
  ASSERT_EQ(mode->shortcut(), QKeySequence("Ctrl+Alt+C"));
  mode->trigger();
  f.acSettings_MainTimer_OnTimerExecute();
  EXPECT_EQ(cif->geometry(), QRect(0, 0, 450, 600));
  for (const char* name : TFormBingo::cLayoutComponents) EXPECT_FALSE(f.C(name)->isVisible()) << name;
  mode->trigger();
  f.acSettings_MainTimer_OnTimerExecute();
  EXPECT_EQ(cif->geometry(), normal);
  for (const char* name : TFormBingo::cLayoutComponents) EXPECT_EQ(f.C(name)->isVisible(), shown[name]) << name;
  // The loop above would also pass if everything had been hidden from the beginning; these two
  // checks rule that out.
  EXPECT_TRUE(f.C("Panel_INF")->isVisible());
  EXPECT_TRUE(f.C("Panel_PRO")->isVisible());
}

// An object whose event handler throws.
class Thrower : public QObject {
 public:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) throw std::runtime_error("Disk full");
    return QObject::event(e);
  }
};

TEST_F(FormBingoTest, ExceptionInAHandlerIsShownAndTheProgramGoesOn) {
  Thrower t;
  QEvent e(QEvent::User);
  // sendEvent delivers at once through the application object's notify(), so the exception has to
  // be caught there or it would come out of this call.
  EXPECT_NO_THROW(QApplication::sendEvent(&t, &e));
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].text, "Disk full");
}

}  // namespace

namespace {

using uitest::UiTest;
using FormBingoTest = UiTest;

TEST_F(FormBingoTest, SecondCopyUnderTheGuardWritesNothing) {
  // The test itself holds the guard with an empty callback, so the program start below meets an
  // instance already being served.
  plat::ServeInstance([] {});
  EXPECT_EQ(Program_OneInstance(uitest::App()), 0);
  // Serving stops before the checks, so the guard does not stay held for later tests in this
  // process.
  plat::StopServingInstance();
  EXPECT_FALSE(std::filesystem::exists(root_ + "/C/ZR/Bingo/Arh"));
  EXPECT_EQ(FormBingo, nullptr);
}

}  // namespace

namespace {

// The program block makes one hidden instance of each of the fourteen dialogs after the main
// window, the winners dialog among them.
TEST_F(FormBingoTest, TheProgramBlockMakesTheFourteenHiddenDialogs) {
  std::vector<std::string> hidden;
  bool mainShown = false;
  // Queued before the program starts, this runs once its event loop turns, when window and dialogs
  // exist. FormBingo is therefore read inside the callback.
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w == FormBingo) mainShown = w->isVisible();
      if (qobject_cast<QDialog*>(w) && !w->isVisible()) hidden.push_back(w->objectName().toStdString());
    }
    // Ends the event loop; otherwise Program_Run below would not return.
    TerminateProgram();
  });
  EXPECT_EQ(Program_Run(uitest::App()), 0);
  // topLevelWidgets() promises no order, so both lists are sorted. Comparing whole vectors then
  // catches a missing, extra or doubled dialog.
  std::sort(hidden.begin(), hidden.end());
  std::vector<std::string> want = {"FormTK",        "FormF1",          "FormPKL",       "FormChkTK",
                                   "FormSetAUT",    "FormSetMxL",      "FormSetFND",    "FormSetJP",
                                   "FormSetSUP",    "FormPRO",         "FormOpcijePrdvc", "FormOpcijeJCK",
                                   "FormOpcijeSPL", "FormOpcijeSPB"};
  std::sort(want.begin(), want.end());
  EXPECT_EQ(hidden, want);
  EXPECT_TRUE(mainShown);
}

}  // namespace
