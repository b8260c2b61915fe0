// The day file and its copies: names, the record image, the search for the newest day of the city,
// the ball-order text, the copies of each program mode, and saves that fail or are cut short.
#include "day/day_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "app/app_globals.h"
#include "app/app_type.h"
#include "app/file_names.h"
#include "day/day_globals.h"
#include "day/day_start.h"
#include "day/game_names.h"
#include "platform/file_faults.h"
#include "support/failing_disk.h"
#include "support/hall_fixture.h"
#include "support/kill_points.h"
#include "support/play_state.h"

namespace {

namespace fs = std::filesystem;

class DayFilesTest : public testsupport::HallTest {
 protected:
  void SetUp() override {
    HallTest::SetUp();
    DG->Grad = "GORVICA";
    sDayKey = "260917G0.DG";
    DG_InitHeader();  // a day's record, as the day start leaves it
  }
  // A file of size bytes in a Windows-form folder; byte 8 (Kolo) marks which one was loaded.
  void MakeFile(const std::string& folder, const std::string& name, std::size_t size, std::uint8_t kolo = 0) {
    const std::vector<char> bytes = DayFileBytes(size, kolo);
    std::ofstream(Host(folder) + "/" + name, std::ios::binary).write(bytes.data(), static_cast<long>(size));
  }
  void MakeFile(const std::string& name, std::size_t size, std::uint8_t kolo = 0) { MakeFile(cFold_Dg, name, size, kolo); }
  static std::string Asterisks() { return "***************************************\r\n"; }
};

TEST_F(DayFilesTest, NamesOfTheDayFileAndItsCopies) {
  DG->Kolo = 8;  // round 7 was just closed
  EXPECT_EQ(DayFilePath(), "C:\\ZR\\Bingo\\Arh\\Dg\\260917G0.DG");
  EXPECT_EQ(RoundCopyPath(), "C:\\ZR\\Bingo\\Arh\\DMG\\0917G007.DG");
  EXPECT_EQ(NetworkCopyPath(), "C:\\ZR\\Bingo\\Arh\\Net\\260917G0.DG");
  EXPECT_EQ(DriveACopyPath(), "A:\\260917G0.DG");
  EXPECT_EQ(BallOrderFilePath(), "C:\\ZR\\Bingo\\Arh\\Bub\\260917G0.TXT");
  // The round copy is named by the round just closed: the next round is already open.
  struct Case {
    const char* key;
    std::uint8_t kolo;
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

TEST_F(DayFilesTest, DayFileIsTheRecordImageAndLoadsBack) {
  DG->Kolo = 3;
  DG->Rsv63870[100] = 7;  // reserved bytes travel too
  DG_SaveDay();
  EXPECT_EQ(Bytes(DayFilePath()), Image());
  const std::vector<std::uint8_t> saved = Image();
  std::memset(static_cast<void*>(DG), 0, TDG_Size);
  ASSERT_TRUE(DG_LoadDay());
  EXPECT_EQ(Image(), saved);
  EXPECT_TRUE(fs::is_empty(Host(cFold_Dg)) == false);
  EXPECT_EQ(std::distance(fs::directory_iterator(Host(cFold_Dg)), fs::directory_iterator()), 1);  // no temporary left
}

TEST_F(DayFilesTest, ShortDayFileIsNotReadAndLeavesTheRecord) {
  MakeFile(cFold_Dg, "260917G0.DG", TDG_Size - 1, 9);
  DG->Kolo = 4;
  EXPECT_FALSE(DG_LoadDay());
  EXPECT_EQ(DG->Kolo, 4);
  EXPECT_NE(DailyLog().find("Neuspesno citanje fajla : C:\\ZR\\Bingo\\Arh\\Dg\\260917G0.DG"), std::string::npos);
}

TEST_F(DayFilesTest, FloppyCopyNeedsDriveA) {
  DG_SaveA();
  EXPECT_NE(DailyLog().find("Neuspesno snimanje fajla : A:\\260917G0.DG"), std::string::npos);
  fs::create_directories(root_ + "/A");
  DG_SaveA();
  EXPECT_EQ(Bytes("A:\\260917G0.DG"), Image());
}

TEST_F(DayFilesTest, SaveAllByProgramMode) {
  DG->Kolo = 8;
  VI_Defaults();
  struct Case {
    std::uint8_t mode;
    bool copies;
  };
  for (Case c : {Case{AppType_REPORT, false}, Case{AppType_SetUp, false}, Case{AppType_BINGO, true}}) {
    nAppType = c.mode;
    DGSave_All();
    EXPECT_EQ(Files_Exists(DayFilePath()), c.copies) << int(c.mode);
    EXPECT_EQ(Files_Exists(RoundCopyPath()), c.copies) << int(c.mode);
    EXPECT_EQ(Files_Exists(NetworkCopyPath()), c.copies) << int(c.mode);
    EXPECT_EQ(Files_Exists(File_NetCVI), c.copies) << int(c.mode);
  }
  EXPECT_EQ(Bytes(DayFilePath()), Image());
  EXPECT_EQ(Bytes(RoundCopyPath()), Image());
  EXPECT_EQ(Bytes(NetworkCopyPath()), Image());
  EXPECT_FALSE(plat::FileExists("A:\\260917G0.DG"));  // the floppy copy only by its command
}

// A program whose file name begins with C never sets a day key; a round it closes in the normal
// mode still runs every save of the round's end.
TEST_F(DayFilesTest, RoundEndSavesWithoutADayKeyDoNotThrow) {
  sDayKey = "";
  DG->Kolo = 8;
  nAppType = AppType_BINGO;
  VI_Defaults();
  EXPECT_NO_THROW(DGSave_All());
  EXPECT_EQ(RoundCopyPath(), "C:\\ZR\\Bingo\\Arh\\DMG\\07.DG");
}

// A kill (or a full disk) at any change of the close's saves leaves each file as it was or whole as
// it was meant: the consoles never read a cut day file or a cut names file.
TEST_F(DayFilesTest, AFaultAnywhereInTheSavesLeavesEachFileOldOrNew) {
  DG->Kolo = 7;
  nAppType = AppType_BINGO;
  VI_Defaults();
  DG_SaveBallsTxt();  // the ball order of an earlier round
  const std::string block = BallOrderText();
  DG->Kolo = 8;
  const std::string next = BallOrderText();
  const std::string names[] = {DayFilePath(), RoundCopyPath(), File_NetCVI, NetworkCopyPath()};
  auto save = [] {
    DGSave_All();
    DG_SaveBallsTxt();
  };
  // What each file holds after a save that nothing disturbs.
  std::vector<std::string> meant;
  save();
  for (const std::string& n : names) meant.push_back(Text(n));
  for (plat::FileFault fault : {plat::FileFault::Stop, plat::FileFault::Fail}) {
    const int points = testsupport::EveryFaultPoint(
        root_, fault,
        [&] {
          for (const std::string& n : names) ASSERT_TRUE(plat::WriteText(n, "old " + n));
          ASSERT_TRUE(plat::WriteText(BallOrderFilePath(), block));
        },
        save,
        [&](int at) {
          for (std::size_t i = 0; i < std::size(names); ++i) {
            const std::string t = Text(names[i]);
            EXPECT_TRUE(t == "old " + names[i] || t == meant[i]) << names[i] << " at " << at << ": " << t.size();
          }
          const std::string balls = Text(BallOrderFilePath());
          EXPECT_TRUE(balls == block || balls == block + next) << "at " << at << ": " << balls.size();
        });
    EXPECT_GE(points, 5 * 5);  // five replacements of five changes each
  }
}

// The ball-order block: a header, then the balls ten to a line, right-aligned in four, the line's
// ball marked L; a whole last line is followed by an empty one.
TEST_F(DayFilesTest, BallOrderBlock) {
  struct Case {
    int kolo;
    std::vector<int> balls;
    std::uint8_t lineBall;  // DobLop[5]; 90 is a line phase over without a confirmed line
    const char* lines;
  };
  const Case cases[] = {
      {3, {5, 61, 17}, 2, "   5 61L  17\r\n"},
      {12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 90}, 90, "   1   2   3   4   5   6   7   8   9  10\r\n  90\r\n"},
      {12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 90, "   1   2   3   4   5   6   7   8   9  10\r\n\r\n"},
      {12, {}, 90, "\r\n"},
      {100, {}, 0, "\r\n"},
      {14, {7, 61, 17, 90, 1, 45, 33, 2, 88, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22}, 12,
       "   7  61  17  90   1  45  33   2  88  10\r\n"
       "  11 12L  13  14  15  16  18  19  20  21\r\n"
       "  22\r\n"},
      {15, {9, 8, 7, 6, 5, 4, 3, 2, 1, 90, 89, 88, 87, 86, 85, 84, 83, 82, 81, 80}, 1,
       "  9L   8   7   6   5   4   3   2   1  90\r\n"
       "  89  88  87  86  85  84  83  82  81  80\r\n"
       "\r\n"},
  };
  for (const Case& c : cases) {
    DG->Kolo = static_cast<std::uint8_t>(c.kolo);
    DG->BrLop = 0;
    for (int b : c.balls) testsupport::RecordBalls({b});
    DG->KoloTek.DobLop[5] = c.lineBall;
    EXPECT_EQ(BallOrderText(), Asterisks() + "KOLO                       : " + std::to_string(c.kolo) +
                                  "\r\nBroj izvucenih loptica     : " + std::to_string(c.balls.size()) +
                                  "\r\nRedosled izvucenih loptica : \r\n" + c.lines)
        << c.kolo << " with " << c.balls.size();
  }
}

TEST_F(DayFilesTest, BallOrderBlocksAreAppended) {
  DG->Kolo = 1;
  testsupport::RecordBalls({5});
  DG_SaveBallsTxt();
  const std::string first = BallOrderText();
  DG->Kolo = 2;
  DG_SaveBallsTxt();
  const std::string second = BallOrderText();
  EXPECT_EQ(Text(BallOrderFilePath()), first + second);
  EXPECT_EQ(Text("C:\\ZR\\Bingo\\Arh\\Bub\\260917G0.TXT"), first + second);
  DG_WriteBalls("Q:\\nowhere\\x.TXT");
  EXPECT_NE(DailyLog().find("Neuspesno snimanje fajla : Q:\\nowhere\\x.TXT"), std::string::npos);
}

TEST_F(DayFilesTest, FailedRoundAndNetworkCopiesAreSilent) {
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

TEST_F(DayFilesTest, DayFileThatCannotBeWrittenIsLoggedAndLeftAlone) {
  fs::create_directories(Host(cFold_Dg) + "/260917G0.DG");  // a folder stands where the file goes
  DG_SaveDay();
  EXPECT_NE(DailyLog().find("> Neuspesno snimanje fajla : C:\\ZR\\Bingo\\Arh\\Dg\\260917G0.DG\r\n"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(Host(cFold_Dg) + "/260917G0.DG"));
  EXPECT_EQ(std::distance(fs::directory_iterator(Host(cFold_Dg)), fs::directory_iterator()), 1);  // no temporary left
}

TEST_F(DayFilesTest, ReadTakesTheFirstRecordOfALongerFile) {
  std::vector<char> two = DayFileBytes(2 * 81256, 5);
  std::copy(two.begin(), two.begin() + 81256, two.begin() + 81256);
  two[81256 + 8] = 6;
  std::ofstream(Host(cFold_Dg) + "/260917G0.DG", std::ios::binary).write(two.data(), static_cast<long>(two.size()));
  ASSERT_TRUE(DG_LoadDay());
  EXPECT_EQ(DG->Kolo, 5);
  DG_SaveDay();  // created or truncated: one record
  EXPECT_EQ(plat::FileSize("C:\\ZR\\Bingo\\Arh\\Dg\\260917G0.DG"), 81256);
}

TEST_F(DayFilesTest, NewestDayFileByNameOrderLetterAndSize) {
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
  EXPECT_EQ(ListCityDayFiles(cFold_Dg), (std::vector<std::string>{"260917GA_old.DG", "260917GA.DG", "260917G5.DG",
                                                              "260917G1.dg", "260917G1.DG", "260917G0.DG"}));
  DG->Grad = "HALA";
  EXPECT_EQ(uDGFind_Last(cFold_Dg), "260918H0.DG");
  DG->Grad = "NIS";  // no day file of the city
  EXPECT_EQ(uDGFind_Last(cFold_Dg), "");
}

TEST_F(DayFilesTest, SearchMakesTheFolder) {
  fs::remove_all(Host(cFold_Dg));
  EXPECT_EQ(uDGFind_Last(cFold_Dg), "");
  EXPECT_TRUE(fs::is_directory(Host(cFold_Dg)));
}

// The first step takes the newest day file that loads: names whose day file is not there, empty or
// wrong-sized files and a damaged record are passed over (the damaged one logged, all left in place).
TEST_F(DayFilesTest, FirstStepTakesTheNewestFileThatLoads) {
  MakeFile("260917G0.DG", TDG_Size, 5);
  MakeFile("260917G1.DG", TDG_Size, 6);
  // Sorts first but names the day file 260917G9.DG, which is not there: passed over.
  MakeFile("260917G9X.DG", TDG_Size, 7);
  MakeFile("260918G0.DG", 0);
  MakeFile("260917GA.DG", TDG_Size + 1, 8);  // wrong size
  MakeFile("260917G8.DG", TDG_Size, 200);    // a round past the archive: damaged
  uDGFind_First();
  EXPECT_EQ(DG->Kolo, 6);
  EXPECT_EQ(sDayKey, "260917G1.DG");
  EXPECT_EQ(DG->DanKljuc.str(), "260917G1.DG");
  EXPECT_EQ(DG->sDatum.str(), "260917");
  EXPECT_EQ(DailyLog().find("Prvi put"), std::string::npos);
  EXPECT_NE(DailyLog().find("Neuspesno citanje fajla : C:\\ZR\\Bingo\\Arh\\Dg\\260917G8.DG"), std::string::npos);

  // A later day whose newest names sort first: the next newest that loads.
  MakeFile("261218G0.DG", TDG_Size, 3);
  MakeFile("261218G1.DG", TDG_Size, 4);
  // Sorts first, but its day file (key8 + ".DG" = 261219G0.DG) is not there.
  MakeFile("261219G0-copy.DG", TDG_Size, 5);
  MakeFile("261219G1.DG", 0);  // empty
  uDGFind_First();
  EXPECT_EQ(sDayKey, "261218G1.DG");
  EXPECT_EQ(DG->Kolo, 4);
  EXPECT_EQ(DailyLog().find("Prvi put"), std::string::npos);
  EXPECT_NE(DailyLog().find("Neuspesno citanje fajla : C:\\ZR\\Bingo\\Arh\\Dg\\261219G0.DG"), std::string::npos);
  EXPECT_EQ(plat::FileSize("C:\\ZR\\Bingo\\Arh\\Dg\\261219G1.DG"), 0);  // left in place
}

TEST_F(DayFilesTest, LoadedDayTakesItsKeyFromTheFileName) {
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

TEST_F(DayFilesTest, NamesBelow1001AreAFirstStart) {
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

// Every damage that makes a right-sized record no day, each alone on a day that is plausible at
// the edges of its ranges.
TEST_F(DayFilesTest, OnlyAPlausibleRecordIsADay) {
  TDG& edge = *DG;
  edge.Kolo = Kolo_Max;
  edge.BrLop = 91;
  edge.BrBrisanih = 90;
  edge.BrInt = 7;
  edge.TkB = 9;  // the day start takes it as base 0
  for (TKolo* k : {&edge.KoloTek, &edge.KoloLast}) {
    k->VI = VI_PRAZNO;
    k->TkB = 3;
    for (TKoloDobCnt& c : k->DobCnt) c = TKoloDobCnt{5, 5};
  }
  edge.KoloArh[4].VI = 200;  // an archived round is read through checks of its own
  ASSERT_TRUE(DayRecordPlausible(edge));
  const std::vector<std::uint8_t> good = Image();
  struct Case {
    const char* what;
    void (*damage)(TDG&);
  } cases[] = {
      {"no signature", [](TDG& d) { std::memset(d.Sig, 0, sizeof d.Sig); }},
      {"another signature", [](TDG& d) { d.Sig[3] = '3'; }},
      {"another version", [](TDG& d) { d.Ver = 257; }},
      {"round past the archive", [](TDG& d) { d.Kolo = Kolo_Max + 1; }},
      {"more balls than places", [](TDG& d) { d.BrLop = 92; }},
      {"more balls taken back than places", [](TDG& d) { d.BrBrisanih = 91; }},
      {"more sold runs than places", [](TDG& d) { d.BrInt = 8; }},
      {"game type 15", [](TDG& d) { d.KoloTek.VI = 15; }},
      {"game type 255", [](TDG& d) { d.KoloTek.VI = 255; }},
      {"ticket base 4 of the round", [](TDG& d) { d.KoloTek.TkB = 4; }},
      {"six line winners found", [](TDG& d) { d.KoloTek.DobCnt[Faza_Lin].CntAuto = 6; }},
      {"six bingo winners checked", [](TDG& d) { d.KoloTek.DobCnt[Faza_Bin].CntChk = 6; }},
      {"last round's game type 15", [](TDG& d) { d.KoloLast.VI = 15; }},
      {"last round's ticket base 4", [](TDG& d) { d.KoloLast.TkB = 4; }},
      {"last round's two-line count", [](TDG& d) { d.KoloLast.DobCnt[Faza_Ln2].CntAuto = 200; }},
  };
  for (const Case& c : cases) {
    std::memcpy(static_cast<void*>(DG), good.data(), TDG_Size);
    c.damage(*DG);
    EXPECT_FALSE(DayRecordPlausible(*DG)) << c.what;
  }
}

// An all-zero and a garbage file of the right size of later shifts, and one whose game type is 15,
// are passed over and logged; the real day loads and the damaged files stay as they are.
TEST_F(DayFilesTest, DamagedDayFilesOfLaterShiftsArePassedOverForTheRealOne) {
  DG->Kolo = 5;
  DG_SaveDay();  // 260917G0.DG
  DG->KoloTek.VI = 15;
  sDayKey = "260917G3.DG";
  DG_SaveDay();
  std::vector<char> garbage(TDG_Size);
  std::uint32_t x = 12345;
  for (char& b : garbage) b = static_cast<char>((x = x * 1103515245 + 12345) >> 16);
  std::ofstream(Host(cFold_Dg) + "/260917G2.DG", std::ios::binary).write(garbage.data(), static_cast<long>(garbage.size()));
  std::vector<char> zeros(TDG_Size, 0);
  std::ofstream(Host(cFold_Dg) + "/260917G1.DG", std::ios::binary).write(zeros.data(), static_cast<long>(zeros.size()));
  std::memset(static_cast<void*>(DG), 0, TDG_Size);
  DG->Grad = "GORVICA";
  sDayKey.clear();

  uDGFind_First();
  EXPECT_EQ(sDayKey, "260917G0.DG");
  EXPECT_EQ(DG->Kolo, 5);
  EXPECT_EQ(DG->KoloTek.VI, 0);
  EXPECT_EQ(DailyLog().find("Prvi put"), std::string::npos);
  for (const char* name : {"260917G3.DG", "260917G2.DG", "260917G1.DG"}) {
    EXPECT_NE(DailyLog().find(std::string("Neuspesno citanje fajla : C:\\ZR\\Bingo\\Arh\\Dg\\") + name),
              std::string::npos)
        << name;
    EXPECT_EQ(plat::FileSize(std::string("C:\\ZR\\Bingo\\Arh\\Dg\\") + name), static_cast<std::int64_t>(TDG_Size));
  }
  // A reload of a day file damaged since does not replace the day in memory.
  std::ofstream(Host(cFold_Dg) + "/260917G0.DG", std::ios::binary).write(zeros.data(), static_cast<long>(zeros.size()));
  EXPECT_FALSE(DG_LoadDay());
  EXPECT_EQ(DG->Kolo, 5);
}

constexpr char kDayFile[] = "C:\\ZR\\Bingo\\Arh\\Dg\\260917G0.DG";

// Saves that fail, in round 3 of the day.
class DaySaveTest : public DayFilesTest {
 protected:
  void SetUp() override {
    DayFilesTest::SetUp();
    DG->Kolo = 3;
  }
  // Every later change below the day folder fails with err.
  static void DayFolderFails(int err) { testsupport::ChangesFail("/Arh/Dg/", err); }
  // Balls 1..n in the day's draw order.
  static void Draw(int n) {
    DG->BrLop = 0;
    for (int b = 1; b <= n; ++b) testsupport::RecordBalls({b});
  }
};

struct TSaveFault {
  const char* what;
  std::function<void(const std::string& dgHost)> make;
  std::function<void(const std::string& dgHost)> mend;
};

TEST_F(DaySaveTest, AFailedSaveIsKeptUntilASaveSucceeds) {
  const TSaveFault faults[] = {
      {"disk full", [](const std::string&) { DayFolderFails(ENOSPC); }, [](const std::string&) { plat::ResetFileFaults(); }},
      {"read-only day folder", [](const std::string&) { DayFolderFails(EROFS); },
       [](const std::string&) { plat::ResetFileFaults(); }},
      {"day folder replaced by a file",
       [](const std::string& dg) {
         fs::remove_all(dg);
         plat::WriteText(cFold_Dg, "not a folder");
       },
       [](const std::string& dg) {
         fs::remove(dg);
         fs::create_directory(dg);
       }},
      // Permissions hold the program back only when it does not run as root.
      {"day folder without write permission", [](const std::string& dg) { chmod(dg.c_str(), 0555); },
       [](const std::string& dg) { chmod(dg.c_str(), 0755); }},
  };
  const std::string dg = Host(cFold_Dg);
  for (const TSaveFault& f : faults) {
    SCOPED_TRACE(f.what);
    if (std::string(f.what).find("permission") != std::string::npos && geteuid() == 0) continue;
    ASSERT_TRUE(DG_SaveDay());
    const std::vector<std::uint8_t> saved = Image();
    DG->BrLop = 7;
    f.make(dg);
    for (int retry = 0; retry < 2; ++retry) {
      EXPECT_FALSE(DG_SaveDay());
      EXPECT_EQ(DaySave_FailedPath, kDayFile);
    }
    EXPECT_NE(DailyLog().find(std::string("> Neuspesno snimanje fajla : ") + kDayFile), std::string::npos);
    f.mend(dg);
    EXPECT_TRUE(DG_SaveDay());
    EXPECT_EQ(DaySave_FailedPath, "");
    EXPECT_EQ(Bytes(kDayFile), Image());
    EXPECT_NE(Bytes(kDayFile), saved);
    DG->BrLop = 0;
  }
}

TEST_F(DaySaveTest, TheReportReloadsTheDayFileOnlyWhileTheDayIsSaved) {
  DG->BrLop = 3;
  ASSERT_TRUE(DG_SaveDay());
  DG->BrLop = 4;  // a change the next recalculation would save
  EXPECT_TRUE(ReloadDayForReport());
  EXPECT_EQ(DG->BrLop, 3);

  DG->BrLop = 5;
  DayFolderFails(ENOSPC);
  ASSERT_FALSE(DG_SaveDay());
  EXPECT_TRUE(ReloadDayForReport());  // tried again, failed again: the day in memory stays
  EXPECT_EQ(DG->BrLop, 5);
  EXPECT_EQ(Bytes(kDayFile)[offsetof(TDG, BrLop)], 3);
  plat::ResetFileFaults();
  EXPECT_TRUE(ReloadDayForReport());  // saved first, then read back
  EXPECT_EQ(DG->BrLop, 5);
  EXPECT_EQ(Bytes(kDayFile)[offsetof(TDG, BrLop)], 5);
  EXPECT_EQ(DaySave_FailedPath, "");
}

// A key with "/" or a NUL cannot name a day file; the save says so instead of writing elsewhere.
TEST_F(DaySaveTest, AKeyThatCannotNameAFileFailsItsSave) {
  for (const std::string& key : {std::string("26/917G0.DG"), std::string("26\0" "917G0.DG", 11)}) {
    sDayKey = key;
    EXPECT_FALSE(DG_SaveDay());
    EXPECT_EQ(DaySave_FailedPath, DayFilePath());
  }
  EXPECT_TRUE(plat::ListFolder(cFold_Dg).empty());
}

TEST_F(DaySaveTest, TheCityLetterIsOneAFileNameCanHold) {
  struct Case {
    std::string grad;
    char letter;
  };
  const Case cases[] = {
      {"GORVICA", 'G'},  {"BEOGRAD", 'B'}, {"1GRAD", '1'}, {"", 'G'},     {"/ABC", 'G'},
      {"\\ABC", 'G'},    {":ABC", 'G'},    {"*", 'G'},     {"?AB", 'G'},  {"<AB", 'G'},
      {"|AB", 'G'},      {"\"AB", 'G'},    {"\x07" "AB", 'G'}, {"\x7f", 'G'}, {std::string("\0AB", 3), 'G'},
  };
  for (const Case& c : cases) {
    DG->Grad = c.grad;
    EXPECT_EQ(DayKeyCityLetter(), c.letter) << c.grad;
  }
}

// A damaged GradW.txt: the day start names the day file with 'G', and the day is saved.
TEST_F(DaySaveTest, ADamagedCityFileStillGivesADayFile) {
  for (const std::string& city : {std::string("/abc\r\n"), std::string("\0abc", 4)}) {
    testsupport::ResetAllGlobals();
    AppHalt_FileAndFold_Names_Make_Default();
    CFG_Ini();
    ASSERT_TRUE(plat::WriteText(File_GradW, city));
    uDGStart_Run();
    EXPECT_EQ(sDayKey, "261219G0.DG");
    EXPECT_TRUE(DG_SaveDay());
    EXPECT_EQ(plat::FileSize("C:\\ZR\\Bingo\\Arh\\Dg\\261219G0.DG"), static_cast<std::int64_t>(TDG_Size));
  }
}

TEST_F(DaySaveTest, ABallOrderBlockIsWrittenOncePerRound) {
  DG->Kolo = 1;
  Draw(5);
  DG_SaveBallsTxt();
  const std::string first = BallOrderText();
  DG_SaveBallsTxt();  // the end of the game again after a kill: nothing more
  EXPECT_EQ(Text(BallOrderFilePath()), first);
  Draw(6);  // the round went on after the restart: its block takes the place of the old one
  DG_SaveBallsTxt();
  const std::string again = BallOrderText();
  EXPECT_EQ(Text(BallOrderFilePath()), again);
  DG->Kolo = 2;
  Draw(3);
  DG_SaveBallsTxt();
  EXPECT_EQ(Text(BallOrderFilePath()), again + BallOrderText());
  // Round 2 ends again with round 1 before it in the file: the file stays.
  DG_SaveBallsTxt();
  EXPECT_EQ(Text(BallOrderFilePath()), again + BallOrderText());
}

}  // namespace
