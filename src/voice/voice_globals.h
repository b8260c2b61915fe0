// The global records of this subsystem, declared in one place: the audio settings (Audio.ini),
// the main timer's interval, tick counter and blink phase, and the pending announcement.
#pragma once
#include <cstdint>
#include <string>

// Audio settings; their Audio.ini keys are in audio_settings.cpp.
extern std::uint8_t bAudio_Mute;           // no sound at all
extern std::uint8_t bAudio_Lin;            // line signal switch; kept, shown and saved only
extern std::uint8_t bAudio_Ln2;            // two-lines signal switch; likewise
extern std::uint8_t bAudio_Bin;            // bingo signal switch; likewise
extern std::uint8_t bAudio_Broj;           // the word 99 before a repeated number
extern std::uint8_t bAudio_Duplo;          // each number twice
extern std::uint16_t nAudio_Pauza_Interval;  // ms before the repeat
extern std::uint8_t bAudio_Pauza_Enable;   // make that pause
extern std::uint8_t bAudio_Test_NonStop;   // menu test switch; the sound routines ignore it
extern std::int32_t nAudio_MxRpt_Lin;      // most plays of one announcement
extern std::int32_t nAudio_MxRpt_Bin;      // set with nAudio_MxRpt_Lin, read by nothing else
extern std::int32_t nAudio_SoundType;      // flag of the platform sound call, 0..4
extern std::int32_t nAudio_SoundApp;       // what plays a sound, 0..3
extern std::string sAudio_WinAmp;          // the external player
extern std::uint8_t Opt1d;                 // read by the ticket views; nothing sets it

// The main timer: interval in ms (Audio.ini), tick counter 0..999, blink phase (even ticks).
extern std::int32_t nMainTimer_Interval;
extern std::int32_t nMainTimer_Tick;
extern bool Blink;

// The announcement being repeated: plays still to come and its number (0: none).
extern std::uint8_t nRepeat;
extern std::uint8_t nSoundNo;

inline constexpr char cAudio_WinAmp[] = "C:\\PROGRAM FILES\\WINAMP\\WINAMP.EXE";

// Every audio setting and the main-timer variables to their defaults; the voice folders and
// WAV_ID are not touched.
void Audio_Defaults();

// Back to the state at program entry (tests).
void ResetVoiceGlobals();
