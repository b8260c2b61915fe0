// Writing frame fields: packed BCD with a blank digit, plain bytes, the frame start and checksum.
#pragma once
#include <cstdint>

// Pad codes of Protokl_PutBCD.
inline constexpr int kPadZero = 0;    // unfilled digits are 0
inline constexpr int kPadBlank = 10;  // unfilled digits are blank (nibble A)
inline constexpr int kPadCount = 11;  // nibble B, and a zero units pair shows one 0
inline constexpr int kPadCent = 12;   // blank, at least three digits for a cent board

// 10^(2 x pairs): the numbers a field of that many pairs can show.
std::int64_t PairsModulus(int pairs);

// Byte b (1..48) of frame n (1..10).
std::uint8_t& FrameByte(int n, int b);

// Clears slot n, writes its header and, with blankFill, fills bytes 2..L-1 with 0xAA.
void BeginFrame(int n, bool blankFill);

// Writes value into frame n from byte pos on as pairs packed-BCD bytes (0..4) with the pad code.
// Bytes outside 1 < p < L of the current protocol are never written.
void Protokl_PutBCD(int n, int pos, int pairs, std::int64_t value, int pad);

// One byte at pos of frame n, inside the same window as the BCD fields.
void PutFrameByte(int n, int pos, std::uint8_t v);

// Stores the checksum of frame n under the current protocol as its last byte and returns it.
std::uint8_t Protokl_Checksum(int n);
