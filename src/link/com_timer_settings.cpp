/*
 * Keeps the record nComPort_Timer in step with its ini file and lets the operator change it. A
 * read ends running pulses, resets the record to its defaults, then loads the file over them, or
 * writes the file from them when there is none. Load and save both walk the same key table, so a
 * key added there is handled in both directions. The menu commands change the live record, and
 * those that alter a stored setting save the whole table at once.
 */
#include "link/com_timer_settings.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "app/folders.h"
#include "app/logs.h"
#include "app/msg_boxes.h"
#include "link/link_globals.h"
#include "link/serial_cycle.h"
#include "platform/ini_file.h"
#include "platform/program_info.h"

namespace {

// One key of ComPortTimer.ini: a switch (flag) or a number (value) in min..max.
struct TKey {
  const char* name;
  // Each row sets exactly one of flag and value. The loops test flag first and otherwise use value
  // unchecked, so a row with neither would go through a null member pointer.
  std::uint8_t TComPort_Timer_Rec::*flag;
  std::int32_t TComPort_Timer_Rec::*value;
  std::int32_t min, max;
};
constexpr TKey kKeys[] = {
    {"Interval", nullptr, &TComPort_Timer_Rec::nInterval, cComPortTimer_IntervalMin, cComPortTimer_IntervalMax},
    {"Enable", &TComPort_Timer_Rec::bEnable, nullptr, 0, 1},
    {"Async", &TComPort_Timer_Rec::bAsync, nullptr, 0, 1},
    {"LogFull", &TComPort_Timer_Rec::bLogFull, nullptr, 0, 1},
    {"AltI_Timer_Mx", nullptr, &TComPort_Timer_Rec::nAltI_Timer_Mx, 0, cComPortTimer_AltIMxMax},
};

constexpr char kBoxCaption[] = "COM Port Timer Interval";
constexpr char kBoxPrompt[] = "Unesite interval za COM Port Timer :";

void LogField(const char* field, std::int32_t v) {
  LogW_Setup(std::string("nComPort_Timer.") + field + " = " + std::to_string(v));
}

std::int32_t Ask(std::int32_t min, std::int32_t max, std::int32_t current) {
  return MsgBox_InputInt(kBoxCaption, kBoxPrompt, min, max, std::to_string(current));
}

// |answer| mod (max + 1), as the boxes' answers are folded into range.
std::int32_t Folded(std::int32_t answer, std::int32_t max) {
  // The 64-bit steps keep the lowest 32-bit answer and max + 1 from overflowing. With max 100, an
  // answer of -205 gives 205 mod 101 = 3.
  return static_cast<std::int32_t>(std::llabs(static_cast<long long>(answer)) % (max + 1LL));
}

// Holds for 0 and 1 only: a 2 would turn into 255.
void Toggle(std::uint8_t& b) { b = static_cast<std::uint8_t>(1 - b); }

}  // namespace

std::string TimerIniPath() { return Files_SameFolder(plat::ProgramPath(), cComPortTimer_Ini); }

void ComPort_Timer_Defaults() { nComPort_Timer = TComPort_Timer_Rec{}; }

void ComPort_Timer_Ini_Read() {
  // The defaults drop the pulse requests: a pulse under way ends with its request, or its flag
  // would stay up in every drum frame until the next pulse command.
  EndDrumPulses();
  ComPort_Timer_Defaults();
  if (Files_Exists(TimerIniPath()))
    ComPort_Timer_Ini_Load();
  else
    ComPort_Timer_Ini_Save();
}

void ComPort_Timer_Ini_Save() {
  const std::string path = TimerIniPath();
  plat::IniEdit ini(path);
  for (const TKey& k : kKeys) {
    if (k.flag)
      ini.WriteBool(cComPortTimer_Section, k.name, nComPort_Timer.*k.flag != 0);
    else
      ini.WriteInteger(cComPortTimer_Section, k.name, nComPort_Timer.*k.value);
  }
  try {
    // After a failed write the settings in memory stay in force.
    ini.Save();
  } catch (const std::runtime_error&) {
    LogSaveFailed(path);
  }
}

void ComPort_Timer_Ini_Load() {
  const plat::IniFile ini(TimerIniPath());
  TComPort_Timer_Rec& c = nComPort_Timer;
  for (const TKey& k : kKeys) {
    if (k.flag) {
      c.*k.flag = ini.ReadBool(cComPortTimer_Section, k.name, c.*k.flag != 0) ? 1 : 0;
      continue;
    }
    const std::int32_t v = ini.ReadInteger(cComPortTimer_Section, k.name, c.*k.value);
    // A number out of range is dropped, not clamped, so the value from before the load stays.
    if (k.min <= v && v <= k.max) c.*k.value = v;
  }
}

void ComPort_Timer_Interval() {
  TComPort_Timer_Rec& c = nComPort_Timer;
  const std::int32_t answer = Ask(cComPortTimer_IntervalMin, cComPortTimer_IntervalMax, c.nInterval);
  LogField("nInterval", answer);
  const std::int32_t v = Folded(answer, cComPortTimer_IntervalMax);
  // A folded value below the minimum changes neither the record nor the file; an answer of max +
  // 1, for example, folds to 0.
  if (v >= cComPortTimer_IntervalMin) {
    c.nInterval = v;
    ComPort_Timer_Ini_Save();
  }
  LogField("nInterval", c.nInterval);
}

void ComPort_Timer_Async() {
  TComPort_Timer_Rec& c = nComPort_Timer;
  c.bEnable = 0;
  Toggle(c.bAsync);
  c.bEnable = 1;
  ComPort_Timer_Ini_Save();
  LogField("bAsync", c.bAsync);
}

void ComPort_Timer_LogFull() {
  Toggle(nComPort_Timer.bLogFull);
  ComPort_Timer_Ini_Save();
  LogField("bLogFull", nComPort_Timer.bLogFull);
}

void ComPort_Timer_AltIMx() {
  TComPort_Timer_Rec& c = nComPort_Timer;
  const std::int32_t answer = Ask(0, cComPortTimer_AltIMxMax, c.nAltI_Timer_Mx);
  LogField("nAltI_Timer_Mx", answer);
  // A cancelled box or a text that is no number keeps the setting.
  if (answer != InputInt_Cancelled && answer != InputInt_NotNumber) {
    c.nAltI_Timer_Mx = Folded(answer, cComPortTimer_AltIMxMax);
    ComPort_Timer_Ini_Save();
  }
  LogField("nAltI_Timer_Mx", c.nAltI_Timer_Mx);
}

void ToggleSending() {
  // Only the live record changes here; the file takes the new state with the next save.
  Toggle(nComPort_Timer.bEnable);
  LogField("bEnable", nComPort_Timer.bEnable);
}
