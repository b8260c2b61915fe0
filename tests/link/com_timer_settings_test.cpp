// ComPortTimer.ini and the serial timer's settings commands.
#include "link/com_timer_settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "link/link_globals.h"
#include "platform/file_io.h"
#include "platform/ini_file.h"
#include "serial_fixture.h"

namespace {

using serialtest::kTimerIni;
using serialtest::Strs;
using serialtest::Texts;

using ComTimerSettingsTest = serialtest::SerialTest;

TEST_F(ComTimerSettingsTest, MissingFileIsWrittenWithTheDefaults) {
  // Start from values that differ from the expected ones, so the checks below prove that reading
  // resets the packet and error counters even when no file exists.
  nComPort_Timer.nPacket = 3;
  nComPort_Timer.nErr = 9;
  BubTepor.AltI = 1;
  ComPort_Timer_Ini_Read();
  EXPECT_EQ(TimerIniPath(), kTimerIni);
  const plat::IniFile ini(kTimerIni);
  EXPECT_EQ(ini.ReadString("COM_Port_Timer", "Interval", ""), "400");
  EXPECT_EQ(ini.ReadString("COM_Port_Timer", "Enable", ""), "1");
  EXPECT_EQ(ini.ReadString("COM_Port_Timer", "Async", ""), "1");
  EXPECT_EQ(ini.ReadString("COM_Port_Timer", "LogFull", ""), "0");
  EXPECT_EQ(ini.ReadString("COM_Port_Timer", "AltI_Timer_Mx", ""), "2");
  EXPECT_EQ(nComPort_Timer.nPacket, 1);
  EXPECT_EQ(nComPort_Timer.nErr, 0);
  EXPECT_EQ(BubTepor.AltI, 1);  // the drum flags are not the cycle's settings
}

TEST_F(ComTimerSettingsTest, FileValuesAreTakenKeyByKey) {
  // The lower-case section and the "enable" key must still be found: names are matched without
  // regard to case, and the order of the keys does not matter.
  ASSERT_TRUE(plat::WriteText(kTimerIni, "[com_port_timer]\r\nenable=0\r\nInterval=250\r\nLogFull=1\r\n"));
  ComPort_Timer_Ini_Read();
  const TComPort_Timer_Rec& c = nComPort_Timer;
  EXPECT_EQ(c.bEnable, 0);
  EXPECT_EQ(c.nInterval, 250);
  EXPECT_EQ(c.bLogFull, 1);
  EXPECT_EQ(c.bAsync, 1);  // missing: the default stays
  EXPECT_EQ(c.nAltI_Timer_Mx, 2);
  // Sending off from the file: the tick builds frames and the file only.
  Tick();
  EXPECT_TRUE(port_.written.empty());
  EXPECT_EQ(port_.opened, 0);
}

// File texts for the two keys and the values expected in the record after reading them.
struct RangeCase {
  const char* interval;
  const char* altI;
  std::int32_t nInterval, nAltI_Timer_Mx;
};

// Both ends of each range are tried: the interval is taken from 50 to 100000 and AltI_Timer_Mx
// from 0 to 10. Each key is judged alone, so "49" with "0" gives 400 and 0.
TEST_F(ComTimerSettingsTest, ValuesOutOfRangeInTheFileKeepTheDefaults) {
  const RangeCase cases[] = {
      {"0", "11", 400, 2},      {"-400", "-1", 400, 2}, {"49", "0", 400, 0},
      {"50", "10", 50, 10},     {"100000", "5", 100000, 5}, {"100001", "x", 400, 2},
  };
  for (const RangeCase& r : cases) {
    ASSERT_TRUE(plat::WriteText(kTimerIni, std::string("[COM_Port_Timer]\r\nInterval=") + r.interval +
                                               "\r\nAltI_Timer_Mx=" + r.altI + "\r\n"));
    // The record still holds the values of the previous case, so a rejected value must fall back
    // to the default and not to what was there: after 100000 and 5, the texts "100001" and "x"
    // give 400 and 2.
    ComPort_Timer_Ini_Read();
    EXPECT_EQ(nComPort_Timer.nInterval, r.nInterval) << r.interval;
    EXPECT_EQ(nComPort_Timer.nAltI_Timer_Mx, r.nAltI_Timer_Mx) << r.altI;
  }
}

TEST_F(ComTimerSettingsTest, UnwritableFileIsLoggedAsAFailedSave) {
  std::filesystem::create_directories(Host("C:\\ZR\\Bingo") + "/ComPortTimer.ini");  // a folder in its place
  ComPort_Timer_Ini_Save();
  EXPECT_EQ(Texts(DailyLog()), (Strs{"Neuspesno snimanje fajla : C:\\ZR\\Bingo\\ComPortTimer.ini"}));
}

using Answers = std::vector<plat::ScriptedBoxes::InputAnswer>;

// Scripted answers for one command. The box returns the accepted number, -1 for text that is no
// number and -2 when cancelled; the last two leave the field as it was.
struct AnswerCase {
  Answers answers;
  std::int32_t logged;  // what the box returned
  std::int32_t after;
};

// One number box command: its field, its key, and what its answers make of the field.
struct BoxCommand {
  void (*command)();
  const char* field;
  const char* key;
  // A pointer to member, so that one loop can check whichever field the command sets.
  std::int32_t TComPort_Timer_Rec::*value;
  std::vector<AnswerCase> cases;
};

// The cases of a command run in order and share the record, so each expected value builds on the
// one before: 1000 is set, survives the cancelled box, becomes 75 and then survives both a cancel
// and "abc". Reordering or removing a case changes what the later ones must expect.
TEST_F(ComTimerSettingsTest, IntervalAndAltIBoxes) {
  const BoxCommand commands[] = {
      {ComPort_Timer_Interval, "nInterval", "Interval", &TComPort_Timer_Rec::nInterval,
       {{{{true, "1000"}}, 1000, 1000},
        {{{true, "20"}}, -2, 1000},              // refused by the box, then cancelled
        {{{true, "20"}, {true, "75"}}, 75, 75},  // refused, then a good answer
        {{{false, ""}}, -2, 75},
        {{{true, "abc"}}, -1, 75},
        {{{true, "50"}}, 50, 50}}},
      {ComPort_Timer_AltIMx, "nAltI_Timer_Mx", "AltI_Timer_Mx", &TComPort_Timer_Rec::nAltI_Timer_Mx,
       {{{{true, "7"}}, 7, 7},
        {{{true, "0"}}, 0, 0},
        {{{false, ""}}, -2, 0},  // cancelled: the setting stays
        {{{true, "x"}}, -1, 0},
        {{{true, "10"}}, 10, 10}}},
  };
  for (const BoxCommand& cmd : commands) {
    for (const AnswerCase& a : cmd.cases) {
      SCOPED_TRACE(std::string(cmd.field) + " " + a.answers[0].text);
      boxes_.Clear();
      boxes_.inputs.assign(a.answers.begin(), a.answers.end());
      // The log is deleted before each command because the check below expects exactly two lines,
      // those of this case.
      std::filesystem::remove(cwd_ + "/261219.log");
      cmd.command();
      EXPECT_EQ(nComPort_Timer.*cmd.value, a.after);
      const std::string line = std::string("nComPort_Timer.") + cmd.field + " = ";
      // The raw result of the box is logged first, then the field as it ends up: a cancel at 1000
      // gives "= -2" followed by "= 1000".
      EXPECT_EQ(Texts(SettingsLog()), (Strs{line + std::to_string(a.logged), line + std::to_string(a.after)}));
      // The fallback -5 matches no expected value, so a key that was never written fails the
      // check.
      EXPECT_EQ(plat::IniFile(kTimerIni).ReadInteger("COM_Port_Timer", cmd.key, -5), a.after);
      ASSERT_FALSE(boxes_.shown.empty());
      EXPECT_EQ(boxes_.shown[0].title, "COM Port Timer Interval");
      EXPECT_EQ(boxes_.shown[0].text, "Unesite interval za COM Port Timer :");
    }
  }
}

// The order of the commands matters. Async goes 1 to 0 and LogFull 0 to 1, sending is switched
// off, and the second Async returns to 1, turns sending on again and saves, which is why the file
// then holds Enable=1.
TEST_F(ComTimerSettingsTest, SwitchCommandsToggleSaveAndLog) {
  ComPort_Timer_Async();
  ComPort_Timer_LogFull();
  ToggleSending();  // for the run only
  ComPort_Timer_Async();
  const plat::IniFile ini(kTimerIni);
  EXPECT_EQ(ini.ReadString("COM_Port_Timer", "Async", ""), "1");
  EXPECT_EQ(ini.ReadString("COM_Port_Timer", "LogFull", ""), "1");
  EXPECT_EQ(ini.ReadString("COM_Port_Timer", "Enable", ""), "1");  // saved by the Async command
  EXPECT_EQ(Texts(SettingsLog()), (Strs{"nComPort_Timer.bAsync = 0", "nComPort_Timer.bLogFull = 1",
                                        "nComPort_Timer.bEnable = 0", "nComPort_Timer.bAsync = 1"}));
  EXPECT_EQ(nComPort_Timer.bEnable, 1);  // switching the write mode turns sending on
  // Sending goes off in the record only; the file keeps the 1 saved before, so the switch does not
  // outlast the run.
  ToggleSending();
  EXPECT_EQ(nComPort_Timer.bEnable, 0);
  EXPECT_EQ(plat::IniFile(kTimerIni).ReadString("COM_Port_Timer", "Enable", ""), "1");
}

}  // namespace
