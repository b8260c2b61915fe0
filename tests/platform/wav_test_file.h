// WAV files built byte by byte for the sound tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platformtest {

// Lowest byte first: 8000 is 0x1F40 and goes out as 40 1F. The count must not exceed 4, since
// shifting a 32-bit value by 32 is undefined.
inline void PutLE(std::vector<std::uint8_t>& v, std::uint32_t x, int bytes) {
  for (int i = 0; i < bytes; ++i) v.push_back(static_cast<std::uint8_t>(x >> (8 * i)));
}
inline void PutTag(std::vector<std::uint8_t>& v, const char* tag) {
  for (int i = 0; i < 4; ++i) v.push_back(static_cast<std::uint8_t>(tag[i]));
}

// Values go into the header unchecked, so a test can also ask for one that must be refused.
struct WavSpec {
  std::uint16_t tag = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = 8000;
  std::uint16_t bits = 16;
  bool extensible = false;
  bool listBeforeData = false;  // an odd-sized chunk the reader must step over
};

// Built from the inside out, because each size stands before the bytes it counts. The RIFF size
// covers WAVE and the chunks, but not its own 8 bytes.
inline std::vector<std::uint8_t> MakeWav(const WavSpec& s, const std::vector<std::uint8_t>& samples) {
  std::vector<std::uint8_t> fmt;
  PutLE(fmt, s.extensible ? 0xFFFE : s.tag, 2);
  PutLE(fmt, s.channels, 2);
  PutLE(fmt, s.rate, 4);
  PutLE(fmt, s.rate * s.channels * s.bits / 8, 4);
  // Whole-number division: 12 bits in one channel give a frame size of 1.
  PutLE(fmt, s.channels * s.bits / 8, 2);
  PutLE(fmt, s.bits, 2);
  // The 22 extra bytes are 2 for valid bits, 4 for the channel mask and 16 for the GUID, whose
  // first two bytes carry the real tag.
  if (s.extensible) {
    PutLE(fmt, 22, 2);
    PutLE(fmt, s.bits, 2);
    PutLE(fmt, 0, 4);
    PutLE(fmt, s.tag, 2);
    const std::uint8_t guidRest[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    fmt.insert(fmt.end(), guidRest, guidRest + 14);
  }
  std::vector<std::uint8_t> body;
  PutTag(body, "WAVE");
  PutTag(body, "fmt ");
  PutLE(body, static_cast<std::uint32_t>(fmt.size()), 4);
  body.insert(body.end(), fmt.begin(), fmt.end());
  if (s.listBeforeData) {
    PutTag(body, "LIST");
    // The size leaves out the pad byte, which keeps the next chunk at an even offset.
    PutLE(body, 3, 4);
    body.insert(body.end(), {'a', 'b', 'c', 0});  // with its pad byte
  }
  PutTag(body, "data");
  PutLE(body, static_cast<std::uint32_t>(samples.size()), 4);
  body.insert(body.end(), samples.begin(), samples.end());
  std::vector<std::uint8_t> file;
  PutTag(file, "RIFF");
  PutLE(file, static_cast<std::uint32_t>(body.size()), 4);
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

}  // namespace platformtest
