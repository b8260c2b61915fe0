// Playing the voice files: one WAV per number in the folder of the selected voice, by the
// platform sound call, the external player or the associated program (nAudio_SoundApp).
#pragma once
#include <cstdint>
#include <string>

// The file of number n (1..99) in the current voice; empty when WAV_ID names no voice.
std::string SoundFilePath(std::int32_t n);

// Announces number no (1..99) with n plays wanted (1 for a ball). Cancels a pending
// announcement; n > 1 leaves the plays after this one to ReplayPending.
void PlaySnd_Ball(std::uint8_t no, std::uint8_t n);
// Plays unless muted (a muted announcement stays pending).
void PlaySnd_Safe(const std::string& path, std::uint8_t n);
// One play, doubled when bAudio_Duplo is set (announcements 91..94 never are).
void PlaySnd_WavRpt(const std::string& path, std::uint8_t n);
// One play of one file by the selected player; counted plays lower nRepeat.
bool PlaySnd_Wav(const std::string& path, bool counted);

// The main timer's replay: on every fourth tick a pending announcement above 90 plays again.
void ReplayPending();
