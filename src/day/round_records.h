// Sub-records of the day record (.DG file image): round, game type, sales block, five amounts,
// automatic maximum ball. Offsets are relative to each sub-record and part of the day-file format.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/range_array.h"

// Category codes: the index is the category number of the money logic.
enum : int {
  Kat_PRO = 0,   // tickets sold
  Kat_BES = 1,   // free tickets
  Kat_UPL = 2,   // stake
  Kat_SpL = 3,   // super line premium (day sums only)
  Kat_SpB = 4,   // super bingo premium (day sums only)
  Kat_LIN = 5,   // line
  Kat_LnM = 6,   // common line prize
  Kat_LN2 = 7,   // two lines
  Kat_BON = 8,   // bonus
  Kat_BIN = 9,   // bingo
  Kat_pJ1 = 10,  // stake part into J1
  Kat_pJ2 = 11,  // stake part into J2
  Kat_pJ3 = 12,  // stake part into J3
  Kat_KLB = 13,  // club's remainder
  Kat_BSK = 14,  // day-sum column only
  Kat_IBO = 15,  // day-sum column only
  Kat_Cnt = 16,
  Kat_PrizeLo = Kat_LIN,  // prize categories 5..9
  Kat_PrizeHi = Kat_BIN,
};

inline constexpr std::array<std::string_view, Kat_Cnt> KatKod = {
    "PRO", "BES", "UPL", "SpL", "SpB", "LIN", "LnM", "LN2",
    "BON", "BIN", "pJ1", "pJ2", "pJ3", "KLB", "BSK", "IBO"};

// Win phases share the category numbers; phase 6 is never recorded.
enum : int {
  Faza_Lin = 5,
  Faza_Ln2 = 7,
  Faza_Bin = 8,
};

// Roles of the game-type indices 0..14.
enum : int {
  VI_J3 = 9,       // ordinary game type; Fnd[8] / MxL[8] are the J3 jackpot and its maximum ball
  VI_J2 = 10,      // Fnd[8] / MxL[8]: J2
  VI_J1 = 11,      // Fnd[8] / MxL[8]: J1
  VI_SL = 12,      // not played; Fnd[5] is the common LnM fund
  VI_RZ = 13,      // not played; spare row
  VI_PRAZNO = 14,  // empty: no game
  VI_Cnt = 15,
  VI_LastFund = VI_J1,  // game types 0..11 carry funds
};

// Rounds of the day: 1..150, entry 0 of the per-round tables is the state at the day reset.
enum : int {
  Kolo_Max = 150,
};

// Jockers of the jocker block: index k of JckLop, JckFnd, JckDoz, JckPoz.
enum : int {
  Jck_JOCKER = 0,
  Jck_REZERVNI = 1,
  Jck_91 = 2,
  Jck_Cnt = 3,
};
inline constexpr std::array<std::string_view, Jck_Cnt> JckNaziv = {"JOCKER", "REZERVNI", "91"};

// Sales of the six sellers: five arrays of six Words, one entry per seller.
struct TPROBlok {
  RangeArray<std::uint16_t, 0, 5> Ser;   // series the seller sells from, 1..10000
  RangeArray<std::uint16_t, 0, 5> Poc;   // first ticket sold in the round
  RangeArray<std::uint16_t, 0, 5> End;   // one past the last ticket sold (= Poc: none)
  RangeArray<std::uint16_t, 0, 5> Sold;  // End - Poc
  RangeArray<std::uint16_t, 0, 5> Bes;   // tickets given free
};
static_assert(sizeof(TPROBlok) == 60);
static_assert(offsetof(TPROBlok, Ser) == 0);
static_assert(offsetof(TPROBlok, Poc) == 12);
static_assert(offsetof(TPROBlok, End) == 24);
static_assert(offsetof(TPROBlok, Sold) == 36);
static_assert(offsetof(TPROBlok, Bes) == 48);

// Five amounts by prize category LIN, LnM, LN2, BON, BIN.
using TPKL = RangeArray<std::int32_t, Kat_LIN, Kat_BIN>;
static_assert(sizeof(TPKL) == 20 && alignof(TPKL) == 4);

// Winning tickets of one win phase.
struct TKoloDob {
  RangeArray<std::uint16_t, 1, 5> Auto;  // found by the evaluation
  RangeArray<std::uint16_t, 1, 5> Chk;   // confirmed by a check
};
static_assert(sizeof(TKoloDob) == 20);
static_assert(offsetof(TKoloDob, Auto) == 0);
static_assert(offsetof(TKoloDob, Chk) == 10);

struct TKoloDobCnt {
  std::uint8_t CntAuto;  // entries used in Auto, 0..5
  std::uint8_t CntChk;   // entries used in Chk, 0..5
};
static_assert(sizeof(TKoloDobCnt) == 2);
static_assert(offsetof(TKoloDobCnt, CntAuto) == 0);
static_assert(offsetof(TKoloDobCnt, CntChk) == 1);

// One round.
struct TKolo {
  std::uint8_t VI;   // game type 0..14
  std::uint8_t TkB;  // ticket base, set at the round close
  std::uint8_t Rsv2[2];
  RangeArray<std::int32_t, 0, 13> Kat;          // amounts by category code 0..13
  RangeArray<std::int32_t, Kat_LIN, Kat_BIN> Ispl;  // payouts LIN, LnM, LN2, BON, BIN
  TPROBlok ProBlok;                             // sales of the round
  RangeArray<TKoloDob, 5, 8> Dob;               // per win phase; phase 6 never filled
  RangeArray<TKoloDobCnt, 5, 8> DobCnt;
  RangeArray<std::uint8_t, 5, 8> DobLop;        // balls drawn when first won by a checked ticket
  std::uint8_t VI2;                             // second game type; 9 brings in J3
  std::uint8_t Rsv233[3];
};
static_assert(sizeof(TKolo) == 236);
static_assert(offsetof(TKolo, VI) == 0);
static_assert(offsetof(TKolo, TkB) == 1);
static_assert(offsetof(TKolo, Rsv2) == 2);
static_assert(offsetof(TKolo, Kat) == 4);
static_assert(offsetof(TKolo, Ispl) == 60);
static_assert(offsetof(TKolo, ProBlok) == 80);
static_assert(offsetof(TKolo, Dob) == 140);
static_assert(offsetof(TKolo, DobCnt) == 220);
static_assert(offsetof(TKolo, DobLop) == 228);
static_assert(offsetof(TKolo, VI2) == 232);
static_assert(offsetof(TKolo, Rsv233) == 233);

// Rules and funds of one game type.
struct TVIParam {
  std::int32_t Cen;   // ticket price in the smallest unit, 0..9999
  std::uint8_t Deli;  // decimal digits of the price, 0..2
  std::uint8_t TkTb;  // 0: Cen per ticket; 1: Cen per board of tickets
  RangeArray<std::uint8_t, Kat_LIN, Kat_pJ3> Prc;   // stake percent LIN..BIN, pJ1..pJ3
  std::uint8_t PrcBon2;                            // BON percent beyond MxL[9] balls
  RangeArray<std::uint8_t, Kat_LIN, Kat_BIN> MxL;   // maximum balls; 90 = no limit
  RangeArray<std::int32_t, Kat_LIN, Kat_BIN> Fnd;   // running funds (see VI_J3..VI_SL)
  std::uint8_t SUP;   // super premium mode 0..3
  std::uint8_t JP;    // takes part in J1: bonus paid from the J1 fund
  std::uint8_t LN1b;  // 1: LIN payout = LnM payout
  std::uint8_t Rsv43[29];
  std::uint8_t JP5;   // divisor of the J1 fund for the bonus of a JP game type
  std::uint8_t Rsv73[7];
};
static_assert(sizeof(TVIParam) == 80);
static_assert(offsetof(TVIParam, Cen) == 0);
static_assert(offsetof(TVIParam, Deli) == 4);
static_assert(offsetof(TVIParam, TkTb) == 5);
static_assert(offsetof(TVIParam, Prc) == 6);
static_assert(offsetof(TVIParam, PrcBon2) == 14);
static_assert(offsetof(TVIParam, MxL) == 15);
static_assert(offsetof(TVIParam, Fnd) == 20);
static_assert(offsetof(TVIParam, SUP) == 40);
static_assert(offsetof(TVIParam, JP) == 41);
static_assert(offsetof(TVIParam, LN1b) == 42);
static_assert(offsetof(TVIParam, Rsv43) == 43);
static_assert(offsetof(TVIParam, JP5) == 72);
static_assert(offsetof(TVIParam, Rsv73) == 73);

// Automatic maximum-ball rule of one game type.
struct TAutoMxL {
  std::uint8_t nZa;     // category whose maximum ball moves, 5..8
  std::uint8_t nPlus1;  // balls added per step
  std::uint8_t Rsv2[2];
  std::int32_t nNa;     // fund amount per step; 0: one step per round
};
static_assert(sizeof(TAutoMxL) == 8);
static_assert(offsetof(TAutoMxL, nZa) == 0);
static_assert(offsetof(TAutoMxL, nPlus1) == 1);
static_assert(offsetof(TAutoMxL, Rsv2) == 2);
static_assert(offsetof(TAutoMxL, nNa) == 4);
