// The main window's serial side: the port ComPort1 and its lamps, the serial timer, the counters
// of the send cycle, and the COM Port commands that need the port or the timer.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include "day/day_globals.h"
#include "link/com_port_commands.h"
#include "link/com_timer_settings.h"
#include "link/link_globals.h"
#include "link/serial_cycle.h"
#include "link/serial_tick.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/serial_settings_dialog.h"
#include "ui/ball_field.h"
#include "ui/form_bingo.h"

namespace {

constexpr int cComPort_Timer1_Interval = 400;  // until ComPortTimer.ini is read

// Each status text of the send cycle: its label beside the lamps and its status-bar panel.
struct TComPort_View {
  const char* label;
  int panel;
  std::string TComPort_Status::*text;
};
constexpr TComPort_View cComPortViews[5] = {
    {"LblCOM_Timer_Count", 9, &TComPort_Status::Tick}, {"LblCOM_Paket_Count", 10, &TComPort_Status::Cnt},
    {"LblCOM_nLen", 11, &TComPort_Status::Len},        {"LblCOM_BubTepor", 12, &TComPort_Status::BUB},
    {"LblCOM_bSlanje", 13, &TComPort_Status::Flg},
};

void Show(QLabel* l, const std::string& s) {
  if (l) l->setText(plat::ToQt(s));  // QLabel skips an unchanged text itself
}

// A lamp shows its colour when lit and a dark shade of it when not.
void SetLamp(QWidget* lamp, bool on) {
  if (!lamp) return;
  const QColor lit = lamp->property("lampColor").value<QColor>();
  const QColor c = on ? lit : lit.darker(400);
  if (lamp->autoFillBackground() && lamp->palette().color(QPalette::Window) == c) return;
  QPalette p = lamp->palette();
  p.setColor(QPalette::Window, c);
  lamp->setPalette(p);
  lamp->setAutoFillBackground(true);
}

}  // namespace

void TFormBingo::BuildSerial() {
  comPort1_.onTxEmpty = [this] { ComPort1TxEmpty(); };
  comPort1_.onError = [this] { ComPort1Error(); };
  comPortTimer1_ = new QTimer(this);
  comPortTimer1_->setObjectName("ComPort_Timer1");
  comPortTimer1_->setInterval(cComPort_Timer1_Interval);
  connect(comPortTimer1_, &QTimer::timeout, this, [this] { acSettings_COMPortTimer_OnTimerExecute(); });
  if (QMenu* m = actions_.Menu(cMenuComPort)) {
    m->menuAction()->setToolTip("COM Port Driver And Timer");
    m->menuAction()->setStatusTip("Podesavanja COM Port komunikacije");
  }
  ShowSerialState();
}

void TFormBingo::ShowSerialState() {
  const TComPort_Status st = SerialStatus();
  for (const TComPort_View& v : cComPortViews) Show(status_[v.panel], st.*v.text);
  Show(status_[16], std::to_string(nComPort_Timer.nInterval));
  const bool open = comPort1_.IsOpen();
  SetLamp(C("ComLed_COM1"), open);
  SetLamp(C("ComLed_COM1Tx"), open && nComPort_Timer.bSent == 1);  // a write on its way
  SetLamp(C("ComLed_COM1Rx"), false);                              // the line is never read
}

void TFormBingo::acSettings_COMPortTimer_OnTimerExecute() {
  if (!DG) return;  // a start that failed before the day record existed has nothing to send
  if (RunSerialTick(comPort1_)) kugEdit_->setFocus();
}

void TFormBingo::ComPort1TxEmpty() {
  const TComPort_Status st = SerialTxEmpty();
  for (const TComPort_View& v : cComPortViews) Show(C<QLabel>(v.label), st.*v.text);
}

void TFormBingo::ComPort1Error() { PortLost(comPort1_); }

void TFormBingo::acSettings_COMPortTimer_IntervalExecute() {
  ComPort_Timer_Interval();
  comPortTimer1_->setInterval(nComPort_Timer.nInterval);
}

void TFormBingo::OpenOrClosePort(int open) {
  if (open == 1) {
    OpenPortCommand(comPort1_);
  } else {
    ClosePortCommand(comPort1_);
  }
}

void TFormBingo::acSettings_COMPort_SettingExecute() {
  PortSettingsCommand(comPort1_, [this] { plat::ShowSerialSettingsDialog(comPort1_.settings); });
}

void TFormBingo::acSettings_COMPort_Ini_ReadExecute() {
  comPortTimer1_->setInterval(ReadPortSettingsCommand(comPort1_));
}

void TFormBingo::acSettings_COMPort_Ini_SaveExecute() { ComPort_INI_Save(comPort1_); }

void TFormBingo::acBub_Cmd_AltSExecute() {
  RaiseSyncPulse();
  kugEdit_->setFocus();
}

void TFormBingo::acBub_Cmd_AltIExecute() {
  RaiseBallPulse();
  kugEdit_->setFocus();
}
