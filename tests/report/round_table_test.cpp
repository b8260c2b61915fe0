// The round table of the day report against lines written out from its layout.
#include <gtest/gtest.h>

#include "report_fixture.h"

namespace reporttest {
namespace {

using RoundTable = ReportTest;

const std::vector<std::string> kHead = {
    "        MAX LOP     PRODATO       RAZDVAJANJE UPLATA       ISPLATE       SUP PREM         DODATO    "
    "     PKL          FONDOVI      SPP ",
    "----------------------------- ------------------------- ---------------------------- -------------- "
    "-------------- -------------- ------",
    " RB IG ML MB DL DB CENA*PROD=   UPL= LIN +BON +BIN +KL   LIN   BON   BIN   SPL   SPB  LIN  BON  BIN"
    "  LIN  BON  BIN  LIN  BON  BIN  SPP",
    "----------------------------- ------------------------- ---------------------------- -------------- "
    "-------------- -------------- ------",
};

std::vector<std::string> Table(const std::vector<std::string>& rounds, const std::string& sum) {
  std::vector<std::string> t = Box("TABELA KOLA ( HRONOLOSKI )");
  t.insert(t.end(), kHead.begin(), kHead.end());
  t.insert(t.end(), rounds.begin(), rounds.end());
  t.push_back(HH(111));
  t.push_back(sum);
  t.push_back(HH(111));
  return t;
}

TEST_F(RoundTable, HeadLinesHaveTheirLengths) {
  EXPECT_EQ(kHead[0].size(), 135u);
  EXPECT_EQ(kHead[1].size(), 136u);
  EXPECT_EQ(kHead[2].size(), 134u);
}

TEST_F(RoundTable, TwoRoundsAndTheSumLine) {
  TwoRounds();
  ASSERT_TRUE(SaveAndReport());
  const std::string round1 =
      "  1 GA 30 45 25 52 10.0*  96=   960   96   48  384  416  500     0  1800     0     0"
      "  404 1952 1416    0    0    0  500 2000 1800 -3356";
  // Free price of 2.5 a ticket, the line not won by a checked ticket (90), a super bingo premium of
  // mode 3 (3 x 100), gifts kept out of DODATO.
  const std::string round2 =
      "  2 GD 35 40 90 40  2.5*   6=    15    3    1    6    5    0     0  1200     0   300"
      "   60    0   30  100    0   50  340  700 1500  -535";
  const std::string sum = "SUMA:" + Blanks(20) + "112" + "    975" + "   99   49  390  421  500" +
                          "     0  3000     0   300" + "  564 1952 1496  100    0   50";
  EXPECT_EQ(round1.size(), 135u);
  EXPECT_EQ(sum.size(), 114u);
  EXPECT_EQ(Section("TABELA KOLA ( HRONOLOSKI )", 13), Table({round1, round2}, sum));
}

TEST_F(RoundTable, NoClosedRoundGivesHeadAndZeroSum) {
  for (int kolo : {0, 1}) {
    DG->Kolo = static_cast<std::uint8_t>(kolo);
    ASSERT_TRUE(SaveAndReport());
    const std::string sum = "SUMA:" + Blanks(22) + "0" + Blanks(6) + "0" + "    0    0    0    0    0" +
                            "     0     0     0     0" + "    0    0    0    0    0    0";
    EXPECT_EQ(Section("TABELA KOLA ( HRONOLOSKI )", 11), Table({}, sum)) << "Kolo " << kolo;
  }
}

// One round of game type 0 at 10 a ticket, its super premiums by mode and bingo payout.
struct SuperCase {
  std::uint8_t mode;
  std::int32_t binPayout;
  const char* bin;
  const char* spl;
  const char* spb;
  const char* spp;
};

TEST_F(RoundTable, SuperPremiumsByModeAndLimit) {
  const SuperCase cases[] = {
      {1, 1000, "  1000", "   100", "   100", "   -50"},  // 150 - 100 - 100
      {2, 1000, "  1000", "   200", "     0", "   -50"},  // twice SPL[20]
      {3, 1000, "  1000", "     0", "   300", "  -150"},  // three times SPB[40]
      {3, 999, "   999", "     0", "     0", "   150"},   // bingo payout below the limit
      {0, 5000, "  5000", "     0", "     0", "   150"},
  };
  for (const SuperCase& c : cases) {
    DG->Kolo = 2;
    DG->SPL[20] = 100;
    DG->SPB[40] = 100;
    TVIParam& a = DG->IgreArh[1];
    a.Cen = 10;
    a.SUP = c.mode;
    TKolo& k = DG->KoloArh[1];
    k.TkB = 1;
    SetKat(k, {30, 0, 300, 0, 0, 30, 0, 0, 30, 90, 0, 0, 0, 150});
    k.Ispl[Kat_BIN] = c.binPayout;
    k.DobLop[Faza_Lin] = 20;
    k.DobLop[Faza_Bin] = 40;
    ASSERT_TRUE(SaveAndReport());
    const std::string line = std::string("  1 GA  0  0 20 40 10.0*  30=   300   30   30   90  150    0     0") +
                             c.bin + c.spl + c.spb + "    0    0    0    0    0    0    0    0    0" +
                             c.spp;
    EXPECT_EQ(Section("TABELA KOLA ( HRONOLOSKI )", 9)[8], line) << "mode " << int(c.mode);
  }
}

TEST_F(RoundTable, SevenDigitStakeWidensTheLine) {
  DG->Kolo = 2;
  DG->IgreArh[1].Cen = 50;
  TKolo& k = DG->KoloArh[1];
  k.TkB = 1;
  SetKat(k, {2000, 0, 1000000});
  ASSERT_TRUE(SaveAndReport());
  const std::string line = std::string("  1 GA  0  0  0  0 50.0*2000=1000000") + "    0    0    0    0" + "    0" +
                           "     0     0     0     0" + "    0    0    0    0    0    0    0    0    0" + "     0";
  EXPECT_EQ(line.size(), 136u);
  EXPECT_EQ(Section("TABELA KOLA ( HRONOLOSKI )", 9)[8], line);
}

// The ticket price of a round, in the round table (one digit) and in the round block's bottom edge
// (two digits), and the seller's money of 12 tickets: a board of five in the tombola mode and for
// ticket base 2, of six otherwise; a wider price makes the field longer.
TEST_F(RoundTable, TicketPriceByModeAndBase) {
  struct Case {
    std::uint8_t tombola, base;
    std::int32_t cen;
    std::uint8_t deli, perBoard;
    const char* table;
    const char* edge;
    const char* money;
  } const cases[] = {
      {0, 1, 120, 1, 1, "  2.0", " 2.00", "    24"},
      {1, 1, 120, 1, 1, "  2.4", " 2.40", "    29"},  // 28.8
      {0, 2, 120, 1, 1, "  2.4", " 2.40", "    29"},
      {1, 0, 120, 1, 1, "  2.4", " 2.40", "    29"},
      {0, 1, 100, 0, 1, " 16.7", "16.67", "   200"},
      {0, 0, 250, 2, 0, "  2.5", " 2.50", "    30"},
      {0, 3, 99999, 0, 0, "99999.0", "99999.00", "1199988"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.tombola) << " base " << int(c.base) << " " << c.cen);
    CFG.BingoTombola = c.tombola;
    DG->Kolo = 2;
    TVIParam& a = DG->IgreArh[1];
    a.Cen = c.cen;
    a.Deli = c.deli;
    a.TkTb = c.perBoard;
    TKolo& k = DG->KoloArh[1];
    k.TkB = c.base;
    Seller(k, 0, 1, 1, 13, 0);
    ASSERT_TRUE(SaveAndReport());
    const std::string row = Section("TABELA KOLA ( HRONOLOSKI )", 9)[8];
    EXPECT_EQ(row.substr(18, std::string(c.table).size() + 1), std::string(c.table) + "*") << row;
    const std::vector<std::string> block = Section("   DETALJNO - PO IGRAMA   ", 8);
    ASSERT_EQ(block.size(), 8u);
    EXPECT_NE(block[6].find(HH(2) + c.edge + HH(6)), std::string::npos) << block[6];
    EXPECT_EQ(block[7].substr(32, std::string(c.money).size()), c.money) << block[7];
  }
}

}  // namespace
}  // namespace reporttest
