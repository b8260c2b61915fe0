/*
 * Changes audio settings from menu commands, logs the new value and calls Audio_SaveIni. Flip
 * serves the on/off switches through small descriptors and Choose the numbered settings, while the
 * pause and repeat boxes are handed on whole. The folder command works around a dialog:
 * VoiceFolderStart gives the starting folder and VoiceFolderChosen takes the result, both using
 * the slot WAV_ID selects at that moment.
 */
#include "ui/ac_core_audio.h"

#include <cstdint>
#include <iterator>

#include "app/app_globals.h"
#include "app/file_names.h"
#include "app/logs.h"
#include "voice/audio_settings.h"
#include "voice/voice_globals.h"

namespace {

using LogFn = void (*)(const std::string&);

// The voice choice and the options the operator plays with during the day go to the daily log;
// the signal switches, the sound type and player and the folder to the settings log.
constexpr LogFn LogDaily = Log_Cmd;
constexpr LogFn LogSettings = LogW_Setup;

// The descriptors are constant but the byte behind value is live, so Flip writes straight into the
// global.
struct AudioSwitch {
  std::uint8_t* value;
  const char* name;
  LogFn log;
};

const AudioSwitch kMute = {&bAudio_Mute, "bAudio_Mute = ", LogDaily};
const AudioSwitch kBroj = {&bAudio_Broj, "bAudio_Broj = ", LogDaily};
const AudioSwitch kDuplo = {&bAudio_Duplo, "bAudio_Duplo = ", LogDaily};
const AudioSwitch kPauza = {&bAudio_Pauza_Enable, "bAudio_Pauza_Enable = ", LogDaily};
const AudioSwitch kLin = {&bAudio_Lin, "bAudio_Lin = ", LogSettings};
const AudioSwitch kLn2 = {&bAudio_Ln2, "bAudio_Ln2 = ", LogSettings};
const AudioSwitch kBin = {&bAudio_Bin, "bAudio_Bin = ", LogSettings};
const AudioSwitch kTest = {&bAudio_Test_NonStop, "bAudio_Test_NonStop = ", LogDaily};

// Any nonzero byte counts as on: 0 becomes 1, while 1 or 200 becomes 0. Flipping first lets the
// log line and the save see the new value.
void Flip(const AudioSwitch& s) {
  *s.value = *s.value == 0 ? 1 : 0;
  s.log(s.name + std::to_string(*s.value));
  Audio_SaveIni();
}

// Stores v unchecked, so callers must pass it in range; a WAV_ID of 5 would leave CurrentFolder
// with no slot.
void Choose(std::int32_t& setting, int v, const char* name, LogFn log) {
  log(name + std::to_string(v));
  setting = v;
  Audio_SaveIni();
}

// The current voice's folder slot; nullptr when an edited Audio.ini left WAV_ID outside 0..4.
std::string* CurrentFolder() {
  if (WAV_ID < 0 || WAV_ID >= static_cast<std::int32_t>(std::size(Fold_Wav))) return nullptr;
  return &Fold_Wav[WAV_ID];
}

}  // namespace

void AcCore_Audio_Glas_Change(int v) { Choose(WAV_ID, v, "FoldWavID = ", LogDaily); }

std::string VoiceFolderStart() {
  const std::string* f = CurrentFolder();
  return f ? *f : std::string();
}

void VoiceFolderChosen(bool confirmed, const std::string& chosen) {
  std::string* f = CurrentFolder();
  if (confirmed && f) *f = CutTo40(chosen);
  // A cancelled dialog logs the folder still in force; a confirmed one logs the choice before the
  // cut.
  LogSettings("FoldWav = " + (confirmed ? chosen : VoiceFolderStart()));
  Audio_SaveIni();
}

void AcCore_Audio_Podesi_bMute() { Flip(kMute); }
void AcCore_Audio_Podesi_bBroj() { Flip(kBroj); }
void AcCore_Audio_Podesi_bDuplo() { Flip(kDuplo); }
void AcCore_Audio_Podesi_bPauza() { Flip(kPauza); }
void AcCore_Audio_Podesi_bLin1() { Flip(kLin); }
void AcCore_Audio_Podesi_bLin2() { Flip(kLn2); }
void AcCore_Audio_Podesi_bLin3() { Flip(kBin); }
void AcCore_Audio_Podesi_PauzaInterval() { Audio_SetPauza(); }
void AcCore_Audio_Podesi_MxPon() { Audio_SetMaxRpt(); }

void AcCore_Audio_SoundType_Change(int v) { Choose(nAudio_SoundType, v, "SoundType = ", LogSettings); }
void AcCore_Audio_SoundApp_Change(int v) { Choose(nAudio_SoundApp, v, "SoundApp = ", LogSettings); }

void AcCore_Audio_Test() { Flip(kTest); }
