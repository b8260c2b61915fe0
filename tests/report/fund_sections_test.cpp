// The bonus, line and bingo fund sections of the report against lines written out from their layout.
#include <gtest/gtest.h>

#include "report_fixture.h"

namespace reporttest {
namespace {

using FundSections = ReportTest;

// Each title is 26 characters, the width Box() needs between its two margins of 22; the last one
// ends in a blank to reach it.
constexpr const char* kBonus = "FONDOVI BONUSA - PO IGRAMA";
constexpr const char* kLine = "FONDOVI LINIJE - PO IGRAMA";
constexpr const char* kBingo = "FONDOVI BINGA - PO IGRAMA ";

// Works for 0 to 11, GA to GL, the codes MakeReportFolders() gives the game types.
std::string Code(int g) { return std::string("G") + static_cast<char>('A' + g); }

// A section of the two-round day: box, head, rule, twelve game lines, rule, totals.
std::vector<std::string> Expected(const char* title, const std::string& head,
                                  const std::vector<std::pair<int, std::string>>& games, const std::string& quiet,
                                  const std::string& sum) {
  // The result has 20 lines: box at 0 to 3, head at 4, rule at 5, game type g at 6 + g, rule at 18
  // and totals at 19. The tests index by these places.
  std::vector<std::string> t = Box(title);
  t.push_back(head);
  t.push_back(HH(80));
  for (int g = 0; g <= 11; ++g) {
    // A game type missing from the list keeps the quiet text. The code with " :" is four
    // characters, as long as "SUM:", so both kinds of row start their numbers in the same column.
    std::string line = Code(g) + " :" + quiet;
    for (const auto& [game, text] : games)
      if (game == g) line = Code(g) + " :" + text;
    t.push_back(line);
  }
  t.push_back(HH(80));
  // The totals are the caller's text, not added up here, so a changed game row needs its total
  // changed by hand.
  t.push_back("SUM:" + sum);
  return t;
}

const std::string kBonusHead = "       KLB Mx    FND   JUCE  RAZL zFND   ISPL   Z-I POKLN DODAT KLB-DOD";
const std::string kLineHead = "   KLB-DOD Mx   FND  JUCE   RAZ     Z     I   Z-I POKLN DODAT KLB-DOD SPL KLB-SPL";
const std::string kBingoHead = "   KLB-DOD Mx   FND  JUCE   RAZ     Z     I   Z-I POKLN DODAT KLB-DOD SPB KLB-SPB";

TEST_F(FundSections, HeadsHaveTheirLengths) {
  EXPECT_EQ(kBonusHead.size(), 71u);
  EXPECT_EQ(kLineHead.size(), 81u);
  EXPECT_EQ(kBingoHead.size(), 81u);
}

// For GA the fund grew by 2000 - 1900 = 100, of which 48 came from stakes, so DODAT is 52 and 416
// - 52 = 364 remains. GL has a part of 10 but no fund growth, which gives DODAT -10 and a
// remainder of 10. Mx is 40 from the rules in force, not the 45 of round 1.
TEST_F(FundSections, BonusFundsWithTheJackpotParts) {
  TwoRounds();
  ASSERT_TRUE(SaveAndReport());
  // J1 (10) shows with game type 11 and J3 (6) with game type 9; game type 5's funds did not move.
  const auto expected = Expected(
      kBonus, kBonusHead,
      {{0, "   416 40   2000  -1900=  100   48      0    48     0    52   364"},
       {3, "     5 40    701   -600=  101    1      0     1     0   100   -95"},
       {5, "     0 40    200   -200=    0    0      0     0     0     0     0"},
       {9, "     0 40      0      0=    0    6      0     6     0    -6     6"},
       {11, "     0 40      0      0=    0   10      0    10     0   -10    10"}},
      "     0 40      0      0=    0    0      0     0     0     0     0",
      "   421      2901   2700   201   65      0    65     0   136   285");
  EXPECT_EQ(expected[6].size(), 69u);
  EXPECT_EQ(expected.back().size(), 69u);
  EXPECT_EQ(Section(kBonus, expected.size()), expected);
}

// The first column takes over the bonus section's last one. GD joins two funds: 302 + 41 = 343
// now, 200 + 30 = 230 at opening. Its growth of 113 less 3 from stakes less the gift of 100 leaves
// DODAT 10, and -95 - 10 = -105.
TEST_F(FundSections, LineFundsWithTheGifts) {
  TwoRounds();
  ASSERT_TRUE(SaveAndReport());
  // The gift of 100 in LIN of game type 3 shows under POKLN, not under DODAT.
  const auto expected = Expected(
      kLine, kLineHead,
      {{0, "   364 30    96   400  -304    96   500  -404     0   100   264     0   264"},
       {3, "   -95 30   343   230   113     3     0     3   100    10  -105     0  -105"},
       {5, "     0 30   100   100     0     0     0     0     0     0     0     0     0"},
       {9, "     6 30     0     0     0     0     0     0     0     0     6     0     6"},
       {11, "    10 30     0     0     0     0     0     0     0     0    10     0    10"}},
      "     0 30     0     0     0     0     0     0     0     0     0     0     0",
      "   285      539   730  -191    99   500  -401   100   110   175     0   175");
  EXPECT_EQ(expected[6].size(), 79u);
  EXPECT_EQ(expected.back().size(), 79u);
  EXPECT_EQ(Section(kLine, expected.size()), expected);
}

// Continues from the line section's last column. For GD -1044 + 1194 - 50 = 100 is DODAT, -105 -
// 100 = -205, and the premium of 300 brings it to -505. The premium is positive in the game row
// but negative in the totals, where -225 - 300 = -525 is also the SPP of the closing lines.
TEST_F(FundSections, BingoFundsEndWithTheClubsRemainder) {
  TwoRounds();
  ASSERT_TRUE(SaveAndReport());
  const auto expected = Expected(
      kBingo, kBingoHead,
      {{0, "   264 90   384  1500 -1116   384  1800 -1416     0   300   -36     0   -36"},
       {3, "  -105 90   356  1400 -1044     6  1200 -1194    50   100  -205   300  -505"},
       {5, "     0 90   300   300     0     0     0     0     0     0     0     0     0"},
       {9, "     6 90     0     0     0     0     0     0     0     0     6     0     6"},
       {11, "    10 90     0     0     0     0     0     0     0     0    10     0    10"}},
      "     0 90     0     0     0     0     0     0     0     0     0     0     0",
      "   175     1040  3200 -2160   390  3000 -2610    50   400  -225  -300  -525");
  EXPECT_EQ(Section(kBingo, expected.size()), expected);
}

TEST_F(FundSections, BonusFundRaisedByHandCarriesThrough) {
  // 200 more in force for game type 3's bonus, no gift: DODAT +200, every later remainder and SPP -200.
  TwoRounds();
  // Has to come before the save, because the report is made from the day file read back.
  DG->IgreTek[3].Fnd[Kat_BON] += 200;
  ASSERT_TRUE(SaveAndReport());
  // Index 9 is 6 + 3, the row of game type 3, so ten lines of the section are enough.
  EXPECT_EQ(Section(kBonus, 10)[9], "GD :     5 40    901   -600=  301    1      0     1     0   300  -295");
  EXPECT_EQ(Section(kLine, 10)[9], "GD :  -295 30   343   230   113     3     0     3   100    10  -305     0  -305");
  EXPECT_EQ(Section(kBingo, 10)[9], "GD :  -305 90   356  1400 -1044     6  1200 -1194    50   100  -405   300  -705");
  const std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[lines.size() - 10], "SPP    :       -725");
}

TEST_F(FundSections, SuperLinePremiumsLowerTheLineRemainder) {
  // Round 1 in mode 2: 2 x SPL[25] = 100 under SPL; the KLB-SPL total is 100 below KLB-DOD.
  TwoRounds();
  // The mode is set in the rules kept for round 1, not in those in force. Round 2 stays in mode 3,
  // so its SPL[90] of 7 adds nothing.
  DG->IgreArh[1].SUP = 2;
  ASSERT_TRUE(SaveAndReport());
  const std::vector<std::string> line = Section(kLine, 20);
  // Section() can return fewer lines than asked for, so the size is checked before rows 6 and 19
  // are read.
  ASSERT_EQ(line.size(), 20u);
  EXPECT_EQ(line[6], "GA :   364 30    96   400  -304    96   500  -404     0   100   264   100   164");
  EXPECT_EQ(line[19], "SUM:   285      539   730  -191    99   500  -401   100   110   175   100    75");
}

}  // namespace
}  // namespace reporttest
