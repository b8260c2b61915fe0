// The day start: the fourteen steps' log entries in order, every field of a first start, a second
// start from the saved day, the C-named program, a new day or shift by dates and answers, the reset.
#include "day/day_start.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

#include "app/app_globals.h"
#include "app/app_start.h"
#include "app/file_names.h"
#include "day/day_files.h"
#include "day/day_globals.h"
#include "day/game_names.h"
#include "day/recalc.h"
#include "day/round_engine.h"
#include "draw/ranking_list.h"
#include "draw/sold_runs.h"
#include "draw/ticket_base.h"
#include "link/link_globals.h"
#include "platform/boxes.h"
#include "platform/program_info.h"
#include "support/hall_fixture.h"

namespace {

template <typename T>
bool AllZero(const T& block) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(&block);
  return std::all_of(p, p + sizeof(block), [](std::uint8_t b) { return b == 0; });
}
template <typename T>
bool Same(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
template <typename T>
void Fill(T& block, std::uint8_t v) {
  std::memset(static_cast<void*>(&block), v, sizeof(block));
}

// The daily log's entries without their "hh:mm:ss> " prefix.
std::vector<std::string> Entries(const std::string& log) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < log.size()) {
    const std::size_t end = log.find("\r\n", at);
    std::string line = log.substr(at, end == std::string::npos ? std::string::npos : end - at);
    const std::size_t gt = line.find("> ");
    out.push_back(gt == 8 ? line.substr(10) : line);
    if (end == std::string::npos) break;
    at = end + 2;
  }
  return out;
}


constexpr char cToday[] = "261219G0.DG";

class DayStartTest : public testsupport::HallTest {
 protected:
  // The defaults file with funds, as a hall keeps it.
  void WriteDefaultsWithFunds() {
    RezDef_Defaults();
    DG->IgreTek[3].Fnd[Kat_BIN] = 7000;
    DG->IgreTek[VI_SL].Fnd[Kat_LIN] = 300;
    RezDef_Write();
    std::memset(static_cast<void*>(DG), 0, TDG_Size);
  }
  // Steps 9 to 15 of the main window's creation that reach the day.
  static void WindowStart() {
    bool ok = false;
    TkBase_LoadFile(DG->TkB, ok);
    Kolo_Sledece();
    Intervl_Refresh();
    RL_Make();
    DG->ImaPromene = 1;
    AppMain_Calc();
    DG->ImaPromene = 1;
    RL_Make();
  }
  // A later run of the program: every global back to program entry, then the start again.
  void Restart() {
    testsupport::ResetAllGlobals();
    AppHalt_FileAndFold_Names_Make_Default();
    CFG_Ini();
    uDGStart_Run();
  }
};

TEST_F(DayStartTest, FirstStartOnAnEmptyRoot) {
  WriteDefaultsWithFunds();
  CFG_Ini();
  uDGStart_Run();
  const std::string log = DailyLog();
  EXPECT_NE(log.find("Prvi put startujete program BINGO"), std::string::npos);
  EXPECT_NE(Text(std::string(cFold_Log) + "\\LogApp.txt").find("Prvi put startujete program BINGO"), std::string::npos);
  EXPECT_EQ(Text(File_GradW), "Gorvica");
  EXPECT_EQ(DG->Kolo, 0);
  EXPECT_EQ(DG->TkB, 1);
  EXPECT_EQ(DG->KoloTek.TkB, 1);
  EXPECT_EQ(sDayKey, cToday);
  EXPECT_EQ(DG->DanKljuc.str(), cToday);
  EXPECT_EQ(DG->sDatum.str(), "261219");
  EXPECT_EQ(DG->Grad.str(), "GORVICA");
  EXPECT_EQ(DG->IgreDan[3].Fnd[Kat_BIN], 7000);
  EXPECT_EQ(DG->IgreTek[3].Fnd[Kat_BIN], 0);
  EXPECT_EQ(DG->IgreTek[VI_SL].Fnd[Kat_LIN], 300);  // game types 12..14 keep theirs
  EXPECT_EQ(std::memcmp(&DG->IgreBak, &DG->IgreTek, sizeof(DG->IgreTek)), 0);
  EXPECT_EQ(std::memcmp(&DG->IgreRep, &DG->IgreTek, sizeof(DG->IgreTek)), 0);
  EXPECT_EQ(DG->Prodavci[5].str(), "PR5 ");
  EXPECT_EQ(DG->SPB[1], 46);
  EXPECT_EQ(DG->KoloTek.ProBlok.Ser[3], 1);
  EXPECT_EQ(DG->PROTkB[2].End[5], 1);
  EXPECT_EQ(BubTepor.AltN, 1);
  EXPECT_EQ(BubTepor.Enable, 1);
  EXPECT_EQ(BubTepor.Restart, 2);  // kept until the first round closes
  EXPECT_EQ(VI_Code(10), "J2");
  EXPECT_EQ(nProtokol, 8);

  // The fourteen steps in order, each before and after; the ticket base logs itself.
  std::size_t at = 0;
  for (const char* s : {"Ucitava se: FillChar (DG,0)&(BubTepor)...", "Ucitan  je: FillChar (DG,0)&(BubTepor).",
                        "Ucitava se: uVI_Default...", "Ucitava se: uRezDef_Read...", "Ucitava se: uVI_Read...",
                        "Ucitava se: uGrad_Find...", "> 0 GORVICA \r\n", "Ucitan  je: uGrad_Find.",
                        "Ucitava se: uDates_Find...", "> 261219 \r\n", "Ucitava se: Prodavci...",
                        "Ucitava se: SuperPremije...", "Ucitava se: uDGFind_First...", "Prvi put startujete",
                        "Ucitan  je: uDGFind_First.", "Ucitava se: BazaTik. Molim sacekajte...",
                        "Ucitava se: uProtokl_Main...", "Ucitava se: uKug_Izv_UpDate...",
                        "Ucitava se: uIntervl_UpDate...", "Ucitava se: ImaPromene i NextF3...",
                        "Ucitan  je: ImaPromene i NextF3."}) {
    const std::size_t found = log.find(s, at);
    ASSERT_NE(found, std::string::npos) << s;
    at = found;
  }

  WindowStart();
  const std::vector<std::uint8_t> file = Bytes(DayFilePath());
  ASSERT_EQ(file.size(), TDG_Size);
  TDG onDisk;
  std::memcpy(static_cast<void*>(&onDisk), file.data(), TDG_Size);
  EXPECT_EQ(std::string(onDisk.Sig, 4), "DG12");
  EXPECT_EQ(onDisk.Ver, 256);
  EXPECT_EQ(onDisk.Kolo, 1);  // the window's start opens the first round
  EXPECT_EQ(onDisk.TkB, 1);
  EXPECT_TRUE(AllZero(onDisk.Rsv6) && AllZero(onDisk.BinGift) && AllZero(onDisk.Rsv63870) &&
              AllZero(onDisk.Rsv78236) && AllZero(onDisk.Rsv80652) && AllZero(onDisk.Rsv81252));
  EXPECT_EQ(onDisk.IgreDan[3].Fnd[Kat_BIN], 7000);
  for (int g = 0; g <= VI_LastFund; ++g) {
    for (int k = Kat_LIN; k <= Kat_BIN; ++k) EXPECT_EQ(onDisk.IgreTek[g].Fnd[k], 0) << g << " " << k;
  }
}

TEST_F(DayStartTest, FourteenStepsLoggedInOrderAtAFirstStart) {
  uDGStart_Run();
  std::vector<std::string> got = Entries(DailyLog());
  // Drop what the board protocol's own Part logs inside its step.
  auto from = std::find(got.begin(), got.end(), "Ucitava se: uProtokl_Main...");
  auto to = std::find(got.begin(), got.end(), "Ucitan  je: uProtokl_Main.");
  ASSERT_TRUE(from != got.end() && to != got.end() && from < to);
  got.erase(from + 1, to);
  from = std::find(got.begin(), got.end(), "Ucitava se: FillChar (DG,0)&(BubTepor)...");
  ASSERT_TRUE(from != got.end());
  got.erase(got.begin(), from);
  const std::vector<std::string> expected = {
      "Ucitava se: FillChar (DG,0)&(BubTepor)...",
      "Ucitan  je: FillChar (DG,0)&(BubTepor).",
      "Ucitava se: uVI_Default...",
      "Ucitan  je: uVI_Default.",
      "Ucitava se: uRezDef_Read...",
      "Nije pronadjen RezDefW.txt, pa je pocetni rezim svih fondova isti",
      "Press Any Key To Continue...",
      "Ucitan  je: uRezDef_Read.",
      "Ucitava se: uVI_Read...",
      "Ucitan  je: uVI_Read.",
      "Ucitava se: uGrad_Find...",
      "0 GORVICA ",
      "Ucitan  je: uGrad_Find.",
      "Ucitava se: uDates_Find...",
      "261219 ",
      "Ucitan  je: uDates_Find.",
      "Ucitava se: Prodavci...",
      "Ucitan  je: Prodavci.",
      "Ucitava se: SuperPremije...",
      "Ucitan  je: SuperPremije.",
      "Ucitava se: uDGFind_First...",
      "Prvi put startujete program BINGO",
      "Ucitan  je: uDGFind_First.",
      "Ucitava se: BazaTik. Molim sacekajte...",
      "0 ",
      "Ucitan  je: BazaTik.",
      "Ucitava se: uProtokl_Main...",
      "Ucitan  je: uProtokl_Main.",
      "Ucitava se: uKug_Izv_UpDate...",
      "Ucitan  je: uKug_Izv_UpDate.",
      "Ucitava se: uIntervl_UpDate...",
      "Ucitan  je: uIntervl_UpDate.",
      "Ucitava se: ImaPromene i NextF3...",
      "Ucitan  je: ImaPromene i NextF3.",
  };
  EXPECT_EQ(got, expected);
  EXPECT_NE(Text(std::string(cFold_Log) + "\\LogApp.txt").find("> Prvi put startujete program BINGO"), std::string::npos);
}

TEST_F(DayStartTest, EveryFieldOfAFirstStart) {
  plat::WriteText(File_GradW, "Sabac\r\n");
  CFG.BingoTombola = 0;
  uDGStart_Run();
  TDG& d = *DG;
  EXPECT_EQ(std::string(d.Sig, 4), "DG12");
  EXPECT_EQ(d.Ver, 256);
  EXPECT_EQ(d.Rsv6[0] | d.Rsv6[1], 0);
  EXPECT_EQ(d.Kolo, 0);
  EXPECT_EQ(d.TkB, 1);
  EXPECT_EQ(d.KoloTek.TkB, 1);
  EXPECT_EQ(d.KoloLast.TkB, 1);  // KoloLast := KoloTek after the base was set
  EXPECT_EQ(sDayKey, "261219S0.DG");
  EXPECT_EQ(d.DanKljuc.str(), "261219S0.DG");
  EXPECT_EQ(d.sDatum.str(), "261219");
  EXPECT_EQ(d.CDC, 0);
  EXPECT_EQ(d.BrDana, 0);      // a first start is not a day reset
  EXPECT_EQ(d.bNoviDan, 0);
  EXPECT_EQ(CFG.Tag.str(), "C2");
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(d.Prodavci[i].str(), "PR" + std::to_string(i) + " ");
  EXPECT_EQ(d.SPL[0], 5);
  EXPECT_EQ(d.SPL[1], 15);
  EXPECT_EQ(d.SPB[0], 35);
  EXPECT_EQ(d.SPB[1], 46);
  EXPECT_EQ(d.SPL[2], 0);
  // Series, first and next ticket 1 for every seller in the current, previous and per-base blocks.
  std::vector<const TPROBlok*> blocks = {&d.KoloTek.ProBlok, &d.KoloLast.ProBlok, &d.KoloArh[0].ProBlok};
  for (int b = 0; b <= 3; ++b) blocks.push_back(&d.PROTkB[b]);
  for (const TPROBlok* p : blocks) {
    for (int s = 0; s <= 5; ++s) {
      EXPECT_EQ(p->Ser[s], 1);
      EXPECT_EQ(p->Poc[s], 1);
      EXPECT_EQ(p->End[s], 1);
      EXPECT_EQ(p->Bes[s], 0);
    }
  }
  // The day rules keep the defaults; the funds in force of game types 0..11 are cleared.
  EXPECT_EQ(d.IgreDan[4].Cen, 10);
  EXPECT_EQ(d.IgreDan[9].MxL[Kat_BON], 45);
  for (int g = 0; g <= 14; ++g) {
    EXPECT_EQ(d.JPInk[g], 8) << g;
    EXPECT_EQ(d.AutoMxL[g].nZa, 8) << g;
  }
  EXPECT_TRUE(Same(d.IgreBak, d.IgreTek));
  EXPECT_TRUE(Same(d.IgreRep, d.IgreTek));
  EXPECT_EQ(d.KoloArh[0].VI, d.KoloTek.VI);
  EXPECT_TRUE(AllZero(d.KoloArh[1]));
  EXPECT_EQ(d.ImaPromene, 0);
  EXPECT_EQ(d.NextF3, 0);
  // Reserved bytes are zero.
  EXPECT_TRUE(AllZero(d.Rsv15) && AllZero(d.Rsv21) && AllZero(d.Rsv25) && AllZero(d.Rsv30));
  EXPECT_TRUE(AllZero(d.Rsv105) && AllZero(d.Rsv783) && AllZero(d.BinGift) && AllZero(d.Rsv2716));
  EXPECT_TRUE(AllZero(d.Rsv61876) && AllZero(d.Rsv63843) && AllZero(d.Rsv63847) && AllZero(d.Rsv63863));
  EXPECT_TRUE(AllZero(d.Rsv63870) && AllZero(d.Rsv78236) && AllZero(d.Rsv80652) && AllZero(d.Rsv81245));
  EXPECT_TRUE(AllZero(d.Rsv81252));
  EXPECT_EQ(d.JckPoz[2], 0);
  EXPECT_EQ(BubTepor.AltN, 1);
  EXPECT_EQ(BubTepor.AltV, 1);
  EXPECT_EQ(BubTepor.Enable, 1);
  EXPECT_EQ(BubTepor.AltR, 0);
}

TEST_F(DayStartTest, FirstStartFundsFromTheDefaultsFile) {
  // A defaults file with funds in every field of game types 3, 11, 12 and 14's row is not in the file.
  RezDef_Defaults();
  for (int g : {3, 11, 12, 13}) {
    for (int k = Kat_LIN; k <= Kat_BIN; ++k) DG->IgreTek[g].Fnd[k] = 100 * g + k;
  }
  RezDef_Write();
  uDGStart_Run();
  for (int k = Kat_LIN; k <= Kat_BIN; ++k) {
    EXPECT_EQ(DG->IgreDan[3].Fnd[k], 300 + k);
    EXPECT_EQ(DG->IgreDan[11].Fnd[k], 1100 + k);
    EXPECT_EQ(DG->IgreTek[3].Fnd[k], 0);
    EXPECT_EQ(DG->IgreTek[11].Fnd[k], 0);
    EXPECT_EQ(DG->IgreTek[12].Fnd[k], 1200 + k);  // 12..14 keep theirs
    EXPECT_EQ(DG->IgreTek[13].Fnd[k], 1300 + k);
    EXPECT_EQ(DG->IgreBak[12].Fnd[k], 1200 + k);
  }
}

TEST_F(DayStartTest, SecondStartLoadsTheDayFileBackUnchanged) {
  WriteDefaultsWithFunds();
  CFG_Ini();
  uDGStart_Run();
  WindowStart();
  const std::vector<std::uint8_t> first = Bytes(DayFilePath());

  Restart();
  EXPECT_EQ(DailyLog().find("Prvi put startujete program BINGO"), DailyLog().rfind("Prvi put startujete program BINGO"));
  std::vector<std::uint8_t> loaded = Image();
  loaded[offsetof(TDG, ImaPromene)] = first[offsetof(TDG, ImaPromene)];  // the day start clears it
  EXPECT_EQ(loaded, first);
  WindowStart();
  EXPECT_EQ(Bytes(DayFilePath()), first);
}

TEST_F(DayStartTest, ApplicationStartEndsWithTheDayStart) {
  AppIni_Start();
  EXPECT_EQ(DG->DanKljuc.str(), cToday);
  const std::string log = DailyLog();
  const std::size_t cfg = log.find("CFG_Ini");
  ASSERT_NE(cfg, std::string::npos);
  EXPECT_GT(log.find("Ucitava se: FillChar (DG,0)&(BubTepor)..."), cfg);
  EXPECT_NE(log.find("Ucitan  je: ImaPromene i NextF3."), std::string::npos);
}

TEST_F(DayStartTest, BaseAboveThreeBecomesBaseZero) {
  uDGStart_Run();
  DG->TkB = 7;
  DG_SaveDay();
  Restart();
  EXPECT_EQ(DG->TkB, 0);
}

TEST_F(DayStartTest, ProgramFileNamedCSkipsTheDaySearchAndTheBallUpdate) {
  uDGStart_Run();
  DG_SaveDay();  // a day file the C-named program must not take
  for (const char* program : {"C:\\ZR\\Bingo\\C1", "C:\\ZR\\Bingo\\C1.exe", "C:\\ZR\\Bingo\\c2.exe"}) {
    plat::SetProgramPath(program);
    plat::DeleteFile(std::string(cFold_Log) + "\\261219.Txt");
    Restart();
    const std::string log = DailyLog();
    EXPECT_EQ(log.find("uDGFind_First"), std::string::npos) << program;
    EXPECT_EQ(log.find("uKug_Izv_UpDate"), std::string::npos) << program;
    EXPECT_EQ(log.find("Prvi put"), std::string::npos) << program;
    EXPECT_NE(log.find("Ucitan  je: SuperPremije.\r\n"), std::string::npos);
    EXPECT_NE(log.find("Ucitava se: BazaTik. Molim sacekajte..."), std::string::npos);
    EXPECT_NE(log.find("Ucitan  je: uIntervl_UpDate.\r\n"), std::string::npos);
    EXPECT_NE(log.find("Ucitan  je: ImaPromene i NextF3.\r\n"), std::string::npos);
    EXPECT_EQ(DG->DanKljuc.str(), "");
    EXPECT_EQ(std::string(DG->Sig, 4), std::string(4, '\0'));
    EXPECT_EQ(DG->Kolo, 0);
    EXPECT_EQ(DG->TkB, 0);
    EXPECT_EQ(BubTepor.Restart, 2);
    EXPECT_EQ(DG->IgreTek[4].Cen, 10);  // steps 2..8 still count
    EXPECT_EQ(DG->IgreDan[4].Cen, 0);   // no first-start defaults
    EXPECT_EQ(DG->Prodavci[0].str(), "PR0 ");
    EXPECT_EQ(DG->SPB[1], 46);
    EXPECT_EQ(DG->Grad.str(), "GORVICA");
  }
  // A name that only has a C in its folder is an ordinary program.
  plat::SetProgramPath("C:\\ZR\\Cx\\Hall.exe");
  Restart();
  EXPECT_EQ(DG->DanKljuc.str(), "261219G0.DG");
}

// Today's shift-0 day file of a wrong size is ignored by the search; the first start leaves it in
// place and takes the next free shift, so no save replaces it.
TEST_F(DayStartTest, FirstStartDoesNotReplaceAnUnusableDayFileOfItsOwnName) {
  std::vector<char> bytes(81256 + 1, 0);
  bytes[8] = 12;  // round 12 of the real day
  std::ofstream(Host(cFold_Dg) + "/261219G0.DG", std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
  uDGStart_Run();
  DG_SaveDay();
  EXPECT_EQ(plat::FileSize("C:\\ZR\\Bingo\\Arh\\Dg\\261219G0.DG"), 81256 + 1);
  EXPECT_EQ(DG->DanKljuc.str(), "261219G1.DG");
  EXPECT_EQ(plat::FileSize("C:\\ZR\\Bingo\\Arh\\Dg\\261219G1.DG"), 81256);
}

// A new shift after loading an older file does not land on a newer one that the search passed over.
TEST_F(DayStartTest, NewShiftSkipsTheNameOfAnUnusableDayFile) {
  std::vector<char> bytes(100, 0);
  std::ofstream(Host(cFold_Dg) + "/261219G1.DG", std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
  DG->DanKljuc = "261219G0.DG";
  sDayKey = "261219G0.DG";
  boxes_.answers.push_back(plat::kIdYes);
  DG_NoviDan();
  EXPECT_EQ(DG->DanKljuc.str(), "261219G2.DG");
  EXPECT_EQ(plat::FileSize("C:\\ZR\\Bingo\\Arh\\Dg\\261219G1.DG"), 100);
}

class NewDayTest : public DayStartTest {
 protected:
  void SetUp() override {
    DayStartTest::SetUp();
    sToday = "261219";
    DG->Kolo = 5;
    DG->TkB = 1;
    DG->BrDana = 4;
    DG->IgreTek[2].Fnd[Kat_BIN] = 1234;
    DG->IgreBak = DG->IgreTek;
  }
  void Key(const std::string& key) {
    DG->DanKljuc = key;
    sDayKey = key;
  }
};

// The new day is the day after the record's date, whatever today is, in shift 0; every reset counts.
TEST_F(NewDayTest, NewDayMovesOneCalendarDayAndStartsShiftZero) {
  struct Case {
    int y, m, d;  // today
    const char* key;
    const char* next;
  };
  const Case cases[] = {
      {2026, 12, 19, "261216G3.DG", "261217G0.DG"},  // three days back: one day only
      {2026, 12, 19, "261216G1.DG", "261217G0.DG"},
      {2026, 12, 19, "251231G3.DG", "260101G0.DG"},
      {2026, 12, 19, "240228G0.DG", "240229G0.DG"},
      {2026, 12, 19, "260131GB.DG", "260201G0.DG"},
      {2027, 1, 5, "261231G2.DG", "270101G0.DG"},
      {2028, 3, 10, "280228G0.DG", "280229G0.DG"},  // leap year
      {2027, 3, 10, "270228G1.DG", "270301G0.DG"},
      {2026, 12, 19, "000228G0.DG", "000229G0.DG"},  // year 00 is divisible by 400
      {2026, 12, 19, "261130G0.DG", "261201G0.DG"},
  };
  for (const Case& c : cases) {
    SetTime(c.y, c.m, c.d);
    Dates_SetToday();
    Key(c.key);
    boxes_.shown.clear();
    DG_NoviDan();
    EXPECT_EQ(DG->DanKljuc.str(), c.next) << c.key;
    EXPECT_EQ(sDayKey, c.next) << c.key;
    EXPECT_TRUE(boxes_.shown.empty()) << c.key;
  }
  EXPECT_EQ(DG->BrDana, 4 + static_cast<int>(std::size(cases)));
  EXPECT_EQ(DG->bNoviDan, 1);
  EXPECT_EQ(DG->sDatum.str(), "");  // set when the program next starts from the new file
}

// A record of today or later offers a new shift; only a yes starts it (and resets the day).
TEST_F(NewDayTest, NewShiftOnlyAfterAYes) {
  struct Case {
    const char* key;
    int answer;
    const char* next;
  };
  const Case cases[] = {
      {"261219G0.DG", plat::kIdYes, "261219G1.DG"}, {"261219G9.DG", plat::kIdYes, "261219GA.DG"},
      {"261219GA.DG", plat::kIdYes, "261219GB.DG"}, {"261220G4.DG", plat::kIdYes, "261220G5.DG"},  // later than today
      {"261220G0.DG", plat::kIdYes, "261220G1.DG"}, {"261219G3.DG", plat::kIdNo, "261219G3.DG"},
      {"261219G9.DG", plat::kIdNo, "261219G9.DG"},
  };
  Dates_SetToday();
  for (const Case& c : cases) {
    Key(c.key);
    DG->Kolo = 5;
    DG->BrDana = 10;
    boxes_.shown.clear();
    boxes_.answers = {c.answer};
    DG_NoviDan();
    const bool yes = c.answer == plat::kIdYes;
    EXPECT_EQ(DG->DanKljuc.str(), c.next) << c.key;
    EXPECT_EQ(sDayKey, c.next) << c.key;
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text, "NE MOZE NOVI DAN, ALI MOZE SM+1");
    EXPECT_EQ(DG->BrDana, yes ? 11 : 10) << c.key;  // no: no reset at all
    EXPECT_EQ(DG->Kolo, yes ? 0 : 5) << c.key;
  }
  EXPECT_EQ(NextShiftChar('A'), 'B');
  EXPECT_EQ(NextShiftChar('0'), '1');
}

TEST_F(NewDayTest, KeyWithoutADateRefuses) {
  Dates_SetToday();
  for (const char* key : {"26x219G0.DG", "xx1219G0.DG", "", "2612"}) {
    Key(key);
    boxes_.shown.clear();
    DG_NoviDan();
    ASSERT_EQ(boxes_.shown.size(), 1u) << key;
    EXPECT_EQ(boxes_.shown[0].text, "NE MOZE NOVI DAN !");
    EXPECT_EQ(DG->DanKljuc.str(), key);
    EXPECT_EQ(DG->Kolo, 5);
    EXPECT_EQ(DG->BrDana, 4);
  }
  EXPECT_NE(DailyLog().find("> NE MOZE NOVI DAN !\r\n"), std::string::npos);
}

TEST_F(NewDayTest, NewDayFileIsWrittenBesideTheOldOne) {
  uDGStart_Run();
  DG_SaveDay();
  SetTime(2026, 12, 21);
  Dates_SetToday();
  DG_NoviDan();
  DG_SaveDay();
  EXPECT_EQ(plat::FileSize("C:\\ZR\\Bingo\\Arh\\Dg\\261219G0.DG"), 81256);
  EXPECT_EQ(plat::FileSize("C:\\ZR\\Bingo\\Arh\\Dg\\261220G0.DG"), 81256);
  EXPECT_EQ(DG->sDatum.str(), "261219");  // the date text follows at the next start
}

TEST_F(NewDayTest, ResetKeepsFundsAndRulesAndClearsTheHistory) {
  for (std::uint8_t tombola : {0, 1}) {
    uDGStart_Run();
    TDG& d = *DG;
    Key("261218G2.DG");
    d.Kolo = 9;
    d.KoloTek.VI = 4;
    d.KoloTek.Kat[Kat_PRO] = 55;
    Fill(d.KoloArh, 3);
    Fill(d.IgreArh, 3);
    Fill(d.Pkl, 3);
    Fill(d.Jocker, 3);
    Fill(d.BinGift, 3);
    Fill(d.Rsv2716, 3);
    Fill(d.Dodato, 3);
    Fill(d.Ostatak, 3);
    Fill(d.JckKolo, 3);
    Fill(d.JckFnd, 3);
    Fill(d.Rsv78236, 3);
    d.JckLop[0] = 33;
    d.JckDoz[0] = 0;
    d.JckDoz[1] = 1;
    d.IgreBak[4].Fnd[Kat_BIN] = 5000;
    d.IgreDan[4].Fnd[Kat_BIN] = 2000;
    d.SPL[5] = 70;
    d.BrDana = 6;
    CFG.JPTd = 999;
    CFG.BingoTombola = tombola;
    const TKolo before = d.KoloTek;
    const auto dan = d.IgreDan;
    const auto bak = d.IgreBak;

    DG_ResetDay();
    EXPECT_EQ(sDayKey, "261218G2.DG");
    EXPECT_EQ(d.Kolo, 0);
    EXPECT_TRUE(Same(d.KoloLast, before));
    EXPECT_EQ(d.KoloTek.VI, 4);
    EXPECT_TRUE(Same(d.KoloArh[0], d.KoloTek));
    for (int r = 1; r <= 150; ++r) ASSERT_TRUE(AllZero(d.KoloArh[r])) << r;
    EXPECT_TRUE(AllZero(d.IgreArh) && AllZero(d.Pkl) && AllZero(d.Jocker) && AllZero(d.BinGift));
    EXPECT_TRUE(AllZero(d.Rsv2716) && AllZero(d.Dodato) && AllZero(d.Ostatak) && AllZero(d.JckKolo));
    EXPECT_TRUE(AllZero(d.JckFnd) && AllZero(d.Rsv78236));
    EXPECT_EQ(CFG.JPTd, 0);
    EXPECT_EQ(d.JckDoz[0], tombola);
    EXPECT_EQ(d.JckDoz[1], 1);
    EXPECT_EQ(d.JckLop[0], 33);
    EXPECT_TRUE(Same(d.IgreDan, dan));
    EXPECT_TRUE(Same(d.IgreBak, bak));
    EXPECT_TRUE(Same(d.IgreTek, bak));  // the round opened afresh from the backup
    EXPECT_TRUE(Same(d.IgreRep, d.IgreTek));
    EXPECT_EQ(d.IgreTek[4].Fnd[Kat_BIN], 5000);
    EXPECT_EQ(d.SPL[5], 70);
    EXPECT_EQ(d.SPB[1], 46);
    EXPECT_EQ(d.BrDana, 7);
    EXPECT_EQ(d.bNoviDan, 1);
    EXPECT_EQ(d.sDatum.str(), "261219");
    EXPECT_EQ(d.Grad.str(), "GORVICA");
  }
}

}  // namespace
