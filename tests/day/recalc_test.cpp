// The recalculation after a ball: what each program mode evaluates and saves, the line phase by its
// maximum ball, the day file of a first start, and the end of a game.
#include "day/recalc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/app_globals.h"
#include "app/app_type.h"
#include "app/config_record.h"
#include "app/file_names.h"
#include "day/day_files.h"
#include "day/day_globals.h"
#include "day/day_start.h"
#include "day/round_engine.h"
#include "draw/draw_globals.h"
#include "draw/drawn_balls.h"
#include "draw/ranking_list.h"
#include "draw/sold_runs.h"
#include "draw/ticket_claims.h"
#include "draw/ticket_eval.h"
#include "draw/ticket_maker.h"
#include "link/link_globals.h"
#include "support/hall_fixture.h"
#include "support/play_state.h"

namespace {

// A first start with ticket base 1 on disk, the window's start, and 200 tickets sold by seller 0.
class RecalcTest : public testsupport::HallTest {
 protected:
  void SetUp() override {
    HallTest::SetUp();
    const std::vector<TTiket> tk = MakeTickets(CFG.TkB_Cnt[1], 5);
    ASSERT_TRUE(plat::WriteFile(File_TkB[1], tk.data(), tk.size() * sizeof(TTiket)));
    CFG_Ini();
    uDGStart_Run();
    bool ok = false;
    TkBase_LoadFile(DG->TkB, ok);
    ASSERT_TRUE(ok);
    Kolo_Sledece();
    Intervl_Refresh();
    AppMain_Calc();
    DG->KoloTek.ProBlok.End[0] = 201;
    Intervl_Refresh();
    Kolo_Sledece();
    AppMain_Calc();
  }
  // A ball entered as the ball field does: +b draws it, -b takes it back; the recalculation's answer.
  static bool Ball(int b) {
    DG->Kug = static_cast<std::int8_t>(b);
    DG->ImaPromene = 1;
    return AppMain_Calc();
  }
  // The numbers of ticket t, drawn in order.
  static void DrawTicket(int t) {
    for (std::uint8_t n : BazaTik->Tiket[t].Num) {
      if (n != 0 && KugIzv[n] == 0) Ball(n);
    }
  }
};

TEST_F(RecalcTest, RecalculatingTwiceLeavesTheDayFileByteForByte) {
  for (int b = 1; b <= 30; ++b) Ball((b * 37) % 90 + 1);
  EXPECT_EQ(DG->BrLop, 30);
  const std::vector<std::uint8_t> once = Bytes(DayFilePath());
  const std::vector<std::uint8_t> cfg = Bytes(File_CfgC2);
  ASSERT_EQ(once.size(), TDG_Size);
  AppMain_Calc();
  EXPECT_EQ(Bytes(DayFilePath()), once);
  EXPECT_EQ(Bytes(File_CfgC2), cfg);
  EXPECT_EQ(DG->KoloTek.Kat[Kat_PRO], 200);
  EXPECT_LT(DG->MinBin, 15);
}

TEST_F(RecalcTest, WhatEachProgramModeDoes) {
  struct Case {
    std::uint8_t mode;
    bool evaluates;
    bool saves;
  };
  for (Case c : {Case{AppType_REPORT, false, false}, Case{AppType_SetUp, false, true},
                 Case{AppType_BINGO, true, true}}) {
    nAppType = c.mode;
    Files_Delete(DayFilePath());
    Files_Delete(File_CfgC2);
    BazaTik->Fali[1] = 99;
    DG->Dodato[148][Kat_LIN] = 5;  // a work row the fund additions rewrite in every mode
    ASSERT_EQ(DG->BrLop, 0);
    EXPECT_TRUE(Ball(17));
    EXPECT_EQ(BazaTik->Fali[1] != 99, c.evaluates) << int(c.mode);
    EXPECT_EQ(DG->BrLop, c.evaluates ? 1 : 0) << int(c.mode);  // the pending ball is applied by the evaluation step
    EXPECT_EQ(DG->Izv[17], c.evaluates ? 1 : 0) << int(c.mode);
    EXPECT_EQ(DG->Dodato[148][Kat_LIN], 0) << int(c.mode);
    EXPECT_EQ(Files_Exists(DayFilePath()), c.saves) << int(c.mode);
    EXPECT_EQ(Files_Exists(File_CfgC2), c.saves) << int(c.mode);
    if (c.saves) {
      EXPECT_EQ(Bytes(DayFilePath()), Image()) << int(c.mode);
      const auto* q = reinterpret_cast<const std::uint8_t*>(&CFG);
      EXPECT_EQ(Bytes(File_CfgC2), std::vector<std::uint8_t>(q, q + sizeof(CFG))) << int(c.mode);
    }
  }
}

TEST_F(RecalcTest, LinePhaseEndsAtItsMaximumBallAndReopensWhenTheBallIsTakenBack) {
  const int g = DG->KoloTek.VI;
  DG->IgreTek[g].MxL[Kat_LIN] = 10;
  DG->IgreBak[g].MxL[Kat_LIN] = 10;
  DG->IgreDan[g].MxL[Kat_LIN] = 10;
  for (int b = 81; b <= 90; ++b) Ball(b);
  ASSERT_EQ(DG->BrLop, 10);
  EXPECT_EQ(DG->bLin, 0);
  EXPECT_EQ(DG->KoloTek.DobLop[Faza_Lin], 0);
  Ball(80);
  EXPECT_EQ(DG->bLin, 1);
  EXPECT_EQ(DG->KoloTek.DobLop[Faza_Lin], 90);
  EXPECT_EQ(CFG.ShowTablLast, 1);
  EXPECT_EQ(CFG.ShowLast, 0);
  Ball(-80);
  EXPECT_EQ(DG->bLin, 0);
  EXPECT_EQ(DG->KoloTek.DobLop[Faza_Lin], 90);  // follows at the next recalculation
  AppMain_Calc();
  EXPECT_EQ(DG->KoloTek.DobLop[Faza_Lin], 0);
}

// The end of a game as the checks drive it: a confirmed bingo on a sold ticket, then the close.
TEST_F(RecalcTest, FinishedRoundLeavesItsBallOrderRoundCopyAndNetworkCopy) {
  DrawTicket(7);
  const int balls = DG->BrLop;
  ASSERT_TRUE(KUG_TkChkBin(7));
  DG->bBin = 1;
  DG_SaveDay();
  DG->bKraj = 1;
  DG_SaveBallsTxt();
  Kolo_Zatvori();
  DG->Kug = 0;
  DG_SaveDay();
  Kolo_Novo();
  DG->BrLopMax = 0;
  KUG_LopUpd();
  KUG_TkEval(0);
  DGSave_All();

  EXPECT_EQ(DG->Kolo, 2);
  const std::string text = Text(BallOrderFilePath());
  EXPECT_EQ(text.find("KOLO                       : 1\r\n"), 41u);
  EXPECT_NE(text.find("Broj izvucenih loptica     : " + std::to_string(balls) + "\r\n"), std::string::npos);
  EXPECT_EQ(BallOrderFilePath(), "C:\\ZR\\Bingo\\Arh\\Bub\\261219G0.TXT");
  const std::vector<std::uint8_t> day = Bytes(DayFilePath());
  ASSERT_EQ(day.size(), TDG_Size);
  EXPECT_EQ(Bytes("C:\\ZR\\Bingo\\Arh\\DMG\\1219G001.DG"), day);
  EXPECT_EQ(Bytes("C:\\ZR\\Bingo\\Arh\\Net\\261219G0.DG"), day);
  EXPECT_TRUE(Files_Exists(File_NetCVI));
}

// Right after a first start, without tickets.
class RecalcFirstStartTest : public testsupport::HallTest {
 protected:
  void SetUp() override {
    HallTest::SetUp();
    uDGStart_Run();
  }
  // Balls 1..count drawn, in the draw order and the day's flags.
  static void DrawBalls(int count) {
    DG->BrLop = 0;
    for (int b = 1; b <= count; ++b) {
      testsupport::RecordBalls({b});
      DG->Izv[b] = 1;
    }
  }
};

TEST_F(RecalcFirstStartTest, LinePhaseStepsByState) {
  struct Case {
    const char* what;
    std::uint8_t bLin, mxl, brLop, cntChkLin, dobLopLin, bLn2, cntChkLn2, dobLopLn2;
    std::uint8_t wantBLin, wantDobLopLin, wantDobLopLn2;
  };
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
    DG->IgreTek[k.VI].MxL[Kat_LIN] = c.mxl;
    DG->bLin = c.bLin;
    DG->bLn2 = c.bLn2;
    k.DobCnt[Faza_Lin].CntChk = c.cntChkLin;
    k.DobLop[Faza_Lin] = c.dobLopLin;
    k.DobCnt[Faza_Ln2].CntChk = c.cntChkLn2;
    k.DobLop[Faza_Ln2] = c.dobLopLn2;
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

TEST_F(RecalcFirstStartTest, FirstRecalculationWritesTodaysDayFileOfTheFirstStart) {
  nAppType = AppType_BINGO;
  AppMain_Calc();
  const std::vector<std::uint8_t> day = Bytes("C:\\ZR\\Bingo\\Arh\\Dg\\261219G0.DG");
  ASSERT_EQ(day.size(), 81256u);
  EXPECT_EQ(std::string(day.begin(), day.begin() + 4), "DG12");
  EXPECT_EQ(day[4] | (day[5] << 8), 256);
  EXPECT_EQ(day[9], 1);  // TkB
  EXPECT_EQ(std::string(day.begin() + 53, day.begin() + 64), "261219G0.DG");
  EXPECT_EQ(day[52], 11);  // the day key's length byte
  AppMain_Calc();
  EXPECT_EQ(Bytes("C:\\ZR\\Bingo\\Arh\\Dg\\261219G0.DG"), day);  // again: byte for byte
}

TEST_F(RecalcFirstStartTest, ConfigurationThatFailsItsCheckIsNotSaved) {
  nAppType = AppType_SetUp;
  plat::DeleteFile(File_CfgC2);
  CFG.TkB_Cnt[0] = 0;  // no ticket count: the record fails its check
  AppMain_Calc();
  EXPECT_TRUE(plat::FileExists(DayFilePath()));
  EXPECT_FALSE(plat::FileExists(File_CfgC2));
}

}  // namespace
