#include "voice/sound_play.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "app/app_globals.h"
#include "app/file_names.h"
#include "app/folders.h"
#include "app/logs.h"
#include "platform/process.h"
#include "platform/sound.h"
#include "voice/voice_globals.h"

namespace {

// Flag of the platform sound call by nAudio_SoundType; any other type plays asynchronously.
constexpr std::uint32_t kSoundFlags[] = {plat::SND_SYNC, plat::SND_ASYNC, plat::SND_NOSTOP, plat::SND_APPLICATION,
                                         plat::SND_NOWAIT};

std::uint32_t SoundFlag() {
  return nAudio_SoundType >= 0 && nAudio_SoundType < static_cast<std::int32_t>(std::size(kSoundFlags))
             ? kSoundFlags[nAudio_SoundType]
             : plat::SND_ASYNC;
}

bool PlayApi(const std::string& path) { return plat::PlaySound(path, SoundFlag()); }

// The external player from the settings gets the sound as its one argument: an argument vector,
// so neither the setting nor the path can change the command. Whatever the start reports.
bool PlayWinAmp(const std::string& path) {
  std::vector<std::string> argv = {sAudio_WinAmp};
  if (!path.empty()) argv.push_back(path);
  plat::RunProgram(argv, false);
  return true;
}

bool PlayShell(const std::string& path) {
  plat::OpenAssociated(path);
  return true;
}

struct Player {
  bool (*play)(const std::string& path);
  const char* errText;  // program error log, when the call throws
};
constexpr Player kPlayers[] = {{PlayApi, "PlaySound"}, {PlayWinAmp, "WinAmp Kvelt"}, {PlayShell, "WinAmp Shell"}};
constexpr int kPlayerApi = 0, kPlayerShell = 2, kPlayerShellAbove90 = 3;

// nAudio_SoundApp 3 opens only an announcement above 90 with more than one play to come after
// this one (nRepeat already lowered for it).
int PlayerIndex() {
  if (nAudio_SoundApp == kPlayerShellAbove90) return nSoundNo > 90 && nRepeat > 1 ? kPlayerShell : kPlayerApi;
  return nAudio_SoundApp;
}

// Announcements 91..94 are never doubled (95 and 99 are).
bool DoubledFile(const std::string& path) {
  const std::string name = Files_BaseNameLower(path);
  return !(name == "91" || name == "92" || name == "93" || name == "94");
}

}  // namespace

std::string SoundFilePath(std::int32_t n) {
  if (WAV_ID < 0 || WAV_ID >= static_cast<std::int32_t>(std::size(Fold_Wav))) return "";
  return Files_WavPath(Fold_Wav[WAV_ID], std::to_string(n));
}

bool PlaySnd_Wav(const std::string& path, bool counted) {
  if (counted && nRepeat > 0) --nRepeat;
  const int p = PlayerIndex();
  if (p < 0 || p >= static_cast<int>(std::size(kPlayers))) return false;
  try {
    return kPlayers[p].play(path);
  } catch (...) {
    LogW_ErrExe(kPlayers[p].errText);
    return false;
  }
}

void PlaySnd_WavRpt(const std::string& path, std::uint8_t n) {
  PlaySnd_Wav(path, n > 1);
  if (bAudio_Duplo == 0 || !DoubledFile(path)) return;
  if (bAudio_Pauza_Enable != 0) std::this_thread::sleep_for(std::chrono::milliseconds(nAudio_Pauza_Interval));
  if (bAudio_Broj != 0) PlaySnd_Wav(SoundFilePath(99), false);
  PlaySnd_Wav(path, false);
}

void PlaySnd_Safe(const std::string& path, std::uint8_t n) {
  if (bAudio_Mute == 0 && !path.empty()) PlaySnd_WavRpt(path, n);
}

void PlaySnd_Ball(std::uint8_t no, std::uint8_t n) {
  nRepeat = 0;
  nSoundNo = 0;
  if (n > 1) {
    // A limit below 1 from an edited Audio.ini means one play, not a byte wrapped round.
    nRepeat = static_cast<std::uint8_t>(n > nAudio_MxRpt_Lin ? std::max(nAudio_MxRpt_Lin, 0) : n);
    nSoundNo = no;
  }
  if (no >= 1 && no <= 99) PlaySnd_Safe(SoundFilePath(no), n);
}

void ReplayPending() {
  if (nRepeat > 0 && nSoundNo > 90 && nSoundNo < 100 && nMainTimer_Tick % 4 == 0) PlaySnd_Ball(nSoundNo, nRepeat);
}
