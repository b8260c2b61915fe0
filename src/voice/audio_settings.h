// Audio.ini next to the program: the audio settings, the voice folders and the main-timer
// interval, read once at the command core's start and rewritten whole by every audio command.
#pragma once
#include <string>

#include "voice/voice_globals.h"

inline constexpr char cAudio_IniName[] = "Audio.ini";

// The settings file of that name in the program's folder, in lower case.
std::string AudioIniPath(const std::string& name = cAudio_IniName);

// Audio_Defaults, then the file's values; a missing file is written with the defaults.
void Audio_Init();
// Keys missing from the file keep the current values; nothing is range-checked.
void Audio_ReadIni(const std::string& name = cAudio_IniName);
// Every key in the file's order. Throws the INI store's error when a value cannot be written.
void Audio_SaveIni(const std::string& name = cAudio_IniName);

// The three number boxes: ask, log, store and save when the answer passes, log the value in force.
void Audio_SetPauza();
void Audio_SetMaxRpt();
// The caller applies nMainTimer_Interval to the timer afterwards.
void Audio_SetMainTimer();
