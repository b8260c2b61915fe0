// The platform sound call: a WAV file by path with the Windows flags. The window installs the
// SDL player; without one (and in tests that set none) every call fails.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace plat {

inline constexpr std::uint32_t SND_SYNC = 0;           // play and wait until the end
inline constexpr std::uint32_t SND_ASYNC = 1;          // start and return at once; cuts a sound playing
inline constexpr std::uint32_t SND_NOSTOP = 16;        // fail at once while another sound plays
inline constexpr std::uint32_t SND_APPLICATION = 128;  // play and wait
inline constexpr std::uint32_t SND_NOWAIT = 8192;      // fail at once when the device is busy

// True when the sound was played (or, with SND_ASYNC, started).
bool PlaySound(const std::string& winPath, std::uint32_t flags);

using SoundPlayer = std::function<bool(const std::string& winPath, std::uint32_t flags)>;
void SetSoundPlayer(SoundPlayer player);  // empty: no player

}  // namespace plat
