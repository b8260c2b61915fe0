// The platform sound call: without a player every call fails, with one it is handed the call.
#include "platform/sound.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(SoundCallTest, WithoutAPlayerEveryCallFails) {
  plat::SetSoundPlayer({});
  EXPECT_FALSE(plat::PlaySound("C:\\ZR\\Wav\\7.wav", plat::SND_SYNC));
  std::vector<std::pair<std::string, std::uint32_t>> calls;
  plat::SetSoundPlayer([&calls](const std::string& p, std::uint32_t f) {
    calls.emplace_back(p, f);
    return true;
  });
  EXPECT_TRUE(plat::PlaySound("C:\\ZR\\Wav\\7.wav", plat::SND_NOWAIT));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].second, 8192u);
  plat::SetSoundPlayer({});
}

}  // namespace
