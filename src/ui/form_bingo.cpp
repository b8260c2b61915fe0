/*
 * Runs the operator's main window: its start and stop, its repaints, and the entry of balls. The
 * constructor builds the widgets and calls FormCreate, which starts the program in a fixed order;
 * the destructor ends it again. After that the main timer's tick recalculates, saves and repaints,
 * while a pass before each idle wait brings the status bar and the check marks in line with the
 * stored state. Typed balls and board clicks both go through BallFieldEnter. DG is null when the
 * start failed before the day record, so code that reads it tests it first.
 */
#include "ui/form_bingo.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusTipEvent>
#include <QTimer>
#include <exception>

#include "app/app_start.h"
#include "app/config_record.h"
#include "app/logs.h"
#include "app/number_text.h"
#include "day/day_globals.h"
#include "day/game_names.h"
#include "draw/board_ball_list.h"
#include "draw/ticket_check.h"
#include "link/link_globals.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/qt/qt_text.h"
#include "ui/ac_core.h"
#include "ui/ac_core_set.h"
#include "ui/ball_entry.h"
#include "ui/ball_field.h"
#include "ui/dialog_keys.h"
#include "ui/form_life.h"
#include "ui/form_tk.h"
#include "ui/main_refresh.h"
#include "ui/main_timer.h"
#include "ui/menu_state.h"
#include "ui/number_board.h"
#include "ui/ranking_view.h"
#include "ui/save_warning.h"
#include "ui/ticket_tables.h"
#include "ui/tivarro_application.h"
#include "voice/sound_play.h"
#include "voice/voice_globals.h"

namespace {

// The check boxes and the drum actions they are bound to.
struct TBubBinding {
  const char* box;
  const char* action;
  // Read as BubTepor.*flag; any nonzero value shows the action, and through it the box, as
  // checked.
  std::uint8_t TBubTepor::*flag;
};
const TBubBinding cBubBindings[8] = {
    {"ChkBox_AltN", "acBub_Cmd_AltN", &TBubTepor::AltN}, {"ChkBox_AltU", "acBub_Cmd_AltU", &TBubTepor::AltU},
    {"ChkBox_AltI", "acBub_Cmd_AltI", &TBubTepor::AltI}, {"ChkBox_AltR", "acBub_Cmd_AltR", &TBubTepor::AltR},
    {"ChkBox_AltK", "acBub_Cmd_AltK", &TBubTepor::AltK}, {"ChkBox_AltG", "acBub_Cmd_AltG", &TBubTepor::AltG},
    {"ChkBox_AltV", "acBub_Cmd_AltV", &TBubTepor::AltV}, {"ChkBox_AltS", "acBub_Cmd_AltS", &TBubTepor::AltS},
};

// Indexed by DG->TkB, so the order counts: 2 shows "A2000.3x5", and a value of 4 or more shows an
// empty panel.
const char* const cTkBaseFile[4] = {"A1944.3x5", "A5952.3x5", "A2000.3x5", "A6000.3x5"};

QString Two(int v) { return QString("%1").arg(v, 2, 10, QChar('0')); }

// A null label is skipped, so a name that C() does not find loses only its own text.
void SetText(QLabel* l, const std::string& s) {
  const QString q = plat::ToQt(s);
  if (l && l->text() != q) l->setText(q);
}

}  // namespace

TFormBingo::TFormBingo() {
  // Set before anything is built, because RunOnWindow handlers do nothing while this pointer is
  // null.
  FormBingo = this;
  setObjectName("FormBingo");
  setWindowTitle("Tivarro System 2018");
  setMinimumSize(1032, 746);
  BuildLayout();
  BuildStatusBar();
  actions_.Build(menuBar(), this);
  BuildRankingView(*this);
  BuildSerial();
  for (const TBubBinding& b : cBubBindings) {
    auto* box = C<QCheckBox>(b.box);
    QAction* a = actions_.Action(b.action);
    if (box && a) {
      // clicked comes only from the user, not from setChecked, so the box can follow the action's
      // toggled signal without triggering the action a second time.
      connect(box, &QCheckBox::clicked, a, &QAction::trigger);
      connect(a, &QAction::toggled, box, &QCheckBox::setChecked);
    }
  }
  mainTimer_ = new QTimer(this);
  mainTimer_->setObjectName("MainTimer");
  // Holds only until FormCreate puts nMainTimer_Interval in its place; if the creation fails
  // before that step, the timer keeps 400 ms.
  mainTimer_->setInterval(400);
  connect(mainTimer_, &QTimer::timeout, this, [this] { acSettings_MainTimer_OnTimerExecute(); });
  kugEdit_->onEnter = [this] { BallFieldEnter(); };

  // An exception in the creation steps is shown and the window still opens, as the platform does.
  try {
    FormCreate();
  } catch (const std::exception& e) {
    ShowException(e.what());
  }
  setWindowState(windowState() | Qt::WindowMaximized);
  kugEdit_->setFocus();
  // Started here and not in FormCreate, so that a box shown during the start cannot let a tick run
  // halfway through it.
  mainTimer_->start();
  comPortTimer1_->start();
}

void TFormBingo::FormCreate() {
  // 1. Idle and hint handlers; key preview.
  // The dispatcher calls this outside the application's event delivery, so it catches on its own;
  // a pass is never re-entered from a box it shows.
  idle_ = connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
    if (IdlePassRunning) return;
    IdlePassRunning = true;
    try {
      AppEventsIdle();
    } catch (const std::exception& e) {
      ShowException(e.what());
    }
    IdlePassRunning = false;
  });
  qApp->installEventFilter(this);
  // 2. The number board and the three small ticket views; a checked ticket is shown in the ticket
  // window.
  uTableCIF_Ini(C("CIF_Panel"), [this](int ball) { CIF_PanelClick(ball); });
  // Must be read before the first ApplyLayout below, so that it holds the geometry as built.
  cifNormal_ = C("CIF_Panel")->geometry();
  uTableTK3_Ini(C("Panel_TK3"));
  SetTicketShower(&uGraf_TK);
  // 3. to 5. "RUN ", the application start, the command core's start.
  LogRun();
  AppBegin_Start();
  // An Audio.ini that cannot be written is shown; the start goes on with the built-in settings.
  try {
    AcCore_FormCreate();
  } catch (const std::exception& e) {
    ShowException(e.what());
  }
  // 6. to 8.
  mainTimer_->setInterval(nMainTimer_Interval);
  if (QScreen* s = QGuiApplication::primaryScreen()) setGeometry(s->geometry());
  move(0, 0);
  ApplyLayout(CFG.bSistem_Show_CIF_Only == 1);
  // 9. to 15.
  StartWindowDay();
  // 16. ComPortTimer.ini, ComPort.ini and the serial timer's interval; the first tick opens the port.
  acSettings_COMPort_Ini_ReadExecute();
}

TFormBingo::~TFormBingo() {
  // Timers and idle pass end first: the boxes below may run an event loop, and no tick or pass may
  // then work on parts already taken down.
  mainTimer_->stop();
  comPortTimer1_->stop();
  disconnect(idle_);
  qApp->removeEventFilter(this);
  try {
    // In a try of its own, so that a failed calculation is shown and the stop steps below still
    // run.
    CalcPending();
  } catch (const std::exception& e) {
    ShowException(e.what());
  }
  uTableCIF_Fin();
  uTableTK3_Fin();
  SetTicketShower(nullptr);
  try {
    uIzvlW_Fin();
    AppBegin_Stop();
    AcCore_FormDestroy();
  } catch (const std::exception& e) {
    ShowException(e.what());
  }
  LogEnd();
  // Cleared last, so the stop steps can still reach the window; from here on RunOnWindow does
  // nothing.
  FormBingo = nullptr;
}

void TFormBingo::closeEvent(QCloseEvent* e) {
  if (AskDrumOnClose()) {
    e->accept();
  } else {
    // An ignored close event leaves the window open and the program running.
    e->ignore();
  }
}

bool TFormBingo::event(QEvent* e) {
  if (e->type() == QEvent::StatusTip) {
    // Handled here because QMainWindow would show the tip as a temporary status bar message. An
    // empty tip, sent when the mouse leaves a control, clears panel 0.
    AppEventsHint(static_cast<QStatusTipEvent*>(e)->tip());
    return true;
  }
  return QMainWindow::event(e);
}

bool TFormBingo::eventFilter(QObject* obj, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* w = qobject_cast<QWidget*>(obj);
    // The filter sits on the application and so sees the keys of every window. The window test
    // lets a dialog's keys pass, since a dialog is its own window even when it has a parent.
    if (w && w->window() == this && FormKeyPress(obj, static_cast<QKeyEvent*>(e))) return true;
  }
  return QMainWindow::eventFilter(obj, e);
}

// Key preview: away from the ball field, Enter moves on as Tab does and only digits and backspace
// reach the focused control. True when the key is swallowed.
bool TFormBingo::FormKeyPress(QObject* target, QKeyEvent* k) {
  // Both tests are needed: a key the ball field ignores is offered to its parent next, where
  // target is no longer the field but the focus still is.
  if (target == kugEdit_ || QApplication::focusWidget() == kugEdit_) return false;
  if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
    focusNextChild();
    return true;
  }
  return NotADigit(target, k);
}

void TFormBingo::AppEventsHint(const QString& hint) {
  if (status_[0]->text() != hint) status_[0]->setText(hint);
}

void TFormBingo::AppEventsIdle() {
  plat::KeyboardState& kb = plat::Keyboard();
  // kb.capsLock and kb.numLock may be unset; the panel then stays empty.
  SetText(status_[15], kb.capsLock && kb.capsLock() ? "CAPS" : "");
  SetText(status_[14], kb.numLock && kb.numLock() ? "NUM" : "");
  for (const TBubBinding& b : cBubBindings) {
    // setChecked emits toggled but not triggered, so the check box follows and no drum command
    // runs. An action whose click did not change its flag falls back to the flag here.
    if (QAction* a = actions_.Action(b.action); a && a->isChecked() != (BubTepor.*b.flag != 0))
      a->setChecked(BubTepor.*b.flag != 0);
  }
  SetText(status_[1], AcCore_GetVer());
  if (DG) {
    SetText(status_[2], DG->Grad.str());
    SetText(status_[3], DG->DanKljuc.str());
    SetText(status_[4], IntToStr0(DG->Kolo));
    SetText(status_[5], VI_Code(DG->KoloTek.VI));
    SetText(status_[6], DG->TkB < 4 ? cTkBaseFile[DG->TkB] : "");
  }
  const plat::DateTime t = plat::Now();
  // Two pads to two digits: 7 March 2018 reads "07-03-18".
  SetText(status_[7], plat::FromQt(Two(t.day) + "-" + Two(t.month) + "-" + Two(t.year % 100)));
  SetText(status_[8], plat::FromQt(Two(t.hour) + ":" + Two(t.minute) + ":" + Two(t.second)));
  ShowSerialState();
  ActionListUpdate();
}

void TFormBingo::ActionListUpdate() {
  auto check = [this](const std::string& name, bool on) {
    if (QAction* a = actions_.Action(name); a && a->isChecked() != on) a->setChecked(on);
  };
  check("acSettings_MainTimer_Enable", mainTimer_->isActive());
  check("acSettings_COMPort_Close", !comPort1_.IsOpen());
  check("acSettings_COMPort_Open", comPort1_.IsOpen());
  if (!DG) return;
  for (const TMenuSwitch& s : MenuSwitches()) check(s.action, s.checked());
  for (const TMenuGroup& g : MenuGroups()) {
    const int k = GroupMemberToCheck(g);
    // A negative index leaves the group's marks as they are; otherwise only member k is checked,
    // so k = 1 of three gives off, on, off.
    if (k < 0) continue;
    for (int i = 0; i < static_cast<int>(g.members.size()); ++i) check(g.members[i], i == k);
  }
}

void TFormBingo::acFile_MainRefresh() {
  if (!DG) return;
  SetText(C<QLabel>("Label_LopID"), IntToStr0(DG->BrLop));
  SetText(C<QLabel>("Label_KugLast"), uKugW_LastStr());
  SetText(C<QLabel>("Label_KUG"), IntToStr0(DG->Kug));
  SetText(C<QLabel>("Label_KugRed"), uKugW_IzvStr());
  if (auto* mns = C<QPlainTextEdit>("Label_KugMns")) {
    const QString s = plat::ToQt(uKugW_CancelStr());
    // Compared first because setPlainText resets the cursor and the scroll position even when the
    // text is the same.
    if (mns->toPlainText() != s) mns->setPlainText(s);
  }
  SetText(C<QLabel>("Label_INF_LOP"), IntToStr0(DG->BrLop));
  RefreshAllValues(*this);
  // Only a lone "0" is removed, so a number being typed survives the refresh.
  if (kugEdit_->text() == "0") kugEdit_->clear();
  ApplyLayout(CFG.bSistem_Show_CIF_Only == 1);
  // Comes after ApplyLayout and is skipped in the board-only layout, where setVisible could bring
  // hidden panels back.
  if (CFG.bSistem_Show_CIF_Only != 1) {
    if (QWidget* w = C("Form_Frame_Kasa")) w->setVisible(CFG.Info_Sum != 0);
    if (QWidget* w = C("TableRLT_GroupBox")) w->setVisible(CFG.Info_RLM != 0);
    for (const char* n : {"Panel_SPY", "Panel_TK3", "Panel_Camera"})
      if (QWidget* w = C(n)) w->setVisible(CFG.Panel_SPY != 0);
  }
  RefreshLastParts(*this);
}

void TFormBingo::acSettings_MainTimer_OnTimerExecute() {
  // The flag is cleared only after saving and refreshing, so if CalcAndSave throws, it is still
  // set and the next tick tries again.
  if (DG && DG->ImaPromene != 0) {
    CalcAndSave();
    acFile_MainRefresh();
    DG->ImaPromene = 0;
  }
  UpdateSaveWarning();  // also after the saves of a command, such as the end of a game
  acFile_MainRefresh_RL(*this);
  acFile_MainRefresh_ChkListDobTk(*this);
  AdvanceTick();
  acFile_MainRefresh_Color(*this);
  uTableCIF_PaintAll();
  if (CFG.Panel_SPY != 0) uTableTK3_Mark();
  ReplayPending();  // after every repaint of the tick, the small tickets' marks included
  ClearNewDayFlag();
}

void TFormBingo::acSettings_MainTimer_EnableExecute() {
  if (mainTimer_->isActive()) {
    mainTimer_->stop();
  } else {
    mainTimer_->start();
  }
  LogW_Setup(std::string("MainTimer.Enabled = ") + (mainTimer_->isActive() ? "1" : "0"));
}

void TFormBingo::acSettings_MainTimer_IntervalExecute() {
  // The interval travels through the global: the current value goes in, AcCore_MainTimer_Interval
  // may change it, and the result is applied. On a running timer setInterval also restarts the
  // current wait.
  nMainTimer_Interval = mainTimer_->interval();
  AcCore_MainTimer_Interval();
  mainTimer_->setInterval(nMainTimer_Interval);
}

void TFormBingo::BallFieldEnter() {
  const std::string t = plat::FromQt(kugEdit_->text().toUpper());
  const int n = upDown_->Position();
  // An accepted ball is shown at once instead of at the next tick. The field is emptied whatever
  // the result, ready for the next ball.
  if (EnterBall(t, n) == TKugResult::Accepted) acFile_MainRefresh();
  kugEdit_->clear();
}

void TFormBingo::CIF_PanelClick(int ball) {
  // A click on 17 puts "17" in the field and takes the same path as typing it, so both entries
  // obey the same rules; the focus stays in the field for the keyboard.
  kugEdit_->setText(QString::number(ball));
  kugEdit_->setFocus();
  BallFieldEnter();
}
