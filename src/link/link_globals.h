// The global records of the hall equipment link, declared in one place.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/process.h"

// Drum command and display flags: set by the commands, sent in the drum frame. Memory only.
struct TBubTepor {
  std::uint8_t AltR;       // nest rotation
  std::uint8_t AltV;       // DVD video on the hall's screens
  std::uint8_t AltG;       // graphic ticket check: the server's screen on the TV sets
  std::uint8_t AltI;       // move the nest and release one ball (pulse of one packet cycle)
  std::uint8_t AltK;       // correction of the balls drawn
  std::uint8_t AltU;       // flap lowered, end of the round
  std::uint8_t AltN;       // power of the drum and all devices
  std::uint8_t Bub2;       // drum type 2: only the drum frame is sent
  std::uint8_t Bub2C;      // drum type 2C
  std::uint8_t Batch;      // run the frame-copy batch after each frame file
  std::uint8_t Restart;    // 2 from program start until the first round is closed, then 0
  std::uint8_t Enable;     // the drum frame is built
  std::uint8_t Rezerva12;  // not used
  std::uint8_t AltS;       // nest synchronisation (pulse of one packet cycle)
};
static_assert(sizeof(TBubTepor) == 14);
static_assert(offsetof(TBubTepor, AltR) == 0 && offsetof(TBubTepor, AltV) == 1);
static_assert(offsetof(TBubTepor, AltG) == 2 && offsetof(TBubTepor, AltI) == 3);
static_assert(offsetof(TBubTepor, AltK) == 4 && offsetof(TBubTepor, AltU) == 5);
static_assert(offsetof(TBubTepor, AltN) == 6 && offsetof(TBubTepor, Bub2) == 7);
static_assert(offsetof(TBubTepor, Bub2C) == 8 && offsetof(TBubTepor, Batch) == 9);
static_assert(offsetof(TBubTepor, Restart) == 10 && offsetof(TBubTepor, Enable) == 11);
static_assert(offsetof(TBubTepor, Rezerva12) == 12 && offsetof(TBubTepor, AltS) == 13);

inline constexpr int kFrameCount = 10;   // frames 1..10
inline constexpr int kFrameSlot = 48;    // bytes 1..48 of each slot
inline constexpr int kPacketCount = 10;  // buffers 0..9, the assembly uses 1..3
inline constexpr int kPacketSize = 321;  // bytes 0..320
inline constexpr int kPacketMax = 320;

// State and settings of the serial send cycle. Only the settings go to ComPortTimer.ini.
struct TComPort_Timer_Rec {
  std::uint8_t bEnable = 1;            // packets are sent on the tick
  std::int32_t nInterval = 400;        // serial timer interval in ms, 50..100000
  std::uint8_t bAsync = 1;             // asynchronous (1) or blocking (0) writes
  std::uint8_t bLogFull = 0;           // the cycle's lines go to COM.log
  std::uint8_t bSent = 0;              // a packet went out and no transmit-empty has come since
  std::uint8_t bDone = 0;              // the last packet is finished, confirmed or given up
  std::uint8_t nPacket = 1;            // the packet sent next, 1..nPackets
  std::uint8_t nPackets = 3;           // packets in the rotation
  std::uint8_t Buf[kPacketSize] = {};  // copy of the packet being sent
  std::int32_t nLen = 0;               // bytes of Buf to send
  std::int32_t nTick = 0;              // tick counter, 0..9999
  std::int32_t nCycles = 0;            // completed packet cycles
  std::int32_t nErr = 0;               // unconfirmed writes, counted once bytes had gone out
  std::int32_t nPending = 0;           // counts the port reported, +1 per asynchronous transmit-empty
  std::int32_t nAltI = 0;              // an Alt-I pulse is requested
  std::int32_t nAltI_Timer_Mx = 2;     // setting 0..10, stored and edited; the pulse does not read it
  std::int32_t nAltS = 0;              // an Alt-S pulse is requested
  std::uint8_t pAsync = 0;             // an asynchronous write request is held until its transmit-empty
  std::uint8_t bPortDown = 0;          // the port would not open or was lost; logged once until it opens
  std::uint8_t bAltPending = 0;        // cleared when a ticket window ends; the cycle does not read it
  std::uint8_t bAltICarried = 0;       // a drum packet went out while the Alt-I pulse was requested
  std::uint8_t bAltSCarried = 0;       // the same for Alt-S
};

extern std::uint8_t nProtokol;    // board protocol 0..9
extern std::uint8_t nProtoklSub;  // sub-type, carried to the consoles in frame 8
extern std::uint8_t bInfoTblTest; // board test patterns while non-zero; never saved

// Frame n, byte b (both from 1) is Frames[n - 1][b - 1]; the image is also Frame.dat.
extern std::uint8_t Frames[kFrameCount][kFrameSlot];
extern std::uint8_t Packets[kPacketCount][kPacketSize];
extern std::uint16_t PacketLen[kPacketCount];
extern TBubTepor BubTepor;
extern TComPort_Timer_Rec nComPort_Timer;  // the defaults until ComPortTimer.ini is read
extern plat::WatchedProgram FrameCopy_Run;  // the frame-copy batch's last run

// Back to the state at program entry (tests).
void ResetLinkGlobals();
