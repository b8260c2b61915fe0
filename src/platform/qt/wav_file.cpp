/*
 * Decodes a WAV file in memory through SDL into whole frames ready for playing, and leaves out
 * untouched when it returns false.
 */
#include "platform/qt/wav_file.h"

#include <SDL.h>

namespace plat {

std::int32_t WavSound::FrameBytes() const { return channels * (SDL_AUDIO_BITSIZE(format) / 8); }

bool LoadWav(const std::vector<std::uint8_t>& file, WavSound& out) {
  if (file.empty() || file.size() > static_cast<std::size_t>(SDL_MAX_SINT32)) return false;
  SDL_RWops* rw = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  if (!rw) return false;
  SDL_AudioSpec header{};
  Uint8* buf = nullptr;
  Uint32 len = 0;
  // The 1 makes SDL free rw, on failure too.
  if (!SDL_LoadWAV_RW(rw, 1, &header, &buf, &len)) return false;
  const bool sane = header.freq >= kWavRateMin && header.freq <= kWavRateMax && header.channels >= 1 &&
                    header.channels <= kWavChannelsMax && SDL_AUDIO_BITSIZE(header.format) >= 8;
  if (sane) {
    WavSound s;
    s.format = header.format;
    s.channels = header.channels;
    s.rate = header.freq;
    // At least 1 after the header check, so the division holds: 16-bit stereo has 4-byte frames,
    // and 10 bytes are cut to 8.
    const std::size_t frame = static_cast<std::size_t>(s.FrameBytes());
    s.data.assign(buf, buf + len / frame * frame);
    out = std::move(s);
  }
  SDL_FreeWAV(buf);
  return sane;
}

}  // namespace plat
