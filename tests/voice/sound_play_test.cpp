#include "voice/sound_play.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "app/app_globals.h"
#include "app/file_names.h"
#include "platform/file_io.h"
#include "support/wait.h"
#include "voice/voice_globals.h"
#include "voice_fixture.h"

namespace {

using Paths = std::vector<std::string>;

const std::string kG1 = "D:\\ZR\\Wav\\G1\\";

class SoundPlay : public voicetest::VoiceTest {
 protected:
  void SetUp() override {
    VoiceTest::SetUp();
    WAV_ID = 1;
  }
  // A stand-in program at host path: writes its arguments, one a line, to host + ".args".
  static void RecordingProgram(const std::string& host) {
    std::filesystem::create_directories(std::filesystem::path(host).parent_path());
    // Written aside and renamed into place: a reader never sees it half written (mv by its path:
    // a test may run it on a search path of its own).
    std::ofstream(host) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.part\"\n/bin/mv \"$0.part\" \"$0.args\"\n";
    ASSERT_EQ(chmod(host.c_str(), 0755), 0);
  }
  // What it was started with (it runs without being waited for).
  static std::string Args(const std::string& host) {
    std::string text;
    testsupport::WaitFor([&] {
      std::ifstream in(host + ".args");
      text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      return !text.empty();
    });
    return text;
  }
  // The replay of one main-timer tick.
  void Tick() {
    nMainTimer_Tick = (nMainTimer_Tick + 1) % 1000;
    ReplayPending();
  }
};

TEST_F(SoundPlay, ABallPlaysItsFileOnceAndWaits) {
  nRepeat = 2;  // a pending announcement is cancelled by every ball
  nSoundNo = 92;
  PlaySnd_Ball(7, 1);
  ASSERT_EQ(Heard(), (Paths{kG1 + "7.wav"}));
  EXPECT_EQ(played_[0].flags, plat::SND_SYNC);
  EXPECT_EQ(nRepeat, 0);
  EXPECT_EQ(nSoundNo, 0);
}

TEST_F(SoundPlay, TheVoiceFolderAndNumberNameTheFile) {
  WAV_ID = 0;
  Fold_Wav[0] = "E:\\Glas\\";
  PlaySnd_Ball(90, 1);
  WAV_ID = 5;  // no such voice: nothing
  PlaySnd_Ball(12, 1);
  WAV_ID = -1;
  PlaySnd_Ball(12, 1);
  WAV_ID = 4;
  PlaySnd_Ball(0, 1);  // outside 1..99: nothing
  PlaySnd_Ball(100, 1);
  PlaySnd_Ball(99, 1);
  EXPECT_EQ(Heard(), (Paths{"E:\\Glas\\90.wav", "D:\\ZR\\Wav\\G4\\99.wav"}));
}

TEST_F(SoundPlay, SoundTypeChoosesTheFlag) {
  const std::pair<std::int32_t, std::uint32_t> cases[] = {
      {0, plat::SND_SYNC},        {1, plat::SND_ASYNC},  {2, plat::SND_NOSTOP}, {3, plat::SND_APPLICATION},
      {4, plat::SND_NOWAIT},      {5, plat::SND_ASYNC},  {7, plat::SND_ASYNC},  {-1, plat::SND_ASYNC},
  };
  for (const auto& [type, flag] : cases) {
    played_.clear();
    nAudio_SoundType = type;
    PlaySnd_Ball(33, 1);
    ASSERT_EQ(played_.size(), 1u) << type;
    EXPECT_EQ(played_[0].flags, flag) << type;
  }
}

TEST_F(SoundPlay, DoubledNumbersPauseAndSayTheWordFirst) {
  bAudio_Duplo = bAudio_Pauza_Enable = bAudio_Broj = 1;
  nAudio_Pauza_Interval = 60;
  PlaySnd_Ball(45, 1);
  ASSERT_EQ(Heard(), (Paths{kG1 + "45.wav", kG1 + "99.wav", kG1 + "45.wav"}));
  EXPECT_GE(played_[1].atMs - played_[0].atMs, 60);  // the pause comes before the word

  const struct {
    std::uint8_t no;
    Paths heard;
  } announcements[] = {
      {92, {kG1 + "92.wav"}},
      {91, {kG1 + "91.wav"}},
      {94, {kG1 + "94.wav"}},
      {95, {kG1 + "95.wav", kG1 + "99.wav", kG1 + "95.wav"}},
      {99, {kG1 + "99.wav", kG1 + "99.wav", kG1 + "99.wav"}},
  };
  nAudio_Pauza_Interval = 0;
  for (const auto& a : announcements) {
    played_.clear();
    PlaySnd_Ball(a.no, 1);
    EXPECT_EQ(Heard(), a.heard) << int(a.no);
  }
}

TEST_F(SoundPlay, DoublingDependsOnTheFileNotOnItsFolder) {
  Fold_Wav[1] = "D:\\ZR\\Wav\\1991";  // holds "91" and "99"
  bAudio_Duplo = 1;
  PlaySnd_Ball(8, 1);
  EXPECT_EQ(Heard(), (Paths{"D:\\ZR\\Wav\\1991\\8.wav", "D:\\ZR\\Wav\\1991\\8.wav"}));
}

TEST_F(SoundPlay, AnAnnouncementIsRepeatedOnEveryFourthTickUpToTheLimit) {
  nMainTimer_Tick = 1;
  PlaySnd_Ball(92, 3);
  EXPECT_EQ(nRepeat, 2);
  EXPECT_EQ(nSoundNo, 92);
  std::vector<int> playedAt = {nMainTimer_Tick};
  for (int i = 0; i < 20; ++i) {
    const std::size_t before = played_.size();
    Tick();
    if (played_.size() > before) playedAt.push_back(nMainTimer_Tick);
  }
  EXPECT_EQ(playedAt, (std::vector<int>{1, 4, 8}));
  EXPECT_EQ(Heard(), Paths(3, kG1 + "92.wav"));
  EXPECT_EQ(nRepeat, 0);
  EXPECT_EQ(nSoundNo, 0);

  const struct {
    std::int32_t limit;
    std::uint8_t wanted;
    std::size_t heard;
  } limits[] = {{5, 10, 5}, {2, 10, 2}, {1, 3, 1}, {0, 3, 1}, {-3, 3, 1}, {5, 0, 1}};
  for (const auto& l : limits) {
    played_.clear();
    nAudio_MxRpt_Lin = l.limit;
    PlaySnd_Ball(91, l.wanted);
    for (int i = 0; i < 100; ++i) Tick();
    EXPECT_EQ(played_.size(), l.heard) << l.limit << " " << int(l.wanted);
    EXPECT_EQ(nRepeat, 0);
  }
}

TEST_F(SoundPlay, ABallNumberIsNeverReplayedAndABallEndsTheAnnouncement) {
  nMainTimer_Tick = 3;
  PlaySnd_Ball(90, 3);  // a ball number with repeats is left alone by the timer
  Tick();
  EXPECT_EQ(played_.size(), 1u);

  nAudio_MxRpt_Lin = 5;
  PlaySnd_Ball(91, 4);
  PlaySnd_Ball(17, 1);
  for (int i = 0; i < 20; ++i) Tick();
  EXPECT_EQ(Heard(), (Paths{kG1 + "90.wav", kG1 + "91.wav", kG1 + "17.wav"}));
}

TEST_F(SoundPlay, MuteHoldsAPendingAnnouncementUntilTheSoundIsOn) {
  PlaySnd_Ball(92, 3);
  bAudio_Mute = 1;
  for (int i = 0; i < 12; ++i) Tick();
  EXPECT_EQ(played_.size(), 1u);
  EXPECT_EQ(nRepeat, 2);
  bAudio_Mute = 0;
  for (int i = 0; i < 12; ++i) Tick();
  EXPECT_EQ(played_.size(), 3u);
  EXPECT_EQ(nRepeat, 0);
}

TEST_F(SoundPlay, AFailedPlayIsOnlyTheResult) {
  answer_ = false;
  EXPECT_FALSE(PlaySnd_Wav(kG1 + "7.wav", false));
  answer_ = true;
  EXPECT_TRUE(PlaySnd_Wav(kG1 + "7.wav", false));
  EXPECT_FALSE(plat::FileExists("C:\\ZR\\Bingo\\tivarro.err"));
}

TEST_F(SoundPlay, AThrowingSoundCallIsLoggedAsAProgramError) {
  plat::SetSoundPlayer([](const std::string&, std::uint32_t) -> bool { throw std::runtime_error("device"); });
  EXPECT_FALSE(PlaySnd_Wav(kG1 + "7.wav", false));
  std::ifstream in(Host("C:\\ZR\\Bingo\\tivarro.err"));
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line.substr(13, 9), "PlaySound");  // after "hh:nn:ss:zzz "
}

TEST_F(SoundPlay, OtherPlayersAndTheShellOnlyForRepeatedAnnouncements) {
  nAudio_SoundApp = 4;  // nothing plays
  EXPECT_FALSE(PlaySnd_Wav(kG1 + "7.wav", false));
  EXPECT_TRUE(played_.empty());

  // 3: the platform call, except for an announcement above 90 with more than one play to come
  // after this one, which goes to the associated program (xdg-open, here a stand-in).
  RecordingProgram(root_ + "/bin/xdg-open");
  const std::string path = getenv("PATH");
  setenv("PATH", (root_ + "/bin").c_str(), 1);
  nAudio_SoundApp = 3;
  nAudio_SoundType = 1;
  PlaySnd_Ball(7, 1);
  PlaySnd_Ball(92, 2);  // one to come
  nAudio_MxRpt_Lin = 3;
  PlaySnd_Ball(92, 3);  // two to come
  EXPECT_EQ(nRepeat, 2);
  EXPECT_EQ(Args(root_ + "/bin/xdg-open"), Host(kG1 + "92.wav") + "\n");
  nMainTimer_Tick = 3;
  for (int i = 0; i < 8; ++i) Tick();  // the last two plays go through the platform call again
  setenv("PATH", path.c_str(), 1);
  EXPECT_EQ(Heard(), (Paths{kG1 + "7.wav", kG1 + "92.wav", kG1 + "92.wav", kG1 + "92.wav"}));
}

TEST_F(SoundPlay, TheExternalPlayerGetsTheSoundAsItsOneArgument) {
  RecordingProgram(Host("C:\\Players\\player.sh"));
  nAudio_SoundApp = 1;
  sAudio_WinAmp = "C:\\Players\\player.sh";
  Fold_Wav[1] = "D:\\ZR\\Wav\\G1 \"x\" & y";  // quotes and blanks stay inside the one argument
  EXPECT_TRUE(PlaySnd_Wav(SoundFilePath(7), false));
  EXPECT_EQ(Args(Host("C:\\Players\\player.sh")), Host("D:\\ZR\\Wav\\G1 \"x\" & y\\7.wav") + "\n");
  EXPECT_TRUE(played_.empty());

  sAudio_WinAmp = "C:\\Players\\none.exe";  // a player that does not exist fails silently
  EXPECT_TRUE(PlaySnd_Wav(SoundFilePath(7), false));
}

}  // namespace
