/*
 * Table checks of the conversions between numbers and text: packing two digits into one byte,
 * formatting integers to a width, and parsing integer text with or without a range. The two
 * directions treat excess differently: the formatters cut a text that is too long, while the
 * parsers refuse a number that does not fit. None of the tests share state, so a new case can be
 * added to a table on its own.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/number_text.h"

namespace {

TEST(ByteHL, NibblesAndBcd) {
  EXPECT_EQ(ByteHL_BCD(90), 0x90);
  EXPECT_EQ(ByteHL_BCD(5), 0x05);
  EXPECT_EQ(ByteHL_BCD(0), 0x00);
  EXPECT_EQ(ByteHL_BCD(99), 0x99);
  EXPECT_EQ(ByteHL_BCD(123), 0xC3);  // high nibble (v div 10) mod 16
  // Each argument is reduced to its low four bits: 18 mod 16 is 2, giving 0x12, and 0x1A below
  // loses its upper digit.
  EXPECT_EQ(ByteHL_Make(1, 18), 0x12);
  EXPECT_EQ(ByteHL_Make(0x1A, 0xA), 0xAA);  // nibble 10: the boards' blank digit
}

struct StrCase {
  const char* name;
  std::function<std::string()> make;
  const char* want;
};

TEST(ByteHL, NumberTexts) {
  // Padding width and longest text are separate limits: Str3 pads 7 to three characters but lets
  // five through. Cuts drop the end, so -24192 becomes -2419. For StrZ the limit is ten: 42 at
  // width 11 would be nine zeros and 42, and loses the 2; at width 12 the tenth character is a
  // blank, not a zero.
  const StrCase cases[] = {
      {"Str3 pads", [] { return ByteHL_Str3(7); }, "  7"},
      {"Str3 cut to 5", [] { return ByteHL_Str3(123456); }, "12345"},
      {"Str1 keeps 8", [] { return ByteHL_Str1(123456789); }, "12345678"},
      {"Str2 negative", [] { return ByteHL_Str2(-5); }, "-5"},
      {"Str4", [] { return ByteHL_Str4(42); }, "  42"},
      {"Str5", [] { return ByteHL_Str5(24192); }, "24192"},
      {"Str5 cut", [] { return ByteHL_Str5(-24192); }, "-2419"},
      {"Str6", [] { return ByteHL_Str6(1500); }, "  1500"},
      {"Str6 keeps 10", [] { return ByteHL_Str6(-2147483647); }, "-214748364"},
      {"Str8", [] { return ByteHL_Str8(1); }, "       1"},
      {"Str2Z 0", [] { return ByteHL_Str2Z(0); }, "00"},
      {"Str2Z 7", [] { return ByteHL_Str2Z(7); }, "07"},
      {"Str2Z 12", [] { return ByteHL_Str2Z(12); }, "12"},
      {"Str2Z -5", [] { return ByteHL_Str2Z(-5); }, "-5"},
      {"Str2Z 2026", [] { return ByteHL_Str2Z(2026); }, "2026"},
      {"StrZ 42/6", [] { return ByteHL_StrZ(42, 6); }, "000042"},
      {"StrZ 7/3", [] { return ByteHL_StrZ(7, 3); }, "007"},
      {"StrZ cut to 10", [] { return ByteHL_StrZ(5, 12); }, "000000000 "},
      {"StrZ two digits cut to 10", [] { return ByteHL_StrZ(42, 12); }, "000000000 "},
      {"StrZ 42/11", [] { return ByteHL_StrZ(42, 11); }, "0000000004"},
      {"StrZ very wide", [] { return ByteHL_StrZ(123, 100000); }, "000000000 "},
      {"StrZ no width", [] { return ByteHL_StrZ(-42, -3); }, "-42"},
      {"IntToStr0 0", [] { return IntToStr0(0); }, ""},
      {"IntToStr0 -3", [] { return IntToStr0(-3); }, "-3"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.make(), c.want) << c.name;
}

struct ConvCase {
  const char* text;
  bool ok;
  std::int32_t v;
};

TEST(ByteHL, StandardIntegerConversion) {
  // Hexadecimal text is taken as a 32-bit pattern, so $FFFFFFFF is -1, while decimal 2147483648 is
  // refused as too large. Leading blanks are accepted, but a tab or a trailing blank is not.
  const ConvCase cases[] = {
      {"12", true, 12},           {" 12", true, 12},         {"   -7", true, -7},
      {"+8", true, 8},            {"$1F", true, 31},         {"0x1f", true, 31},
      {"0X10", true, 16},         {"-$10", true, -16},       {"$FFFFFFFF", true, -1},
      {"2147483647", true, 2147483647}, {"-2147483648", true, INT32_MIN},
      {"2147483648", false, 0},   {"$100000000", false, 0},  {"", false, 0},
      {"   ", false, 0},          {"-", false, 0},           {"$", false, 0},
      {"0x", false, 0},           {"12 ", false, 0},         {"1a", false, 0},
      {"abc", false, 0},          {"1.5", false, 0},         {"- 1", false, 0},
      {"\t5", false, 0},          {"007", true, 7},
  };
  for (const auto& c : cases) {
    std::int32_t v = 0;
    EXPECT_EQ(TryStrToInt(c.text, v), c.ok) << '"' << c.text << '"';
    // What v holds after a failed conversion is deliberately not checked.
    if (c.ok) {
      EXPECT_EQ(v, c.v) << '"' << c.text << '"';
    }
  }
}

TEST(ByteHL, ValInRange) {
  std::int32_t v = -99;
  EXPECT_FALSE(ByteHL_ValInRange("10001", v, 1, 10000));
  EXPECT_EQ(v, 10001);  // the number is handed back even outside the range
  EXPECT_FALSE(ByteHL_ValInRange("", v, 1, 10000));
  EXPECT_TRUE(ByteHL_ValInRange(" 12", v, 1, 10000));
  EXPECT_EQ(v, 12);
  // Both ends belong to the range, so 1 passes in 1..1.
  EXPECT_TRUE(ByteHL_ValInRange("1", v, 1, 1));
  EXPECT_FALSE(ByteHL_ValInRange("0", v, 1, 10));
}

TEST(ByteHL, ValByteInRangeChangesOnlyOnSuccess) {
  std::uint8_t b = 9;
  // 300 does not fit a byte and would wrap to 44 if stored unchecked; the 9 must stay, unlike the
  // wider version above, which hands back the refused number.
  EXPECT_FALSE(ByteHL_ValByteInRange("300", b, 0, 255));
  EXPECT_EQ(b, 9);
  EXPECT_FALSE(ByteHL_ValByteInRange("x", b, 0, 255));
  EXPECT_EQ(b, 9);
  EXPECT_TRUE(ByteHL_ValByteInRange("200", b, 0, 255));
  EXPECT_EQ(b, 200);
}

TEST(ByteHL, StrToInt0) {
  EXPECT_EQ(StrToInt0(""), 0);
  EXPECT_EQ(StrToInt0("0"), 0);
  EXPECT_EQ(StrToInt0(" 45"), 45);
  EXPECT_EQ(StrToInt0("$A"), 10);
  EXPECT_THROW(StrToInt0("4x"), EConvertError);
  // Only the empty text counts as 0; a lone blank is an error.
  EXPECT_THROW(StrToInt0(" "), EConvertError);
  EXPECT_THROW(StrToInt0("99999999999"), EConvertError);
}

}  // namespace
