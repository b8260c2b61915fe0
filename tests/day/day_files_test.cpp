#include "day/day_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/app_globals.h"
#include "app/app_type.h"
#include "app/file_names.h"
#include "day/day_fixture.h"
#include "day/day_globals.h"
#include "day/day_start.h"
#include "day/game_names.h"
#include "platform/file_faults.h"
#include "support/kill_points.h"

namespace {

namespace fs = std::filesystem;

class DayFilesTest : public daytest::DayTest {
 protected:
  void SetUp() override {
    DayTest::SetUp();
    DG->Grad = "GORVICA";
    sDayKey = "260917G0.DG";
    DG_InitHeader();  // a day's record, as the day start leaves it
  }
  // A file of size bytes in a Windows-form folder; byte 8 (Kolo) marks which one was loaded.
  void MakeFile(const std::string& folder, const std::string& name, std::size_t size, std::uint8_t kolo = 0) {
    const std::vector<char> bytes = DayFileBytes(size, kolo);
    std::ofstream(Host(folder) + "/" + name, std::ios::binary).write(bytes.data(), static_cast<long>(size));
  }
  void Draw(std::initializer_list<int> balls) {
    for (int b : balls) DG->Red[++DG->BrLop] = static_cast<std::uint8_t>(b);
  }
};

TEST_F(DayFilesTest, NamesOfTheDayFileAndItsCopies) {
  DG->Kolo = 8;  // round 7 was just closed
  EXPECT_EQ(DayFilePath(), "C:\\ZR\\Bingo\\Arh\\Dg\\260917G0.DG");
  EXPECT_EQ(RoundCopyPath(), "C:\\ZR\\Bingo\\Arh\\DMG\\0917G007.DG");
  EXPECT_EQ(NetworkCopyPath(), "C:\\ZR\\Bingo\\Arh\\Net\\260917G0.DG");
  EXPECT_EQ(DriveACopyPath(), "A:\\260917G0.DG");
  EXPECT_EQ(BallOrderFilePath(), "C:\\ZR\\Bingo\\Arh\\Bub\\260917G0.TXT");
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
  EXPECT_EQ(Bytes(RoundCopyPath()), Image());
  EXPECT_EQ(Bytes(NetworkCopyPath()), Image());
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

TEST_F(DayFilesTest, BallOrderBlock) {
  DG->Kolo = 3;
  Draw({5, 61, 17});
  DG->KoloTek.DobLop[5] = 2;  // the line confirmed at the second ball
  const std::string star = std::string(39, '*') + "\r\n";
  const std::string head = star + "KOLO                       : 3\r\n" + "Broj izvucenih loptica     : 3\r\n" +
                           "Redosled izvucenih loptica : \r\n";
  EXPECT_EQ(BallOrderText(), head + "   5 61L  17\r\n");

  DG->BrLop = 0;
  DG->Kolo = 12;
  Draw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 90});
  DG->KoloTek.DobLop[5] = 90;  // line phase over without a confirmed line: no mark
  EXPECT_EQ(BallOrderText(), star +
                                 "KOLO                       : 12\r\nBroj izvucenih loptica     : 11\r\n"
                                 "Redosled izvucenih loptica : \r\n"
                                 "   1   2   3   4   5   6   7   8   9  10\r\n  90\r\n");
  DG->BrLop = 10;
  EXPECT_EQ(BallOrderText().substr(BallOrderText().size() - 6), "10\r\n\r\n");  // a whole line, then an empty one
  DG->BrLop = 0;
  EXPECT_EQ(BallOrderText().substr(BallOrderText().size() - 33), "Redosled izvucenih loptica : \r\n\r\n");
}

TEST_F(DayFilesTest, BallOrderBlocksAreAppended) {
  DG->Kolo = 1;
  Draw({5});
  DG_SaveBallsTxt();
  DG->Kolo = 2;
  DG_SaveBallsTxt();
  const std::string one = BallOrderText();
  EXPECT_EQ(Text(BallOrderFilePath()).size(), 2 * one.size());
  EXPECT_EQ(Text(BallOrderFilePath()).substr(one.size()), one);
  DG_WriteBalls("Q:\\nowhere\\x.TXT");
  EXPECT_NE(DailyLog().find("Neuspesno snimanje fajla : Q:\\nowhere\\x.TXT"), std::string::npos);
}

TEST_F(DayFilesTest, NewestDayFileOfTheCity) {
  MakeFile(cFold_Dg, "260917G0.DG", TDG_Size);
  MakeFile(cFold_Dg, "260917G1.DG", TDG_Size);
  EXPECT_EQ(uDGFind_Last(cFold_Dg), "260917G1.DG");
  MakeFile(cFold_Dg, "260917GA.DG", TDG_Size + 1);   // wrong size
  MakeFile(cFold_Dg, "260918G0.DG", 0);              // empty: holds no day
  MakeFile(cFold_Dg, "261001B0.DG", TDG_Size);       // another city
  MakeFile(cFold_Dg, "261001G0.TXT", TDG_Size);      // not a day file
  fs::create_directories(Host(cFold_Dg) + "/261002G0.DG");  // a folder
  EXPECT_EQ(uDGFind_Last(cFold_Dg), "260917G1.DG");
  MakeFile(cFold_Dg, "260917G2.DG", 2 * TDG_Size);  // a whole multiple of the record
  EXPECT_EQ(uDGFind_Last(cFold_Dg), "260917G2.DG");
  EXPECT_EQ(ListCityDayFiles(cFold_Dg), (std::vector<std::string>{"260917G2.DG", "260917G1.DG", "260917G0.DG"}));
  DG->Grad = "BEOGRAD";
  EXPECT_EQ(uDGFind_Last(cFold_Dg), "261001B0.DG");
  DG->Grad = "NIS";
  EXPECT_EQ(uDGFind_Last(cFold_Dg), "");
}

TEST_F(DayFilesTest, FirstStepTakesTheNewestFileThatLoads) {
  MakeFile(cFold_Dg, "260917G0.DG", TDG_Size, 5);
  MakeFile(cFold_Dg, "260917G1.DG", TDG_Size, 6);
  // Sorts first but names the day file 260917G9.DG, which is not there: passed over.
  MakeFile(cFold_Dg, "260917G9X.DG", TDG_Size, 7);
  MakeFile(cFold_Dg, "260918G0.DG", 0);
  MakeFile(cFold_Dg, "260917GA.DG", TDG_Size + 1, 8);  // wrong size
  MakeFile(cFold_Dg, "260917G8.DG", TDG_Size, 200);    // a round past the archive: damaged
  uDGFind_First();
  EXPECT_EQ(DG->Kolo, 6);
  EXPECT_EQ(sDayKey, "260917G1.DG");
  EXPECT_EQ(DG->DanKljuc.str(), "260917G1.DG");
  EXPECT_EQ(DG->sDatum.str(), "260917");
  EXPECT_EQ(DailyLog().find("Prvi put"), std::string::npos);
  EXPECT_NE(DailyLog().find("Neuspesno citanje fajla : C:\\ZR\\Bingo\\Arh\\Dg\\260917G8.DG"), std::string::npos);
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

}  // namespace
