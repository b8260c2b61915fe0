// The ticket checks: by hand (the ticket box, what a check records and logs, the questions after
// it) and the automatic check of the tombola mode.
#include "draw/ticket_check.h"

#include <gtest/gtest.h>

#include "app/app_type.h"
#include "app/file_names.h"
#include "day/game_names.h"
#include "draw/game_end.h"
#include "support/ticket_check_fixture.h"

namespace {

using checktest::kPrompt;
using plat::kIdNo;
using plat::kIdYes;
using Strings = std::vector<std::string>;

class ManualCheck : public checktest::TicketCheckTest {
 protected:
  void SetUp() override {
    TicketCheckTest::SetUp();
    TicketsInOrder(3);  // ticket 1: a line at ball 5, a full card at ball 15
    Sell(10);
  }
};

TEST_F(ManualCheck, LineWinnerRecordedLoggedShownThenAnotherTicketOffered) {
  Balls(1, 5);
  BazaTik->TK = 1;
  boxes_.inputs = {{true, "1"}};
  uGameChk_Main(true);
  EXPECT_EQ(Boxes(), (Strings{kPrompt, "DRUGI TIKET ?"}));
  EXPECT_EQ(boxes_.shown[0].title, "Provera Tiketa");
  EXPECT_EQ(boxes_.shown[1].defaultButton, kIdNo);
  EXPECT_EQ(LogOf("TIKET"), (Strings{"TIKET -     1 000", "TIKET -     1 100"}));
  EXPECT_EQ(Chk(DG->KoloTek, Faza_Lin), (std::vector<int>{1}));
  EXPECT_EQ(DG->KoloTek.DobLop[Faza_Lin], 5);
  EXPECT_TRUE(Chk(DG->KoloTek, Faza_Bin).empty());
  EXPECT_EQ(shows_, 1);
  EXPECT_EQ(BoxTK_sTK, "    1");
  EXPECT_EQ(BubTepor.AltG, 0);  // the automatic switches are off
  // No bingo: the round stays open; the day file was saved.
  EXPECT_EQ(DG->Kolo, 1);
  EXPECT_EQ(DG->bKraj, 0);
  EXPECT_TRUE(LogOf("EndMG").empty());
  EXPECT_TRUE(plat::FileExists("C:\\ZR\\Bingo\\Arh\\Dg\\261219B0.DG"));
}

TEST_F(ManualCheck, TicketNumberBoxAnswers) {
  struct Case {
    std::vector<plat::ScriptedBoxes::InputAnswer> inputs;
    int inputBoxes;
    bool cancelled;
    const char* logged;  // the ticket of both log entries
  };
  const Case cases[] = {
      {{{true, "6000"}, {true, "2"}}, 2, false, "TIKET -     2 000"},  // above the base: asked again
      {{{true, "5952"}}, 1, false, "TIKET -  5952 000"},                // the base's last ticket
      {{}, 1, true, "TIKET -     7 000"},                                // cancelled: the preset ticket
      {{{true, "abc"}}, 1, true, "TIKET -     7 000"},                   // not a number
  };
  for (const Case& c : cases) {
    boxes_.Clear();
    boxes_.inputs.assign(c.inputs.begin(), c.inputs.end());
    const auto logBefore = LogOf("TIKET").size();
    BazaTik->TK = 7;
    uGameChk_Check(false, 7, true);
    int inputBoxes = 0;
    for (const auto& b : boxes_.shown) inputBoxes += b.input ? 1 : 0;
    EXPECT_EQ(inputBoxes, c.inputBoxes) << c.logged;
    EXPECT_EQ(bTkChkCancel, c.cancelled) << c.logged;
    const Strings log = LogOf("TIKET");
    ASSERT_EQ(log.size(), logBefore + 2);
    EXPECT_EQ(log[logBefore], c.logged);
    EXPECT_EQ(log[logBefore + 1], c.logged);
    // Only a check that was not cancelled asks for another ticket.
    EXPECT_EQ(boxes_.shown.back().text == "DRUGI TIKET ?", !c.cancelled) << c.logged;
    if (c.cancelled) {
      EXPECT_EQ(BoxTK_sTK, "");
    }
  }
  EXPECT_EQ(shows_, 1);  // ticket 2; 5952 is not sold in this round
}

TEST_F(ManualCheck, UnsoldTicketOnlyLogged) {
  Balls(31, 45);
  boxes_.inputs = {{true, "50"}};
  uGameChk_Check(false, 50, true);
  EXPECT_EQ(LogOf("TIKET"), (Strings{"TIKET -    50 000", "TIKET -    50 000"}));
  EXPECT_EQ(shows_, 0);
  EXPECT_EQ(Boxes(), (Strings{kPrompt, "DRUGI TIKET ?"}));
  for (int p : {Faza_Lin, Faza_Ln2, Faza_Bin}) EXPECT_EQ(DG->KoloTek.DobCnt[p].CntChk, 0);
}

TEST_F(ManualCheck, AnotherTicketWhileTheOperatorSaysYes) {
  Balls(16, 20);
  boxes_.inputs = {{true, "1"}, {true, "2"}};
  boxes_.answers = {kIdYes, kIdNo};
  uGameChk_Check(false, 1, true);
  EXPECT_EQ(LogOf("TIKET"),
            (Strings{"TIKET -     1 000", "TIKET -     1 000", "TIKET -     2 000", "TIKET -     2 100"}));
  EXPECT_EQ(Chk(DG->KoloTek, Faza_Lin), (std::vector<int>{2}));
  EXPECT_EQ(shows_, 2);
}

// Two players hold a line (and two lines) at the same ball: both are recorded, although the first
// check has already won the phase; a winner after a further ball is not counted.
TEST_F(ManualCheck, FurtherWinnersAtTheSameBallAreRecorded) {
  Tk(4, 1);
  Tk(5, 1);
  Balls(1, 10);
  boxes_.inputs = {{true, "1"}, {true, "4"}};
  boxes_.answers = {kIdYes, kIdNo};
  uGameChk_Check(false, 1, true);
  EXPECT_EQ(Chk(DG->KoloTek, Faza_Lin), (std::vector<int>{1, 4}));
  EXPECT_EQ(Chk(DG->KoloTek, Faza_Ln2), (std::vector<int>{1, 4}));
  EXPECT_EQ(DG->KoloTek.DobLop[Faza_Lin], 10);
  EXPECT_EQ(DG->KoloTek.DobLop[Faza_Ln2], 10);
  EXPECT_EQ(LogOf("TIKET").back(), "TIKET -     4 110");
  Balls(16, 16);
  boxes_.Clear();
  boxes_.inputs = {{true, "5"}};
  boxes_.answers = {kIdNo};
  uGameChk_Check(false, 5, true);
  EXPECT_EQ(Chk(DG->KoloTek, Faza_Lin), (std::vector<int>{1, 4}));
  EXPECT_EQ(Chk(DG->KoloTek, Faza_Ln2), (std::vector<int>{1, 4}));
  EXPECT_EQ(DG->KoloTek.Dob[Faza_Lin].Chk[3], 5);  // kept after the count, ignored
}

// The winners dialog hands over its ticket without the box; a number outside the base ends the
// check as cancelled instead of asking forever.
TEST_F(ManualCheck, WithoutTheBox) {
  Balls(1, 5);
  uGameChk_Check(false, 1, false);
  EXPECT_EQ(Chk(DG->KoloTek, Faza_Lin), (std::vector<int>{1}));
  EXPECT_EQ(Boxes(), (Strings{"DRUGI TIKET ?"}));
  boxes_.Clear();
  uGameChk_Check(false, 6000, false);
  EXPECT_TRUE(bTkChkCancel);
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_EQ(LogOf("TIKET").back(), "TIKET -  6000 100");
  EXPECT_EQ(DG->KoloTek.DobCnt[Faza_Lin].CntChk, 1);
}

// A record that no base file filled is sold but never wins.
TEST_F(ManualCheck, EmptyRecordNeverWins) {
  Balls(1, 15);
  boxes_.inputs = {{true, "9"}};
  uGameChk_Check(false, 9, true);
  EXPECT_EQ(LogOf("TIKET"), (Strings{"TIKET -     9 000", "TIKET -     9 000"}));
  for (int p : {Faza_Lin, Faza_Ln2, Faza_Bin}) EXPECT_EQ(DG->KoloTek.DobCnt[p].CntChk, 0);
}

// Previous-round mode: a ticket of the last round's runs is shown, nothing is recorded; in round 1
// there is no previous round and the check records as usual.
TEST_F(ManualCheck, PreviousRoundTicketsShownNotRecorded) {
  Balls(1, 15);
  DG->Kolo = 2;
  DG->IntOdLast[1] = 100;
  DG->IntDoLast[1] = 120;
  CFG.ShowLast = 1;
  boxes_.inputs = {{true, "110"}, {true, "1"}};
  boxes_.answers = {kIdYes, kIdNo};
  uGameChk_Check(false, 1, true);
  EXPECT_EQ(shows_, 1);  // 110 of the last round; 1 is not in its runs
  for (int p : {Faza_Lin, Faza_Ln2, Faza_Bin}) EXPECT_EQ(DG->KoloTek.DobCnt[p].CntChk, 0);
  EXPECT_EQ(DG->bBin, 0);
  DG->Kolo = 1;
  boxes_.inputs = {{true, "1"}};
  boxes_.answers = {kIdNo, kIdNo};
  uGameChk_Check(false, 1, true);
  EXPECT_EQ(CFG.ShowLast, 0);
  EXPECT_EQ(Chk(DG->KoloTek, Faza_Bin), (std::vector<int>{1}));
}

class AutoCheck : public checktest::TicketCheckTest {
 protected:
  void SetUp() override {
    TicketCheckTest::SetUp();
    CFG.BingoTombola = 1;
    CFG.AutoChk = 1;
    CFG.AutoChk2 = 1;
    Tk(3, 1);  // first row 1..5
  }
  void LinePays() { DG->KoloTek.Ispl[Kat_LIN] = 100; }
};

TEST_F(AutoCheck, OneLineWinnerCheckedWithoutABox) {
  Sell(10);  // ticket 9, sold, holds no numbers
  Balls(1, 5);
  LinePays();
  ASSERT_EQ(DG->KoloTek.DobCnt[Faza_Lin].CntAuto, 1);
  uGameChk_Main(true);
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_EQ(LogOf("TIKET"), (Strings{"TIKET -     3 000", "TIKET -     3 100"}));
  EXPECT_EQ(Chk(DG->KoloTek, Faza_Lin), (std::vector<int>{3}));
  EXPECT_EQ(shows_, 1);
  EXPECT_EQ(BubTepor.AltG, 1);
  EXPECT_EQ(DG->Kolo, 1);
}

TEST_F(AutoCheck, EveryLineWinnerOfTheBallIsRecorded) {
  Tk(5, 1);
  Sell(10);
  Balls(1, 5);
  LinePays();
  ASSERT_EQ(DG->KoloTek.DobCnt[Faza_Lin].CntAuto, 2);
  uGameChk_Main(true);
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_EQ(Chk(DG->KoloTek, Faza_Lin), (std::vector<int>{3, 5}));
  EXPECT_EQ(shows_, 2);
}

// The automatic lists cover the whole base, so the scan does too; an earlier cancelled box does
// not silence it.
TEST_F(AutoCheck, WinnerAboveTicket500AfterACancelledBox) {
  Tk(3, 16);
  Tk(700, 1);
  Sell(800);
  Balls(1, 5);
  LinePays();
  bTkChkCancel = true;
  uGameChk_Main(true);
  EXPECT_EQ(Chk(DG->KoloTek, Faza_Lin), (std::vector<int>{700}));
  EXPECT_EQ(LogOf("TIKET"), (Strings{"TIKET -   700 000", "TIKET -   700 100"}));
}

TEST_F(AutoCheck, NoAutomaticCheckOnceTheLineIsChecked) {
  Sell(10);
  Balls(1, 5);
  LinePays();
  DG->KoloTek.DobCnt[Faza_Lin].CntChk = 1;
  BazaTik->TK = 3;
  uGameChk_Main(true);  // by hand: the box is cancelled
  EXPECT_EQ(Boxes(), (Strings{kPrompt}));
}

TEST_F(AutoCheck, BingoWinnerThenTheGameEnds) {
  Tk(5, 1);
  Sell(10);
  Balls(1, 5);
  DG->bLin = 1;  // the line phase is over: the evaluation lists bingo winners
  Balls(6, 15);
  ASSERT_EQ(DG->KoloTek.DobCnt[Faza_Bin].CntAuto, 2);
  boxes_.answers = {kIdNo, kIdYes};  // after the scan: "DRUGI TIKET ?" no, "KRAJ IGRE ?" yes
  uGameChk_Main(true);
  EXPECT_EQ(Boxes(), (Strings{"DRUGI TIKET ?", "KRAJ IGRE ?"}));
  EXPECT_EQ(Chk(DG->KoloLast, Faza_Bin), (std::vector<int>{3, 5}));
  EXPECT_EQ(shows_, 2);
  EXPECT_EQ(DG->Kolo, 2);
}

}  // namespace
