// WAV files for the sound call, read by SDL's own loader: PCM of 8 to 32 bits, float, a-law,
// mu-law and ADPCM, plain or in the extensible header; a data chunk cut short keeps its whole
// blocks. A sound is taken only when its header is sane, since the sound call waits for its end.
#pragma once
#include <cstdint>
#include <vector>

namespace plat {

// Sample rates and channel counts of a sane header. Below the lowest rate a few bytes would hold
// the window thread for minutes (one second per sample at 1 Hz).
inline constexpr std::int32_t kWavRateMin = 4000;
inline constexpr std::int32_t kWavRateMax = 384000;
inline constexpr std::int32_t kWavChannelsMax = 8;

struct WavSound {
  std::uint16_t format = 0;          // SDL_AudioFormat of the decoded samples
  std::int32_t channels = 0;
  std::int32_t rate = 0;             // frames per second
  std::vector<std::uint8_t> data;    // decoded frames, whole frames only

  std::int32_t FrameBytes() const;
  std::int64_t Frames() const { return FrameBytes() ? static_cast<std::int64_t>(data.size()) / FrameBytes() : 0; }
  std::int64_t DurationMs() const { return rate ? Frames() * 1000 / rate : 0; }
};

// False for a file SDL cannot read as a WAV file, or one whose header is not sane.
bool LoadWav(const std::vector<std::uint8_t>& file, WavSound& out);

}  // namespace plat
