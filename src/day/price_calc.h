// Price arithmetic: a game type's price setting as the price of one ticket, and the stake.
#pragma once
#include <cstdint>

// 1, 10 or 100 for 0, 1 or 2 decimal digits; 1 for any other value.
std::int32_t CenCalc_CifDiv(std::uint8_t digits);
// Tickets per board: 5 in the tombola mode or for ticket base 2, otherwise 6.
std::uint8_t CenCalc_TkPoTbl(std::uint8_t base);
// Price of one ticket in money units; mode 1 (TkTb): amount is the price of a board of perBoard.
long double CenCalc_CenaTK(std::int32_t amount, std::uint8_t digits, std::uint8_t mode, std::uint8_t perBoard);
// (a - b) tickets, taken as a signed number, at the price of one ticket.
long double CenCalc_IznosTK(std::uint16_t a, std::uint16_t b, std::int32_t amount, std::uint8_t digits,
                            std::uint8_t mode, std::uint8_t perBoard);
