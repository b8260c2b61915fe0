#include "day/game_names.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "app/file_names.h"
#include "day/day_globals.h"
#include "day/day_fixture.h"
#include "link/link_globals.h"

namespace {

using daytest::DayTest;

std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) {
      lines.push_back(text.substr(at) + "<no CR LF>");
      break;
    }
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

std::vector<int> Numbers(const std::string& line) {
  std::istringstream in(line);
  std::vector<int> v;
  for (int n; in >> n;) v.push_back(n);
  return v;
}

using GameNamesTest = DayTest;

TEST_F(GameNamesTest, BuiltInSetsByConfiguration) {
  CFG.VII = 1;
  VI_Defaults();
  EXPECT_EQ(VI_Name(10), "JACK POT ~2~");
  EXPECT_EQ(VI_Code(10), "J2");
  EXPECT_EQ(VI_Short(4), "NAGRD");
  EXPECT_EQ(VI_Name10(4), "~N~AGRADNA");
  EXPECT_EQ(VI_FindSlot(0), 10);
  EXPECT_EQ(VI_FindSlot(9), 4);   // order 10
  EXPECT_EQ(VI_FindSlot(20), 0);  // no game type has that place
  CFG.VII = 0;
  VI_Defaults();
  EXPECT_EQ(VI_Code(9), "SJ");
  EXPECT_EQ(VI_Name(14), "PRAZNO");
  EXPECT_EQ(VI_FindSlot(0), 11);
  EXPECT_EQ(VI_Code(15), "");
}

TEST_F(GameNamesTest, ProtocolSixPutsJackPotOneInTheFirstThreeSlots) {
  VI_Defaults();
  nProtokol = 6;
  for (int k = 0; k <= 2; ++k) EXPECT_EQ(VI_FindSlot(k), 11) << k;
  EXPECT_EQ(VI_FindSlot(3), 8);  // order 4 in set 1
}

TEST_F(GameNamesTest, NamesFileLinesAreRightAlignedFields) {
  VI_Defaults();
  ASSERT_TRUE(VI_WriteFile(File_NetCVI));
  const std::vector<std::string> lines = CrLfLines(Text(File_NetCVI));
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[4], " 5 10 NG NAGRD          ~N~AGRADNA");
  EXPECT_EQ(lines[0], " 1  0 FX FIXNA             ~F~IXNA");
  EXPECT_EQ(lines[13], "14  0 RZ    RZ                  RZ");
}

TEST_F(GameNamesTest, NamesFileRoundTripCutsNamesToTen) {
  VI_Defaults();
  std::vector<TVIName> built(std::begin(VI_Names), std::end(VI_Names));
  ASSERT_TRUE(VI_WriteFile(File_cVIw));
  for (TVIName& n : VI_Names) n = TVIName{};
  VI_Ini();
  for (int g = 0; g < 14; ++g) {
    EXPECT_EQ(VI_Names[g].Order, built[g].Order) << g;
    EXPECT_EQ(VI_Code(g), built[g].Code) << g;
    EXPECT_EQ(VI_Short(g), built[g].Short) << g;
    EXPECT_EQ(VI_Name(g), built[g].Name.substr(0, 10)) << g;
  }
  EXPECT_EQ(VI_Name(3), "ZA ~I~GRAC");
  EXPECT_EQ(VI_Name(14), "");  // not in the file
}

TEST_F(GameNamesTest, MissingNamesFileKeepsTablesUnreadableOneBringsDefaultsBack) {
  VI_Defaults();
  VI_Names[3].Name = "MOJA IGRA";
  VI_Ini();
  EXPECT_EQ(VI_Name(3), "MOJA IGRA");
  ASSERT_TRUE(plat::WriteText(File_cVIw, " 1  x\r\n"));
  VI_Ini();
  EXPECT_EQ(VI_Name(3), "ZA ~I~GRACE");
}

using RezDefTest = DayTest;

TEST_F(RezDefTest, MissingFileInstallsAndWritesTheDefaults) {
  RezDef_Ini();
  EXPECT_NE(DailyLog().find("Nije pronadjen RezDefW.txt, pa je pocetni rezim svih fondova isti"), std::string::npos);
  EXPECT_NE(DailyLog().find("Press Any Key To Continue..."), std::string::npos);
  const std::vector<std::string> lines = CrLfLines(Text(File_RezDefW));
  ASSERT_EQ(lines.size(), 14u);
  for (const std::string& l : lines) EXPECT_EQ(l.size(), 122u);
  const std::vector<int> g0 = Numbers(lines[0]);
  ASSERT_EQ(g0.size(), 27u);
  EXPECT_EQ(g0[0], 0);  // price 0
  EXPECT_EQ(std::vector<int>(g0.begin() + 19, g0.begin() + 24), (std::vector<int>{90, 90, 90, 40, 90}));
  EXPECT_EQ(lines[1], "   10  0  0  1  3       0       0       0       0       0  10   0   0   0  50   0   0   0   0"
                      " 90 90 90 40 90  3  0       0");
  EXPECT_EQ(Numbers(lines[12])[19], 13);  // SL
  EXPECT_EQ(Numbers(lines[9])[22], 45);   // the J3 starting maximum ball
  EXPECT_EQ(DG->IgreTek[14].Cen, 10);
  EXPECT_EQ(DG->JPInk[14], 8);
  EXPECT_EQ(DG->AutoMxL[5].nZa, 8);
}

TEST_F(RezDefTest, ReadBackStoresEveryFieldAndClampsTheCategoryCodes) {
  RezDef_Ini();
  // Game type 2 with every field set; JPInk 7 and nZa 4 stand for codes beyond 8.
  const std::string line2 = "  120  2  1  3  7    1000    2000    3000    4000    5000  11  12  13  14  15  16  17  18  19"
                            " 21 22 23 24 25  4  6    7000";
  std::string text = Text(File_RezDefW);
  std::vector<std::string> lines = CrLfLines(text);
  lines[2] = line2;
  text.clear();
  for (const std::string& l : lines) text += l + "\r\n";
  ASSERT_TRUE(plat::WriteText(File_RezDefW, text));
  DG->IgreDan[2].Cen = 99;
  RezDef_Ini();
  EXPECT_NE(DailyLog().find("Ucitava se datoteka RezDefW.txt"), std::string::npos);
  const TVIParam& t = DG->IgreTek[2];
  EXPECT_EQ(DG->IgreDan[2].Cen, 0);  // the other tables are cleared
  EXPECT_EQ(t.Cen, 120);
  EXPECT_EQ(t.SUP, 2);
  EXPECT_EQ(t.JP, 1);
  EXPECT_EQ(t.JP5, 3);
  EXPECT_EQ(DG->JPInk[2], 8);
  for (int k = Kat_LIN; k <= Kat_BIN; ++k) EXPECT_EQ(t.Fnd[k], (k - 4) * 1000);
  for (int k = Kat_LIN; k <= Kat_pJ3; ++k) EXPECT_EQ(t.Prc[k], k + 6);
  EXPECT_EQ(t.PrcBon2, 19);
  for (int k = Kat_LIN; k <= Kat_BIN; ++k) EXPECT_EQ(t.MxL[k], k + 16);
  EXPECT_EQ(DG->AutoMxL[2].nZa, 8);
  EXPECT_EQ(DG->AutoMxL[2].nPlus1, 6);
  EXPECT_EQ(DG->AutoMxL[2].nNa, 7000);
  EXPECT_EQ(t.Deli, 0);
  RezDef_Write();
  EXPECT_EQ(CrLfLines(Text(File_RezDefW))[2], "  120  2  1  3  3    1000    2000    3000    4000    5000  11  12  13  14  15  16  17"
                                               "  18  19 21 22 23 24 25  3  6    7000");
}

TEST_F(RezDefTest, LongOrGarbledFiles) {
  RezDef_Ini();
  std::string text = Text(File_RezDefW);
  const std::string row = CrLfLines(text)[1] + "\r\n";
  for (int i = 0; i < 5; ++i) text += row;  // 19 lines: the table keeps 15
  ASSERT_TRUE(plat::WriteText(File_RezDefW, text));
  RezDef_Ini();
  EXPECT_EQ(DG->IgreTek[14].Cen, 10);
  EXPECT_EQ(DG->IgreTek[0].Cen, 0);

  ASSERT_TRUE(plat::WriteText(File_RezDefW, ""));
  RezDef_Ini();  // empty: the defaults again, and the file rewritten
  EXPECT_EQ(CrLfLines(Text(File_RezDefW)).size(), 14u);
  EXPECT_EQ(DG->IgreTek[1].Prc[Kat_BIN], 50);

  ASSERT_TRUE(plat::WriteText(File_RezDefW, "   10  0  x\r\n"));
  RezDef_Ini();  // garbled: the built-in rules in memory, the hall's file left as it is
  EXPECT_EQ(Text(File_RezDefW), "   10  0  x\r\n");
  EXPECT_EQ(DG->IgreTek[1].Prc[Kat_BIN], 50);
}

}  // namespace
