// A second, independent copy of one ticket set for the statistic of tickets close to a full card:
// its own file from a fixed folder, tickets 1..5952 taken as sold, and a histogram of the numbers
// each of them misses against the board's ball list. It never touches the ticket base.
#pragma once
#include <array>
#include <cstdint>
#include <string>

inline constexpr int TkW_Variants = 4;
inline constexpr std::array<std::uint16_t, TkW_Variants> TkwCount = {1944, 5952, 2000, 24192};
inline constexpr std::uint16_t TkW_SoldFirst = 1;
inline constexpr std::uint16_t TkW_SoldLast = 5952;
inline constexpr int TkW_Need_None = 16;  // the minimum before the first recomputation
inline constexpr int TkW_VariantStart = 1;

// "C:\ZR\Bingo\Arh\Cfg\A" + the variant's ticket count + ".3x5"; empty for no variant.
std::string StatsFileName(int variant);

// At the window's start: slots (empty cells), variant 1 read, tickets 1..5952 sold.
void uTicketsW_Ini();
// Frees the copy; back to the program-entry state.
void uTicketsW_Fin();
// The base-switch command: reads variant v's file and shows its summary; v above 3 changes
// nothing. The variant in use is returned.
int uTicketsW_Base(int v);
// Recomputes the histogram from the board's ball list.
void uTicketsW_Sort();
// The numbers the best ticket misses, plus k, at most 16.
int uTicketsW_Need(int k);
// The sold tickets that miss exactly uTicketsW_Need(k) numbers; 0 beyond 15.
int uTicketsW_CntNeed(int k);
// Reads the variant's file into tickets 1..; the count read, 0 (logged) when it cannot be read.
int uTicketsW_Read(int variant);

int StatsVariant();
// Numbers of ticket t of the copy (nullptr outside 1..24192 or before the copy exists).
const std::uint8_t* StatsTicket(int t);
