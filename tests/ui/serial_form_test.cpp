// The main window's serial side: its timer runs the send cycle on the port named in ComPort.ini,
// the COM Port commands change the cycle and the timer, the check marks, lamps and panels follow.
#include <unistd.h>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/config_record.h"
#include "link/com_port_commands.h"
#include "link/com_timer_settings.h"
#include "link/frame_file.h"
#include "link/link_globals.h"
#include "link/serial_cycle.h"
#include "platform/ini_file.h"
#include "platform/qt/qt_text.h"
#include "support/qt_app.h"
#include "support/pseudo_terminal.h"
#include "ui/ball_field.h"
#include "ui/form_bingo.h"
#include "ui_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using testsupport::RunUntil;

constexpr char cNoPort[] = "/dev/tivarro-no-such-port";
constexpr char cProgramErr[] = "C:\\ZR\\Bingo\\tivarro.err";

std::string ReadAll(const std::string& host) {
  std::ifstream f(host, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class SerialFormTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(pty_.ok());
  }
  // ComPort.ini naming the port, and ComPortTimer.ini with the interval (the rest at defaults).
  static void Settings(const std::string& port, int interval) {
    plat::IniFile(PortIniPath()).WriteString(plat::kSerialSection, "Port", port);
    plat::IniFile(TimerIniPath()).WriteInteger(cComPortTimer_Section, "Interval", interval);
  }
  // The window on the port, its timer stopped so that only the test ticks.
  TFormBingo& Stopped(const std::string& port) {
    Settings(port, 400);
    TFormBingo& f = Form();
    f.ComPort_Timer1()->stop();
    return f;
  }
  void Trigger(const char* name) { form_->ActionList().Action(name)->trigger(); }
  // One tick of the stopped serial timer through its own signal, then the event loop until the
  // port confirmed the write: the rotation does not depend on how fast the machine is.
  void SerialTick() {
    QTimer* t = form_->ComPort_Timer1();
    ASSERT_FALSE(t->isActive());
    ASSERT_TRUE(QMetaObject::invokeMethod(t, "timeout"));
    ASSERT_TRUE(RunUntil([] { return nComPort_Timer.bSent == 0; })) << "no transmit-empty";
  }
  bool Checked(const char* name) {
    form_->ActionListUpdate();
    return form_->ActionList().Action(name)->isChecked();
  }
  bool Lit(const char* lamp) {
    form_->AppEventsIdle();
    QWidget* w = form_->C(lamp);
    return w->palette().color(QPalette::Window) == w->property("lampColor").value<QColor>();
  }
  std::string Label(const char* name) const { return plat::FromQt(form_->C<QLabel>(name)->text()); }
  std::string Panel(int i) const { return plat::FromQt(form_->StatusPanel(i)->text()); }
  // The next count bytes the master side receives.
  Bytes Received(std::size_t count) {
    RunUntil([&] {
      return pty_.ReadAvailable(got_) >= count;
    });
    const auto end = got_.begin() + static_cast<std::ptrdiff_t>(std::min(count, got_.size()));
    Bytes out(got_.begin(), end);
    got_.erase(got_.begin(), end);
    return out;
  }
  static Bytes Packet(int p) { return Bytes(Packets[p], Packets[p] + PacketLen[p]); }

  testsupport::PseudoTerminal pty_;
  Bytes got_;
};

// Drum type 2 sends the drum frame alone: the first one with the synchronisation of the first
// tick, the next one without it; the counters beside the lamps show the state the confirmation
// found.
TEST_F(SerialFormTest, TimerSendsTheDrumFrameToThePortOfComPortIni) {
  Settings(pty_.SlavePath(), 200);
  TFormBingo& f = Form();
  EXPECT_FALSE(f.ComPort1().IsOpen());  // the first tick opens it
  EXPECT_EQ(f.ComPort_Timer1()->interval(), 200);
  EXPECT_TRUE(f.ComPort_Timer1()->isActive());
  f.ComPort_Timer1()->stop();
  CFG.BUB2 = 1;
  CFG.BubOffOn = 0;
  SerialTick();
  // header, command 64 + 8 (type 2, synchronisation), switches 2 + 64 (video, power), 0, no balls,
  // mode 2 (restart marker), checksum (0xE6 + 0x48 + 0x42 + 0x02) & 0x7F
  EXPECT_EQ(Received(7), (Bytes{0xE6, 0x48, 0x42, 0x00, 0x00, 0x02, 0x72}));
  EXPECT_EQ(nComPort_Timer.nCycles, 1);
  EXPECT_EQ(Label("LblCOM_Timer_Count"), "1");
  EXPECT_EQ(Label("LblCOM_Paket_Count"), "1:0:0:7");
  EXPECT_EQ(Label("LblCOM_nLen"), "7");
  EXPECT_EQ(Label("LblCOM_bSlanje"), "1:0");
  EXPECT_EQ(Label("LblCOM_BubTepor"), "1000010:1");  // power and video on, the pulse still up
  EXPECT_EQ(BubTepor.AltS, 0);
  EXPECT_TRUE(Lit("ComLed_COM1"));
  EXPECT_FALSE(Lit("ComLed_COM1Tx"));
  EXPECT_FALSE(Lit("ComLed_COM1Rx"));
  SerialTick();
  EXPECT_EQ(Received(7), (Bytes{0xE6, 0x40, 0x42, 0x00, 0x00, 0x02, 0x6A}));
  EXPECT_EQ(nComPort_Timer.nErr, 0);
}

TEST_F(SerialFormTest, TimerSendsThePacketsInRotation) {
  Stopped(pty_.SlavePath());
  const Bytes p1 = Packet(1), p2 = Packet(2), p3 = Packet(3);
  for (int cycle = 1; cycle <= 2; ++cycle) {
    SCOPED_TRACE(cycle);
    SerialTick();
    const Bytes first = Packet(1);
    ASSERT_GT(first.size(), 1u);
    EXPECT_EQ(Received(first.size()), first);
    SerialTick();
    const Bytes second = Packet(2);
    EXPECT_EQ(Received(second.size()), second);
    SerialTick();
    const Bytes third = Received(PacketLen[3]);
    ASSERT_EQ(third.size(), PacketLen[3]);
    EXPECT_EQ(third[0], 0xE6);  // the drum frame leads packet 3
    EXPECT_EQ(third[1], cycle == 1 ? 8 : 0);  // only the first cycle synchronises
  }
  EXPECT_EQ(nComPort_Timer.nCycles, 2);
  EXPECT_EQ(nComPort_Timer.nErr, 0);
}

// The device under the port's name goes away and comes back: the window's error handler closes the
// port, its lamp goes dark, and a later tick opens the new device, lamp lit again.
TEST_F(SerialFormTest, PortLostAndBackUnderTheSameName) {
  const std::string name = cwd_ + "/ttyHall";
  ASSERT_EQ(symlink(pty_.SlavePath().c_str(), name.c_str()), 0);
  Stopped(name);
  SerialTick();
  EXPECT_TRUE(Lit("ComLed_COM1"));
  pty_.Close();
  unlink(name.c_str());
  ASSERT_TRUE(QMetaObject::invokeMethod(form_->ComPort_Timer1(), "timeout"));
  ASSERT_TRUE(RunUntil([this] { return !form_->ComPort1().IsOpen(); })) << "the loss was not noticed";
  EXPECT_FALSE(Lit("ComLed_COM1"));
  testsupport::PseudoTerminal back;
  ASSERT_TRUE(back.ok());
  ASSERT_EQ(symlink(back.SlavePath().c_str(), name.c_str()), 0);
  SerialTick();
  EXPECT_TRUE(Lit("ComLed_COM1"));
  EXPECT_EQ(Count(ReadAll(Host(cProgramErr)), "COM Port Lost : " + name), 1u);
  EXPECT_EQ(Count(ReadAll(Host(cProgramErr)), "COM Port Back : " + name), 1u);
  unlink(name.c_str());
}

// COM1 of the built-in settings may not exist: the program runs on, logs the port once and keeps
// writing the frame file.
TEST_F(SerialFormTest, WithoutAPortTheFrameFileIsStillWritten) {
  Settings(cNoPort, 50);
  const std::string frame = Host(cFrameFile_Path);
  std::filesystem::remove(frame);
  Form();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(QMetaObject::invokeMethod(form_->ComPort_Timer1(), "timeout"));
  EXPECT_EQ(nComPort_Timer.nTick, 3);
  EXPECT_TRUE(std::filesystem::exists(frame));
  EXPECT_EQ(std::filesystem::file_size(frame), sizeof Frames);
  EXPECT_FALSE(form_->ComPort1().IsOpen());
  EXPECT_EQ(Count(ReadAll(Host(cProgramErr)), std::string("COM Port Open : ") + cNoPort), 1u);
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_FALSE(Lit("ComLed_COM1"));
}

TEST_F(SerialFormTest, StartReadsBothFilesAndTheFirstTickSynchronises) {
  TFormBingo& f = Stopped(cNoPort);
  EXPECT_EQ(f.ComPort1().settings.port, cNoPort);
  EXPECT_EQ(f.ComPort1().settings.baudRate, 9600);  // the built-in setting for a key not in the file
  EXPECT_EQ(f.ComPort_Timer1()->interval(), 400);
  f.UpDownKugla()->setFocus();
  f.acSettings_COMPortTimer_OnTimerExecute();
  EXPECT_EQ(BubTepor.AltS, 1);
  EXPECT_EQ(f.focusWidget(), f.KUG_Edit());
  f.acSettings_COMPortTimer_OnTimerExecute();  // no longer the first tick
  EXPECT_EQ(Count(DailyLog(), "BUB ALT-S = 1"), 1u);
  // Reading the files anew starts the cycle over: the next tick synchronises again.
  plat::IniFile(TimerIniPath()).WriteInteger(cComPortTimer_Section, "Interval", 300);
  Trigger("acSettings_COMPort_Ini_Read");
  EXPECT_EQ(nComPort_Timer.nTick, 0);
  EXPECT_EQ(f.ComPort_Timer1()->interval(), 300);
  f.acSettings_COMPortTimer_OnTimerExecute();
  EXPECT_EQ(Count(DailyLog(), "BUB ALT-S = 1"), 2u);
}

TEST_F(SerialFormTest, IntervalCommandSetsTheTimerOnlyForATakenAnswer) {
  TFormBingo& f = Stopped(cNoPort);
  struct Case {
    const char* answer;
    int interval;
  };
  // The box asks again for an answer out of its range; no answer cancels it.
  for (const Case c : {Case{"250", 250}, Case{"20", 250}, Case{"100000", 100000}, Case{nullptr, 100000}}) {
    if (c.answer) boxes_.inputs.push_back({true, c.answer});
    Trigger("acSettings_COMPortTimer_Interval");
    SCOPED_TRACE(c.answer ? c.answer : "cancelled");
    EXPECT_EQ(nComPort_Timer.nInterval, c.interval);
    EXPECT_EQ(f.ComPort_Timer1()->interval(), c.interval);
    EXPECT_EQ(plat::IniFile(TimerIniPath()).ReadInteger(cComPortTimer_Section, "Interval", 0), c.interval);
    f.AppEventsIdle();
    EXPECT_EQ(Panel(16), std::to_string(c.interval));
  }
}

TEST_F(SerialFormTest, SwitchCommandsFlipTheCycleAndTheirCheckMarks) {
  Stopped(cNoPort);
  struct Case {
    const char* action;
    std::uint8_t TComPort_Timer_Rec::*field;
    std::uint8_t before;
    bool saved;
  };
  const Case cases[] = {{"acSettings_COMPortTimer_Enable", &TComPort_Timer_Rec::bEnable, 1, false},
                        {"acSettings_COMPortTimer_LogFull", &TComPort_Timer_Rec::bLogFull, 0, true},
                        {"acSettings_COMPortTimer_Async", &TComPort_Timer_Rec::bAsync, 1, true}};
  const char* keys[] = {"Enable", "LogFull", "Async"};
  for (int i = 0; i < 3; ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.action);
    EXPECT_EQ(Checked(c.action), c.before == 1);
    Trigger(c.action);
    EXPECT_EQ(nComPort_Timer.*c.field, 1 - c.before);
    EXPECT_EQ(Checked(c.action), c.before == 0);
    const bool inFile = plat::IniFile(TimerIniPath()).ReadBool(cComPortTimer_Section, keys[i], c.before);
    EXPECT_EQ(inFile, c.saved ? c.before == 0 : c.before == 1);
  }
  EXPECT_EQ(nComPort_Timer.bEnable, 1);  // the write mode switches sending back on
  boxes_.inputs.push_back({true, "7"});
  Trigger("acSettings_COMPortTimer_AltIMx");
  EXPECT_EQ(nComPort_Timer.nAltI_Timer_Mx, 7);
  EXPECT_EQ(plat::IniFile(TimerIniPath()).ReadInteger(cComPortTimer_Section, "AltI_Timer_Mx", 0), 7);
}

TEST_F(SerialFormTest, OpenAndCloseFollowThePortAndSending) {
  TFormBingo& f = Stopped(pty_.SlavePath());
  EXPECT_TRUE(Checked("acSettings_COMPort_Close"));
  EXPECT_FALSE(Checked("acSettings_COMPort_Open"));
  Trigger("acSettings_COMPort_Open");
  EXPECT_TRUE(f.ComPort1().IsOpen());
  EXPECT_EQ(nComPort_Timer.bEnable, 1);
  EXPECT_TRUE(Checked("acSettings_COMPort_Open"));
  EXPECT_FALSE(Checked("acSettings_COMPort_Close"));
  EXPECT_TRUE(Lit("ComLed_COM1"));
  Trigger("acSettings_COMPort_Close");
  EXPECT_FALSE(f.ComPort1().IsOpen());
  EXPECT_EQ(nComPort_Timer.bEnable, 0);
  EXPECT_TRUE(Checked("acSettings_COMPort_Close"));
  EXPECT_FALSE(Checked("acSettings_COMPortTimer_Enable"));
  EXPECT_FALSE(Lit("ComLed_COM1"));
  // A port that will not open leaves sending off and the pair on Close.
  f.ComPort1().settings.port = cNoPort;
  Trigger("acSettings_COMPort_Open");
  EXPECT_EQ(nComPort_Timer.bEnable, 0);
  EXPECT_TRUE(Checked("acSettings_COMPort_Close"));
  EXPECT_FALSE(Checked("acSettings_COMPort_Open"));
}

// The settings dialog closes the open port, stores what it was given and opens the port again,
// which switches sending on even when it was off.
TEST_F(SerialFormTest, SettingsDialogStoresAndReopens) {
  TFormBingo& f = Stopped(pty_.SlavePath());
  Trigger("acSettings_COMPort_Open");
  Trigger("acSettings_COMPortTimer_Enable");
  ASSERT_EQ(nComPort_Timer.bEnable, 0);
  bool wasOpen = true;
  testsupport::WhenModal<QDialog>([&](QDialog* d) {
    wasOpen = f.ComPort1().IsOpen();
    d->findChild<QComboBox*>("BaudRate")->setCurrentText("19200");
    d->accept();
  });
  Trigger("acSettings_COMPort_Setting");
  EXPECT_FALSE(wasOpen);
  EXPECT_TRUE(f.ComPort1().IsOpen());
  EXPECT_EQ(nComPort_Timer.bEnable, 1);
  const plat::IniFile ini(PortIniPath());
  EXPECT_EQ(ini.ReadInteger(plat::kSerialSection, "BaudRate", 0), 19200);
  EXPECT_EQ(ini.ReadString(plat::kSerialSection, "Port", ""), pty_.SlavePath());

  f.ComPort1().settings.baudRate = 4800;
  Trigger("acSettings_COMPort_Ini_Save");
  EXPECT_EQ(plat::IniFile(PortIniPath()).ReadInteger(plat::kSerialSection, "BaudRate", 0), 4800);
}

TEST_F(SerialFormTest, StatusPanelsShowTheCycle) {
  TFormBingo& f = Stopped(cNoPort);
  nComPort_Timer.nTick = 42;
  nComPort_Timer.nLen = 123;
  nComPort_Timer.nPacket = 2;
  nComPort_Timer.nCycles = 5;
  nComPort_Timer.nErr = 1;
  nComPort_Timer.nPending = 900;
  nComPort_Timer.bSent = 1;
  BubTepor = TBubTepor{};
  BubTepor.AltN = 1;
  BubTepor.AltS = 1;
  f.AppEventsIdle();
  const std::pair<int, const char*> panels[] = {{9, "42"},      {10, "2:5:1:900"}, {11, "123"},
                                                {12, "1000000:1"}, {13, "1:0"},     {16, "400"}};
  for (const auto& [i, text] : panels) EXPECT_EQ(Panel(i), text) << i;
}

TEST_F(SerialFormTest, DrumPulseCommandsRaiseTheirPulse) {
  TFormBingo& f = Stopped(cNoPort);
  struct Case {
    const char* action;
    std::uint8_t TBubTepor::*flag;
    std::int32_t TComPort_Timer_Rec::*request;
    const char* log;
  };
  for (const Case c : {Case{"acBub_Cmd_AltS", &TBubTepor::AltS, &TComPort_Timer_Rec::nAltS, "BUB ALT-S = 1"},
                       Case{"acBub_Cmd_AltI", &TBubTepor::AltI, &TComPort_Timer_Rec::nAltI, "BUB ALT-I = 1"}}) {
    SCOPED_TRACE(c.action);
    f.UpDownKugla()->setFocus();
    Trigger(c.action);
    EXPECT_EQ(BubTepor.*c.flag, 1);
    EXPECT_EQ(nComPort_Timer.*c.request, 1);
    EXPECT_EQ(Count(DailyLog(), c.log), 1u);
    EXPECT_EQ(f.focusWidget(), f.KUG_Edit());
  }
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(SerialFormTest, ComPortMenuHoldsItsCommandsInOrder) {
  TFormBingo& f = Stopped(cNoPort);
  QMenu* m = f.ActionList().Menu(cMenuComPort);
  ASSERT_NE(m, nullptr);
  std::vector<std::string> captions;
  for (QAction* a : m->actions()) captions.push_back(plat::FromQt(a->text()));
  EXPECT_EQ(captions, (std::vector<std::string>{
                          "COM Port Timer Enable", "COM Port Timer Interval...", "COM Port Timer Write Async",
                          "COM Port Timer Log Full", "COM Port Timer Alt-I Mx...", "COM Port Driver Close",
                          "COM Port Driver Open", "COM Port Driver Settings...", "COM Port Driver INI Read",
                          "COM Port Driver INI Save"}));
  EXPECT_EQ(m->menuAction()->statusTip(), "Podesavanja COM Port komunikacije");
}

}  // namespace
