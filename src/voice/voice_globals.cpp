/*
 * Holds the audio settings, main-timer state and pending announcement, and fills the settings with
 * built-in values during static initialisation. Audio_Defaults leaves nRepeat and nSoundNo alone,
 * so only ResetVoiceGlobals clears a pending announcement here.
 */
#include "voice/voice_globals.h"

std::uint8_t bAudio_Mute;
std::uint8_t bAudio_Lin;
std::uint8_t bAudio_Ln2;
std::uint8_t bAudio_Bin;
std::uint8_t bAudio_Broj;
std::uint8_t bAudio_Duplo;
std::uint16_t nAudio_Pauza_Interval;
std::uint8_t bAudio_Pauza_Enable;
std::uint8_t bAudio_Test_NonStop;
std::int32_t nAudio_MxRpt_Lin;
std::int32_t nAudio_MxRpt_Bin;
std::int32_t nAudio_SoundType;
std::int32_t nAudio_SoundApp;
// Must stay above kDefaultsAtEntry: initialisation within a file runs in order of definition, and
// Audio_Defaults assigns to this string, which has to be constructed by then.
std::string sAudio_WinAmp;
std::uint8_t Opt1d;

std::int32_t nMainTimer_Interval;
std::int32_t nMainTimer_Tick;
bool Blink;

std::uint8_t nRepeat;
std::uint8_t nSoundNo;

namespace {
// The built-in values hold from program entry, before the command core's start reads Audio.ini.
const bool kDefaultsAtEntry = (Audio_Defaults(), true);
}  // namespace

void Audio_Defaults() {
  nMainTimer_Tick = 0;
  Blink = false;
  Opt1d = 0;
  bAudio_Mute = 0;
  bAudio_Lin = 1;
  bAudio_Ln2 = 1;
  bAudio_Bin = 1;
  bAudio_Broj = 0;
  bAudio_Duplo = 0;
  nAudio_Pauza_Interval = 50;
  bAudio_Pauza_Enable = 0;
  bAudio_Test_NonStop = 0;
  nAudio_MxRpt_Lin = 5;
  nAudio_MxRpt_Bin = 5;
  nAudio_SoundType = 0;
  nAudio_SoundApp = 0;
  sAudio_WinAmp = cAudio_WinAmp;
  nMainTimer_Interval = 400;
}

void ResetVoiceGlobals() {
  Audio_Defaults();
  nRepeat = 0;
  nSoundNo = 0;
}
