// The configuration record CFG: system options, ticket counts, super-premium limits, jackpot
// amounts, rounding offsets, ticket-check timings and board switches. Image of CfgC2.cfg (240 bytes).
#pragma once
#include <cstddef>
#include <cstdint>

#include "app/app_globals.h"
#include "app/range_array.h"
#include "app/short_string.h"

struct TCFG_SPL {
  std::uint8_t Lop_A;
  std::uint8_t Lop_B;
  std::uint8_t Rsv2[2];
  std::int32_t Limit_SPL_Fnd_Mn;  // super line fund minimum
  std::int32_t Limit_LIN;         // super line limit
};
static_assert(sizeof(TCFG_SPL) == 12);

struct TCFG_SPB {
  std::uint8_t Lop_A;
  std::uint8_t Lop_B;
  std::uint8_t Rsv2[2];
  std::int32_t Limit_SPB_Fnd_Mn;  // super bingo fund minimum
  std::int32_t Limit_BIN;         // bingo prize limit used with Limit_VI
};
static_assert(sizeof(TCFG_SPB) == 12);

struct TCFG_G {
  std::uint8_t Wait_Key;  // after a shown ticket, wait for a shift key
  std::uint8_t Rsv1[3];
  std::int32_t Wait_Base;   // base of Wait_Pall
  std::int32_t Wait_Blink;  // ticks of the graphic-check flag after a shown ticket
  std::int32_t Wait_Pall;   // Wait_Base x 100000
};
static_assert(sizeof(TCFG_G) == 16);

struct TCFG {
  ShortStr<2> Tag;
  std::uint8_t BingoTombola;  // 0 bingo, 1 tombola
  std::uint8_t BUB2;          // drum type 2
  std::uint8_t BUB2C;         // drum-line mode
  std::uint8_t BATCH;         // run the frame-copy batch after each frame-file write
  std::uint8_t Rsv7;
  std::uint8_t VII;           // set of built-in game-type names
  std::uint8_t Spare9;
  std::uint8_t cJ3;           // J3 jackpot on
  std::uint8_t EuroCent;      // board amounts with cents
  std::uint8_t TkTbUnos;      // sales entered in tickets (0) or boards (1)
  std::uint8_t cJ3_SUP_Ne;    // J3 not active while a super bingo premium is in reach
  std::uint8_t ProtoklBlink;  // blink system of the boards, 0..9
  std::uint8_t ZRZ_FND;       // decimal digits of fund amounts on the boards
  RangeArray<std::uint8_t, 0, 3> TkB_Ok;    // ticket base loaded completely
  std::uint8_t Rsv20[2];
  RangeArray<std::uint16_t, 0, 3> TkB_Cnt;  // tickets in ticket base b
  std::uint8_t Rsv30[2];
  std::uint8_t Spare32;
  RangeArray<std::uint8_t, 0, 14> Limit_VI;  // per game type: raise the bingo prize to SPB.Limit_BIN
  std::uint8_t GB;                           // maximum ball of the new-round dialog, blink system 1
  RangeArray<std::uint8_t, 0, 14> JPT_Prc;   // per game type: jackpot percent of the stake
  std::uint8_t Rsv64[4];
  TCFG_SPL SPL;
  std::uint8_t Rsv80[8];
  TCFG_SPB SPB;
  std::int32_t JPT_Kolo;  // jackpot amount of the current round
  std::uint8_t Rsv104[4];
  std::uint8_t Spare108;
  std::uint8_t BubOffOn;  // drum turbine always on
  std::uint8_t Rsv110[14];
  TCFG_G G;
  std::uint8_t AutoChk;   // automatic ticket check in the tombola mode
  std::uint8_t AutoChk2;  // keeps the graphic-check flag raised
  std::uint8_t Rsv142[10];
  double Sub_BIN;  // subtracted from the bingo part before rounding
  double Sub_JP;   // ... from the jackpot, bonus and JPT parts
  double Sub_KLB;  // ... from the club remainder
  std::int32_t JPTd;    // JPT collected this day
  std::int32_t JPT;     // JPT fund
  std::int32_t Cent25;  // rounding unit of line and bingo prizes: above 1 rounds to 25
  std::uint8_t Rsv188[4];
  std::uint8_t Spare192;
  std::uint8_t Info_Sum;
  std::uint8_t Spare194;
  std::uint8_t Spare195;
  std::uint8_t Hide_RL;  // ranking frame lists tickets from this many drawn balls on
  std::uint8_t Info_RLM;
  std::uint8_t Info_Sum2;
  std::uint8_t Panel_SPY;
  std::uint8_t ShowTablLast;
  std::uint8_t ShowLast;
  std::uint8_t ShowLastLop0;
  std::uint8_t Hide_RL_TkOne_On;
  std::int32_t Hide_RL_TkOne;  // the fixed ticket of the views, 0..24192
  std::uint8_t Rsv208[2];
  std::uint8_t ShowSumSPL;
  std::uint8_t ShowSumSPB;
  std::uint8_t ShowLastJP1;
  std::uint8_t Show_SPB_oba;
  std::uint8_t bSistem_Show_CIF_Only;  // numbers-board-only operation
  std::uint8_t Rsv215[3];
  std::uint8_t ProHide;
  std::uint8_t Rsv219[14];
  std::uint8_t Hide_Pro;
  std::uint8_t Hide_Cen;
  std::uint8_t Rsv235[5];
};

inline constexpr std::size_t TCFG_Size = 240;

static_assert(sizeof(TCFG) == TCFG_Size);
static_assert(offsetof(TCFG, Tag) == 0);
static_assert(offsetof(TCFG, BingoTombola) == 3);
static_assert(offsetof(TCFG, BUB2) == 4);
static_assert(offsetof(TCFG, BUB2C) == 5);
static_assert(offsetof(TCFG, BATCH) == 6);
static_assert(offsetof(TCFG, Rsv7) == 7);
static_assert(offsetof(TCFG, VII) == 8);
static_assert(offsetof(TCFG, Spare9) == 9);
static_assert(offsetof(TCFG, cJ3) == 10);
static_assert(offsetof(TCFG, EuroCent) == 11);
static_assert(offsetof(TCFG, TkTbUnos) == 12);
static_assert(offsetof(TCFG, cJ3_SUP_Ne) == 13);
static_assert(offsetof(TCFG, ProtoklBlink) == 14);
static_assert(offsetof(TCFG, ZRZ_FND) == 15);
static_assert(offsetof(TCFG, TkB_Ok) == 16);
static_assert(offsetof(TCFG, Rsv20) == 20);
static_assert(offsetof(TCFG, TkB_Cnt) == 22);
static_assert(offsetof(TCFG, Rsv30) == 30);
static_assert(offsetof(TCFG, Spare32) == 32);
static_assert(offsetof(TCFG, Limit_VI) == 33);
static_assert(offsetof(TCFG, GB) == 48);
static_assert(offsetof(TCFG, JPT_Prc) == 49);
static_assert(offsetof(TCFG, Rsv64) == 64);
static_assert(offsetof(TCFG, SPL) + offsetof(TCFG_SPL, Lop_A) == 68);
static_assert(offsetof(TCFG, SPL) + offsetof(TCFG_SPL, Lop_B) == 69);
static_assert(offsetof(TCFG, SPL) + offsetof(TCFG_SPL, Rsv2) == 70);
static_assert(offsetof(TCFG, SPL) + offsetof(TCFG_SPL, Limit_SPL_Fnd_Mn) == 72);
static_assert(offsetof(TCFG, SPL) + offsetof(TCFG_SPL, Limit_LIN) == 76);
static_assert(offsetof(TCFG, Rsv80) == 80);
static_assert(offsetof(TCFG, SPB) + offsetof(TCFG_SPB, Lop_A) == 88);
static_assert(offsetof(TCFG, SPB) + offsetof(TCFG_SPB, Lop_B) == 89);
static_assert(offsetof(TCFG, SPB) + offsetof(TCFG_SPB, Rsv2) == 90);
static_assert(offsetof(TCFG, SPB) + offsetof(TCFG_SPB, Limit_SPB_Fnd_Mn) == 92);
static_assert(offsetof(TCFG, SPB) + offsetof(TCFG_SPB, Limit_BIN) == 96);
static_assert(offsetof(TCFG, JPT_Kolo) == 100);
static_assert(offsetof(TCFG, Rsv104) == 104);
static_assert(offsetof(TCFG, Spare108) == 108);
static_assert(offsetof(TCFG, BubOffOn) == 109);
static_assert(offsetof(TCFG, Rsv110) == 110);
static_assert(offsetof(TCFG, G) + offsetof(TCFG_G, Wait_Key) == 124);
static_assert(offsetof(TCFG, G) + offsetof(TCFG_G, Rsv1) == 125);
static_assert(offsetof(TCFG, G) + offsetof(TCFG_G, Wait_Base) == 128);
static_assert(offsetof(TCFG, G) + offsetof(TCFG_G, Wait_Blink) == 132);
static_assert(offsetof(TCFG, G) + offsetof(TCFG_G, Wait_Pall) == 136);
static_assert(offsetof(TCFG, AutoChk) == 140);
static_assert(offsetof(TCFG, AutoChk2) == 141);
static_assert(offsetof(TCFG, Rsv142) == 142);
static_assert(offsetof(TCFG, Sub_BIN) == 152);
static_assert(offsetof(TCFG, Sub_JP) == 160);
static_assert(offsetof(TCFG, Sub_KLB) == 168);
static_assert(offsetof(TCFG, JPTd) == 176);
static_assert(offsetof(TCFG, JPT) == 180);
static_assert(offsetof(TCFG, Cent25) == 184);
static_assert(offsetof(TCFG, Rsv188) == 188);
static_assert(offsetof(TCFG, Spare192) == 192);
static_assert(offsetof(TCFG, Info_Sum) == 193);
static_assert(offsetof(TCFG, Spare194) == 194);
static_assert(offsetof(TCFG, Spare195) == 195);
static_assert(offsetof(TCFG, Hide_RL) == 196);
static_assert(offsetof(TCFG, Info_RLM) == 197);
static_assert(offsetof(TCFG, Info_Sum2) == 198);
static_assert(offsetof(TCFG, Panel_SPY) == 199);
static_assert(offsetof(TCFG, ShowTablLast) == 200);
static_assert(offsetof(TCFG, ShowLast) == 201);
static_assert(offsetof(TCFG, ShowLastLop0) == 202);
static_assert(offsetof(TCFG, Hide_RL_TkOne_On) == 203);
static_assert(offsetof(TCFG, Hide_RL_TkOne) == 204);
static_assert(offsetof(TCFG, Rsv208) == 208);
static_assert(offsetof(TCFG, ShowSumSPL) == 210);
static_assert(offsetof(TCFG, ShowSumSPB) == 211);
static_assert(offsetof(TCFG, ShowLastJP1) == 212);
static_assert(offsetof(TCFG, Show_SPB_oba) == 213);
static_assert(offsetof(TCFG, bSistem_Show_CIF_Only) == 214);
static_assert(offsetof(TCFG, Rsv215) == 215);
static_assert(offsetof(TCFG, ProHide) == 218);
static_assert(offsetof(TCFG, Rsv219) == 219);
static_assert(offsetof(TCFG, Hide_Pro) == 233);
static_assert(offsetof(TCFG, Hide_Cen) == 234);
static_assert(offsetof(TCFG, Rsv235) == 235);

// The fixed tag of the record.
inline constexpr char cCFG_Tag[] = "C2";

// The built-in ticket counts of the four ticket bases.
inline constexpr std::uint16_t CFG_TkB_CntDefault[4] = {1944, 5952, 2000, 24192};

// Fills CFG with the defaults.
void CFG_Defaults();
// Normalises r in place; valid when the counts of bases 0 and 1 are within 10..10000.
bool CFG_Check(TCFG& r);
// r.G.Wait_Base x 100000 as a 32-bit product (wraps above a base of 21474).
std::int32_t CFG_GWaitPall(const TCFG& r);
// Writes CFG to File_CfgC2 (replaced whole); a failure goes to the daily log and CFG stays as it is.
void CFG_Save();
// Reads one record from File_CfgC2 into r; true when that succeeded. Nothing is logged.
bool CFG_Read(TCFG& r);
// CFG_Check(CFG); when valid, CFG_Save.
void CFG_SaveIfValid();
// Start-up load: the file when it is sound, else the defaults, written back.
void CFG_Ini();
