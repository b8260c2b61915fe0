#include "day/recalc.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/app_globals.h"
#include "app/app_type.h"
#include "app/file_names.h"
#include "day/day_files.h"
#include "day/day_fixture.h"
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

namespace {

// A first start with ticket base 1 on disk, the window's start, and 200 tickets sold by seller 0.
class RecalcTest : public daytest::DayTest {
 protected:
  void SetUp() override {
    DayTest::SetUp();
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
  // A ball entered as the ball field does: +b draws it, -b takes it back.
  static void Ball(int b) {
    DG->Kug = static_cast<std::int8_t>(b);
    DG->ImaPromene = 1;
    AppMain_Calc();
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
    Ball(17);
    EXPECT_EQ(BazaTik->Fali[1] != 99, c.evaluates) << int(c.mode);
    EXPECT_EQ(DG->BrLop, c.evaluates ? 1 : 0) << int(c.mode);  // the pending ball is applied by the evaluation step
    EXPECT_EQ(DG->Dodato[148][Kat_LIN], 0) << int(c.mode);
    EXPECT_EQ(Files_Exists(DayFilePath()), c.saves) << int(c.mode);
    EXPECT_EQ(Files_Exists(File_CfgC2), c.saves) << int(c.mode);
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

}  // namespace
