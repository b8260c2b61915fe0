/*
 * Feeds WAV files built in memory to LoadWav and checks the decoded WavSound or the refusal. One
 * table pairs each accepted format with the SDL format and bytes it must become, another lists
 * files that must be turned down. No audio device is opened, as only the loader runs.
 */
#include "platform/qt/wav_file.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "wav_test_file.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using platformtest::MakeWav;
using platformtest::WavSpec;

// Samples of 24 bits are widened to 32 with a zero low byte: 11 22 33 becomes 00 11 22 33. In the
// case of six stereo bytes a frame takes 2 * 2 = 4, so one frame stays and two bytes are dropped.
TEST(WavFileTest, FormatsThatPlay) {
  // Four 16-bit samples, low byte first; the last two are the extremes 0x7FFF and 0x8000.
  const Bytes s16 = {0x01, 0x02, 0x03, 0x04, 0xFF, 0x7F, 0x00, 0x80};
  struct Case {
    WavSpec format;
    Bytes samples;
    std::uint16_t sdlFormat;
    Bytes data;
  } cases[] = {
      {{1, 1, 8000, 16}, s16, AUDIO_S16LSB, s16},
      {{1, 2, 22050, 16}, s16, AUDIO_S16LSB, s16},
      {{1, 1, 11025, 8}, {0x80, 0x00, 0xFF}, AUDIO_U8, {0x80, 0x00, 0xFF}},
      {{1, 1, 8000, 24}, {0x11, 0x22, 0x33, 0x44, 0x55, 0x66}, AUDIO_S32LSB,
       {0x00, 0x11, 0x22, 0x33, 0x00, 0x44, 0x55, 0x66}},
      {{1, 1, 8000, 32}, {1, 2, 3, 4}, AUDIO_S32LSB, {1, 2, 3, 4}},
      {{3, 1, 8000, 32}, {0, 0, 0x80, 0x3F}, AUDIO_F32LSB, {0, 0, 0x80, 0x3F}},
      {{1, 2, 44100, 16, true}, s16, AUDIO_S16LSB, s16},
      {{1, 1, 8000, 16, false, true}, s16, AUDIO_S16LSB, s16},
      {{1, 2, 8000, 16}, {1, 2, 3, 4, 5, 6}, AUDIO_S16LSB, {1, 2, 3, 4}},  // whole frames only
      // Formats the loader decodes to 16-bit samples: mu-law and a-law of the telephone.
      {{7, 1, 8000, 8}, {0xFF, 0x80, 0x00}, AUDIO_S16LSB, {0x00, 0x00, 0x7C, 0x7D, 0x84, 0x82}},
      {{6, 1, 8000, 8}, {0xD5, 0x55}, AUDIO_S16LSB, {0x08, 0x00, 0xF8, 0xFF}},
      {{1, 1, plat::kWavRateMin, 16}, s16, AUDIO_S16LSB, s16},
      {{1, 8, 48000, 16}, Bytes(16, 1), AUDIO_S16LSB, Bytes(16, 1)},
  };
  for (const Case& c : cases) {
    // A fresh sound for each case, so nothing left from the case before can satisfy the checks.
    plat::WavSound w;
    ASSERT_TRUE(plat::LoadWav(MakeWav(c.format, c.samples), w)) << c.format.tag << "/" << c.format.bits;
    EXPECT_EQ(w.format, c.sdlFormat) << c.format.tag << "/" << c.format.bits;
    EXPECT_EQ(w.channels, c.format.channels);
    EXPECT_EQ(w.rate, static_cast<std::int32_t>(c.format.rate));
    EXPECT_EQ(w.data, c.data) << c.format.tag << "/" << c.format.bits;
  }
}

TEST(WavFileTest, DurationFromFrames) {
  plat::WavSound w;
  // A frame is 2 channels * 2 bytes = 4 bytes, so 16000 bytes are 4000 frames, or 500 ms at 8000
  // Hz.
  ASSERT_TRUE(plat::LoadWav(MakeWav({1, 2, 8000, 16}, Bytes(8000 * 4 / 2)), w));  // half a second
  EXPECT_EQ(w.Frames(), 4000);
  EXPECT_EQ(w.DurationMs(), 500);
}

// A header that is not sane, or a file that is no WAV, gives no sound; a data chunk cut short (or
// claiming more than the file holds) plays what is there.
TEST(WavFileTest, OnlyASaneHeaderPlays) {
  // The default header takes 44 bytes: 12 for RIFF and WAVE, 24 for the format chunk, 8 for the
  // data chunk's head. The offsets below rely on that.
  Bytes good = MakeWav({}, {1, 2, 3, 4});
  Bytes badMagic = good;
  badMagic[8] = 'X';
  Bytes cutInData = good;
  // Three sample bytes remain, and the odd one is dropped.
  cutInData.resize(cutInData.size() - 1);  // keeps the one whole frame
  Bytes claimsMore = good;
  claimsMore[40] = 0xFF;  // the data chunk's size: 255 bytes of the 4 there
  // With both low bytes set, the claimed size is 0xFFFF, or 65535 bytes.
  claimsMore[41] = 0xFF;
  plat::WavSound w;
  EXPECT_TRUE(plat::LoadWav(cutInData, w));
  EXPECT_EQ(w.data, (Bytes{1, 2}));
  EXPECT_TRUE(plat::LoadWav(claimsMore, w));
  EXPECT_EQ(w.data, (Bytes{1, 2, 3, 4}));
  // Each entry should fail for its named reason alone, so the nine-channel file holds one whole
  // frame of 18 bytes. The cut at 30 leaves 10 of the 16 format bytes; the cut at 36 ends just
  // before the data chunk.
  const struct {
    const char* what;
    Bytes file;
  } bad[] = {
      {"empty", {}},
      {"cut in the format chunk", Bytes(good.begin(), good.begin() + 30)},
      {"no data chunk", Bytes(good.begin(), good.begin() + 36)},
      {"not WAVE", badMagic},
      {"no such sample width", MakeWav({1, 1, 8000, 12}, {1, 2})},
      {"no channels", MakeWav({1, 0, 8000, 16}, {1, 2})},
      {"more channels than a device has", MakeWav({1, 9, 8000, 16}, Bytes(18, 1))},
      {"no rate", MakeWav({1, 1, 0, 16}, {1, 2})},
      {"1 Hz", MakeWav({1, 1, 1, 16}, Bytes(8, 1))},
      {"just below the lowest rate", MakeWav({1, 1, plat::kWavRateMin - 1, 16}, {1, 2})},
      {"above the highest rate", MakeWav({1, 1, plat::kWavRateMax + 1, 16}, {1, 2})},
      {"a rate of 4 GHz", MakeWav({1, 1, 0xFFFFFFFF, 16}, {1, 2})},
      {"only the RIFF head", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}},
  };
  for (const auto& b : bad) EXPECT_FALSE(plat::LoadWav(b.file, w)) << b.what;
}

}  // namespace
