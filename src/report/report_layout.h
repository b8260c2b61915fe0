// The layout of the day report: the box characters of code page 437, the fields every section
// builds its lines from, the section box and the rules.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "report/report_file.h"

// Double-line box characters, code page 437.
inline constexpr char cRep_HH = '\xCD';  // horizontal line
inline constexpr char cRep_VL = '\xBA';  // vertical line
inline constexpr char cRep_TL = '\xC9';  // top-left corner
inline constexpr char cRep_TR = '\xBB';  // top-right corner
inline constexpr char cRep_BL = '\xC8';  // bottom-left corner
inline constexpr char cRep_BR = '\xBC';  // bottom-right corner

inline constexpr std::size_t cRepLine_HH = 77;  // horizontal characters of RepLine

// The widths of the rules: most sections, the round table's sum line, the tickets by price.
inline constexpr std::size_t cRepRule_Wide = 80;
inline constexpr std::size_t cRepRule_Table = 111;
inline constexpr std::size_t cRepRule_Price = 40;

// Fills RepLine: 77 horizontal characters, then the top-right corner.
void FillRuleLine();
// n horizontal characters.
std::string Horizontals(std::size_t n);

// v in decimal right-aligned with blanks to w; a longer number is written whole.
std::string RightNumber(std::int32_t v, int w);
// The fixed-width number text ByteHL_Str1 .. ByteHL_Str6, ByteHL_Str8 of width w (1..6 or 8).
std::string FixedNumber(std::int32_t v, int w);
// A run of fields: a value and its width.
struct TRepNum {
  std::int32_t v;
  int w;
};
std::string RightNumbers(std::initializer_list<TRepNum> fields);
std::string FixedNumbers(std::initializer_list<TRepNum> fields);
// A ticket price with digits (1 or 2) places after the point, right-aligned in 5, longer when needed.
std::string PriceText(long double price, int digits);
// text right-aligned with blanks to w; never cut.
std::string RightText(std::string_view text, int w);
// Characters from..from+count-1 (counted from 1) of text, as far as it has them.
std::string CharsFrom(std::string_view text, std::size_t from, std::size_t count);
// "dd.mm.yy" from a day key "yymmdd...".
std::string DateOfDayKey(std::string_view key);

// The section box: an empty line, the top edge, the title between blanks, the bottom edge.
void Rep_WriteBoxTitle(TRepFile& file, std::string_view title);
// One line of n horizontal characters.
void Rep_WriteRule(TRepFile& file, std::size_t n);
