#include "platform/qt/wav_file.h"

#include <SDL.h>

namespace plat {

std::int32_t WavSound::FrameBytes() const { return channels * (SDL_AUDIO_BITSIZE(format) / 8); }

bool LoadWav(const std::vector<std::uint8_t>& file, WavSound& out) {
  if (file.empty() || file.size() > static_cast<std::size_t>(SDL_MAX_SINT32)) return false;
  SDL_RWops* rw = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  if (!rw) return false;
  SDL_AudioSpec spec{};
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV_RW(rw, 1, &spec, &buf, &len)) return false;
  const bool sane = spec.freq >= kWavRateMin && spec.freq <= kWavRateMax && spec.channels >= 1 &&
                    spec.channels <= kWavChannelsMax && SDL_AUDIO_BITSIZE(spec.format) >= 8;
  if (sane) {
    WavSound s;
    s.format = spec.format;
    s.channels = spec.channels;
    s.rate = spec.freq;
    const std::size_t frame = static_cast<std::size_t>(s.FrameBytes());
    s.data.assign(buf, buf + len / frame * frame);
    out = std::move(s);
  }
  SDL_FreeWAV(buf);
  return sane;
}

}  // namespace plat
