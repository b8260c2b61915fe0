#include "platform/qt/sdl_sound.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/file_io.h"
#include "platform/qt/wav_file.h"
#include "platform/sound.h"
#include "support/fifo_guard.h"
#include "support/fixture.h"
#include "wav_test_file.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Runs the SDL call on the disk driver: what would have been heard lands in a raw file.
class SdlSoundTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    MakeInstallFolders();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    disk_ = root_ + "/disk.raw";
    setenv("SDL_DISKAUDIOFILE", disk_.c_str(), 1);
    for (int i = 0; i < 1600; ++i) tone_.push_back(static_cast<std::uint8_t>(i % 251 + 1));  // 0.1 s
    for (int i = 0; i < 1600; ++i) other_.push_back(static_cast<std::uint8_t>(255 - i % 241));
    Put("C:\\ZR\\Wav\\7.wav", tone_, 8000);
    Put("C:\\ZR\\Wav\\92.wav", other_, 8000);
    Put("C:\\ZR\\Wav\\long.wav", Bytes(16000 * 4, 0x10), 8000);  // 4 s
    plat::InstallSdlSound();
  }
  void TearDown() override {
    plat::ShutdownSdlSound();
    plat::SetSoundPlayer({});
    TivarroTest::TearDown();
  }
  void Put(const std::string& win, const Bytes& samples, std::uint32_t rate) {
    Bytes wav = platformtest::MakeWav({1, 1, rate, 16}, samples);
    ASSERT_TRUE(plat::WriteFile(win, wav.data(), wav.size()));
  }
  Bytes Disk() const {
    std::ifstream in(disk_, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static bool Holds(const Bytes& all, const Bytes& part) {
    return std::search(all.begin(), all.end(), part.begin(), part.end()) != all.end();
  }
  std::string disk_;
  Bytes tone_, other_;
};

TEST_F(SdlSoundTest, SyncPlaysTheWholeSoundBeforeReturning) {
  EXPECT_TRUE(plat::PlaySound("c:\\zr\\wav\\7.WAV", plat::SND_SYNC));
  EXPECT_TRUE(Holds(Disk(), tone_));  // written out and the device let go already
  for (std::uint32_t flags : {plat::SND_APPLICATION, plat::SND_NOWAIT, plat::SND_NOSTOP}) {
    std::remove(disk_.c_str());
    EXPECT_TRUE(plat::PlaySound("C:\\ZR\\Wav\\92.wav", flags)) << flags;
    EXPECT_TRUE(Holds(Disk(), other_)) << flags;
  }
}

TEST_F(SdlSoundTest, AsyncReturnsAtOnceNoStopRefusesAndANewSoundCutsIt) {
  EXPECT_TRUE(plat::PlaySound("C:\\ZR\\Wav\\long.wav", plat::SND_ASYNC));
  EXPECT_FALSE(plat::PlaySound("C:\\ZR\\Wav\\7.wav", plat::SND_NOSTOP));  // the long one still plays
  EXPECT_FALSE(plat::PlaySound("C:\\ZR\\Wav\\7.wav", plat::SND_NOSTOP | plat::SND_ASYNC));
  EXPECT_TRUE(plat::PlaySound("C:\\ZR\\Wav\\7.wav", plat::SND_SYNC));  // cuts it
  EXPECT_TRUE(Holds(Disk(), tone_));
  EXPECT_LT(Disk().size(), 16000u * 4);  // the long sound did not go on to its end
  EXPECT_TRUE(plat::PlaySound("C:\\ZR\\Wav\\7.wav", plat::SND_NOSTOP));  // nothing plays now
}

TEST_F(SdlSoundTest, MissingOrBadFileFails) {
  ASSERT_TRUE(plat::WriteText("C:\\ZR\\Wav\\bad.wav", "not a wav"));
  for (const char* path : {"C:\\ZR\\Wav\\none.wav", "C:\\ZR\\Wav\\bad.wav", "C:\\ZR\\Wav", ""})
    EXPECT_FALSE(plat::PlaySound(path, plat::SND_SYNC)) << path;
  // A FIFO in place of a voice file would hold the ball road at the open.
  ASSERT_EQ(mkfifo(Host("C:\\ZR\\Wav\\8.wav").c_str(), 0600), 0);
  testsupport::FifoGuard guard(Host("C:\\ZR\\Wav\\8.wav"));
  EXPECT_TRUE(guard.Run([] { EXPECT_FALSE(plat::PlaySound("C:\\ZR\\Wav\\8.wav", plat::SND_SYNC)); }));
}

// The call waits for a sound's end, so only a sane header is played: a 52-byte file at 1 Hz would
// hold the window for minutes. A sound cut short plays what is there, and a long sound at the
// lowest sane rate plays whole.
TEST_F(SdlSoundTest, OnlyASaneSoundIsPlayedAndThenWhole) {
  const Bytes oneHz = platformtest::MakeWav({1, 1, 1, 16}, Bytes(8, 0x55));
  ASSERT_EQ(oneHz.size(), 52u);
  ASSERT_TRUE(plat::WriteFile("C:\\ZR\\Wav\\1hz.wav", oneHz.data(), oneHz.size()));
  const Bytes mute = platformtest::MakeWav({1, 0, 8000, 16}, tone_);
  ASSERT_TRUE(plat::WriteFile("C:\\ZR\\Wav\\mute.wav", mute.data(), mute.size()));
  for (const char* path : {"C:\\ZR\\Wav\\1hz.wav", "C:\\ZR\\Wav\\mute.wav"}) {
    EXPECT_FALSE(plat::PlaySound(path, plat::SND_SYNC)) << path;
    EXPECT_TRUE(Disk().empty()) << path;  // no device was opened for it
  }

  Bytes cut = platformtest::MakeWav({1, 1, 8000, 16}, tone_);
  cut.resize(cut.size() - tone_.size() / 2);  // the data chunk still claims the whole tone
  ASSERT_TRUE(plat::WriteFile("C:\\ZR\\Wav\\cut.wav", cut.data(), cut.size()));
  EXPECT_TRUE(plat::PlaySound("C:\\ZR\\Wav\\cut.wav", plat::SND_SYNC));
  EXPECT_TRUE(Holds(Disk(), Bytes(tone_.begin(), tone_.begin() + tone_.size() / 2)));

  std::remove(disk_.c_str());
  Bytes slow;
  for (int i = 0; i < plat::kWavRateMin * 3 / 2 * 2; ++i) slow.push_back(static_cast<std::uint8_t>(i % 239 + 7));
  Put("C:\\ZR\\Wav\\slow.wav", slow, plat::kWavRateMin);  // 1.5 s
  EXPECT_TRUE(plat::PlaySound("C:\\ZR\\Wav\\slow.wav", plat::SND_SYNC));
  EXPECT_TRUE(Holds(Disk(), slow));
}

TEST_F(SdlSoundTest, NoAudioDeviceFails) {
  plat::ShutdownSdlSound();
  setenv("SDL_AUDIODRIVER", "tivarro-no-such-driver", 1);
  EXPECT_FALSE(plat::PlaySound("C:\\ZR\\Wav\\7.wav", plat::SND_SYNC));
  EXPECT_FALSE(plat::PlaySound("C:\\ZR\\Wav\\7.wav", plat::SND_ASYNC));
}

}  // namespace
