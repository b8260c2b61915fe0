// Independent checks of the names file and the defaults file: whole file texts written out by hand
// from their column layouts, and files a hall keeps read back.
#include <gtest/gtest.h>

#include <string>

#include "app/config_record.h"
#include "app/file_names.h"
#include "day/day_fixture.h"
#include "day/day_globals.h"
#include "day/game_names.h"

namespace {

class AuditGameNamesTest : public daytest::DayTest {};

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

TEST_F(AuditGameNamesTest, NamesFileOfSetOneWrittenForTheConsoles) {
  CFG.VII = 1;
  VI_Defaults();
  VI_Save();
  EXPECT_EQ(Text(File_NetCVI), cSet1File);
}

TEST_F(AuditGameNamesTest, NamesFileOfSetZeroFirstAndLastLines) {
  CFG.VII = 0;
  VI_Defaults();
  ASSERT_TRUE(VI_WriteFile(File_NetCVI));
  const std::string t = Text(File_NetCVI);
  EXPECT_EQ(t.substr(0, 36), " 1  0 J7  JCK7" + Blanks(11) + "J.POT ~7~\r\n");
  EXPECT_EQ(t.substr(t.size() - 2 * 36), "13  0 SL    SL" + Blanks(18) + "SL\r\n" + "14  0 RZ    RZ" + Blanks(18) + "RZ\r\n");
  EXPECT_EQ(t.size(), 14u * 36u);  // game type 14 is not in the file
}

TEST_F(AuditGameNamesTest, NamesFilePlacedByHandIsReadAtItsFixedPositions) {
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

TEST_F(AuditGameNamesTest, NoNamesFileKeepsTheTablesAndABadOneBringsTheBuiltInSetBack) {
  CFG.VII = 1;
  VI_Defaults();
  VI_Names[4].Name = "CHANGED";
  VI_Ini();  // no file
  EXPECT_EQ(VI_Name(4), "CHANGED");
  plat::WriteText(File_cVIw, " 1 xx\r\n");
  VI_Ini();
  EXPECT_EQ(VI_Name(4), "~N~AGRADNA IGRA");
}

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

TEST_F(AuditGameNamesTest, MissingDefaultsFileIsWrittenWithTheBuiltInDefaults) {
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
}

TEST_F(AuditGameNamesTest, DefaultsFileOfTheHallIsReadField_by_field) {
  // Game type 0 with every field different; a JPInk field of 7 and an nZa field of 9 end as 8.
  const std::string line0 = "  250  2  1  4  7    1000    2000    3000    4000    5000  11  12  13  14  15"
                            "  16  17  18  19 30 31 32 33 34  9  2   12345\r\n";
  plat::WriteText(File_RezDefW, line0 + cDefaultsFile.substr(cDefaultsFile.find("\r\n") + 2));
  RezDef_Ini();
  const TVIParam& t = DG->IgreTek[0];
  EXPECT_EQ(t.Cen, 250);
  EXPECT_EQ(t.SUP, 2);
  EXPECT_EQ(t.JP, 1);
  EXPECT_EQ(t.JP5, 4);
  EXPECT_EQ(DG->JPInk[0], 8);
  EXPECT_EQ(t.Fnd[Kat_LIN], 1000);
  EXPECT_EQ(t.Fnd[Kat_BIN], 5000);
  EXPECT_EQ(t.Prc[Kat_LIN], 11);
  EXPECT_EQ(t.Prc[Kat_BIN], 15);
  EXPECT_EQ(t.Prc[Kat_pJ1], 16);
  EXPECT_EQ(t.Prc[Kat_pJ3], 18);
  EXPECT_EQ(t.PrcBon2, 19);
  EXPECT_EQ(t.MxL[Kat_LIN], 30);
  EXPECT_EQ(t.MxL[Kat_BIN], 34);
  EXPECT_EQ(DG->AutoMxL[0].nZa, 8);
  EXPECT_EQ(DG->AutoMxL[0].nPlus1, 2);
  EXPECT_EQ(DG->AutoMxL[0].nNa, 12345);
  EXPECT_EQ(t.Deli, 0);
  EXPECT_EQ(t.TkTb, 0);
  EXPECT_EQ(t.LN1b, 0);
  EXPECT_EQ(DG->IgreTek[9].MxL[Kat_BON], 45);
  EXPECT_EQ(DG->IgreTek[12].MxL[Kat_LIN], 13);
  EXPECT_EQ(DG->IgreTek[14].Cen, 0);  // not in the file: cleared
  EXPECT_NE(DailyLog().find("> Ucitava se datoteka RezDefW.txt\r\n"), std::string::npos);
  EXPECT_EQ(DailyLog().find("Nije pronadjen"), std::string::npos);
  // Written back, the line takes the stored codes: JPInk 8 - 5 = 3 and nZa 8 - 5 = 3.
  RezDef_Write();
  EXPECT_EQ(Text(File_RezDefW).substr(0, 124),
            "  250  2  1  4  3    1000    2000    3000    4000    5000  11  12  13  14  15"
            "  16  17  18  19 30 31 32 33 34  3  2   12345\r\n");
}

TEST_F(AuditGameNamesTest, DefaultsFileOfSixteenLinesFillsOnlyTheFifteenRows) {
  plat::WriteText(File_RezDefW, cDefaultsFile + DefaultsLine("   77", "  10", cMxL) + DefaultsLine("   88", "  10", cMxL));
  RezDef_Ini();
  EXPECT_EQ(DG->IgreTek[14].Cen, 77);
  EXPECT_EQ(DG->IgreBak[0].Cen, 0);  // the table after IgreTek: a 16th line is not stored
}

// The defaults file is written only when it cannot be opened or is empty; a hall's file with one
// bad line is kept, its good rows taken and the rest given the built-in rules.
TEST_F(AuditGameNamesTest, DefaultsFileWithOneShortLineIsNotOverwritten) {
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
