// Building all frames of the current protocol and grouping them into the three serial packets.
#pragma once

// Builds frame n (1..10) with the current protocol's builder; other numbers do nothing.
void Frame_Make(int n);
// Frames 1 to 10 in this order.
void Frame_MakeAll();
// Appends the bytes of frame n to packet p at offset and advances it; a packet over 320 bytes
// throws std::logic_error before anything is written past the buffer.
void Frame_ToPacket(int p, int n, int& offset);
// All frames, then packets 1 (1, 3, 5), 2 (4, 9, 10) and 3 (6, 2, 7); under drum type 2
// packet 1 is the drum frame alone. Returns true.
bool Frame_MakePackets();
