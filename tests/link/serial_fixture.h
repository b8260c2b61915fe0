// A running program's serial side for the send-cycle tests: the first start of the frame tests
// (protocol 8, the day-start drum flags), folders and names made, and a scripted port whose
// transmit-empty reaches the cycle.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scripted_serial_port.h"
#include "link_fixture.h"

namespace serialtest {

using Bytes = std::vector<std::uint8_t>;
using Strs = std::vector<std::string>;

// The settings files beside the program: the serial timer's and the port's.
inline constexpr char kTimerIni[] = "C:\\ZR\\Bingo\\ComPortTimer.ini";
inline constexpr char kPortIni[] = "C:\\ZR\\Bingo\\ComPort.ini";

class SerialTest : public frametest::FrameTest {
 protected:
  void SetUp() override;

  // One tick of the serial timer, as the window runs it.
  bool Tick();
  // Ticks, each followed by the port's transmit-empty.
  void TickConfirmed(int ticks);
  // The packet (1..3) of each write so far, told by its first frame's header.
  std::vector<int> PacketsWritten() const;
  // The lines of a text file (a Windows-form path, or a name in the current folder).
  std::vector<std::string> Lines(const std::string& file) const;
  std::vector<std::string> SettingsLog() const { return Lines("261219.log"); }
  std::vector<std::string> DailyLog() const { return Lines("C:\\ZR\\Bingo\\Arh\\Log\\261219.Txt"); }
  std::vector<std::string> ProgramErrLog() const { return Lines("C:\\ZR\\Bingo\\tivarro.err"); }
  std::vector<std::string> ComLog() const { return Lines("COM.log"); }
  std::vector<std::string> ComErrLog() const { return Lines("comerr.err"); }
  // Packet p as the last assembly left it.
  static Bytes Packet(int p);

  plat::ScriptedSerialPort port_;
};

// The text of each line after the time stamp ("hh:mm:ss " or "hh:nn:ss:zzz ").
std::vector<std::string> Texts(const std::vector<std::string>& lines);

}  // namespace serialtest
