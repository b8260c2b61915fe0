/*
 * Runs a table of decimal and hex texts, with signs, blanks and the limits of 32 bits, through
 * TextToInt.
 */
#include "platform/int_text.h"

#include <gtest/gtest.h>

namespace {

TEST(TextToIntTest, StandardConversion) {
  // Hex may fill all 32 bits, so $FFFFFFFF is -1, but the decimal 2147483648 is refused. Blanks
  // may lead but not follow, and a leading tab is refused.
  struct Case {
    const char* text;
    bool ok;
    std::int32_t value;
  } cases[] = {
      {"0", true, 0},
      {"12", true, 12},
      {" 12", true, 12},
      {"  7", true, 7},
      {"\t7", false, 0},
      {"+5", true, 5},
      {"-5", true, -5},
      {"$1F", true, 31},
      {"$ff", true, 255},
      {"0x10", true, 16},
      {"0X10", true, 16},
      {"-$10", true, -16},
      {"$FFFFFFFF", true, -1},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},
      {"00012", true, 12},
      {"", false, 0},
      {" ", false, 0},
      {"-", false, 0},
      {"$", false, 0},
      {"0x", false, 0},
      {"12 ", false, 0},
      {"1 2", false, 0},
      {"12a", false, 0},
      {"1.5", false, 0},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"$100000000", false, 0},
      {"--1", false, 0},
      {"ABC", false, 0},
  };
  for (const Case& c : cases) {
    // A failed conversion must leave this 99 untouched.
    std::int32_t v = 99;
    EXPECT_EQ(plat::TextToInt(c.text, v), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(v, c.ok ? c.value : 99) << '"' << c.text << '"';
  }
}

}  // namespace
