#include "platform/qt/sdl_sound.h"

#include <SDL.h>

#include <thread>

#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/platform_globals.h"
#include "platform/sound.h"
#include "platform/qt/wav_file.h"

namespace plat {
namespace {

bool AudioUp() {
  // Audio brings up SDL's events, whose start would take SIGINT and SIGTERM for SDL's own quit
  // event, which nothing here reads: the program handles its signals itself.
  if (!SdlAudioUp) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SdlAudioUp = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  }
  return SdlAudioUp;
}

bool IsPlaying() {
  if (!SdlPlaying.device) return false;
  return SDL_GetQueuedAudioSize(SdlPlaying.device) > 0 || TickMs() < SdlPlaying.endsAt;
}

void Stop() {
  if (SdlPlaying.device) SDL_CloseAudioDevice(SdlPlaying.device);
  SdlPlaying = TSoundDevice{};
}

void WaitForEnd() {
  while (IsPlaying()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  Stop();
}

// Opens a device for the sound and queues it; false when no device can be had.
bool Start(const WavSound& wav) {
  SDL_AudioSpec want{};
  want.freq = wav.rate;
  want.format = wav.format;
  want.channels = static_cast<Uint8>(wav.channels);
  want.samples = 1024;
  SDL_AudioSpec have{};
  SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!dev) return false;
  if (SDL_QueueAudio(dev, wav.data.data(), static_cast<Uint32>(wav.data.size())) != 0) {
    SDL_CloseAudioDevice(dev);
    return false;
  }
  SDL_PauseAudioDevice(dev, 0);
  long long bufferMs = have.freq ? static_cast<long long>(have.samples) * 1000 / have.freq : 0;
  SdlPlaying.device = dev;
  SdlPlaying.endsAt = TickMs() + wav.DurationMs() + bufferMs;
  return true;
}

}  // namespace

bool SdlPlaySound(const std::string& winPath, std::uint32_t flags) {
  if (!AudioUp()) return false;
  if ((flags & SND_NOSTOP) && IsPlaying()) return false;
  Stop();  // a new sound cuts the one playing
  std::vector<std::uint8_t> file;
  WavSound wav;
  if (winPath.empty() || !ReadFile(winPath, file) || !LoadWav(file, wav)) return false;
  if (!Start(wav)) return false;  // no device, or the device is busy (SND_NOWAIT fails here too)
  if (!(flags & SND_ASYNC)) WaitForEnd();
  return true;
}

void InstallSdlSound() { SetSoundPlayer(SdlPlaySound); }

void ShutdownSdlSound() {
  Stop();
  if (SdlAudioUp) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  SdlAudioUp = false;
}

}  // namespace plat
