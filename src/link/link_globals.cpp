/*
 * Defines the link's shared state with its start values, and a reset that puts them back.
 */
#include "link/link_globals.h"

#include <cstring>

std::uint8_t nProtokol = 8;
std::uint8_t nProtoklSub = 0;
std::uint8_t bInfoTblTest = 0;
std::uint8_t Frames[kFrameCount][kFrameSlot] = {};
std::uint8_t Packets[kPacketCount][kPacketSize] = {};
std::uint16_t PacketLen[kPacketCount] = {};
TBubTepor BubTepor = {};
TComPort_Timer_Rec nComPort_Timer;
plat::WatchedProgram FrameCopy_Run;

void ResetLinkGlobals() {
  nProtokol = 8;
  nProtoklSub = 0;
  bInfoTblTest = 0;
  std::memset(Frames, 0, sizeof Frames);
  std::memset(Packets, 0, sizeof Packets);
  std::memset(PacketLen, 0, sizeof PacketLen);
  BubTepor = {};
  // Assigning {} restores the member defaults, such as nInterval 400 and nPacket 1, which zeroing
  // would lose.
  nComPort_Timer = {};
  FrameCopy_Run.Forget();
}
