// Makes ticket bases in the hall's usual 90-ball form: strips of six tickets that hold every number
// 1..90 once; each ticket 3 rows of 5, 1 to 3 numbers of each of the nine columns (1-9, 10-19, ...,
// 80-90), at most one number of a column per row, each row ascending. Same seed, same base.
#pragma once
#include <cstdint>
#include <vector>

#include "draw/ticket_base.h"

inline constexpr int TkMaker_StripLen = 6;

// Paper column of a number 1..90: 0 for 1-9, 1 for 10-19, ..., 8 for 80-90.
int StripColumn(std::uint8_t n);

// count tickets: whole strips, the last one cut when count is not a multiple of six.
std::vector<TTiket> MakeTickets(std::uint32_t count, std::uint64_t seed);
