// WAV files for the sound call: RIFF/WAVE with PCM (8, 16, 24 or 32 bits) or 32-bit float samples,
// plain or in the extensible header. Anything else is no sound.
#pragma once
#include <cstdint>
#include <vector>

namespace plat {

struct WavSound {
  enum class Sample { U8, S16, S32, F32 };  // 24-bit samples are widened to S32
  Sample sample = Sample::S16;
  std::int32_t channels = 0;
  std::int32_t rate = 0;             // frames per second
  std::vector<std::uint8_t> data;    // little-endian frames, whole frames only

  std::int32_t FrameBytes() const;
  std::int64_t Frames() const { return FrameBytes() ? static_cast<std::int64_t>(data.size()) / FrameBytes() : 0; }
  std::int64_t DurationMs() const { return rate ? Frames() * 1000 / rate : 0; }
};

// False for a file that is not such a WAV file; a data chunk cut short keeps what is there.
bool ParseWav(const std::vector<std::uint8_t>& file, WavSound& out);

}  // namespace plat
