// The end of a game after a confirmed bingo, the game that ends with its line and the
// numbers-board-only mode.
#include "draw/game_end.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "app/app_type.h"
#include "app/file_names.h"
#include "app/folders.h"
#include "day/day_files.h"
#include "day/game_names.h"
#include "draw/ticket_check.h"
#include "support/ticket_check_fixture.h"

namespace {

using checktest::kPrompt;
using plat::kIdNo;
using plat::kIdYes;
using Strings = std::vector<std::string>;

class GameEnd : public checktest::TicketCheckTest {
 protected:
  void SetUp() override {
    TicketCheckTest::SetUp();
    TicketsInOrder(2);
  }
  void SellBallsAndCheck() {
    Sell(10);
    Balls(1, 15);
    BazaTik->TK = 1;
    boxes_.inputs = {{true, "1"}};
    boxes_.answers = {kIdNo, kIdYes};  // "DRUGI TIKET ?" no, "KRAJ IGRE ?" yes
    uGameChk_Main(true);
  }
  // F2 on a full card at ball 15, then the game ended; copies only in the normal mode.
  void BingoEndsTheGame(std::uint8_t appType) {
    nAppType = appType;
    const bool normal = appType == AppType_BINGO;
    SellBallsAndCheck();
    const Strings log = Log();
    ASSERT_GE(log.size(), 3u);
    const Strings tail(log.end() - 3, log.end());
    EXPECT_EQ(tail, (Strings{"TIKET -     1 000", "TIKET -     1 111", "EndMG 01 " + VI_Code(g) + " 15 15"}));
    // The closed round, archived with its winners.
    EXPECT_EQ(Chk(DG->KoloLast, Faza_Bin), (std::vector<int>{1}));
    EXPECT_EQ(DG->KoloLast.DobLop[Faza_Bin], 15);
    EXPECT_EQ(Chk(DG->KoloArh[1], Faza_Lin), (std::vector<int>{1}));
    EXPECT_EQ(DG->IntDoLast[1], 10);
    EXPECT_EQ(DG->IzvLast[15], 1);
    ExpectNextRoundOpen(2, normal);
    // The ball order of the round, appended before the close; the line at ball 15.
    const std::string balls = Text(BallOrderFilePath());
    EXPECT_NE(balls.find("KOLO                       : 1\r\n"), std::string::npos) << balls;
    EXPECT_NE(balls.find("Broj izvucenih loptica     : 15\r\n"), std::string::npos) << balls;
    EXPECT_NE(balls.find("   1   2   3   4"), std::string::npos) << balls;
    EXPECT_NE(balls.find("  14 15L"), std::string::npos) << balls;
    EXPECT_EQ(plat::FileExists(RoundCopyPath()), normal);
    EXPECT_EQ(plat::FileExists(NetworkCopyPath()), normal);
    nAppType = AppType_BINGO;
  }
  // The round's state that the end of the game must have replaced.
  void ExpectNextRoundOpen(int kolo, bool savedLast) {
    EXPECT_EQ(DG->Kolo, kolo);
    EXPECT_EQ(DG->BrLop, 0);
    EXPECT_EQ(DG->BrLopMax, 0);
    EXPECT_EQ(DG->Kug, 0);
    for (int b = 0; b <= 91; ++b) EXPECT_EQ(DG->Izv[b], 0) << b;
    EXPECT_EQ(DG->bBin, 0);
    EXPECT_EQ(DG->bLin, 0);
    EXPECT_EQ(DG->bKraj, 0);
    EXPECT_EQ(DG->BrInt, 0);
    EXPECT_EQ(DG->KoloTek.Kat[Kat_PRO], 0);
    for (int p : {Faza_Lin, Faza_Ln2, Faza_Bin}) EXPECT_EQ(DG->KoloTek.DobCnt[p].CntChk, 0);
    EXPECT_EQ(CFG.ShowLast, 1);
    EXPECT_EQ(BubTepor.Restart, 0);
    EXPECT_EQ(KugW.Cnt, 0);
    std::vector<std::uint8_t> kugle;
    ASSERT_TRUE(plat::ReadFile(cFile_Kugle, kugle));
    EXPECT_EQ(kugle, std::vector<std::uint8_t>(sizeof(TKugW_Rec), 0));
    // The day file holds the record as it was left (the normal mode saves it after the opening).
    if (!savedLast) return;
    std::vector<std::uint8_t> day;
    ASSERT_TRUE(plat::ReadFile(DayFilePath(), day));
    ASSERT_EQ(day.size(), sizeof(TDG));
    EXPECT_EQ(std::memcmp(day.data(), static_cast<const void*>(DG), sizeof(TDG)), 0);
  }
};

TEST_F(GameEnd, ConfirmedBingoClosesTheRoundWithTheCopies) {
  BingoEndsTheGame(AppType_BINGO);
  EXPECT_EQ(Boxes(), (Strings{kPrompt, "DRUGI TIKET ?", "KRAJ IGRE ?"}));
  EXPECT_EQ(boxes_.shown[2].defaultButton, kIdYes);
}

TEST_F(GameEnd, ConfirmedBingoInTheReportModeMakesNoCopies) { BingoEndsTheGame(AppType_REPORT); }

// The consoles share the network folder: links left there (and in the copy folders) at the names of
// the round's copies are replaced by the copies, and nothing is written through them.
TEST_F(GameEnd, LinksAtTheCopiesNamesAreReplacedNotWrittenThrough) {
  const std::string base = Host(File_TkB[1]);
  std::filesystem::create_directories(std::filesystem::path(base).parent_path());
  ASSERT_TRUE(plat::WriteText(File_TkB[1], "tickets"));
  const std::string names[] = {File_NetCVI, NetworkCopyPath(), Files_Join(cFold_DMG, "1219B001.DG"),
                               BallOrderFilePath()};
  for (const std::string& n : names) std::filesystem::create_symlink(base, Host(n));
  SellBallsAndCheck();
  ASSERT_EQ(DG->Kolo, 2);
  EXPECT_EQ(Text(File_TkB[1]), "tickets");
  for (const std::string& n : names) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(std::filesystem::is_symlink(Host(n)));
    EXPECT_TRUE(plat::FileExists(n));
  }
  EXPECT_EQ(plat::FileSize(NetworkCopyPath()), static_cast<std::int64_t>(sizeof(TDG)));
  EXPECT_EQ(plat::FileSize(names[2]), static_cast<std::int64_t>(sizeof(TDG)));
  EXPECT_EQ(Text(File_NetCVI).substr(0, 5), " 1  0");
  EXPECT_EQ(Text(BallOrderFilePath()).substr(0, 39), std::string(39, '*'));
}

TEST_F(GameEnd, KrajIgreNoChecksAnotherTicketAndACancelStillAsks) {
  Sell(10);
  Balls(1, 15);
  // bingo on 1; "KRAJ IGRE ?" no; the next box cancelled; asked again, then the game ends.
  boxes_.inputs = {{true, "1"}};
  boxes_.answers = {kIdNo, kIdNo, kIdNo, kIdYes};
  uGameChk_Main(true);
  EXPECT_EQ(Boxes(), (Strings{kPrompt, "DRUGI TIKET ?", "KRAJ IGRE ?", kPrompt, "DRUGI TIKET ?", "KRAJ IGRE ?"}));
  EXPECT_EQ(LogOf("EndMG").size(), 1u);
  EXPECT_EQ(DG->Kolo, 2);
}

TEST_F(GameEnd, WithoutBingoOrWithoutSalesOnlyTheDayFileIsSaved) {
  Sell(10);
  Balls(1, 5);
  uGameChk_EndMG();
  EXPECT_EQ(DG->bKraj, 0);
  EXPECT_EQ(DG->Kolo, 1);
  EXPECT_TRUE(plat::FileExists(DayFilePath()));
  // A bingo in a round without sales: no more line winners, the round stays.
  DG->KoloTek.Kat[Kat_PRO] = 0;
  DG->bBin = 1;
  uGameChk_EndMG();
  EXPECT_EQ(DG->bKraj, 1);
  EXPECT_EQ(DG->Kolo, 1);
  EXPECT_EQ(DG->BrLop, 5);
  EXPECT_EQ(KugW.Cnt, 5);
  EXPECT_EQ(BubTepor.Restart, 2);
  EXPECT_TRUE(LogOf("EndMG").empty());
  EXPECT_FALSE(plat::FileExists(BallOrderFilePath()));
}

// Two lines, bonus and bingo all within five balls: the first line is the bingo.
TEST_F(GameEnd, GameThatEndsWithItsLine) {
  for (int k : {Kat_LN2, Kat_BON, Kat_BIN}) DG->IgreDan[g].MxL[k] = 5;
  Publish();
  Sell(10);
  Balls(1, 5);
  boxes_.inputs = {{true, "1"}};
  boxes_.answers = {kIdNo, kIdYes};
  uGameChk_Main(true);
  EXPECT_EQ(LogOf("TIKET"), (Strings{"TIKET -     1 000", "TIKET -     1 101"}));
  // At the shown ticket the line's winners stood as the bingo's.
  ASSERT_EQ(shows_, 1);
  const TShown& s = shown_;
  EXPECT_EQ(s.TK, 1);
  EXPECT_EQ(s.bBinOK, 1);
  EXPECT_EQ(s.bChkBin, 1);
  EXPECT_EQ(s.Kolo.DobCnt[Faza_Bin].CntAuto, 1);
  EXPECT_EQ(s.Kolo.Dob[Faza_Bin].Auto[1], 1);
  EXPECT_EQ(Chk(s.Kolo, Faza_Bin), (std::vector<int>{1}));
  EXPECT_EQ(s.Kolo.DobLop[Faza_Bin], 5);
  EXPECT_EQ(s.CntBin, s.CntLin);
  EXPECT_EQ(s.MinBin, 0);
  EXPECT_EQ(s.MinLin, 0);
  // The closed round keeps the confirmed bingo.
  EXPECT_EQ(Chk(DG->KoloLast, Faza_Bin), (std::vector<int>{1}));
  EXPECT_EQ(DG->KoloLast.DobLop[Faza_Bin], 5);
  EXPECT_EQ(LogOf("EndMG"), (Strings{"EndMG 01 " + VI_Code(g) + " 05 05"}));
  EXPECT_EQ(DG->Kolo, 2);
}

TEST_F(GameEnd, NumbersBoardOnlyEndsTheGameWithoutACheck) {
  CFG.bSistem_Show_CIF_Only = 1;
  Sell(10);
  Balls(40, 44);
  uGameChk_Main(true);
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_TRUE(LogOf("TIKET").empty());
  EXPECT_EQ(LogOf("EndMG"), (Strings{"EndMG 01 " + VI_Code(g) + " 05 44"}));
  EXPECT_EQ(DG->KoloLast.DobCnt[Faza_Bin].CntChk, 0);
  EXPECT_EQ(DG->Kolo, 2);
}

}  // namespace
