/*
 * Passes each sound request to the player held in PlatformSetup; an empty slot makes the call
 * return false.
 */
#include "platform/sound.h"

#include "platform/platform_globals.h"

namespace plat {

bool PlaySound(const std::string& winPath, std::uint32_t flags) {
  return PlatformSetup.soundPlayer && PlatformSetup.soundPlayer(winPath, flags);
}

void SetSoundPlayer(SoundPlayer player) { PlatformSetup.soundPlayer = std::move(player); }

}  // namespace plat
