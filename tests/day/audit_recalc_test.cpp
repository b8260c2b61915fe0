// Independent checks of the recalculation: the line-phase steps as a table of states, and what
// each program mode evaluates and saves.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/app_globals.h"
#include "app/app_type.h"
#include "app/config_record.h"
#include "app/file_names.h"
#include "day/day_files.h"
#include "day/day_fixture.h"
#include "day/day_globals.h"
#include "day/day_start.h"
#include "day/recalc.h"
#include "draw/draw_globals.h"

namespace {

// Each test starts from a day opened by uDGStart_Run, because the recalculation works on the
// shared records DG and CFG. The tests change single fields of these records, call AppMain_KoloFix
// or AppMain_Calc, and then compare the records or the saved files.
class AuditRecalcTest : public daytest::DayTest {
 protected:
  void SetUp() override {
    DayTest::SetUp();
    uDGStart_Run();
  }
  // Puts balls 1 to count in draw order, so ball i stands at place i and is marked as drawn. It
  // writes the record directly, and no recalculation runs here.
  static void DrawBalls(int count) {
    DG->BrLop = 0;
    for (int i = 1; i <= count; ++i) {
      DG->Red[i] = static_cast<std::uint8_t>(i);
      DG->Izv[i] = 1;
    }
    DG->BrLop = static_cast<std::uint8_t>(count);
  }
};

TEST_F(AuditRecalcTest, LinePhaseStepsByState) {
  struct Case {
    const char* what;
    std::uint8_t bLin, mxl, brLop, cntChkLin, dobLopLin, bLn2, cntChkLn2, dobLopLn2;
    std::uint8_t wantBLin, wantDobLopLin, wantDobLopLn2;
  };
  // With a maximum of 10, ball 11 closes the phase: bLin becomes 1 and the line's ball becomes 90,
  // the mark for no confirmed line. Ball 10 still leaves it open. A checked winner (cntChkLin 1)
  // keeps the phase closed even at 5 balls, and its ball 7 is not replaced by 90.
  const Case cases[] = {
      {"maximum ball passed", 0, 10, 11, 0, 0, 0, 0, 0, 1, 90, 0},
      {"at the maximum ball the phase goes on", 0, 10, 10, 0, 0, 0, 0, 0, 0, 0, 0},
      {"no limit at 90 balls", 0, 90, 90, 0, 0, 0, 0, 0, 0, 0, 0},
      {"taken back to the maximum: reopened, mark kept", 1, 10, 10, 0, 90, 0, 0, 0, 0, 90, 0},
      {"open phase clears a stale mark", 0, 10, 5, 0, 90, 0, 0, 0, 0, 0, 0},
      {"confirmed line keeps its ball and the phase", 1, 10, 5, 1, 7, 0, 0, 0, 1, 7, 0},
      {"two lines won, none confirmed", 1, 10, 20, 0, 0, 1, 0, 0, 1, 90, 90},
      {"two lines confirmed keep their ball", 1, 10, 20, 0, 0, 1, 1, 33, 1, 90, 33},
      {"two lines not won clear a stale mark", 1, 10, 20, 0, 0, 0, 0, 90, 1, 90, 0},
  };
  for (const Case& c : cases) {
    TKolo& k = DG->KoloTek;
    DrawBalls(c.brLop);
    // The maximum is looked up by the current round's game type, so it must be set in that row of
    // the table.
    DG->IgreTek[k.VI].MxL[Kat_LIN] = c.mxl;
    DG->bLin = c.bLin;
    DG->bLn2 = c.bLn2;
    k.DobCnt[Faza_Lin].CntChk = c.cntChkLin;
    k.DobLop[Faza_Lin] = c.dobLopLin;
    k.DobCnt[Faza_Ln2].CntChk = c.cntChkLn2;
    k.DobLop[Faza_Ln2] = c.dobLopLn2;
    // Both flags start at the opposite of the values expected below, so each row shows that the
    // call itself sets them.
    CFG.ShowTablLast = 0;
    CFG.ShowLast = 1;
    AppMain_KoloFix();
    EXPECT_EQ(DG->bLin, c.wantBLin) << c.what;
    EXPECT_EQ(k.DobLop[Faza_Lin], c.wantDobLopLin) << c.what;
    EXPECT_EQ(k.DobLop[Faza_Ln2], c.wantDobLopLn2) << c.what;
    EXPECT_EQ(k.DobLop[6], 0) << c.what;
    EXPECT_EQ(CFG.ShowTablLast, 1);
    EXPECT_EQ(CFG.ShowLast, 0);
  }
}

TEST_F(AuditRecalcTest, WhatEachModeEvaluatesAndSaves) {
  struct Case {
    std::uint8_t mode;
    bool ballApplied;
    bool saved;
  };
  // The report mode neither applies the ball nor saves, the setup mode saves without applying it,
  // and only the bingo mode does both.
  for (const Case& c : {Case{AppType_REPORT, false, false}, Case{AppType_SetUp, false, true},
                        Case{AppType_BINGO, true, true}}) {
    nAppType = c.mode;
    // Both files are removed before each mode, so a file found afterwards was written by this
    // call.
    plat::DeleteFile(DayFilePath());
    plat::DeleteFile(File_CfgC2);
    DG->BrLop = 0;
    std::memset(DG->Izv.a, 0, sizeof(DG->Izv));
    // Ball 42 waits to be applied. With the count and the marks cleared above, a count of 1 and a
    // mark at 42 can come only from this ball.
    DG->Kug = 42;
    EXPECT_TRUE(AppMain_Calc());
    EXPECT_EQ(DG->BrLop, c.ballApplied ? 1 : 0) << int(c.mode);
    EXPECT_EQ(DG->Izv[42], c.ballApplied ? 1 : 0) << int(c.mode);
    EXPECT_EQ(plat::FileExists(DayFilePath()), c.saved) << int(c.mode);
    EXPECT_EQ(plat::FileExists(File_CfgC2), c.saved) << int(c.mode);
    if (c.saved) {
      // The files are compared with memory after the call, so in bingo mode the saved day must
      // already contain ball 42.
      const auto* p = reinterpret_cast<const std::uint8_t*>(DG);
      EXPECT_EQ(Bytes(DayFilePath()), std::vector<std::uint8_t>(p, p + TDG_Size)) << int(c.mode);
      const auto* q = reinterpret_cast<const std::uint8_t*>(&CFG);
      EXPECT_EQ(Bytes(File_CfgC2), std::vector<std::uint8_t>(q, q + sizeof(CFG))) << int(c.mode);
    }
  }
}

TEST_F(AuditRecalcTest, FirstRecalculationWritesTodaysDayFileOfTheFirstStart) {
  nAppType = AppType_BINGO;
  AppMain_Calc();
  const std::vector<std::uint8_t> day = Bytes("C:\\ZR\\Bingo\\Arh\\Dg\\261219G0.DG");
  ASSERT_EQ(day.size(), 81256u);
  EXPECT_EQ(std::string(day.begin(), day.begin() + 4), "DG12");
  // The version is stored low byte first, so 256 is a 0 followed by a 1.
  EXPECT_EQ(day[4] | (day[5] << 8), 256);
  EXPECT_EQ(day[9], 1);  // TkB
  EXPECT_EQ(std::string(day.begin() + 53, day.begin() + 64), "261219G0.DG");
  EXPECT_EQ(day[52], 11);  // the day key's length byte
  AppMain_Calc();
  EXPECT_EQ(Bytes("C:\\ZR\\Bingo\\Arh\\Dg\\261219G0.DG"), day);  // again: byte for byte
}

TEST_F(AuditRecalcTest, ConfigurationThatFailsItsCheckIsNotSaved) {
  nAppType = AppType_SetUp;
  // Removed first, so that a configuration file already there cannot pass for one saved by this
  // call.
  plat::DeleteFile(File_CfgC2);
  CFG.TkB_Cnt[0] = 0;  // no ticket count: the record fails its check
  AppMain_Calc();
  EXPECT_TRUE(plat::FileExists(DayFilePath()));
  EXPECT_FALSE(plat::FileExists(File_CfgC2));
}

}  // namespace
