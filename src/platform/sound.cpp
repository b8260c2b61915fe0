#include "platform/sound.h"

namespace plat {
namespace {
SoundPlayer& Player() {
  static SoundPlayer player;
  return player;
}
}  // namespace

bool PlaySound(const std::string& winPath, std::uint32_t flags) { return Player() && Player()(winPath, flags); }

void SetSoundPlayer(SoundPlayer player) { Player() = std::move(player); }

}  // namespace plat
