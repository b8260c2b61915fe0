// The game-type names and the defaults file: the built-in sets, whole file texts written out by hand
// from their column layouts, and files a hall keeps read back.
#include "day/game_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config_record.h"
#include "app/file_names.h"
#include "day/day_globals.h"
#include "link/link_globals.h"
#include "support/hall_fixture.h"

namespace {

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

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Set 1: line number in 2, order in 3, code in 3, short name in 6, the name's first 10 characters in 20.
const std::string cSet1File =
    " 1  0 FX FIXNA" + Blanks(13) + "~F~IXNA\r\n" +
    " 2  0 OB OBICN" + Blanks(12) + "~O~BICNA\r\n" +
    " 3  3 KR   KRT" + Blanks(11) + "~K~ARTICE\r\n" +
    " 4  5 IG ZAIGR" + Blanks(10) + "ZA ~I~GRAC\r\n" +
    " 5 10 NG NAGRD" + Blanks(10) + "~N~AGRADNA\r\n" +
    " 6  7 DN DNBON" + Blanks(10) + "~D~NEVNI B\r\n" +
    " 7  8 BO BONUS" + Blanks(13) + "~B~ONUS\r\n" +
    " 8  9 MG  MEGA" + Blanks(14) + "ME~G~A\r\n" +
    " 9  4 MJ MJSTR" + Blanks(10) + "~M~AJSTORI\r\n" +
    "10  2 DB SUPER" + Blanks(10) + "~S~UPER BI\r\n" +
    "11  1 J2 JPOT2" + Blanks(10) + "JACK POT ~\r\n" +
    "12  6 J1 JPOT1" + Blanks(10) + "~J~ACK POT\r\n" +
    "13  0 SL    SL" + Blanks(18) + "SL\r\n" +
    "14  0 RZ    RZ" + Blanks(18) + "RZ\r\n";

// The built-in defaults: 27 numbers right-aligned in 5, 3, 3, 3, 3, 8 x 5, 4 x 9, 3 x 7, 8.
const std::string cFnd0 = "       0       0       0       0       0";
const std::string cTail = "  3  0       0\r\n";  // nZa - 5, nPlus1, nNa
std::string DefaultsLine(const std::string& cen, const std::string& lin, const std::string& mxl) {
  return cen + "  0  0  1  3" + cFnd0 + lin + "   0   0   0  50" + "   0   0   0   0" + mxl + cTail;
}
const std::string cMxL = " 90 90 90 40 90";
const std::string cDefaultsFile =
    DefaultsLine("    0", "   0", cMxL) +                                                   // 0: no price, no line
    DefaultsLine("   10", "  10", cMxL) + DefaultsLine("   10", "  10", cMxL) +          // 1, 2
    DefaultsLine("   10", "  10", cMxL) + DefaultsLine("   10", "  10", cMxL) +          // 3, 4
    DefaultsLine("   10", "  10", cMxL) + DefaultsLine("   10", "  10", cMxL) +          // 5, 6
    DefaultsLine("   10", "  10", cMxL) + DefaultsLine("   10", "  10", cMxL) +          // 7, 8
    DefaultsLine("   10", "  10", " 90 90 90 45 90") +                                   // 9: J3 at 45
    DefaultsLine("   10", "  10", cMxL) + DefaultsLine("   10", "  10", cMxL) +          // 10, 11
    DefaultsLine("    0", "  10", " 13 13 90 13 90") +                                   // 12: SL
    DefaultsLine("    0", "  10", cMxL);                                                  // 13: RZ

using GameNamesTest = testsupport::HallTest;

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

TEST_F(GameNamesTest, NamesFileOfSetOneWrittenForTheConsoles) {
  CFG.VII = 1;
  VI_Defaults();
  VI_Save();
  EXPECT_EQ(Text(File_NetCVI), cSet1File);
  ASSERT_TRUE(VI_WriteFile(File_cVIw));
  EXPECT_EQ(Text(File_cVIw), cSet1File);
}

TEST_F(GameNamesTest, NamesFileOfSetZeroFirstAndLastLines) {
  CFG.VII = 0;
  VI_Defaults();
  ASSERT_TRUE(VI_WriteFile(File_NetCVI));
  const std::string t = Text(File_NetCVI);
  EXPECT_EQ(t.substr(0, 36), " 1  0 J7  JCK7" + Blanks(11) + "J.POT ~7~\r\n");
  EXPECT_EQ(t.substr(t.size() - 2 * 36), "13  0 SL    SL" + Blanks(18) + "SL\r\n" + "14  0 RZ    RZ" + Blanks(18) + "RZ\r\n");
  EXPECT_EQ(t.size(), 14u * 36u);  // game type 14 is not in the file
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

TEST_F(GameNamesTest, NamesFilePlacedByHandIsReadAtItsFixedPositions) {
  CFG.VII = 1;
  VI_Defaults();
  // The placed file differs from the built-in set in three places.
  std::string placed = cSet1File;
  placed.replace(36 * 3 + 2, 12, "  6 XY ABCDE");  // game type 3: order 6, code XY, short ABCDE
  plat::WriteText(File_cVIw, placed);
  VI_Ini();
  EXPECT_EQ(VI_Names[3].Order, 6);
  EXPECT_EQ(VI_Code(3), "XY");
  EXPECT_EQ(VI_Short(3), "ABCDE");
  EXPECT_EQ(VI_Name(3), "ZA ~I~GRAC");    // the round trip cuts names to ten characters
  EXPECT_EQ(VI_Short(2), "KRT");          // leading blanks removed
  EXPECT_EQ(VI_Name(0), "~F~IXNA");
  EXPECT_EQ(VI_Code(12), "SL");
  EXPECT_EQ(VI_Names[4].Order, 10);
  EXPECT_EQ(VI_Name(14), "PRAZNO");       // not in the file: stays
  EXPECT_EQ(VI_FindSlot(5), 11);          // order 6: game types 11 and 3, searched from 11 down
}

// No names file keeps the tables as they are; an unreadable one brings the built-in set back.
TEST_F(GameNamesTest, NoNamesFileKeepsTheTablesAndABadOneBringsTheBuiltInSetBack) {
  for (const char* bad : {" 1  x\r\n", " 1 xx\r\n"}) {
    plat::DeleteFile(File_cVIw);
    CFG.VII = 1;
    VI_Defaults();
    VI_Names[3].Name = "MOJA IGRA";
    VI_Names[4].Name = "CHANGED";
    VI_Ini();  // no file
    EXPECT_EQ(VI_Name(3), "MOJA IGRA") << bad;
    EXPECT_EQ(VI_Name(4), "CHANGED") << bad;
    ASSERT_TRUE(plat::WriteText(File_cVIw, bad));
    VI_Ini();
    EXPECT_EQ(VI_Name(3), "ZA ~I~GRACE") << bad;
    EXPECT_EQ(VI_Name(4), "~N~AGRADNA IGRA") << bad;
  }
}

using RezDefTest = testsupport::HallTest;

TEST_F(RezDefTest, MissingDefaultsFileIsWrittenWithTheBuiltInDefaults) {
  RezDef_Ini();
  EXPECT_EQ(Text(File_RezDefW), cDefaultsFile);
  const std::string log = DailyLog();
  EXPECT_NE(log.find("> Nije pronadjen RezDefW.txt, pa je pocetni rezim svih fondova isti\r\n"), std::string::npos);
  EXPECT_NE(log.find("> Press Any Key To Continue...\r\n"), std::string::npos);
  // Game type 14 is not in the file but takes the defaults too.
  const TVIParam& p = DG->IgreTek[14];
  EXPECT_EQ(p.Cen, 10);
  EXPECT_EQ(p.Prc[Kat_LIN], 10);
  EXPECT_EQ(p.Prc[Kat_BIN], 50);
  EXPECT_EQ(p.MxL[Kat_BON], 40);
  EXPECT_EQ(p.JP5, 1);
  EXPECT_EQ(DG->JPInk[14], 8);
  EXPECT_EQ(DG->AutoMxL[14].nZa, 8);
  EXPECT_EQ(DG->AutoMxL[5].nZa, 8);
}

// A hall's file with one row changed in every field: the row is stored, the other tables cleared,
// JPInk and nZa fields of 7 or 9 end as code 8 and are written back as 8 - 5 = 3.
TEST_F(RezDefTest, DefaultsFileOfTheHallIsReadFieldByField) {
  struct Case {
    int row;
    const char* line;
    std::int32_t cen;
    std::uint8_t jp5, mxlLin, nPlus1;
    std::int32_t nNa;
    const char* written;
  };
  const Case cases[] = {
      {2,
       "  120  2  1  3  7    1000    2000    3000    4000    5000  11  12  13  14  15  16  17  18  19"
       " 21 22 23 24 25  4  6    7000",
       120, 3, 21, 6, 7000,
       "  120  2  1  3  3    1000    2000    3000    4000    5000  11  12  13  14  15  16  17"
       "  18  19 21 22 23 24 25  3  6    7000"},
      {0,
       "  250  2  1  4  7    1000    2000    3000    4000    5000  11  12  13  14  15"
       "  16  17  18  19 30 31 32 33 34  9  2   12345",
       250, 4, 30, 2, 12345,
       "  250  2  1  4  3    1000    2000    3000    4000    5000  11  12  13  14  15"
       "  16  17  18  19 30 31 32 33 34  3  2   12345"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    std::vector<std::string> lines = CrLfLines(cDefaultsFile);
    lines[c.row] = c.line;
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    ASSERT_TRUE(plat::WriteText(File_RezDefW, text));
    DG->IgreDan[c.row].Cen = 99;
    RezDef_Ini();
    EXPECT_EQ(DG->IgreDan[c.row].Cen, 0);  // the other tables are cleared
    const TVIParam& t = DG->IgreTek[c.row];
    EXPECT_EQ(t.Cen, c.cen);
    EXPECT_EQ(t.SUP, 2);
    EXPECT_EQ(t.JP, 1);
    EXPECT_EQ(t.JP5, c.jp5);
    EXPECT_EQ(DG->JPInk[c.row], 8);
    for (int k = Kat_LIN; k <= Kat_BIN; ++k) EXPECT_EQ(t.Fnd[k], (k - 4) * 1000) << k;
    for (int k = Kat_LIN; k <= Kat_pJ3; ++k) EXPECT_EQ(t.Prc[k], k + 6) << k;
    EXPECT_EQ(t.PrcBon2, 19);
    for (int k = Kat_LIN; k <= Kat_BIN; ++k) EXPECT_EQ(t.MxL[k], c.mxlLin + k - Kat_LIN) << k;
    EXPECT_EQ(DG->AutoMxL[c.row].nZa, 8);
    EXPECT_EQ(DG->AutoMxL[c.row].nPlus1, c.nPlus1);
    EXPECT_EQ(DG->AutoMxL[c.row].nNa, c.nNa);
    EXPECT_EQ(t.Deli, 0);
    EXPECT_EQ(t.TkTb, 0);
    EXPECT_EQ(t.LN1b, 0);
    EXPECT_EQ(DG->IgreTek[9].MxL[Kat_BON], 45);
    EXPECT_EQ(DG->IgreTek[12].MxL[Kat_LIN], 13);
    EXPECT_EQ(DG->IgreTek[14].Cen, 0);  // not in the file: cleared
    EXPECT_NE(DailyLog().find("> Ucitava se datoteka RezDefW.txt\r\n"), std::string::npos);
    EXPECT_EQ(DailyLog().find("Nije pronadjen"), std::string::npos);
    RezDef_Write();
    EXPECT_EQ(CrLfLines(Text(File_RezDefW))[c.row], c.written);
  }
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

TEST_F(RezDefTest, DefaultsFileOfSixteenLinesFillsOnlyTheFifteenRows) {
  plat::WriteText(File_RezDefW, cDefaultsFile + DefaultsLine("   77", "  10", cMxL) + DefaultsLine("   88", "  10", cMxL));
  RezDef_Ini();
  EXPECT_EQ(DG->IgreTek[14].Cen, 77);
  EXPECT_EQ(DG->IgreBak[0].Cen, 0);  // the table after IgreTek: a 16th line is not stored
}

// The defaults file is written only when it cannot be opened or is empty; a hall's file with one
// bad line is kept, its good rows taken and the rest given the built-in rules.
TEST_F(RezDefTest, DefaultsFileWithOneShortLineIsNotOverwritten) {
  const std::string hall = DefaultsLine("   25", "  10", cMxL) + "   10  0  0\r\n";
  plat::WriteText(File_RezDefW, hall);
  RezDef_Ini();
  EXPECT_EQ(Text(File_RezDefW), hall);
  EXPECT_EQ(DG->IgreTek[0].Cen, 25);
  EXPECT_EQ(DG->IgreTek[1].Cen, 10);  // built-in
  EXPECT_EQ(DG->IgreTek[VI_J3].MxL[Kat_BON], 45);
  EXPECT_NE(Text(std::string(cFold_Log) + "\\261219.Txt").find("Neuspesno citanje fajla : " + File_RezDefW),
            std::string::npos);
}

}  // namespace
