// The per-round detail of the day report against lines written out from its layout.
#include <gtest/gtest.h>

#include "report_fixture.h"

namespace reporttest {
namespace {

using RoundDetail = ReportTest;

// Edges and rule characters are one byte each in code page 437, so size() in the checks below
// counts columns.
const std::string kTop = Cp437("╔") + HH(77) + Cp437("╗");
const std::string kLabels = "PRO  CEN   UPL   LIN   BON   BIN   KLB   SPL   SPB   FND  JKR ";

// Pins the columns of two blocks. A seller's line gives start and end number, sold, free and
// money: 161 - 101 = 60 sold, less 4 free, leaves 56 at 10.00, so 560. UL adds up the sellers: 60
// + 40 = 100 sold, 560 + 400 = 960.
TEST_F(RoundDetail, TwoRoundBlocks) {
  TwoRounds();
  ASSERT_TRUE(SaveAndReport());
  std::vector<std::string> expected = Box("   DETALJNO - PO IGRAMA   ");
  const std::vector<std::string> round1 = {
      kTop,
      Cp437("║   1-GA  (45)  ") + kLabels + Cp437("║"),
      Cp437("╚═══ 30 45 90═══BON══10.00══════10%═══ 5%══ 40%══ 50%═════0═════0═══0=1/1═ 3%╝"),
      "   1    101    161     60     -4   560     404       0    1952    1416",
      "   2      1     41     40      0   400",
      "  UL   5952         100     -4     960      96      48     384     416      50      20    2000",
      "  IZ    123 (25) 1" + Blanks(14) + "    -500       0   -1800       0       0       0       0",
      "  UK    150 (52) 2   2    1000       0    2000       0     416       0       0    2000",
      "         12",
  };
  // Marked jocker, seller 3 alone with the fund tail and the jocker paid, JP5 = 0.
  const std::vector<std::string> round2 = {
      kTop,
      Cp437("║   2-GD  (40)  ") + kLabels + Cp437("║"),
      Cp437("╚═══ 85 40 90═══LIN══ 2.50══════20%═══ 6%══ 40%══ 40%═════0═════1═══0=1/0═ 0%╝"),
      "!!!   1 90 40  1   1",
      "   5    200    212     12     -6    15     298      39     699    1494" + Blanks(25) + "     500",
      "  UL   2000          12     -6      15       3       1       6       5       7     100       0",
      "  IZ      0 (90) 0" + Blanks(14) + "       0       0   -1200       0       0    -300       0",
      "  UK     77 (40) 1   1       0     340     700     300       5       0       0       0",
  };
  expected.insert(expected.end(), round1.begin(), round1.end());
  expected.insert(expected.end(), round2.begin(), round2.end());
  EXPECT_EQ(Section("   DETALJNO - PO IGRAMA   ", expected.size()), expected);

  // Lines end with their last filled field: a seller line stops after the money at 38, four more
  // fields of 8 make 70, and 25 blanks with one further field make 103.
  EXPECT_EQ(round1[1].size(), 79u);
  EXPECT_EQ(round1[2].size(), 78u);
  EXPECT_EQ(round1[3].size(), 70u);
  EXPECT_EQ(round1[4].size(), 38u);
  EXPECT_EQ(round1[5].size(), 94u);
  EXPECT_EQ(round1[6].size(), 88u);
  EXPECT_EQ(round1[7].size(), 86u);
  EXPECT_EQ(round2[4].size(), 103u);
}

TEST_F(RoundDetail, RoundWithoutSalesHasNoSellerLineAndNoTail) {
  // Kolo 2 means one closed round, kept at index 1 of both IgreArh and KoloArh.
  DG->Kolo = 2;
  DG->IgreArh[1].Cen = 10;
  DG->IgreArh[1].Fnd[Kat_BON] = 300;
  DG->KoloArh[1].TkB = 1;
  ASSERT_TRUE(SaveAndReport());
  const std::vector<std::string> block = Section("   DETALJNO - PO IGRAMA   ", 11);
  ASSERT_EQ(block.size(), 11u);
  EXPECT_EQ(block[7].substr(0, 5), "  UL ");
  EXPECT_EQ(block[8].substr(0, 5), "  IZ ");
  EXPECT_EQ(block[9].substr(0, 5), "  UK ");
  // JP5 = 0 multiplies the bonus fund by 0 in the FND fields.
  EXPECT_EQ(block[9], "  UK      0 ( 0) 0   0       0       0     300       0       0       0       0       0");
  EXPECT_EQ(block[10], HH(80));  // the day totals follow
}

// The first winner stands on the UK line before the count, the others each on a line of their own,
// right-aligned to column 11. With CntChk 3 the rule comes straight after 24192.
TEST_F(RoundDetail, FurtherBingoWinnersUpToFive) {
  DG->Kolo = 2;
  TKolo& k = DG->KoloArh[1];
  k.TkB = 1;
  k.DobCnt[Faza_Bin].CntChk = 3;
  k.Dob[Faza_Bin].Chk[1] = 11;
  k.Dob[Faza_Bin].Chk[2] = 2222;
  k.Dob[Faza_Bin].Chk[3] = 24192;
  k.Dob[Faza_Bin].Chk[4] = 9;  // beyond the count: not shown
  ASSERT_TRUE(SaveAndReport());
  const std::vector<std::string> block = Section("   DETALJNO - PO IGRAMA   ", 13);
  ASSERT_EQ(block.size(), 13u);
  EXPECT_EQ(block[9].substr(0, 18), "  UK     11 ( 0) 3");
  EXPECT_EQ(block[10], "       2222");
  EXPECT_EQ(block[11], "      24192");
  EXPECT_EQ(block[12], HH(80));
}

// Free tickets are taken off before pricing, so more free than sold gives a negative sum: (3 - 5)
// * 2.5 = -5. Both halves are needed: rounding 12.5 up would give 13, rounding 17.5 down 17.
TEST_F(RoundDetail, SellerMoneyRoundsToEven) {
  // 2.5 a ticket (12.5 a board of five): 6 paid give 15, 5 paid give 12.5 -> 12, 7 paid 17.5 -> 18.
  struct Case {
    int sold, free;
    const char* money;
  } const cases[] = {{12, 6, "    15"}, {5, 0, "    12"}, {7, 0, "    18"}, {3, 5, "    -5"}};
  for (const Case& c : cases) {
    DG->Kolo = 2;
    TVIParam& a = DG->IgreArh[1];
    // Deli 1 gives Cen one decimal, so 125 is 12.5; TkTb 1 makes that the price of a board, and
    // TkB 2 a board of five.
    a.Cen = 125;
    a.Deli = 1;
    a.TkTb = 1;
    DG->KoloArh[1].TkB = 2;
    Seller(DG->KoloArh[1], 1, 1, 100, 100 + c.sold, c.free);
    ASSERT_TRUE(SaveAndReport());
    // Index 7 is the seller's line, after four lines of box and three of round heading. Fields of
    // 4, 7, 7, 7 and 7 put the money at column 32.
    const std::string line = Section("   DETALJNO - PO IGRAMA   ", 8)[7];
    EXPECT_EQ(line.substr(32, 6), c.money) << c.sold << " sold, " << c.free << " free";
  }
}

// Kolo stays valid, so the round's block is still expected. The out-of-range game type leaves the
// name after "1-" empty, and the UL line stays all zero.
TEST_F(RoundDetail, DamagedIndexesReadAsZero) {
  // A day file from elsewhere: game type, ticket base, ball counts and the rule's category out of range.
  DG->Kolo = 2;
  TKolo& k = DG->KoloArh[1];
  k.VI = 200;
  k.TkB = 9;
  k.DobLop[Faza_Lin] = 250;
  k.DobLop[Faza_Bin] = 200;
  DG->AutoMxL[0].nZa = 77;
  ASSERT_TRUE(SaveAndReport());
  const std::vector<std::string> block = Section("   DETALJNO - PO IGRAMA   ", 10);
  ASSERT_EQ(block.size(), 10u);
  EXPECT_EQ(block[5], Cp437("║   1-  ( 0)  ") + kLabels + Cp437("║"));
  EXPECT_EQ(block[7], "  UL      0           0      0       0       0       0       0       0       0       0       0");
}

}  // namespace
}  // namespace reporttest
