// The fields and frames every section of the day report is built from.
#include <gtest/gtest.h>

#include "report/report_globals.h"
#include "report/report_layout.h"
#include "report_fixture.h"

namespace reporttest {
namespace {

struct NumCase {
  std::int32_t v;
  int w;
  const char* text;
};

// The width is a minimum: short numbers get blanks on the left, longer ones push the line wider.
// So 1234 in 3 stays four characters, and width 0 adds nothing.
TEST(RepNumberField, RightAlignedAndNeverCut) {
  const NumCase cases[] = {
      {0, 3, "  0"},     {-5, 3, " -5"},       {1234, 3, "1234"}, {-1234, 4, "-1234"},
      {975, 23, "                    975"},   {1234567, 6, "1234567"}, {42, 0, "42"},
  };
  for (const NumCase& c : cases) EXPECT_EQ(RightNumber(c.v, c.w), c.text) << c.v << " in " << c.w;
}

// Unlike RightNumber, a number that is too long loses its last characters, the sign counting as
// one. -1234567890 has 11, so widths 6 and 8 both drop the final 0.
TEST(RepCutField, PaddedThenCutByWidth) {
  const NumCase cases[] = {
      {7, 3, "  7"},
      {123456, 3, "12345"},          // widths 2..5 keep 5 characters
      {100, 2, "100"},
      {-4, 6, "    -4"},
      {123456789, 1, "12345678"},    // width 1 keeps 8
      {123456789, 8, "123456789"},   // widths 6 and 8 keep 10
      {-1234567890, 8, "-123456789"},
      {-1234567890, 6, "-123456789"},
      {0, 1, "0"},
      {5, 8, "       5"},
  };
  for (const NumCase& c : cases) EXPECT_EQ(FixedNumber(c.v, c.w), c.text) << c.v << " in " << c.w;
}

// Five is a minimum: 16.67 fills it exactly, while 1234.5 takes six.
TEST(RepPriceField, RoundedToItsDigitsInFive) {
  struct Case {
    long double price;
    int digits;
    const char* text;
  } const cases[] = {
      {10.0L, 1, " 10.0"}, {2.5L, 1, "  2.5"},       {2.5L, 2, " 2.50"},   {50.0L / 3, 1, " 16.7"},
      {50.0L / 3, 2, "16.67"}, {123.456L, 2, "123.46"}, {1234.5L, 1, "1234.5"}, {0.0L, 2, " 0.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(PriceText(c.price, c.digits), c.text) << c.text;
}

TEST(RepTextField, LeftBlanksUpToTheWidthOnly) {
  EXPECT_EQ(RightText("GA", 3), " GA");
  EXPECT_EQ(RightText("PRO", 6), "   PRO");
  EXPECT_EQ(RightText("KLB-DOD", 3), "KLB-DOD");
  EXPECT_EQ(RightText("", 2), "  ");
}

// The key runs year, month, day in pairs, so 261219 turns round into 19.12.26; what follows the
// sixth character is ignored.
TEST(RepKeyDate, DayMonthYearOfTheKey) {
  EXPECT_EQ(DateOfDayKey("261219B0.DG"), "19.12.26");
  EXPECT_EQ(DateOfDayKey("010203"), "03.02.01");
  EXPECT_EQ(DateOfDayKey("0102"), ".02.01");  // a damaged key gives what it has
  EXPECT_EQ(DateOfDayKey(""), "..");
}

using RepFrames = ReportTest;

TEST_F(RepFrames, BoxRuleAndRuleBuffer) {
  TRepFile file;
  Rep_WriteBoxTitle(file, "TABELA KOLA ( HRONOLOSKI )");
  Rep_WriteRule(file, 40);
  std::string expected;
  for (const std::string& line : Box("TABELA KOLA ( HRONOLOSKI )")) expected += line + "\r\n";
  expected += HH(40) + "\r\n";
  EXPECT_EQ(file.pending, expected);
  // Two edges, 22 blanks on each side and the 26 characters of the title make 72.
  EXPECT_EQ(Box("TABELA KOLA ( HRONOLOSKI )")[1].size(), 72u);

  // RepLine gets no left corner, only 77 rule characters and the right one.
  FillRuleLine();
  EXPECT_EQ(RepLine, HH(77) + "\xBB");
}

// Only the title is cut; the 22 blanks on each side stay.
TEST_F(RepFrames, TitleCutToFifty) {
  TRepFile file;
  const std::string title(60, 'T');
  Rep_WriteBoxTitle(file, title);
  EXPECT_NE(file.pending.find("\xBA" + Blanks(22) + std::string(50, 'T') + Blanks(22) + "\xBA\r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace reporttest
