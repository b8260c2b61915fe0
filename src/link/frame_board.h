// Frames of bits and small binary numbers: 2 numbers board, 6 drum, 7 lamps, 8 console status.
#pragma once
#include <cstdint>

void FrmCIF_Make();
void FrmBUB_Make();
void FrmBLN_Make();
void FrmCSL_Make();

// Bitmaps of frame 2.
inline constexpr int kCIF_Drawn = 0;
inline constexpr int kCIF_Mark = 1;
// Sets (v >= 1) or clears the bit of ball b (1..96) in the drawn or the mark bitmap of frame 2.
void FrmCIF_SetBit(int b, int bitmap, int v);

// The three computed bytes of the drum frame.
std::uint8_t FrmBUB_Cmd();
std::uint8_t FrmBUB_Bits();
std::uint8_t FrmBUB_Mode();
