// Independent checks of the day files: names, the ball-order text written out by hand, which copies
// each program mode makes, and which day file the start takes.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/app_globals.h"
#include "app/app_type.h"
#include "app/file_names.h"
#include "day/day_files.h"
#include "day/day_fixture.h"
#include "day/day_globals.h"
#include "day/day_start.h"
#include "day/game_names.h"

namespace {

namespace fs = std::filesystem;

class AuditDayFilesTest : public daytest::DayTest {
 protected:
  void SetUp() override {
    DayTest::SetUp();
    DG->Grad = "GORVICA";
    sDayKey = "260917G0.DG";
  }
  // A file of size bytes; byte 8 (Kolo) tells which one was loaded.
  void MakeFile(const std::string& name, std::size_t size, std::uint8_t kolo = 0) {
    const std::vector<char> bytes = DayFileBytes(size, kolo);
    std::ofstream(Host(cFold_Dg) + "/" + name, std::ios::binary).write(bytes.data(), static_cast<long>(size));
  }
  void Draw(std::initializer_list<int> balls) {
    for (int b : balls) DG->Red[++DG->BrLop] = static_cast<std::uint8_t>(b);
  }
  static std::string Asterisks() { return "***************************************\r\n"; }
};

TEST_F(AuditDayFilesTest, RoundCopyNamesByRoundJustClosed) {
  struct Case {
    const char* key;
    std::uint8_t kolo;  // the next round is already open
    const char* path;
  };
  for (const Case& c : {Case{"260917G0.DG", 8, "C:\\ZR\\Bingo\\Arh\\DMG\\0917G007.DG"},
                        Case{"261231GA.DG", 13, "C:\\ZR\\Bingo\\Arh\\DMG\\1231GA12.DG"},
                        Case{"270101G3.DG", 2, "C:\\ZR\\Bingo\\Arh\\DMG\\0101G301.DG"}}) {
    sDayKey = c.key;
    DG->Kolo = c.kolo;
    EXPECT_EQ(RoundCopyPath(), c.path) << c.key;
  }
}

// A program whose file name begins with C never sets a day key; a round it closes in the normal
// mode still runs every save of the round's end.
TEST_F(AuditDayFilesTest, RoundEndSavesWithoutADayKeyDoNotThrow) {
  sDayKey = "";
  DG->Kolo = 8;
  nAppType = AppType_BINGO;
  VI_Defaults();
  EXPECT_NO_THROW(DGSave_All());
  EXPECT_EQ(RoundCopyPath(), "C:\\ZR\\Bingo\\Arh\\DMG\\07.DG");
}

TEST_F(AuditDayFilesTest, BallOrderTextOfThreeLines) {
  DG->Kolo = 14;
  Draw({7, 61, 17, 90, 1, 45, 33, 2, 88, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22});
  DG->KoloTek.DobLop[5] = 12;
  DG_SaveBallsTxt();
  const std::string block1 = Asterisks() +
                             "KOLO                       : 14\r\n"
                             "Broj izvucenih loptica     : 21\r\n"
                             "Redosled izvucenih loptica : \r\n"
                             "   7  61  17  90   1  45  33   2  88  10\r\n"
                             "  11 12L  13  14  15  16  18  19  20  21\r\n"
                             "  22\r\n";
  EXPECT_EQ(Text("C:\\ZR\\Bingo\\Arh\\Bub\\260917G0.TXT"), block1);

  // The next round: the line at the first ball, twenty balls (a whole last line, then an empty one).
  DG->Kolo = 15;
  DG->BrLop = 0;
  Draw({9, 8, 7, 6, 5, 4, 3, 2, 1, 90, 89, 88, 87, 86, 85, 84, 83, 82, 81, 80});
  DG->KoloTek.DobLop[5] = 1;
  DG_SaveBallsTxt();
  const std::string block2 = Asterisks() +
                             "KOLO                       : 15\r\n"
                             "Broj izvucenih loptica     : 20\r\n"
                             "Redosled izvucenih loptica : \r\n"
                             "  9L   8   7   6   5   4   3   2   1  90\r\n"
                             "  89  88  87  86  85  84  83  82  81  80\r\n"
                             "\r\n";
  EXPECT_EQ(Text("C:\\ZR\\Bingo\\Arh\\Bub\\260917G0.TXT"), block1 + block2);
}

TEST_F(AuditDayFilesTest, BallOrderTextOfARoundWithoutBalls) {
  DG->Kolo = 100;
  EXPECT_EQ(BallOrderText(), Asterisks() +
                                 "KOLO                       : 100\r\n"
                                 "Broj izvucenih loptica     : 0\r\n"
                                 "Redosled izvucenih loptica : \r\n"
                                 "\r\n");
}

TEST_F(AuditDayFilesTest, CopiesByProgramMode) {
  DG->Kolo = 4;
  VI_Defaults();
  const std::string kolo = "C:\\ZR\\Bingo\\Arh\\DMG\\0917G003.DG";
  const std::string net = "C:\\ZR\\Bingo\\Arh\\Net\\260917G0.DG";
  const std::string day = "C:\\ZR\\Bingo\\Arh\\Dg\\260917G0.DG";
  for (std::uint8_t mode : {AppType_REPORT, AppType_SetUp}) {
    nAppType = mode;
    DGSave_All();
    for (const std::string& p : {day, kolo, net, File_NetCVI}) EXPECT_FALSE(plat::FileExists(p)) << p << int(mode);
  }
  nAppType = AppType_BINGO;
  DGSave_All();
  for (const std::string& p : {day, kolo, net}) EXPECT_EQ(plat::FileSize(p), 81256) << p;
  EXPECT_TRUE(plat::FileExists(File_NetCVI));
  EXPECT_FALSE(plat::FileExists("A:\\260917G0.DG"));  // the floppy copy only by its command
}

TEST_F(AuditDayFilesTest, FailedRoundAndNetworkCopiesAreSilent) {
  DG->Kolo = 4;
  fs::remove_all(Host("C:\\ZR\\Bingo\\Arh\\DMG"));
  Fold_Net = "D:\\ZR\\NoSuchNet";
  DG_SaveKolo();
  DG_SaveNet();
  EXPECT_EQ(DailyLog().find("Neuspesno"), std::string::npos);
  Fold_Net = "D:\\ZR";
  DG_SaveNet();
  EXPECT_EQ(plat::FileSize("D:\\ZR\\260917G0.DG"), 81256);  // the network folder is a setting
}

TEST_F(AuditDayFilesTest, DayFileThatCannotBeWrittenIsLoggedAndLeftAlone) {
  fs::create_directories(Host(cFold_Dg) + "/260917G0.DG");  // a folder stands where the file goes
  DG_SaveDay();
  EXPECT_NE(DailyLog().find("> Neuspesno snimanje fajla : C:\\ZR\\Bingo\\Arh\\Dg\\260917G0.DG\r\n"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(Host(cFold_Dg) + "/260917G0.DG"));
  EXPECT_EQ(std::distance(fs::directory_iterator(Host(cFold_Dg)), fs::directory_iterator()), 1);  // no temporary left
}

TEST_F(AuditDayFilesTest, ReadTakesTheFirstRecordOfALongerFile) {
  std::vector<char> two = DayFileBytes(2 * 81256, 5);
  std::copy(two.begin(), two.begin() + 81256, two.begin() + 81256);
  two[81256 + 8] = 6;
  std::ofstream(Host(cFold_Dg) + "/260917G0.DG", std::ios::binary).write(two.data(), static_cast<long>(two.size()));
  ASSERT_TRUE(DG_LoadDay());
  EXPECT_EQ(DG->Kolo, 5);
  DG_SaveDay();  // created or truncated: one record
  EXPECT_EQ(plat::FileSize("C:\\ZR\\Bingo\\Arh\\Dg\\260917G0.DG"), 81256);
}

TEST_F(AuditDayFilesTest, NewestDayFileByNameOrderLetterAndSize) {
  struct Case {
    const char* name;
    std::size_t size;
    bool qualifies;
  };
  // Each case is added to the folder in turn; the expected newest follows each addition.
  const Case cases[] = {
      {"260917G0.DG", 81256, true},      {"260917G1.DG", 3 * 81256, true},  // a whole multiple
      {"260917G2.DG", 81255, false},     {"260917G3.DG", 81256 + 1, false},
      {"260918G0.DG", 0, false},         {"260918H0.DG", 81256, false},     // another city
      {"26091G80.DG", 81256, false},     // the letter is not the seventh character
      {"260917G1.dg", 81256, true},      // ".DG" in any case; by character codes "dg" > "DG"
      {"260917G9.TXT", 81256, false},
      {"260917G5.DG", 81256, true},      {"260917GA.DG", 81256, true},
      {"260917GA_old.DG", 81256, true},  // anything between the letter and ".DG"
  };
  std::string newest;
  for (const Case& c : cases) {
    MakeFile(c.name, c.size);
    if (c.qualifies) newest = c.name;
    EXPECT_EQ(uDGFind_Last(cFold_Dg), newest) << "after " << c.name;
  }
  fs::create_directories(Host(cFold_Dg) + "/261001G0.DG");  // a folder is never a day file
  EXPECT_EQ(uDGFind_Last(cFold_Dg), "260917GA_old.DG");
  DG->Grad = "HALA";
  EXPECT_EQ(uDGFind_Last(cFold_Dg), "260918H0.DG");
}

TEST_F(AuditDayFilesTest, SearchMakesTheFolder) {
  fs::remove_all(Host(cFold_Dg));
  EXPECT_EQ(uDGFind_Last(cFold_Dg), "");
  EXPECT_TRUE(fs::is_directory(Host(cFold_Dg)));
}

TEST_F(AuditDayFilesTest, LoadedDayTakesItsKeyFromTheFileName) {
  DG_InitHeader();
  DG->Kolo = 9;
  DG->DanKljuc = "111111X1.DG";
  DG->sDatum = "111111";
  sDayKey = "260916G4.DG";
  DG_SaveDay();
  std::memset(static_cast<void*>(DG), 0, TDG_Size);
  DG->Grad = "GORVICA";
  sDayKey = "";
  uDGFind_First();
  EXPECT_EQ(sDayKey, "260916G4.DG");
  EXPECT_EQ(DG->Kolo, 9);
  EXPECT_EQ(DG->DanKljuc.str(), "260916G4.DG");
  EXPECT_EQ(DG->sDatum.str(), "260916");
  EXPECT_EQ(DailyLog().find("Prvi put"), std::string::npos);
}

TEST_F(AuditDayFilesTest, NamesBelow1001AreAFirstStart) {
  MakeFile("000917G1.DG", 81256, 7);
  Dates_SetToday();
  uDGFind_First();
  EXPECT_NE(DailyLog().find("Prvi put startujete program BINGO"), std::string::npos);
  EXPECT_EQ(sDayKey, "261219G0.DG");
  MakeFile("100101G0.DG", 81256, 7);  // "1001..." is not less than "1001"
  uDGFind_First();
  EXPECT_EQ(sDayKey, "100101G0.DG");
  EXPECT_EQ(DG->Kolo, 7);
}

TEST_F(AuditDayFilesTest, UnreadableNewestIsPassedOverForTheNextNewest) {
  MakeFile("261218G0.DG", 81256, 3);
  MakeFile("261218G1.DG", 81256, 4);
  // Sorts first, but its day file (key8 + ".DG" = 261219G0.DG) is not there.
  MakeFile("261219G0-copy.DG", 81256, 5);
  MakeFile("261219G1.DG", 0);  // empty
  uDGFind_First();
  EXPECT_EQ(sDayKey, "261218G1.DG");
  EXPECT_EQ(DG->Kolo, 4);
  EXPECT_NE(DailyLog().find("Neuspesno citanje fajla : C:\\ZR\\Bingo\\Arh\\Dg\\261219G0.DG"), std::string::npos);
  EXPECT_EQ(plat::FileSize("C:\\ZR\\Bingo\\Arh\\Dg\\261219G1.DG"), 0);  // left in place
}

}  // namespace
