// The announcements through the real SDL sound call on its disk driver: what would have been
// heard lands in a raw file.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/file_io.h"
#include "platform/qt/sdl_sound.h"
#include "platform/wav_test_file.h"
#include "voice/sound_play.h"
#include "voice/voice_globals.h"
#include "voice_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Plays through the installed SDL player instead of the recording one of the base fixture, so the
// evidence is the bytes in disk_ and played_ stays empty.
class SdlVoice : public voicetest::VoiceTest {
 protected:
  void SetUp() override {
    VoiceTest::SetUp();
    // The driver and its output file are named before the sound is installed, so that SDL finds
    // them when it starts up.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    disk_ = root_ + "/disk.raw";
    setenv("SDL_DISKAUDIOFILE", disk_.c_str(), 1);
    // The values run from 3 to 201 and never reach 0, so the tone cannot be confused with
    // zero-filled silence.
    for (int i = 0; i < 1600; ++i) tone_.push_back(static_cast<std::uint8_t>(i % 199 + 3));
    const Bytes wav = platformtest::MakeWav({1, 1, 8000, 16}, tone_);
    std::filesystem::create_directories(Host("D:\\ZR\\Wav"));
    ASSERT_TRUE(plat::WriteFile("D:\\ZR\\Wav\\7.wav", wav.data(), wav.size()));
    plat::InstallSdlSound();
  }
  void TearDown() override {
    plat::ShutdownSdlSound();
    VoiceTest::TearDown();
  }
  Bytes Disk() const {
    std::ifstream in(disk_, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::string disk_;
  Bytes tone_;
};

TEST_F(SdlVoice, ABallIsHeardWholeBeforeTheCallReturns) {
  PlaySnd_Ball(7, 1);
  const Bytes heard = Disk();
  // The tone is searched for inside the recording, so silence before or after it does not matter.
  EXPECT_NE(std::search(heard.begin(), heard.end(), tone_.begin(), tone_.end()), heard.end());

  // Otherwise Disk would still return the first ball's sound.
  std::remove(disk_.c_str());
  EXPECT_FALSE(PlaySnd_Wav(SoundFilePath(8), false));  // no such file: nothing, not even a log
  EXPECT_TRUE(Disk().empty());
  EXPECT_FALSE(plat::FileExists("C:\\ZR\\Bingo\\tivarro.err"));
}

}  // namespace
