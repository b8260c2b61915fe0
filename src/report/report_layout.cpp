/*
 * Turns numbers, texts and box characters into pieces of report lines. The field functions return
 * strings for the caller to join; only Rep_WriteBoxTitle and Rep_WriteRule add lines to the file.
 */
#include "report/report_layout.h"

#include <cstdio>

#include "app/number_text.h"
#include "report/report_globals.h"

namespace {

constexpr std::size_t kBoxWidth = 70;   // horizontal characters of a box edge
constexpr std::size_t kTitleMax = 50;
// The box closes evenly only for a title of 26 characters, as 22 + 26 + 22 = 70; shorter titles
// are not padded.
constexpr std::size_t kTitlePad = 22;   // blanks on either side of the title

using TNumText = std::string (*)(std::int32_t);
// The number text of each cut width; width 7 has none.
constexpr TNumText kCutByWidth[] = {nullptr, ByteHL_Str1, ByteHL_Str2, ByteHL_Str3, ByteHL_Str4,
                                    ByteHL_Str5, ByteHL_Str6, nullptr, ByteHL_Str8};

}  // namespace

void FillRuleLine() { RepLine = Horizontals(cRepLine_HH) + cRep_TR; }

std::string Horizontals(std::size_t n) { return std::string(n, cRep_HH); }

std::string RightNumber(std::int32_t v, int w) {
  char buf[32];
  // The buffer holds 31 characters, so w must not exceed that.
  std::snprintf(buf, sizeof buf, "%*d", w, static_cast<int>(v));
  return buf;
}

std::string FixedNumber(std::int32_t v, int w) {
  // The range test comes first, so a width outside the table, or one without an entry such as 0 or
  // 7, falls back to RightNumber.
  const bool known = w >= 0 && w < static_cast<int>(std::size(kCutByWidth)) && kCutByWidth[w] != nullptr;
  return known ? kCutByWidth[w](v) : RightNumber(v, w);
}

std::string RightNumbers(std::initializer_list<TRepNum> fields) {
  std::string s;
  for (const TRepNum& f : fields) s += RightNumber(f.v, f.w);
  return s;
}

std::string FixedNumbers(std::initializer_list<TRepNum> fields) {
  std::string s;
  for (const TRepNum& f : fields) s += FixedNumber(f.v, f.w);
  return s;
}

std::string PriceText(long double price, int digits) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%5.*Lf", digits, price);
  return buf;
}

std::string RightText(std::string_view text, int w) {
  // Testing w > 0 first keeps a negative width from turning into a huge unsigned one.
  const std::size_t pad = w > 0 && text.size() < static_cast<std::size_t>(w) ? w - text.size() : 0;
  return std::string(pad, ' ') + std::string(text);
}

std::string CharsFrom(std::string_view text, std::size_t from, std::size_t count) {
  // substr throws when it starts past the end, so such a start returns an empty text.
  if (from < 1 || from > text.size()) return {};
  return std::string(text.substr(from - 1, count));
}

std::string DateOfDayKey(std::string_view key) {
  // The key "990512" gives "12.05.99".
  return CharsFrom(key, 5, 2) + "." + CharsFrom(key, 3, 2) + "." + CharsFrom(key, 1, 2);
}

void Rep_WriteBoxTitle(TRepFile& file, std::string_view title) {
  const std::string pad(kTitlePad, ' ');
  WriteReportLine(file, "");
  WriteReportLine(file, cRep_TL + Horizontals(kBoxWidth) + cRep_TR);
  WriteReportLine(file, cRep_VL + pad + std::string(title.substr(0, kTitleMax)) + pad + cRep_VL);
  WriteReportLine(file, cRep_BL + Horizontals(kBoxWidth) + cRep_BR);
}

void Rep_WriteRule(TRepFile& file, std::size_t n) { WriteReportLine(file, Horizontals(n)); }
