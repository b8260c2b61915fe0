/*
 * Reads a WAV image from memory into a WavSound. ParseWav walks the chunks in file order,
 * remembers the format chunk and finishes at the first data chunk, so the format has to come
 * first. The result is built in a local object and moved to the caller at the end, which leaves
 * out untouched on failure.
 */
#include "platform/wav_file.h"

#include <algorithm>
#include <cstring>

namespace plat {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

struct Format {
  std::uint16_t tag = 0;
  std::uint16_t channels = 0;
  std::uint32_t rate = 0;
  std::uint16_t bits = 0;
};

// The sample kind of a format; false for one the call does not play.
bool SampleOf(const Format& f, WavSound::Sample& s) {
  // Matching needs both tag and bits, so 64-bit float or 12-bit PCM finds no row. 24-bit PCM maps
  // to S32 because ParseWav widens it.
  struct Kind {
    std::uint16_t tag;
    std::uint16_t bits;
    WavSound::Sample sample;
  } static constexpr kKinds[] = {{kFormatPcm, 8, WavSound::Sample::U8},
                                 {kFormatPcm, 16, WavSound::Sample::S16},
                                 {kFormatPcm, 24, WavSound::Sample::S32},
                                 {kFormatPcm, 32, WavSound::Sample::S32},
                                 {kFormatFloat, 32, WavSound::Sample::F32}};
  for (const Kind& k : kKinds)
    if (k.tag == f.tag && k.bits == f.bits) {
      s = k.sample;
      return true;
    }
  return false;
}

}  // namespace

std::int32_t WavSound::FrameBytes() const {
  // Indexed by the Sample enumerators, so the order here must follow U8, S16, S32, F32. Stereo S16
  // gives 2 * 2 = 4 bytes.
  static constexpr std::int32_t kBytes[] = {1, 2, 4, 4};
  return channels * kBytes[static_cast<int>(sample)];
}

bool ParseWav(const std::vector<std::uint8_t>& file, WavSound& out) {
  const std::uint8_t* p = file.data();
  const std::size_t size = file.size();
  if (size < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0) return false;
  Format fmt;
  bool haveFmt = false;
  std::size_t pos = 12;
  while (pos + 8 <= size) {
    const std::uint8_t* chunk = p + pos;
    std::size_t len = U32(chunk + 4);
    std::size_t body = pos + 8;
    // The loop condition guarantees body <= size, so this cannot wrap below zero. The declared len
    // is not bounded yet.
    std::size_t avail = size - body;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (len < 16 || avail < 16) return false;
      fmt.tag = U16(chunk + 8);
      fmt.channels = U16(chunk + 10);
      fmt.rate = U32(chunk + 12);
      fmt.bits = U16(chunk + 22);
      if (fmt.tag == kFormatExtensible) {
        if (len < 40 || avail < 40) return false;
        fmt.tag = U16(chunk + 32);  // the first two bytes of the sub-format GUID
      }
      haveFmt = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      WavSound s;
      if (!haveFmt || fmt.channels == 0 || fmt.rate == 0 || fmt.rate > 1000000 || !SampleOf(fmt, s.sample))
        return false;
      s.channels = fmt.channels;
      s.rate = static_cast<std::int32_t>(fmt.rate);
      std::size_t inBytes = fmt.bits / 8;
      // The division drops a partial frame: 10 bytes of 16-bit stereo are 10 / 4 = 2 frames, so 4
      // samples and 8 bytes are copied.
      std::size_t frames = std::min(len, avail) / (inBytes * fmt.channels);
      std::size_t samples = frames * fmt.channels;
      const std::uint8_t* src = p + body;
      if (fmt.bits == 24) {
        s.data.resize(samples * 4);
        for (std::size_t i = 0; i < samples; ++i) {
          // The zero goes into the lowest byte and the three source bytes above it, which scales
          // the sample by 256 and keeps its sign: 0x123456 becomes 0x12345600.
          s.data[i * 4] = 0;
          std::memcpy(&s.data[i * 4 + 1], src + i * 3, 3);
        }
      } else {
        s.data.assign(src, src + samples * inBytes);
      }
      out = std::move(s);
      return true;
    }
    // A cut-short chunk other than data has nothing after it, so the search ends without a sound.
    if (len > avail) break;
    pos = body + len + (len & 1);  // chunks are padded to even length
  }
  return false;
}

}  // namespace plat
