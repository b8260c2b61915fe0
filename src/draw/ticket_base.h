// The ticket base BazaTik: the fifteen numbers of every ticket of the base in play, with its sold
// flag and the numbers it still misses. Base files (".3x5") are flat runs of 15-byte TTiket records.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

// Room for one more ticket than the largest default base (24192).
inline constexpr std::uint16_t TkB_Max = 24193;
inline constexpr int TkB_Bases = 4;
inline constexpr int Tk_Rows = 3;
inline constexpr int Tk_Cols = 5;
inline constexpr int Tk_Cells = Tk_Rows * Tk_Cols;
inline constexpr std::uint8_t Tk_MaxNum = 90;
// TTkBase::Loaded when the records hold no base whole.
inline constexpr std::uint8_t TkB_None = 0xFF;

// One ticket, also one record of a base file: three rows of five, row by row; 0 is an empty cell.
struct TTiket {
  std::uint8_t Num[Tk_Cells];
};
static_assert(sizeof(TTiket) == 15 && alignof(TTiket) == 1);

// A record no base file has filled: every cell empty. It is no ticket and never wins.
inline bool IsEmptyTicket(const TTiket& t) {
  std::uint64_t a, b;
  std::memcpy(&a, t.Num, 8);
  std::memcpy(&b, t.Num + 7, 8);
  return (a | b) == 0;
}

// Ticket numbers run from 1: entry 0 of every array is unused.
struct TTkBase {
  TTiket* Tiket;                    // [1..TkB_Max]: one contiguous table of TkB_Max + 1 records
  std::uint8_t Prodat[TkB_Max + 1];  // 1 when sold in the current round
  std::uint8_t Fali[TkB_Max + 1];    // numbers still missing, 0..15
  std::uint16_t TK;                  // the ticket chosen for a check or a view
  std::uint8_t Loaded;               // the base whose tickets the records hold whole, or TkB_None
};

// Allocates the block (zero-filled) and the ticket records (zero-filled as well, so a missing or
// short base file leaves empty cells rather than numbers outside 0..90).
void TkBase_Create();
// Releases both; BazaTik becomes null.
void TkBase_Free();

// The ticket count of base b as it may be used: CFG.TkB_Cnt[b] bounded by the capacity; 0 for a
// base index outside 0..3.
std::uint16_t TicketCount(std::uint8_t b);

// Reads base b's file into the ticket records; sets CFG.TkB_Ok[b] unless the file is missing.
// A file with a number above 90 in a record it would read is refused whole: nothing is replaced.
// Loaded becomes b when the base was read whole, TkB_None when records were replaced but not all.
void TkBase_LoadFile(std::uint8_t b, bool& ok);
// Loads base b into play (the window's start, a base switch, an opened day): TkBase_LoadFile, and
// a base file that is there but could not be taken whole is told in an information box; one
// holding fewer tickets than the base's count (an empty one none) also goes to both logs with its
// count. True when ok.
bool LoadBaseInPlay(std::uint8_t b);
// Loads base b into play unless its tickets are already in memory; true when they are there afterwards.
bool EnsureBaseLoaded(std::uint8_t b);
// The day-start step: loads the base DG.TkB with its three daily-log entries; returns ok.
bool TkBase_Load();

// True when every cell of the records holds 0..90.
bool CellsValid(const TTiket* tikets, std::size_t count);
