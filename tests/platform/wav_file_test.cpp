#include "platform/wav_file.h"

#include <gtest/gtest.h>

#include "wav_test_file.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using platformtest::MakeWav;
using platformtest::WavSpec;

TEST(WavFileTest, FormatsThatPlay) {
  const Bytes s16 = {0x01, 0x02, 0x03, 0x04, 0xFF, 0x7F, 0x00, 0x80};
  struct Case {
    WavSpec format;
    Bytes samples;
    plat::WavSound::Sample sample;
    Bytes data;
  } cases[] = {
      {{1, 1, 8000, 16}, s16, plat::WavSound::Sample::S16, s16},
      {{1, 2, 22050, 16}, s16, plat::WavSound::Sample::S16, s16},
      {{1, 1, 11025, 8}, {0x80, 0x00, 0xFF}, plat::WavSound::Sample::U8, {0x80, 0x00, 0xFF}},
      {{1, 1, 8000, 24}, {0x11, 0x22, 0x33, 0x44, 0x55, 0x66}, plat::WavSound::Sample::S32,
       {0x00, 0x11, 0x22, 0x33, 0x00, 0x44, 0x55, 0x66}},
      {{1, 1, 8000, 32}, {1, 2, 3, 4}, plat::WavSound::Sample::S32, {1, 2, 3, 4}},
      {{3, 1, 8000, 32}, {0, 0, 0x80, 0x3F}, plat::WavSound::Sample::F32, {0, 0, 0x80, 0x3F}},
      {{1, 2, 44100, 16, true}, s16, plat::WavSound::Sample::S16, s16},
      {{1, 1, 8000, 16, false, true}, s16, plat::WavSound::Sample::S16, s16},
      {{1, 2, 8000, 16}, {1, 2, 3, 4, 5, 6}, plat::WavSound::Sample::S16, {1, 2, 3, 4}},  // whole frames only
  };
  for (const Case& c : cases) {
    plat::WavSound w;
    ASSERT_TRUE(plat::ParseWav(MakeWav(c.format, c.samples), w)) << c.format.bits << " bits";
    EXPECT_EQ(w.sample, c.sample);
    EXPECT_EQ(w.channels, c.format.channels);
    EXPECT_EQ(w.rate, static_cast<std::int32_t>(c.format.rate));
    EXPECT_EQ(w.data, c.data) << c.format.bits << " bits";
  }
}

TEST(WavFileTest, DurationFromFrames) {
  plat::WavSound w;
  ASSERT_TRUE(plat::ParseWav(MakeWav({1, 2, 8000, 16}, Bytes(8000 * 4 / 2)), w));  // half a second
  EXPECT_EQ(w.Frames(), 4000);
  EXPECT_EQ(w.DurationMs(), 500);
}

TEST(WavFileTest, NotAPlayableWav) {
  Bytes good = MakeWav({}, {1, 2, 3, 4});
  Bytes badMagic = good;
  badMagic[8] = 'X';
  Bytes cutInData = good;
  cutInData.resize(cutInData.size() - 1);  // keeps the one whole frame
  plat::WavSound w;
  EXPECT_TRUE(plat::ParseWav(cutInData, w));
  EXPECT_EQ(w.data, (Bytes{1, 2}));
  const Bytes bad[] = {
      {},
      Bytes(good.begin(), good.begin() + 20),
      badMagic,
      MakeWav({2, 1, 8000, 4}, {1, 2}),   // ADPCM
      MakeWav({1, 1, 8000, 12}, {1, 2}),  // no such sample width
      MakeWav({1, 0, 8000, 16}, {1, 2}),  // no channels
      MakeWav({1, 1, 0, 16}, {1, 2}),     // no rate
      {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'},
  };
  for (const Bytes& b : bad) EXPECT_FALSE(plat::ParseWav(b, w)) << b.size() << " bytes";
}

}  // namespace
