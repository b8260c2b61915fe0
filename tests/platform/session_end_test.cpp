// The session's end: SIGTERM and SIGHUP reach the program's own ending in the event loop's thread,
// also once SDL's audio has started.
#include "platform/qt/session_end.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include "platform/qt/sdl_sound.h"
#include "platform/sound.h"
#include "support/qt_app.h"
#include "support/fixture.h"

namespace {

bool IsDefault(int sig) {
  struct sigaction now{};
  sigaction(sig, nullptr, &now);
  return now.sa_handler == SIG_DFL;
}

class SessionEndTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    testsupport::QtApp();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (root_ + "/disk.raw").c_str(), 1);
  }
  void TearDown() override {
    plat::ShutdownSdlSound();
    plat::SetSoundPlayer({});
    TivarroTest::TearDown();
  }
};

// SDL's start of its events would take SIGINT and SIGTERM while they are at their defaults.
TEST_F(SessionEndTest, SdlAudioLeavesTheSignalsAlone) {
  for (int sig : {SIGINT, SIGTERM}) signal(sig, SIG_DFL);
  plat::InstallSdlSound();
  plat::PlaySound("C:\\ZR\\Wav\\7.wav", plat::SND_SYNC);  // brings SDL's audio up, file or not
  EXPECT_TRUE(IsDefault(SIGINT));
  EXPECT_TRUE(IsDefault(SIGTERM));
}

TEST_F(SessionEndTest, TermAndHangUpRunTheEndingInTheLoop) {
  int ended = 0;
  plat::InstallSessionEnd([&ended] { ++ended; });
  plat::InstallSdlSound();
  plat::PlaySound("C:\\ZR\\Wav\\7.wav", plat::SND_SYNC);
  EXPECT_FALSE(plat::SessionEndRequested());
  raise(SIGTERM);
  EXPECT_EQ(ended, 0);  // not inside the signal handler
  EXPECT_TRUE(plat::SessionEndRequested());
  ASSERT_TRUE(testsupport::RunUntil([&] { return ended == 1; }));
  raise(SIGHUP);
  ASSERT_TRUE(testsupport::RunUntil([&] { return ended == 2; }));
}

}  // namespace
