// The winner announcement after a ticket check: 91 line, 99 two lines, 92 bingo, 93 bingo with
// a bonus or J3, 94 / 95 bingo with the JOCKER / REZERVNI ball; repeated by the main timer.
#pragma once
#include <cstdint>
#include <string>

// Chooses the announcement from the day record and plays it; nothing when none applies.
void uGameWav_Chk();
// The play count of code (the winners it stands for, at most 10), then uGameWav_Play.
void uGameWav_PlayCode(const std::string& code);
// PlaySnd_Ball(code as a number, n); nothing when code is no number in 0..99.
void uGameWav_Play(const std::string& code, std::uint8_t n);
