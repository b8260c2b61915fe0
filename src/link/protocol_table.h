// The ten board-protocol dialects as one table: frame lengths, headers, checksum mask, builders.
#pragma once
#include <cstdint>

#include "link/link_globals.h"

using TFrameBuilder = void (*)();

struct TProtoklRow {
  const char* sName;               // as the protocol menu shows it
  std::uint8_t L[kFrameCount];     // length of frames 1..10
  std::uint8_t H[kFrameCount];     // header byte of frames 1..10
  std::uint8_t M;                  // checksum mask
  std::uint8_t bWide;              // amounts of 8 digits and the wider field layouts
  std::uint8_t bSuperFunds;        // the first three fund entries always show the super premiums
  std::uint8_t nDecMode;           // added to the decimal-mode byte of the lamp frame
  TFrameBuilder Make[kFrameCount]; // builder of frames 1..10; none: the slot is left as it is
};

inline constexpr int kProtoklCount = 10;
inline constexpr std::uint8_t kProtoklDefault = 8;

// Row of protocol p; a number outside 0..9 takes the default protocol's row.
const TProtoklRow& ProtocolRowOf(int p);
// Row of the current protocol, read anew on every call.
const TProtoklRow& ProtocolRow();
// Length of frame n (1..10) under the current protocol; 0 for any other n.
int FrameLength(int n);
