/*
 * Gives the frame builders access to the slots by 1-based position and writes their fields.
 * BeginFrame comes first, since it clears the slot; the field writers skip the header and the
 * checksum byte, which Protokl_Checksum fills last.
 */
#include "link/frame_fields.h"

#include <cstdlib>
#include <cstring>

#include "link/link_globals.h"
#include "link/protocol_table.h"

std::int64_t PairsModulus(int pairs) {
  std::int64_t m = 1;
  for (int i = 0; i < pairs; ++i) m *= 100;
  return m;
}

std::uint8_t& FrameByte(int n, int b) { return Frames[n - 1][b - 1]; }

void BeginFrame(int n, bool blankFill) {
  std::uint8_t* slot = Frames[n - 1];
  std::memset(slot, 0, kFrameSlot);
  slot[0] = ProtocolRow().H[n - 1];
  const int len = FrameLength(n);
  if (blankFill && len > 2) std::memset(slot + 1, 0xAA, static_cast<std::size_t>(len - 2));
}

namespace {
bool InFieldWindow(int n, int p) { return p > 1 && p < FrameLength(n); }
}  // namespace

void PutFrameByte(int n, int pos, std::uint8_t v) {
  if (n >= 1 && n <= kFrameCount && InFieldWindow(n, pos)) FrameByte(n, pos) = v;
}

void Protokl_PutBCD(int n, int pos, int pairs, std::int64_t value, int pad) {
  if (n < 1 || n > kFrameCount) return;
  const bool centRule = pad == kPadCent;
  const std::uint8_t padDigit = static_cast<std::uint8_t>(centRule ? kPadBlank : pad);
  std::uint8_t d[9];  // d[1] units .. d[8]
  for (auto& x : d) x = padDigit;

  std::int64_t v = value < 0 ? -value : value;
  // Digits that do not fit are cut from the left: 12345 in two pairs leaves 2345.
  v = (pairs >= 1 && pairs <= 4) ? v % PairsModulus(pairs) : 0;
  int filled = 0;
  while (v > 0 && filled < 2 * pairs) {
    d[++filled] = static_cast<std::uint8_t>(v % 10);
    v /= 10;
  }
  // Value 5 in two pairs becomes A0 05; a zero value has no filled digit and stays blank.
  if (centRule && (filled == 1 || filled == 2)) {
    if (filled < 2) d[2] = 0;
    d[3] = 0;
  }

  // High pair first: 1234 in three pairs with kPadBlank gives AA 12 34. More than four pairs write
  // nothing.
  for (int i = pairs; i >= 1 && i <= 4; --i)
    PutFrameByte(n, pos + pairs - i, static_cast<std::uint8_t>(((d[2 * i] & 0x0F) << 4) | (d[2 * i - 1] & 0x0F)));
  const int units = pos + pairs - 1;
  // 0xBB means both digits are unfilled, which is how a zero value arrives here.
  if (pad == kPadCount && pairs >= 1 && InFieldWindow(n, units) && FrameByte(n, units) == 0xBB)
    FrameByte(n, units) = 0xA0;
}

std::uint8_t Protokl_Checksum(int n) {
  if (n < 1 || n > kFrameCount) return 0;
  const int len = FrameLength(n);
  if (len <= 1) return 0;
  unsigned sum = 0;
  for (int b = 1; b < len; ++b) sum += FrameByte(n, b);
  const std::uint8_t cs = static_cast<std::uint8_t>(sum & ProtocolRow().M);
  FrameByte(n, len) = cs;
  return cs;
}
