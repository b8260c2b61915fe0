// The day totals, tickets by price, stake parts by game type and the closing lines of the report.
#include <gtest/gtest.h>

#include "day/day_sums.h"
#include "report_fixture.h"

namespace reporttest {
namespace {

using ClosingSections = ReportTest;

// Eight characters wide, the width of one zero field; the blanks count, because lines are compared
// whole.
const std::string kZero8 = "       0";

// The lines from the first rule after the per-round detail (the day totals) on.
std::vector<std::string> FromDayTotals(const std::vector<std::string>& lines) {
  // Starts at 1 because the result begins one line before the match, at the rule. The leading
  // blank in the prefix matters: the totals of the price and fund sections have "SUM:" in the
  // first column and must not match.
  for (std::size_t i = 1; i < lines.size(); ++i)
    if (lines[i].rfind(" SUM:", 0) == 0) return std::vector<std::string>(lines.begin() + i - 1, lines.end());
  // This does not stop the test: the caller gets an empty list and has to check its size before
  // indexing.
  ADD_FAILURE() << "no day totals";
  return {};
}

// Code, colon and 17 fields of 8 give 3 + 136 = 139 characters for a two-letter code; the total
// row "ZB" has the same form.
std::string ZeroGameLine(const std::string& code) {
  std::string s = code + ":";
  for (int i = 0; i < 17; ++i) s += kZero8;
  return s;
}

// The two closed rounds added up: 100 + 12 = 112 tickets, 4 + 6 free ones shown as -10, 960 + 15 =
// 975 taken, 1800 + 1200 = 3000 paid for bingo, 416 + 5 = 421 left over and 48 + 1 = 49 for the
// bonus. Both rows hold the same values in different field widths.
TEST_F(ClosingSections, DayTotalsOfTwoRounds) {
  TwoRounds();
  ASSERT_TRUE(SaveAndReport());
  const std::vector<std::string> expected = {
      HH(80),
      " SUM:" + Blanks(8) + "     112" + " " + "   -10" + "     975     500       0    3000     421       0     300"
                                                        "      49",
      HH(80),
      Blanks(16) + "112" + "  -10   975   500     0  3000   421     0   300    49",
      HH(80),
  };
  const std::vector<std::string> got = FromDayTotals(Lines());
  ASSERT_GE(got.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + 5), expected);
  EXPECT_EQ(expected[1].size(), 92u);
  EXPECT_EQ(expected[3].size(), 72u);
}

// Price 10 has 100 - 4 = 96 paid tickets worth 960, price 0 the 4 + 6 = 10 free ones. The sum of
// 106 is 6 below the day's 112 tickets: the paid tickets of round 2.
TEST_F(ClosingSections, TicketsByPrice) {
  // Round 2 costs 125 in the smallest unit: only its free tickets count, under price 0.
  TwoRounds();
  ASSERT_TRUE(SaveAndReport());
  std::vector<std::string> expected = Box("     TIKETI - PO CENI     ");
  const std::vector<std::string> rest = {"CEN*  PRO =   UPL", HH(40), " 0 *   10 =     0", "10 *   96 =   960",
                                         HH(40),              "SUM:  106     960", HH(40)};
  expected.insert(expected.end(), rest.begin(), rest.end());
  EXPECT_EQ(Section("     TIKETI - PO CENI     ", expected.size()), expected);
  // The index is the round's TkB: 96 + 4 tickets for 1, just the 6 free ones for 2, whose takings
  // of 15 stay out too.
  EXPECT_EQ(DaySumTkCntB[1], 100);
  EXPECT_EQ(DaySumTkCntB[2], 6);
  EXPECT_EQ(DaySumTkUplB[1], 960);
  EXPECT_EQ(DaySumTkUplB[2], 0);
}

// Parts taken out of the stakes are negative. For GA 960 - 96 - 48 - 384 - 10 - 6 = 416, and 416 -
// 3772 = -3356. For GD 5 - 300 - 240 = -535: the gifts of 150 are already inside the 240 and are
// not taken off twice.
TEST_F(ClosingSections, StakePartsByGameType) {
  TwoRounds();
  ASSERT_TRUE(SaveAndReport());
  std::vector<std::string> expected = Box("   FONDOVI - PO IGRAMA    ");
  expected.push_back("      PRO   BES   UPL   LIN   LnM   LN2   BON   BIN   pJ1   pJ2   pJ3   KLB   SpL   SpB"
                     "   DOD   PKL   SPP");
  expected.push_back(HH(80));
  for (int g = 0; g <= 11; ++g) {
    const std::string code = std::string("G") + static_cast<char>('A' + g);
    if (g == 0)
      expected.push_back("GA:     100       4     960     -96       0       0     -48    -384     -10       0"
                         "      -6     416       0       0    3772       0   -3356");
    else if (g == 3)
      expected.push_back("GD:      12       6      15      -2       0      -1      -1      -6       0       0"
                         "       0       5       0    -300     240     150    -535");
    else
      expected.push_back(ZeroGameLine(code));
  }
  expected.push_back(HH(80));
  expected.push_back("ZB:     112      10     975     -98       0      -1     -49    -390     -10       0"
                     "      -6     421       0    -300    4012     150   -3891");
  // Index 4 is the head, after the four box lines, and 6 is the GA row. Heads step by 6 characters
  // and values by 8, hence the different lengths.
  EXPECT_EQ(expected[4].size(), 105u);
  EXPECT_EQ(expected[6].size(), 139u);
  EXPECT_EQ(Section("   FONDOVI - PO IGRAMA    ", expected.size()), expected);
}

TEST_F(ClosingSections, ClosingLinesWithJockerAndTakings) {
  TwoRounds();
  ASSERT_TRUE(SaveAndReport());
  const std::vector<std::string> expected = {
      HH(80),
      "SPP    :       -525",
      "Jocker :       -500   (  1)",
      HH(80),
      "SPP-Jkr:      -1025",
      HH(80),
      "Pazar  :       -824",  // -1025 + the bonus funds' growth 2901 - 2700
      HH(80),
      "BEOGRAD, 19.12.26.",
      "",
      "  Rukovodilac s.r.:" + Blanks(30) + "Blagajnik s.r.:",
  };
  const std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), expected.size());
  // Compared from the end of the report, so an added trailing line fails here as well.
  EXPECT_EQ(std::vector<std::string>(lines.end() - expected.size(), lines.end()), expected);
}

TEST_F(ClosingSections, PlaceAndDateFromTheDayKey) {
  // The closing date comes from the current day key, the city straight before the comma.
  DG->Grad = "NS";
  // The current key and the stored one change together before the save. The key's digits run year,
  // month, day, so 270101 prints as 01.01.27.
  sDayKey = "270101N1.DG";
  DG->DanKljuc = "270101N1.DG";
  ASSERT_TRUE(SaveAndReport());
  const std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 3], "NS, 01.01.27.");
}

TEST_F(ClosingSections, EmptyDayShowsZerosAndTheTwelveGameTypes) {
  ASSERT_TRUE(SaveAndReport());
  const std::vector<std::string> got = FromDayTotals(Lines());
  ASSERT_GE(got.size(), 5u);
  // With no free tickets the second field is a plain 0, without a minus sign.
  EXPECT_EQ(got[1], " SUM:" + Blanks(8) + "       0" + " " + "     0" + kZero8 + kZero8 + kZero8 + kZero8 + kZero8 +
                        kZero8 + kZero8 + kZero8);
  EXPECT_EQ(got[3], Blanks(18) + "0" + "    0" + "     0     0     0     0     0     0     0     0");
  std::vector<std::string> prices = Box("     TIKETI - PO CENI     ");
  // No price has tickets, so the two rules meet with nothing between them.
  const std::vector<std::string> rest = {"CEN*  PRO =   UPL", HH(40), HH(40), "SUM:    0       0", HH(40)};
  prices.insert(prices.end(), rest.begin(), rest.end());
  EXPECT_EQ(Section("     TIKETI - PO CENI     ", prices.size()), prices);
  const std::vector<std::string> funds = Section("   FONDOVI - PO IGRAMA    ", 20);
  ASSERT_EQ(funds.size(), 20u);
  // Game rows start at index 6, after box, head and rule; the total is at 19, after the twelve
  // rows and another rule.
  for (int g = 0; g <= 11; ++g) EXPECT_EQ(funds[6 + g], ZeroGameLine(std::string("G") + static_cast<char>('A' + g)));
  EXPECT_EQ(funds[19], ZeroGameLine("ZB"));
  const std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), 11u);
  EXPECT_EQ(lines[lines.size() - 10], "SPP    :          0");
  EXPECT_EQ(lines[lines.size() - 9], "Jocker :          0   (  0)");
  EXPECT_EQ(lines[lines.size() - 5], "Pazar  :          0");
}

}  // namespace
}  // namespace reporttest
