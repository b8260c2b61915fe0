/*
 * Runs the current protocol's builders, then copies the finished slots back to back into the
 * packets. The frames must be built first, since a packet holds copies and does not follow later
 * changes.
 */
#include "link/frame_packets.h"

#include <cstring>
#include <stdexcept>

#include "link/link_globals.h"
#include "link/protocol_table.h"

namespace {

struct TPacketPlan {
  int p;
  int frames[3];
};
constexpr TPacketPlan kPlan[] = {{1, {1, 3, 5}}, {2, {4, 9, 10}}, {3, {6, 2, 7}}};
constexpr int kDrumFrame = 6;

void BuildPacket(int p, const int* frames, int count) {
  int offset = 0;
  for (int i = 0; i < count; ++i) Frame_ToPacket(p, frames[i], offset);
  PacketLen[p] = static_cast<std::uint16_t>(offset);
}

}  // namespace

void Frame_Make(int n) {
  if (n < 1 || n > kFrameCount) return;
  // A protocol without a builder for n leaves that slot as it was.
  if (TFrameBuilder make = ProtocolRow().Make[n - 1]) make();
}

void Frame_MakeAll() {
  for (int n = 1; n <= kFrameCount; ++n) Frame_Make(n);
}

void Frame_ToPacket(int p, int n, int& offset) {
  const int len = FrameLength(n);
  if (offset + len > kPacketMax) throw std::logic_error("Frame_ToPacket: packet over 320 bytes");
  std::memcpy(&Packets[p][offset], Frames[n - 1], static_cast<std::size_t>(len));
  offset += len;
}

bool Frame_MakePackets() {
  Frame_MakeAll();
  for (const TPacketPlan& plan : kPlan) BuildPacket(plan.p, plan.frames, 3);
  // Packet 1 is written again from offset 0, and PacketLen[1] becomes the drum frame's length.
  if (BubTepor.Bub2 != 0) BuildPacket(1, &kDrumFrame, 1);
  return true;
}
