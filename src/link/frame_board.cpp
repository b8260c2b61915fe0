/*
 * Fills the slots of frames 2, 6, 7 and 8 from the day record, the configuration and the drum
 * switches. A builder clears its slot with BeginFrame, writes bytes at positions counted from 1
 * and ends with Protokl_Checksum, which must come last because it sums the bytes before it. The
 * builders return nothing: their result is the shared Frames slot, which the packet and file code
 * reads afterwards.
 */
#include "link/frame_board.h"

#include <cstring>

#include "app/config_record.h"
#include "app/number_text.h"
#include "day/day_globals.h"
#include "day/game_names.h"
#include "day/jackpots.h"
#include "draw/draw_globals.h"
#include "draw/ranking_list.h"
#include "link/frame_fields.h"
#include "link/frame_values.h"
#include "link/link_globals.h"
#include "link/protocol_table.h"

namespace {

constexpr int kCIF = 2, kBUB = 6, kBLN = 7, kCSL = 8;
constexpr int kBitmapBytes = 12;
// First byte of each bitmap, indexed by kCIF_Drawn and kCIF_Mark: bytes 2 to 13 and 14 to 25, 96
// bits each.
constexpr int kBitmapStart[2] = {2, 14};

std::uint8_t Flag(std::uint8_t b) { return b != 0 ? 1 : 0; }

// Drum switches of byte 3: flag and its value.
struct TBubBit {
  std::uint8_t TBubTepor::*flag;
  std::uint8_t value;
};
constexpr TBubBit kBubBits[] = {
    {&TBubTepor::AltV, 2},  {&TBubTepor::AltG, 4},  {&TBubTepor::AltR, 8},
    {&TBubTepor::AltK, 16}, {&TBubTepor::AltU, 32}, {&TBubTepor::AltN, 64},
};

// Lamp code of frame 7: the current game's order number while its bonus is in reach, else J3's,
// with the bonus game 6 in the high nibble under blink system 1.
std::uint8_t BonusLampCode() {
  if (CFG.ProtoklBlink == 9) return 0;
  const TVIParam& game = FrameGame();
  const int c = game.MxL[Kat_BON] < DG->BrLop ? 0 : VI_Names[FrameGameType()].Order;
  const int j = J3_Aktivan() ? VI_Names[VI_J3].Order : 0;
  const int h = (CFG.ProtoklBlink == 1 && game.SUP == 1 && DG->BrLop <= DG->IgreTek[6].MxL[Kat_BON]) ? VI_Names[6].Order : 0;
  // The current game goes before J3 in the low nibble; orders 2 for h and 5 for c give 2 * 16 + 5
  // = 37.
  return static_cast<std::uint8_t>(h * 16 + (c != 0 ? c : j));
}

// Line state bytes of frame 8: won, bingo won, and closed (won, no payout or past its ball).
std::uint8_t LineStateByte(std::uint8_t won, int kat, int mxlKat) {
  const bool closed = won != 0 || DG->KoloTek.Ispl[kat] == 0 || FrameGame().MxL[mxlKat] < DG->BrLop;
  // A won line with the bingo still open gives 16 + 64 = 80; DG->bBin adds 32 to both line bytes.
  return static_cast<std::uint8_t>(16 * Flag(won) + 32 * Flag(DG->bBin) + (closed ? 64 : 0));
}

}  // namespace

void FrmCIF_SetBit(int b, int bitmap, int v) {
  if (b < 1 || b > 96 || bitmap < kCIF_Drawn || bitmap > kCIF_Mark) return;
  // Ball 90 in the drawn bitmap lands in byte 2 + 89 / 8 = 13, bit 89 % 8 = 1.
  std::uint8_t& byte = FrameByte(kCIF, kBitmapStart[bitmap] + (b - 1) / 8);
  const std::uint8_t bit = static_cast<std::uint8_t>(1u << ((b - 1) % 8));
  byte = v >= 1 ? static_cast<std::uint8_t>(byte | bit) : static_cast<std::uint8_t>(byte & ~bit);
}

void FrmCIF_Make() {
  BeginFrame(kCIF, false);
  // The mark bitmap works inverted: its bits start at 1 and a cleared bit marks a ball.
  std::memset(&FrameByte(kCIF, kBitmapStart[kCIF_Mark]), 0xFF, kBitmapBytes);

  // Before the first ball the previous round stays on the board, once a round closed in this run.
  const bool showLast = DG->BrLop == 0 && DG->Kolo > 1 && BubTepor.Restart == 0;
  const auto& drawn = showLast ? DG->IzvLast : DG->Izv;
  for (int b = 1; b <= 90; ++b)
    if (drawn[b] != 0) FrmCIF_SetBit(b, kCIF_Drawn, 1);

  if (DG->bChkBin != 0) {
    const int t = BazaTik->TK;
    if (t >= 1 && t <= TkB_Max)
      for (int n : BazaTik->Tiket[t].Num)
        if (n >= 1 && n <= 91 && DG->Izv[n] != 0) FrmCIF_SetBit(n, kCIF_Mark, 0);
  } else {
    FrmCIF_SetBit(RL_LastBall(0), kCIF_Mark, 0);
  }
  Protokl_Checksum(kCIF);
}

std::uint8_t FrmBUB_Cmd() {
  return static_cast<std::uint8_t>(((BubTepor.Bub2 != 0 || BubTepor.Bub2C != 0) ? 64 : 0) + (BubTepor.AltS != 0 ? 8 : 0));
}

std::uint8_t FrmBUB_Bits() {
  std::uint8_t v = 0;
  for (const TBubBit& b : kBubBits) v = static_cast<std::uint8_t>(v + Flag(BubTepor.*b.flag) * b.value);
  // OR instead of a sum: with AltR and AltI both set the value stays 8 and does not carry into
  // AltK's 16.
  if (BubTepor.AltI != 0) v |= 8;  // ball release shares the value of the nest rotation
  return v;
}

std::uint8_t FrmBUB_Mode() {
  return static_cast<std::uint8_t>((BubTepor.Restart == 2 ? 2 : 0) + (CFG.BubOffOn == 1 ? 4 : 0) +
                                   (BubTepor.AltR != 0 ? 8 : 0) + (CFG.EuroCent == 1 ? 48 : 0));
}

void FrmBUB_Make() {
  // Returning before BeginFrame leaves the slot's earlier bytes in place, and Frame_MakePackets
  // still copies them.
  if (BubTepor.Enable == 0) return;
  BeginFrame(kBUB, false);
  FrameByte(kBUB, 2) = FrmBUB_Cmd();
  FrameByte(kBUB, 3) = FrmBUB_Bits();
  FrameByte(kBUB, 4) = 0;
  FrameByte(kBUB, 5) = DG->BrLop;
  FrameByte(kBUB, 6) = FrmBUB_Mode();
  Protokl_Checksum(kBUB);
}

void FrmBLN_Make() {
  BeginFrame(kBLN, false);
  const int d = CFG.ZRZ_FND != 0 ? CFG.ZRZ_FND : DG->CDC;
  FrameByte(kBLN, 2) = static_cast<std::uint8_t>(ProtocolRow().nDecMode + ((d == 1 || d == 2) ? d : 0));
  std::uint8_t won = 0, near = 0;
  for (int i = 0; i < 6; ++i) {
    const int level = RL_Missing(i);
    if (level == 0) won = static_cast<std::uint8_t>(won | (1u << i));
    // A won entry counts as near too: levels 0, 1, 3 and then higher ones give won = 1 and near =
    // 3.
    if (level <= 1) near = static_cast<std::uint8_t>(near | (1u << i));
  }
  FrameByte(kBLN, 3) = won;
  FrameByte(kBLN, 4) = near;
  FrameByte(kBLN, 5) = DG->BrLop >= 1 ? 1 : 0;
  FrameByte(kBLN, 6) = FrameByte(kBLN, 7) = BonusLampCode();
  Protokl_Checksum(kBLN);
}

// Frame 8 is in none of the three serial packets of Frame_MakePackets; it leaves with the image
// that FrameToFile_Write saves.
void FrmCSL_Make() {
  BeginFrame(kCSL, false);
  const TVIParam& game = FrameGame();
  FrameByte(kCSL, 2) = DG->Kolo;
  FrameByte(kCSL, 3) = DG->BrLop;
  FrameByte(kCSL, 4) = DG->KoloTek.VI;
  FrameByte(kCSL, 5) = LineStateByte(DG->bLin, Kat_LIN, Kat_LIN);
  FrameByte(kCSL, 6) = DG->TkB;
  FrameByte(kCSL, 7) = nProtoklSub;
  FrameByte(kCSL, 8) = nProtokol;
  FrameByte(kCSL, 9) = game.Deli;
  FrameByte(kCSL, 10) = game.TkTb;
  FrameByte(kCSL, 11) = DG->BrLopMax;
  FrameByte(kCSL, 12) = DG->bNoviDan;
  FrameByte(kCSL, 17) = CFG.EuroCent;
  FrameByte(kCSL, 18) = DG->CDC;
  FrameByte(kCSL, 25) = LineStateByte(DG->bLn2, Kat_LN2, Kat_LN2);
  const std::int32_t sold = TicketsSoldNet();
  // Three pairs, highest first: 123456 sold is split into 12, 34 and 56.
  FrameByte(kCSL, 30) = ByteHL_BCD(static_cast<std::uint8_t>(sold / 10000));
  FrameByte(kCSL, 31) = ByteHL_BCD(static_cast<std::uint8_t>((sold / 100) % 100));
  FrameByte(kCSL, 32) = ByteHL_BCD(static_cast<std::uint8_t>(sold % 100));
  std::memcpy(&FrameByte(kCSL, 33), DG->Grad.s, 8);
  Protokl_Checksum(kCSL);
}
