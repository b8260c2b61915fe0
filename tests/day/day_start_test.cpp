#include "day/day_start.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/app_globals.h"
#include "app/app_start.h"
#include "app/file_names.h"
#include "day/day_files.h"
#include "day/day_fixture.h"
#include "day/day_globals.h"
#include "day/game_names.h"
#include "day/recalc.h"
#include "day/round_engine.h"
#include "draw/ranking_list.h"
#include "draw/sold_runs.h"
#include "draw/ticket_base.h"
#include "link/link_globals.h"
#include "platform/program_info.h"

namespace {

template <typename T>
bool AllZero(const T& block) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(&block);
  return std::all_of(p, p + sizeof(block), [](std::uint8_t b) { return b == 0; });
}

constexpr char cToday[] = "261219G0.DG";

class DayStartTest : public daytest::DayTest {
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

TEST_F(DayStartTest, ProgramNamedCStartsNoDay) {
  plat::SetProgramPath("C:\\ZR\\Bingo\\C1");
  uDGStart_Run();
  EXPECT_EQ(DG->DanKljuc.str(), "");
  EXPECT_EQ(DG->Kolo, 0);
  EXPECT_EQ(DG->TkB, 0);
  EXPECT_EQ(BubTepor.Restart, 2);
  EXPECT_EQ(DG->Prodavci[0].str(), "PR0 ");
  EXPECT_EQ(DailyLog().find("uDGFind_First"), std::string::npos);
  EXPECT_EQ(DailyLog().find("uKug_Izv_UpDate"), std::string::npos);
  EXPECT_NE(DailyLog().find("Ucitan  je: uIntervl_UpDate."), std::string::npos);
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

TEST_F(NewDayTest, NewDayMovesOneDayFromTheRecordsDate) {
  struct Case {
    const char* from;
    const char* to;
  };
  for (Case c : {Case{"261216G1.DG", "261217G0.DG"}, Case{"251231G3.DG", "260101G0.DG"},
                 Case{"240228G0.DG", "240229G0.DG"}}) {
    Key(c.from);
    DG_NoviDan();
    EXPECT_EQ(DG->DanKljuc.str(), c.to) << c.from;
    EXPECT_EQ(sDayKey, c.to) << c.from;
  }
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_EQ(DG->BrDana, 7);
  EXPECT_EQ(DG->bNoviDan, 1);
  EXPECT_EQ(DG->sDatum.str(), "");  // set when the program next starts from the new file
}

TEST_F(NewDayTest, NewShiftOnTodaysRecordAfterAYes) {
  Key("261219G9.DG");
  boxes_.answers = {plat::kIdNo};
  DG_NoviDan();
  EXPECT_EQ(DG->DanKljuc.str(), "261219G9.DG");
  EXPECT_EQ(DG->Kolo, 5);
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].text, "NE MOZE NOVI DAN, ALI MOZE SM+1");
  boxes_.answers = {plat::kIdYes};
  DG_NoviDan();
  EXPECT_EQ(DG->DanKljuc.str(), "261219GA.DG");
  EXPECT_EQ(sDayKey, "261219GA.DG");
  EXPECT_EQ(DG->Kolo, 0);
  Key("261220G0.DG");  // a record dated after today also takes a shift
  boxes_.answers = {plat::kIdYes};
  DG_NoviDan();
  EXPECT_EQ(DG->DanKljuc.str(), "261220G1.DG");
  EXPECT_EQ(NextShiftChar('A'), 'B');
  EXPECT_EQ(NextShiftChar('0'), '1');
}

TEST_F(NewDayTest, KeyWithoutANumericDateRefuses) {
  Key("xx1219G0.DG");
  DG_NoviDan();
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].text, "NE MOZE NOVI DAN !");
  EXPECT_NE(DailyLog().find("NE MOZE NOVI DAN !"), std::string::npos);
  EXPECT_EQ(DG->DanKljuc.str(), "xx1219G0.DG");
  EXPECT_EQ(DG->Kolo, 5);
  EXPECT_EQ(DG->BrDana, 4);
}

TEST_F(NewDayTest, ResetKeepsTheFundsAndClearsTheDaysHistory) {
  Key("261216G0.DG");
  DG->KoloArh[3].VI = 4;
  DG->IgreArh[3].Cen = 10;
  DG->Pkl[3][Kat_LIN] = 100;
  DG->Dodato[3][Kat_BIN] = 5;
  DG->Jocker[3] = 50;
  DG->JckKolo[3] = 1;
  DG->JckFnd[1] = 700;
  DG->Ostatak[3] = 0.5;
  DG->Rsv78236[9] = 1;
  DG->KoloTek.VI = 2;
  CFG.JPTd = 99;
  CFG.BingoTombola = 1;
  DG_NoviDan();
  EXPECT_EQ(DG->Kolo, 0);
  EXPECT_EQ(DG->IgreTek[2].Fnd[Kat_BIN], 1234);
  EXPECT_EQ(DG->IgreRep[2].Fnd[Kat_BIN], 1234);
  EXPECT_EQ(DG->KoloArh[0].VI, 2);  // the state at the reset
  EXPECT_EQ(DG->KoloArh[3].VI, 0);
  EXPECT_TRUE(AllZero(DG->IgreArh) && AllZero(DG->Pkl) && AllZero(DG->Dodato) && AllZero(DG->Jocker) &&
              AllZero(DG->JckKolo) && AllZero(DG->JckFnd) && AllZero(DG->Ostatak) && AllZero(DG->Rsv78236));
  EXPECT_EQ(CFG.JPTd, 0);
  EXPECT_EQ(DG->JckDoz[Jck_JOCKER], 1);  // tombola
}

}  // namespace
