#include "ui/form_tk.h"

#include <QAction>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "app/config_record.h"
#include "app/msg_boxes.h"
#include "app/number_text.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "link/link_globals.h"
#include "ui/ticket_tables.h"
#include "ui/ui_globals.h"

namespace {

constexpr int kTimerMs = 200;
constexpr int kCloseAfter = 5;  // ticks the window stays after the drum flag drops
constexpr int kHoldTicks = 2;
const QColor cSkyBlue(0xA6, 0xCA, 0xF0);

QString HeaderText(const TTkCard& c) {
  return QString::fromLatin1("TIKET: ") + QString::fromStdString(ByteHL_Str4(c.No));
}

}  // namespace

TFormTK::TFormTK() {
  setObjectName("FormTK");
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, cSkyBlue);
  setPalette(pal);

  // 1. The screen less 10 each way; the caption with the number as asked for.
  const std::int32_t n = FormTK_nTK;
  const QRect screen =
      QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect(0, 0, 1024, 768);
  setGeometry(0, 0, screen.width() - 10, screen.height() - 10);
  setWindowTitle("PROVERA TIKETA : " + QString::number(n));
  const std::int32_t t = n >= 1 && n <= TkB_Max ? n : 1;

  // 2. PanelTK and the large view on it.
  panelTK_ = new QFrame(this);
  panelTK_->setObjectName("PanelTK");
  panelTK_->setGeometry(8, 8, width() - 32, height() - 40);
  view_ = uTableTiket_Ini(panelTK_);

  // The default button and its action: Enter, Alt+G and Ctrl+A hold the window.
  actionGrafDrzi_ = new QAction(this);
  actionGrafDrzi_->setObjectName("ActionGrafDrzi");
  actionGrafDrzi_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
  addAction(actionGrafDrzi_);
  connect(actionGrafDrzi_, &QAction::triggered, this, [this] { ActionGrafDrziExecute(); });
  auto* g = new QPushButton("&G", this);
  g->setObjectName("BtnG");
  g->setGeometry(0, 0, 3, 3);
  g->setDefault(true);
  connect(g, &QPushButton::clicked, actionGrafDrzi_, &QAction::trigger);
  for (QObject* o : std::initializer_list<QObject*>{this, panelTK_, g}) o->installEventFilter(this);
  g->setFocus();

  // 3. and 4. The ticket's header and numbers, hit by the balls of this round (or of the previous
  // one while the checks show it).
  TTkCard& card = view_->Card(1);
  const std::uint8_t* drawn = CFG.ShowLast != 0 && DG ? DG->IzvLast.begin() : KugIzv;
  FillCard(card, t, drawn);
  view_->ShowTexts(1, HeaderText);

  // 5.
  timer_ = new QTimer(this);
  timer_->setObjectName("TimerTkProvera");
  timer_->setInterval(kTimerMs);
  connect(timer_, &QTimer::timeout, this, [this] { TimerTkProveraTimer(); });
  tick_ = 0;
  timer_->start();
  uTableTiket_Mark(*view_);
  setWindowState(windowState() | Qt::WindowMaximized);
}

TFormTK::~TFormTK() {
  // Closed while its timer held the drum flag up: the hall's screens go back to the camera.
  if (flagUp_) BubTepor.AltG = 0;
  timer_->stop();
  uTableTiket_Fin(view_);
  nComPort_Timer.bAltPending = 0;
}

void TFormTK::TimerTkProveraTimer() {
  ++tick_;
  const std::int64_t wait = CFG.G.Wait_Blink;
  flagUp_ = tick_ < wait;
  BubTepor.AltG = flagUp_ ? 1 : 0;
  if (tick_ >= wait + kCloseAfter) {
    timer_->stop();
    tick_ = 0;
    close();
  }
}

void TFormTK::ActionGrafDrziExecute() {
  if (tick_ >= kHoldTicks) tick_ -= kHoldTicks;
}

bool TFormTK::eventFilter(QObject* obj, QEvent* e) {
  if (e->type() == QEvent::KeyPress && FormKeyPress(static_cast<QKeyEvent*>(e))) return true;
  return QDialog::eventFilter(obj, e);
}

// Enter runs the default button, Esc closes, digits and backspace pass; any other character is
// answered with its code and dropped. True when the key is consumed.
bool TFormTK::FormKeyPress(QKeyEvent* k) {
  switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      actionGrafDrzi_->trigger();
      return true;
    case Qt::Key_Escape:
      close();
      return true;
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return false;
    default:
      break;
  }
  const QString s = k->text();
  if (s.isEmpty()) return false;  // no character: shift, function and arrow keys
  const char16_t code = s[0].unicode();
  if (code >= u'0' && code <= u'9') return false;
  MsgBox_Info(ByteHL_Str2(code));
  return true;
}

void uFormTK_Show(std::int32_t n) {
  FormTK_nTK = n;
  TFormTK form;
  form.exec();
}

void uGraf_TK() {
  if (!DG || !BazaTik) return;
  const std::int32_t t = BazaTik->TK;
  if (t >= 1 && t <= TkB_Max) {
    if (BazaTik->Prodat[t] == 0 && CFG.ShowLast == 0)
      MsgBox_Info("Tiket " + std::to_string(t) + " nije prodat u ovom kolu!");
    else
      uFormTK_Show(t);
  }
  DG->ImaPromene = 1;
}
