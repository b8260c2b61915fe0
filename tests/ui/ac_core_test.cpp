// Path settings of the program's INI file, whatever they say (a host path, a climb with "..", the
// top of a drive, a name relative to the program), name places below the root; and a flag name
// that a setting points at a file with content (here the day file) never cuts or deletes it.
#include <gtest/gtest.h>

#include <QAction>
#include <filesystem>
#include <fstream>

#include "app/file_names.h"
#include "day/day_files.h"
#include "day/day_record.h"
#include "link/serial_tick.h"
#include "platform/file_io.h"
#include "platform/scripted_serial_port.h"
#include "platform/win_path.h"
#include "ui/action_list.h"
#include "ui/form_bingo.h"
#include "ui_fixture.h"

namespace {

namespace fs = std::filesystem;
using plat::kIdYes;

class PathSettings : public uitest::UiTest {
 protected:
  // The host path with backslashes: "/tmp/x" -> "\tmp\x".
  static std::string Backslashed(std::string host) {
    for (char& c : host)
      if (c == '/') c = '\\';
    return host;
  }
  static void Empty(const std::string& host) { std::ofstream{host}; }
  void Ticks(int n) {
    plat::ScriptedSerialPort port;
    port.onTxEmpty = [] { SerialTxEmpty(); };
    for (int i = 0; i < n; ++i) {
      RunSerialTick(port);
      port.TxEmpty();
    }
  }
  void Yes(const char* action) {
    boxes_.answers = {kIdYes};
    form_->ActionList().Action(action)->trigger();
  }
};

TEST_F(PathSettings, FlagNamesReachNeitherOutsideTheRootNorTheDaysFile) {
  Form();  // the day under way: its file is there
  form_->MainTimer()->stop();
  const std::string day = DayFilePath();
  ASSERT_EQ(plat::FileSize(day), static_cast<std::int64_t>(sizeof(TDG)));
  const std::string dayName = day.substr(day.rfind('\\') + 1);
  CloseForm();

  // Empty files outside the hall's drives, where the settings would have led before.
  const std::string altS = root_ + "/AltS.txt", off2 = root_ + "/Off2.txt", off3 = root_ + "/Off3.txt";
  for (const std::string& f : {altS, off2, off3}) Empty(f);
  // The names the settings come to below the root, with a request waiting at one of them.
  const std::string drivedTemp = "C:" + Backslashed(root_);
  fs::create_directories(Host(drivedTemp));
  Empty(Host(drivedTemp + "\\AltS.txt"));
  std::ofstream(root_ + "/C/ZR/Bingo/tivarro.ini", std::ios::binary)
      << "[FilesNET]\r\n"
      << "NetOff1=Arh\\Dg\\" << dayName << "\r\n"  // the day file, relative to the program
      << "NetOff2=..\\Off2.txt\r\n"                 // out of the current folder
      << "NetOff3=" << Backslashed(off3) << "\r\n"  // the top of a drive
      << "NetAltS=" << altS << "\r\n";              // a host path

  Form();
  form_->MainTimer()->stop();
  form_->ComPort_Timer1()->stop();
  EXPECT_EQ(File_NetOff1, "C:\\ZR\\Bingo\\Arh\\Dg\\" + dayName);
  EXPECT_EQ(File_NetOff2, "C:\\ZR\\Bingo\\..\\Off2.txt");  // C:\ZR\Off2.txt
  EXPECT_EQ(File_NetOff3, drivedTemp + "\\Off3.txt");
  EXPECT_EQ(File_NetAltS, drivedTemp + "\\AltS.txt");
  Ticks(6);  // the first tick's pulse ends, then the waiting request is taken
  EXPECT_FALSE(fs::exists(Host(drivedTemp + "\\AltS.txt")));
  Yes("acConsole_TurnOffConsolePC");  // Off1: the day file, which a flag never cuts
  Yes("acConsole_TurnOffConsoleExit");
  EXPECT_TRUE(fs::exists(root_ + "/C/ZR/Off2.txt"));
  CloseForm();  // the stop deletes the flags again

  EXPECT_EQ(plat::FileSize(day), static_cast<std::int64_t>(sizeof(TDG)));
  for (const std::string& f : {altS, off2, off3}) EXPECT_TRUE(fs::exists(f)) << f;
  EXPECT_FALSE(fs::exists(root_ + "/C/ZR/Off2.txt"));
}

}  // namespace
