// The send cycle's settings: ComPortTimer.ini next to the program file and the settings commands.
#pragma once
#include <cstdint>
#include <string>

inline constexpr char cComPortTimer_Ini[] = "ComPortTimer.ini";
inline constexpr char cComPortTimer_Section[] = "COM_Port_Timer";
inline constexpr std::int32_t cComPortTimer_IntervalMin = 50;
inline constexpr std::int32_t cComPortTimer_IntervalMax = 100000;
inline constexpr std::int32_t cComPortTimer_AltIMxMax = 10;

// ComPortTimer.ini beside the program file.
std::string TimerIniPath();
// The whole cycle record back to its defaults: rotation at packet 1, counters and pulse requests
// 0 (BubTepor is left alone).
void ComPort_Timer_Defaults();
// Defaults, then the file when it exists, else the file written with the defaults.
void ComPort_Timer_Ini_Read();
// The five keys; a write failure is logged as a failed save. A missing key leaves its field, and
// so does an interval or Alt-I maximum out of its range.
void ComPort_Timer_Ini_Save();
void ComPort_Timer_Ini_Load();

// Settings commands; each change goes to the settings log as "nComPort_Timer.<field> = <value>".
void ComPort_Timer_Interval();  // input box 50..100000; the caller then sets its timer
void ComPort_Timer_Async();
void ComPort_Timer_LogFull();
void ComPort_Timer_AltIMx();    // input box 0..10
void ToggleSending();           // sending on or off for the run; not saved
