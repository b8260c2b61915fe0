// Number helpers: nibbles and packed BCD for the board frames, fixed-width number texts, and the
// checked text-to-number conversion used by every input field.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// A non-empty text that is not a whole number, thrown by StrToInt0.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::uint8_t ByteHL_Make(std::int32_t high, std::int32_t low);
std::uint8_t ByteHL_BCD(std::uint8_t v);

// v right-aligned with blanks to the width, then cut to a fixed number of characters.
std::string ByteHL_Str1(std::int32_t v);
std::string ByteHL_Str2(std::int32_t v);
std::string ByteHL_Str3(std::int32_t v);
std::string ByteHL_Str4(std::int32_t v);
std::string ByteHL_Str5(std::int32_t v);
std::string ByteHL_Str6(std::int32_t v);
std::string ByteHL_Str8(std::int32_t v);
// Leading zeros: "07", "12", "-5"; ByteHL_StrZ(42, 6) = "000042".
std::string ByteHL_Str2Z(std::int32_t v);
std::string ByteHL_StrZ(std::int32_t v, std::int32_t w);
// Empty text for 0.
std::string IntToStr0(std::int32_t v);

// The standard integer conversion: optional leading blanks, an optional sign, then decimal
// digits, or hexadecimal digits after "$" or "0x"; nothing may follow. False for anything else
// and for a value outside the 32-bit range.
bool TryStrToInt(std::string_view text, std::int32_t& v);

// True when text is a whole number within min..max; v receives the number whenever it is one.
bool ByteHL_ValInRange(std::string_view text, std::int32_t& v, std::int32_t min, std::int32_t max);
// As above, but b changes only when the result is true.
bool ByteHL_ValByteInRange(std::string_view text, std::uint8_t& b, std::int32_t min, std::int32_t max);
// 0 for an empty text; throws EConvertError for a text that is not a whole number.
std::int32_t StrToInt0(std::string_view text);
