/*
 * Turns a price setting into the price of one ticket and multiplies it by a signed ticket count.
 */
#include "day/price_calc.h"

#include "app/config_record.h"

std::int32_t CenCalc_CifDiv(std::uint8_t digits) {
  constexpr std::int32_t kDiv[] = {1, 10, 100};
  return digits < 3 ? kDiv[digits] : 1;
}

std::uint8_t CenCalc_TkPoTbl(std::uint8_t base) { return CFG.BingoTombola == 1 || base == 2 ? 5 : 6; }

long double CenCalc_CenaTK(std::int32_t amount, std::uint8_t digits, std::uint8_t mode, std::uint8_t perBoard) {
  long double price = amount;
  // perBoard must not be 0 in this mode; 600 with 2 digits and 6 per board gives 1.00.
  if (mode == 1) price /= perBoard;
  return price / CenCalc_CifDiv(digits);
}

long double CenCalc_IznosTK(std::uint16_t a, std::uint16_t b, std::int32_t amount, std::uint8_t digits,
                            std::uint8_t mode, std::uint8_t perBoard) {
  // 3 less 5 stays -2 and gives a negative stake.
  const std::int32_t tickets = static_cast<std::int32_t>(a) - static_cast<std::int32_t>(b);
  return tickets * CenCalc_CenaTK(amount, digits, mode, perBoard);
}
