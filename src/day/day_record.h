// The day record: the whole state of one playing day and the exact image of a .DG day file.
// Little-endian, natural alignment; every alignment gap is a named reserved field (zero on disk).
#pragma once
#include <cstddef>
#include <cstdint>

#include "app/range_array.h"
#include "app/short_string.h"
#include "day/round_records.h"

struct TDG {
  char Sig[4];                // "DG12"
  std::uint16_t Ver;          // 256
  std::uint8_t Rsv6[2];
  std::uint8_t Kolo;          // current round, 0 before the first round, then 1..150
  std::uint8_t TkB;           // ticket base in play, 0..3
  std::uint8_t BrLop;         // balls drawn in the round, 0..91
  std::int8_t Kug;            // ball just entered: +n draws, -n takes back, 0 none
  std::uint8_t BrLopMax;      // highest BrLop of the round
  std::uint8_t CDC;           // decimal digits of the board amounts, 0..2
  std::uint8_t bLin;          // line phase over
  std::uint8_t Rsv15;
  std::uint8_t bLn2;          // two lines won
  std::uint8_t bBinOK;        // bingo settled without a separate check
  std::uint8_t bBin;          // bingo won: play of the round is over
  std::uint8_t bKraj;         // round ended after the bingo
  std::uint8_t NextF3;        // result of the last sales check
  std::uint8_t Rsv21;
  std::uint8_t bChkBin;       // the ticket just checked is a bingo
  std::uint8_t ImaPromene;    // refresh flag: recalculate and redraw
  std::uint8_t MinLin;        // fewest numbers missing for a line
  std::uint8_t Rsv25;
  std::uint8_t MinLn2;        // ... for two lines
  std::uint8_t MinBin;        // ... for a full card
  std::uint16_t CntLin;       // sold tickets at MinLin
  std::uint8_t Rsv30[2];
  std::uint16_t CntLn2;       // sold tickets at MinLn2
  std::uint16_t CntBin;       // sold tickets at MinBin
  ShortStr<6> sDatum;         // "yymmdd"
  ShortStr<8> Grad;           // city (hall) name
  ShortStr<15> DanKljuc;      // day key "yymmdd" + city letter + shift character + ".DG"
  RangeArray<ShortStr<5>, 0, 5> Prodavci;  // seller names
  std::uint8_t BrInt;         // sold-ticket runs in IntOd/IntDo, 0..6
  std::uint8_t Rsv105;
  RangeArray<std::uint8_t, 1, 91> Red;      // balls in the order drawn
  RangeArray<std::uint8_t, 1, 90> Brisane;  // balls taken back, in order
  std::uint8_t BrBrisanih;                  // entries used in Brisane
  RangeArray<std::uint16_t, 1, 7> IntOd;     // first ticket of each sold run
  RangeArray<std::uint16_t, 1, 7> IntOdLast;
  RangeArray<std::uint16_t, 1, 7> IntDo;     // last ticket of each sold run
  RangeArray<std::uint16_t, 1, 7> IntDoLast;
  RangeArray<TPROBlok, 0, 3> PROTkB;         // last sales block of each ticket base
  RangeArray<std::uint8_t, 0, 91> Izv;       // 1 when ball n is drawn; 91 the extra ball
  RangeArray<std::uint8_t, 0, 91> IzvLast;
  RangeArray<std::uint8_t, 0, 14> JPInk;     // per game type a category code 5..8
  std::uint8_t Rsv783;
  RangeArray<TAutoMxL, 0, 14> AutoMxL;
  RangeArray<std::int32_t, 0, 91> SPL;       // super line premium by balls drawn
  RangeArray<std::int32_t, 0, 91> SPB;       // super bingo premium by balls drawn
  TKolo KoloLast;                            // last closed round
  TKolo KoloTek;                             // current round
  // The operator's bingo gift of each round (gift dialog); the recalculation books it with the
  // bingo guarantee into Pkl[r].BIN. Zeroed at a day reset and wherever Pkl[r] is cleared.
  RangeArray<std::int32_t, 0, Kolo_Max> BinGift;
  std::uint8_t Rsv2716[604];                 // zeroed at a day reset
  RangeArray<TPKL, 0, Kolo_Max> Dodato;      // amounts added to the funds; 147..150 work rows
  RangeArray<TPKL, 0, Kolo_Max> Pkl;         // gifts added to the funds
  RangeArray<TVIParam, 0, Kolo_Max> IgreArh;  // rules of the round's game type at its close
  RangeArray<TVIParam, 0, 14> IgreDan;       // day rules
  RangeArray<TVIParam, 0, 14> IgreTek;       // in force
  RangeArray<TVIParam, 0, 14> IgreBak;       // at the last round close
  RangeArray<TVIParam, 0, 14> IgreRep;       // at the day reset
  RangeArray<TKolo, 0, Kolo_Max> KoloArh;    // closed rounds; 0 = state at the day reset
  std::uint8_t Rsv61876[4];
  RangeArray<double, 0, Kolo_Max> Ostatak;   // unrounded stake remainder after the prize parts
  RangeArray<std::int32_t, 0, Kolo_Max> Jocker;  // jocker amount paid
  RangeArray<std::uint8_t, 0, Kolo_Max> JckKolo;  // 1 when a "91" or J3 jocker was paid
  std::uint8_t Rsv63843;
  // Jocker block (Jck_JOCKER, Jck_REZERVNI, Jck_91).
  RangeArray<std::int8_t, 0, 2> JckLop;      // jocker balls
  std::uint8_t Rsv63847;
  RangeArray<std::int32_t, 0, 2> JckFnd;     // jocker funds, 0..999999
  RangeArray<std::uint8_t, 0, 2> JckDoz;     // jocker allowed
  std::uint8_t Rsv63863;
  RangeArray<std::uint16_t, 0, 2> JckPoz;    // ranking-list marker of jockers 0 and 1
  std::uint8_t Rsv63870[14366];
  std::uint8_t Rsv78236[2416];               // zeroed at a day reset
  std::uint8_t Rsv80652[592];
  std::uint8_t bSistem_CG;                   // 1 enables the J1 and J2 jackpots
  std::uint8_t Rsv81245[3];
  std::int32_t BrDana;                       // day counter, +1 at every day reset
  std::uint8_t Rsv81252[3];
  std::uint8_t bNoviDan;                     // 1 from a day reset until the first round is under way
};

inline constexpr std::size_t TDG_Size = 81256;
inline constexpr char TDG_Sig[4] = {'D', 'G', '1', '2'};
inline constexpr std::uint16_t TDG_Ver = 256;

// The current round's game type as an index of the game-type tables. No day file that loads holds
// one past them; should one be there all the same, it reads as the empty game.
inline int GameTypeInPlay(const TDG& d) { return d.KoloTek.VI < VI_Cnt ? int{d.KoloTek.VI} : int{VI_PRAZNO}; }

static_assert(sizeof(TDG) == TDG_Size);
static_assert(alignof(TDG) == 8);
static_assert(offsetof(TDG, Sig) == 0);
static_assert(offsetof(TDG, Ver) == 4);
static_assert(offsetof(TDG, Rsv6) == 6);
static_assert(offsetof(TDG, Kolo) == 8);
static_assert(offsetof(TDG, TkB) == 9);
static_assert(offsetof(TDG, BrLop) == 10);
static_assert(offsetof(TDG, Kug) == 11);
static_assert(offsetof(TDG, BrLopMax) == 12);
static_assert(offsetof(TDG, CDC) == 13);
static_assert(offsetof(TDG, bLin) == 14);
static_assert(offsetof(TDG, Rsv15) == 15);
static_assert(offsetof(TDG, bLn2) == 16);
static_assert(offsetof(TDG, bBinOK) == 17);
static_assert(offsetof(TDG, bBin) == 18);
static_assert(offsetof(TDG, bKraj) == 19);
static_assert(offsetof(TDG, NextF3) == 20);
static_assert(offsetof(TDG, Rsv21) == 21);
static_assert(offsetof(TDG, bChkBin) == 22);
static_assert(offsetof(TDG, ImaPromene) == 23);
static_assert(offsetof(TDG, MinLin) == 24);
static_assert(offsetof(TDG, Rsv25) == 25);
static_assert(offsetof(TDG, MinLn2) == 26);
static_assert(offsetof(TDG, MinBin) == 27);
static_assert(offsetof(TDG, CntLin) == 28);
static_assert(offsetof(TDG, Rsv30) == 30);
static_assert(offsetof(TDG, CntLn2) == 32);
static_assert(offsetof(TDG, CntBin) == 34);
static_assert(offsetof(TDG, sDatum) == 36);
static_assert(offsetof(TDG, Grad) == 43);
static_assert(offsetof(TDG, DanKljuc) == 52);
static_assert(offsetof(TDG, Prodavci) == 68);
static_assert(offsetof(TDG, BrInt) == 104);
static_assert(offsetof(TDG, Rsv105) == 105);
static_assert(offsetof(TDG, Red) == 106);
static_assert(offsetof(TDG, Brisane) == 197);
static_assert(offsetof(TDG, BrBrisanih) == 287);
static_assert(offsetof(TDG, IntOd) == 288);
static_assert(offsetof(TDG, IntOdLast) == 302);
static_assert(offsetof(TDG, IntDo) == 316);
static_assert(offsetof(TDG, IntDoLast) == 330);
static_assert(offsetof(TDG, PROTkB) == 344);
static_assert(offsetof(TDG, Izv) == 584);
static_assert(offsetof(TDG, IzvLast) == 676);
static_assert(offsetof(TDG, JPInk) == 768);
static_assert(offsetof(TDG, Rsv783) == 783);
static_assert(offsetof(TDG, AutoMxL) == 784);
static_assert(offsetof(TDG, SPL) == 904);
static_assert(offsetof(TDG, SPB) == 1272);
static_assert(offsetof(TDG, KoloLast) == 1640);
static_assert(offsetof(TDG, KoloTek) == 1876);
static_assert(offsetof(TDG, BinGift) == 2112);
static_assert(sizeof(TDG::BinGift) == 604);
static_assert(offsetof(TDG, Rsv2716) == 2716);
static_assert(offsetof(TDG, Dodato) == 3320);
static_assert(offsetof(TDG, Pkl) == 6340);
static_assert(offsetof(TDG, IgreArh) == 9360);
static_assert(offsetof(TDG, IgreDan) == 21440);
static_assert(offsetof(TDG, IgreTek) == 22640);
static_assert(offsetof(TDG, IgreBak) == 23840);
static_assert(offsetof(TDG, IgreRep) == 25040);
static_assert(offsetof(TDG, KoloArh) == 26240);
static_assert(offsetof(TDG, Rsv61876) == 61876);
static_assert(offsetof(TDG, Ostatak) == 61880);
static_assert(offsetof(TDG, Jocker) == 63088);
static_assert(offsetof(TDG, JckKolo) == 63692);
static_assert(offsetof(TDG, Rsv63843) == 63843);
static_assert(offsetof(TDG, JckLop) == 63844);
static_assert(offsetof(TDG, Rsv63847) == 63847);
static_assert(offsetof(TDG, JckFnd) == 63848);
static_assert(offsetof(TDG, JckDoz) == 63860);
static_assert(offsetof(TDG, Rsv63863) == 63863);
static_assert(offsetof(TDG, JckPoz) == 63864);
static_assert(offsetof(TDG, Rsv63870) == 63870);
static_assert(offsetof(TDG, Rsv78236) == 78236);
static_assert(offsetof(TDG, Rsv80652) == 80652);
static_assert(offsetof(TDG, bSistem_CG) == 81244);
static_assert(offsetof(TDG, Rsv81245) == 81245);
static_assert(offsetof(TDG, BrDana) == 81248);
static_assert(offsetof(TDG, Rsv81252) == 81252);
static_assert(offsetof(TDG, bNoviDan) == 81255);
