// The platform sound call on SDL2 audio: one sound at a time, each on its own device opened in
// the sound's own format.
#pragma once
#include <cstdint>
#include <string>

namespace plat {

// The call itself (what InstallSdlSound makes plat::PlaySound use).
bool SdlPlaySound(const std::string& winPath, std::uint32_t flags);

void InstallSdlSound();
// Stops the sound and lets the audio device go (the end of the program; tests).
void ShutdownSdlSound();

}  // namespace plat
