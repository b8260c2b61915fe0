/*
 * Converts between numbers and text and packs two nibbles into a byte. The fixed-width texts all
 * come from PadCut, with ZeroFill applied afterwards for the zero-filled forms. In the other
 * direction the checked conversions all pass through TryStrToInt, so they accept the same number
 * syntax and differ only in range checks and in how they report failure.
 */
#include "app/number_text.h"

#include "platform/int_text.h"

#include <algorithm>

namespace {

// v right-aligned to width (a longer number keeps all its digits), then its first cut characters.
std::string PadCut(std::int32_t v, std::int32_t width, std::size_t cut) {
  std::string s = std::to_string(v);
  // Blanks beyond the first cut characters are never kept: no wider padding is made.
  const std::size_t w = width < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(width), s.size() + cut);
  if (s.size() < w) s.insert(0, w - s.size(), ' ');
  // The cut keeps the leading characters: ByteHL_Str2(1234567) gives "12345".
  if (s.size() > cut) s.resize(cut);
  return s;
}

// Every blank but the last character becomes "0".
std::string ZeroFill(std::string s) {
  // The last character is left out, so a text ending in a blank keeps that blank.
  for (std::size_t i = 0; i + 1 < s.size(); ++i)
    if (s[i] == ' ') s[i] = '0';
  return s;
}

}  // namespace

std::uint8_t ByteHL_Make(std::int32_t high, std::int32_t low) {
  // Only the low four bits of each part survive: high 18 and low 5 give 0x25.
  return static_cast<std::uint8_t>(((high << 4) & 0xF0) | (low & 0x0F));
}

// 42 becomes 0x42. Above 99 the high nibble is no longer a decimal digit: 123 gives 0xC3.
std::uint8_t ByteHL_BCD(std::uint8_t v) { return ByteHL_Make(v / 10, v % 10); }

std::string ByteHL_Str1(std::int32_t v) { return PadCut(v, 1, 8); }
std::string ByteHL_Str2(std::int32_t v) { return PadCut(v, 2, 5); }
std::string ByteHL_Str3(std::int32_t v) { return PadCut(v, 3, 5); }
std::string ByteHL_Str4(std::int32_t v) { return PadCut(v, 4, 5); }
std::string ByteHL_Str5(std::int32_t v) { return PadCut(v, 5, 5); }
std::string ByteHL_Str6(std::int32_t v) { return PadCut(v, 6, 10); }
std::string ByteHL_Str8(std::int32_t v) { return PadCut(v, 8, 10); }

std::string ByteHL_Str2Z(std::int32_t v) { return ZeroFill(ByteHL_Str2(v)); }

std::string ByteHL_StrZ(std::int32_t v, std::int32_t w) { return ZeroFill(PadCut(v, w, 10)); }

std::string IntToStr0(std::int32_t v) { return v == 0 ? std::string() : std::to_string(v); }

bool TryStrToInt(std::string_view text, std::int32_t& v) { return plat::TextToInt(text, v); }

bool ByteHL_ValInRange(std::string_view text, std::int32_t& v, std::int32_t min, std::int32_t max) {
  return TryStrToInt(text, v) && min <= v && v <= max;
}

bool ByteHL_ValByteInRange(std::string_view text, std::uint8_t& b, std::int32_t min, std::int32_t max) {
  std::int32_t v = 0;
  if (!ByteHL_ValInRange(text, v, min, max)) return false;
  // The cast keeps the low eight bits, so b equals the number only when the caller's min..max lies
  // within 0..255.
  b = static_cast<std::uint8_t>(v);
  return true;
}

std::int32_t StrToInt0(std::string_view text) {
  // Must come before the conversion, which fails on a text without digits and would lead to the
  // throw.
  if (text.empty()) return 0;
  std::int32_t v = 0;
  if (!TryStrToInt(text, v)) throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
  return v;
}
