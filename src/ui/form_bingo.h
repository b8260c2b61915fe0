// TFormBingo, the operator's main window: layout at fixed pixel positions, the status bar, the menu
// and action list, the main timer; its creation runs the program's start, its destruction the stop.
#pragma once
#include <QMainWindow>
#include <QString>
#include <array>
#include <vector>

#include "platform/qt/qt_serial_port.h"
#include "ui/action_list.h"
#include "ui/ui_globals.h"

class QLabel;
class QTimer;
class QCheckBox;
class TKugEdit;
class TKugUpDown;
class TFormFrameKasa;
class TFormFrameFND;
class TFormFrameSUP;
class TFormFrameJCK;

class TFormBingo : public QMainWindow {
 public:
  TFormBingo();            // FormCreate
  ~TFormBingo() override;  // FormDestroy

  // A component by its name ("Panel_INF", "Label_KugRed", "EditProSer1"), nullptr when missing.
  template <typename T = QWidget>
  T* C(const char* name) const {
    return findChild<T*>(QString::fromLatin1(name));
  }
  QLabel* StatusPanel(int i) const { return status_[i]; }
  const TActionList& ActionList() const { return actions_; }
  QTimer* MainTimer() const { return mainTimer_; }
  TKugEdit* KUG_Edit() const { return kugEdit_; }
  TKugUpDown* UpDownKugla() const { return upDown_; }
  // The embedded money frames.
  TFormFrameKasa* Form_Frame_Kasa() const { return frameKasa_; }
  TFormFrameFND* Form_Frame_FND() const { return frameFND_; }
  TFormFrameSUP* Form_Frame_SUP() const { return frameSUP_; }
  TFormFrameJCK* Form_Frame_JCK() const { return frameJCK_; }

  void AppEventsIdle();                        // every transition to idle
  void AppEventsHint(const QString& hint);     // panel 0
  void ApplyLayout(bool cifOnly);              // the numbers-board-only rule
  void acFile_MainRefresh();                   // the full refresh
  void acSettings_MainTimer_OnTimerExecute();  // the main timer's tick
  void acSettings_MainTimer_EnableExecute();
  void acSettings_MainTimer_IntervalExecute();
  void ActionListUpdate();                     // the menu's check marks
  void BallFieldEnter();                       // Enter in the ball field
  void CIF_PanelClick(int ball);               // a board button

  // The serial side (serial_form.cpp): the port, its timer and the commands that need them.
  plat::QtSerialPort& ComPort1() { return comPort1_; }
  QTimer* ComPort_Timer1() const { return comPortTimer1_; }
  void acSettings_COMPortTimer_OnTimerExecute();  // the serial timer's tick
  void ComPort1TxEmpty();
  void ComPort1Error();
  void acSettings_COMPortTimer_IntervalExecute();
  void OpenOrClosePort(int open);  // the Close (0) / Open (1) pair
  void acSettings_COMPort_SettingExecute();
  void acSettings_COMPort_Ini_ReadExecute();
  void acSettings_COMPort_Ini_SaveExecute();
  void acBub_Cmd_AltSExecute();  // the drum's two pulses, then the ball field
  void acBub_Cmd_AltIExecute();

  // The 25 components the numbers-board-only layout hides.
  static const char* const cLayoutComponents[25];

 protected:
  void closeEvent(QCloseEvent* e) override;  // FormCloseQuery
  bool event(QEvent* e) override;            // the hint of the control under the mouse
  bool eventFilter(QObject* obj, QEvent* e) override;  // key preview

 private:
  void FormCreate();  // the creation steps in their order
  void BuildLayout();
  void BuildStatusBar();
  bool FormKeyPress(QObject* target, QKeyEvent* k);
  void BuildSerial();   // the port's handlers, the serial timer, the submenu's hint
  void ShowSerialState();  // the port lamps and the status panels of the send cycle

  TActionList actions_;
  std::array<QLabel*, 17> status_{};
  QTimer* mainTimer_ = nullptr;
  TKugEdit* kugEdit_ = nullptr;
  TKugUpDown* upDown_ = nullptr;
  TFormFrameKasa* frameKasa_ = nullptr;
  TFormFrameFND* frameFND_ = nullptr;
  TFormFrameSUP* frameSUP_ = nullptr;
  TFormFrameJCK* frameJCK_ = nullptr;
  QWidget* client_ = nullptr;
  QRect cifNormal_;  // the number board's place in the normal layout, as built
  QMetaObject::Connection idle_;
  plat::QtSerialPort comPort1_;
  QTimer* comPortTimer1_ = nullptr;
};

// An action's execute handler that runs the window's handler M, while the window exists.
template <void (TFormBingo::*M)()>
void RunOnWindow() {
  if (FormBingo) (FormBingo->*M)();
}

// The Settings submenu of the serial port and its commands.
inline constexpr char cMenuComPort[] = "Se&ttings/&COM Port";
