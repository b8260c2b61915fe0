// The voice tests' fixture: the built-in voice folders and a player that records every call of
// the platform sound function.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/folders.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "support/fixture.h"

namespace voicetest {

struct Played {
  std::string path;
  std::uint32_t flags;
  long long atMs;  // steady clock when the call came
};

class VoiceTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    MakeInstallFolders();
    AppHalt_Folders_Default();
    plat::SetSoundPlayer([this](const std::string& path, std::uint32_t flags) {
      played_.push_back({path, flags, plat::TickMs()});
      return answer_;
    });
  }
  void TearDown() override {
    plat::SetSoundPlayer({});
    TivarroTest::TearDown();
  }
  std::vector<std::string> Heard() const {
    std::vector<std::string> p;
    for (const Played& s : played_) p.push_back(s.path);
    return p;
  }

  std::vector<Played> played_;
  bool answer_ = true;
};

}  // namespace voicetest
