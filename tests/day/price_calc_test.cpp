// The price of one ticket: the digit divisors, the tickets per board and the stake of a count.
#include "day/price_calc.h"

#include <gtest/gtest.h>

#include "app/config_record.h"
#include "support/fixture.h"

namespace {

using PriceCalcTest = testsupport::TivarroTest;

TEST_F(PriceCalcTest, DigitDivisors) {
  const std::int32_t want[] = {1, 10, 100, 1, 1};
  for (std::uint8_t d = 0; d < 5; ++d) EXPECT_EQ(CenCalc_CifDiv(d), want[d]) << int(d);
  EXPECT_EQ(CenCalc_CifDiv(255), 1);
}

TEST_F(PriceCalcTest, TicketsPerBoard) {
  const struct {
    std::uint8_t tombola, base, per;
  } cases[] = {{0, 0, 6}, {0, 1, 6}, {0, 2, 5}, {0, 3, 6}, {1, 0, 5}, {1, 1, 5}, {1, 2, 5}, {1, 3, 5}};
  for (const auto& c : cases) {
    CFG.BingoTombola = c.tombola;
    EXPECT_EQ(CenCalc_TkPoTbl(c.base), c.per) << int(c.tombola) << "/" << int(c.base);
  }
}

TEST_F(PriceCalcTest, PriceOfOneTicketAndTheStake) {
  const struct {
    std::int32_t amount;
    std::uint8_t digits, mode, perBoard;
    long double price;
  } cases[] = {
      {120, 1, 1, 6, 2.0L},   // per board of six, one digit
      {99, 2, 0, 6, 0.99L},   // per ticket, two digits
      {99, 0, 1, 5, 19.8L},   // per board of five
      {250, 0, 0, 5, 250.0L},
      {0, 2, 1, 6, 0.0L},
      {120, 1, 2, 6, 12.0L},  // only mode 1 is per board
  };
  for (const auto& c : cases) EXPECT_EQ(CenCalc_CenaTK(c.amount, c.digits, c.mode, c.perBoard), c.price) << c.amount;
  // No rounding to whole units: a board of 6 at 100 is 16.666... per ticket.
  EXPECT_NEAR(static_cast<double>(CenCalc_CenaTK(100, 0, 1, 6)), 16.6666666666667, 1e-12);
  EXPECT_EQ(CenCalc_IznosTK(105, 5, 120, 1, 1, 6), 200.0L);
  EXPECT_EQ(CenCalc_IznosTK(5, 105, 120, 1, 1, 6), -200.0L);  // a signed difference
  EXPECT_EQ(CenCalc_IznosTK(105, 5, 20, 1, 0, 6), 200.0L);
  EXPECT_EQ(CenCalc_IznosTK(5, 10, 20, 1, 0, 6), -10.0L);
  EXPECT_EQ(CenCalc_IznosTK(0, 0, 20, 1, 0, 6), 0.0L);
}

}  // namespace
