// Frame 5, the ranking board, and the second view of protocol 5: every byte per state; a full list
// of six in the bingo phase with the balls waited for, a bingo at the last ball, a level with no
// tickets skipped, the previous round's winners cut to four digits, the board test pattern.
#include "link_fixture.h"

#include "app/config_record.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "link/link_globals.h"

namespace frametest {
namespace {

class RankingFrameTest : public FrameTest {
 protected:
  // From the bare state: round 1 of game type 1, tickets 1..7 sold, balls 1..14 drawn, the line checked at ball 5:
  // the bingo phase. Numbers missing on the card: 1 (waits 30), 1 (waits 31), 2, 3, 5, 10, 15.
  void BingoPhase() {
    BareRound();
    SetTicket(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 30});
    SetTicket(2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 31});
    SetTicket(3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 30, 31});
    SetTicket(4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 40, 41, 42});
    SetTicket(5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 40, 41, 42, 43, 44});
    SetTicket(6, {1, 2, 3, 4, 5, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59});
    SetTicket(7, {60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74});
    Sell(1, 7);
    DrawBalls({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    DG->bLin = 1;
    DG->KoloTek.DobLop[Faza_Lin] = 5;
  }
  // From the bare state: round 1, tickets 1..3 sold, balls 1, 2, 3: the line phase with the fewest missing in a row
  // 2 (ticket 1), 4 (ticket 2), 5 (ticket 3); no ticket at 3.
  void LinePhase() {
    BareRound();
    SetTicket(1, {1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 20, 21, 22, 23, 24});
    SetTicket(2, {1, 40, 41, 42, 43, 50, 51, 52, 53, 54, 60, 61, 62, 63, 64});
    SetTicket(3, {70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84});
    Sell(1, 3);
    DrawBalls({1, 2, 3});
  }
  // From the bare state: round 1 of game type 1.
  void BareRound() {
    FromBare();
    DG->Kolo = 1;
    DG->KoloTek.VI = 1;
    DG->IgreTek[1].MxL[Kat_LIN] = 90;
    DG->IgreTek[1].MxL[Kat_LN2] = 90;
    DG->IgreTek[1].MxL[Kat_BON] = 40;
    DG->IgreTek[1].MxL[Kat_BIN] = 90;
  }
};

TEST_F(RankingFrameTest, NoBallInRoundOneIsAllBlank) {
  EXPECT_EQ(Frame(5), (Bytes{0xE5, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A,
                             A, A, A, A, A, 0x7B}));
}

TEST_F(RankingFrameTest, LinePhase) {
  Ranking();
  // tickets 1, 2, 3 at levels 1, 2, 5; three empty entries; best level 1 (one ticket), next levels
  // 2 and 5 with one ticket each; the last four balls
  EXPECT_EQ(Frame(5), (Bytes{0xE5, 0xBB, 0xB1, 0xB1, 0xBB, 0xB2, 0xB2, 0xBB, 0xB3, 0xB5, 0xBB, 0xA0, 0xA0, 0xBB,
                             0xA0, 0xA0, 0xBB, 0xA0, 0xA0, A, 0xA1, 0xB1, A, 0xA1, 0xA2, A, 0xA1, 0xA5, 0xA1, 0xA2,
                             0xA3, 0xA4, 0x18}));
  EXPECT_EQ(DG->MinLin, 1);  // the evaluation ran within the builder
}

TEST_F(RankingFrameTest, LinePhaseUnderProtocolNine) {
  Ranking();
  nProtokol = 9;
  // three pairs per ticket and count
  EXPECT_EQ(Frame(5), (Bytes{0xE5, 0xBB, 0xBB, 0xB1, 0xB1, 0xBB, 0xBB, 0xB2, 0xB2, 0xBB, 0xBB, 0xB3, 0xB5, 0xBB, 0xBB,
                             0xA0, 0xA0, 0xBB, 0xBB, 0xA0, 0xA0, 0xBB, 0xBB, 0xA0, 0xA0, A, A, 0xA1, 0xB1, A, A, 0xA1,
                             0xA2, A, A, 0xA1, 0xA5, 0xA1, 0xA2, 0xA3, 0xA4, 0x78}));
}

TEST_F(RankingFrameTest, HeaderAndChecksumOnlyUnderTheShortProtocols) {
  Ranking();
  nProtokol = 2;
  EXPECT_EQ(Frame(5), (Bytes{0xE5, 0x65}));
  EXPECT_EQ(DG->MinLin, 1);
}

// Until Hide_RL balls the tickets and levels are blank; the balls are shown whatever the switch
// says, and the second view shows nothing but the fill.
TEST_F(RankingFrameTest, TicketsHiddenUntilEnoughBalls) {
  Ranking();
  CFG.Hide_RL = 20;
  EXPECT_EQ(Frame(5), (Bytes{0xE5, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A,
                             A, 0xA1, 0xA2, 0xA3, 0xA4, 0x5D}));
  BingoPhase();
  CFG.Hide_RL = 20;
  Bytes f{0xE5};
  f.insert(f.end(), 36, A);                       // 2-37
  f.insert(f.end(), {0x11, 0x12, 0x13, 0x14});  // 38-41: the balls whatever the switch says
  EXPECT_EQ(Build(9, 5), Sum(f));
  Bytes v{0xE5};
  v.insert(v.end(), 31, A);  // 2-32: nothing but the fill
  EXPECT_EQ(Build(5, 9), Sum(v));
}

TEST_F(RankingFrameTest, WonLineAndTheHoldUntilTheNextBall) {
  WonLine();
  // a best level of 0 shows as A0; the next levels 2 and 5
  const Bytes line{0xE5, 0xBB, 0xB1, 0xA0, 0xBB, 0xB2, 0xB2, 0xBB, 0xB3, 0xB5, 0xBB, 0xA0, 0xA0, 0xBB, 0xA0, 0xA0, 0xBB,
                   0xA0, 0xA0, A, 0xA1, 0xA0, A, 0xA1, 0xA2, A, 0xA1, 0xA5, 0xA2, 0xA3, 0xA4, 0xA5, 0x7A};
  EXPECT_EQ(Frame(5), line);

  // no ball since the line was checked: the frame stays, even when the tickets change
  BazaTik->Tiket[2].Num[3] = 4;
  EXPECT_EQ(Frame(5), line);

  // the next ball ends the hold and the line phase: levels on the whole card
  DrawBalls({6});
  EXPECT_EQ(Frame(5), (Bytes{0xE5, 0xBB, 0xB1, 0x10, 0xBB, 0xB2, 0x11, 0xBB, 0xB3, 0x15, 0xBB, 0xA0, 0xA0, 0xBB, 0xA0,
                             0xA0, 0xBB, 0xA0, 0xA0, A, 0xA1, 0x10, A, 0xA1, 0x11, A, 0xA1, 0x15, 0xA3, 0xA4, 0xA5,
                             0xA6, 0x7C}));
}

TEST_F(RankingFrameTest, BingoPhase) {
  WonLine();
  DrawBalls({6});
  EXPECT_EQ(Frame(5), (Bytes{0xE5, 0xBB, 0xB1, 0x10, 0xBB, 0xB2, 0x12, 0xBB, 0xB3, 0x15, 0xBB, 0xA0, 0xA0, 0xBB, 0xA0,
                             0xA0, 0xBB, 0xA0, 0xA0, A, 0xA1, 0x10, A, 0xA1, 0x12, A, 0xA1, 0x15, 0xA3, 0xA4, 0xA5,
                             0xA6, 0x7E}));
}

// The day sums clear KugJoker after each recalculation; the board still counts the jocker ball
// as the recalculation did.
TEST_F(RankingFrameTest, JockerBallCountsAsInTheRecalculation) {
  WonLine();
  DG->JckDoz[2] = 1;
  DrawBalls({6, 91});
  KugJoker = 0;
  EXPECT_EQ(Frame(5), (Bytes{0xE5, 0xBB, 0xB1, 0xB9, 0xBB, 0xB2, 0x11, 0xBB, 0xB3, 0x14, 0xBB, 0xA0, 0xA0, 0xBB, 0xA0,
                             0xA0, 0xBB, 0xA0, 0xA0, A, 0xA1, 0xB9, A, 0xA1, 0x11, A, 0xA1, 0x14, 0xA4, 0xA5, 0xA6,
                             0x91, 0x3A}));
  EXPECT_EQ(DG->MinBin, 9);
}

// Before the first ball the previous round's bingo winners, at most five, each cut to four digits.
TEST_F(RankingFrameTest, PreviousRoundsBingoWinnersBeforeTheFirstBall) {
  Round2();
  DG->KoloLast.DobCnt[Faza_Bin].CntAuto = 3;
  DG->KoloLast.Dob[Faza_Bin].Auto[1] = 1;
  DG->KoloLast.Dob[Faza_Bin].Auto[2] = 2;
  DG->KoloLast.Dob[Faza_Bin].Auto[3] = 3;
  EXPECT_EQ(Frame(5), (Bytes{0xE5, A, 0xA1, A, A, 0xA2, A, A, 0xA3, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A,
                             A, A, A, A, A, A, A, 0x63}));
  FromBare();
  DG->Kolo = 4;
  TKolo& last = DG->KoloLast;
  last.DobCnt[Faza_Bin].CntAuto = 6;  // only five are stored
  const std::uint16_t winners[] = {24192, 10000, 7, 12345, 101};
  for (int i = 0; i < 5; ++i) last.Dob[Faza_Bin].Auto[i + 1] = winners[i];
  Bytes p8{0xE5,
           0x41, 0x92, A,  // 2-4: 24192 in four digits, blank level
           A, A, A,        // 5-7: 10000 in four digits is 0: blank
           A, 0xA7, A,     // 8-10
           0x23, 0x45, A,  // 11-13
           0xA1, 0x01, A};  // 14-16
  p8.insert(p8.end(), 16, A);  // 17-32
  EXPECT_EQ(Build(8, 5), Sum(p8));
  Bytes p9{0xE5,
           0xA2, 0x41, 0x92, A,  // 2-5
           0xA1, 0x00, 0x00, A,  // 6-9
           A, A, 0xA7, A,        // 10-13
           0xA1, 0x23, 0x45, A,  // 14-17
           A, 0xA1, 0x01, A};    // 18-21
  p9.insert(p9.end(), 20, A);    // 22-41
  EXPECT_EQ(Build(9, 5), Sum(p9));
}

TEST_F(RankingFrameTest, ProtocolFiveSecondView) {
  Ranking();
  nProtokol = 5;
  Frame(5);
  // tickets and levels with blank pads, next levels with pad 11, balls 3rd-last .. last-but-one
  EXPECT_EQ(Frame(9), (Bytes{0xE5, A, 0xA1, 0xA1, A, 0xA2, 0xA2, A, 0xA3, 0xA5, A, A, A, A, A, A, A, A, A, A, 0xA1,
                             0xB1, A, 0xA1, 0xB2, A, 0xA1, 0xB5, 0xA1, 0xA2, 0xA3, A, 0x34}));
  BingoPhase();
  Build(5, 5);
  EXPECT_EQ(Build(5, 9), Sum({0xE5,
                              A, 0xA1, A,     // 2-4: ticket 1; level 1 after the line shows blank
                              A, 0xA2, A,     // 5-7
                              A, 0xA3, 0xA2,  // 8-10: pad 10
                              A, 0xA4, 0xA3,  // 11-13
                              A, 0xA5, 0xA5,  // 14-16
                              A, 0xA6, 0x10,  // 17-19
                              A, 0xA2, 0xB1,  // 20-22: best level with pad 11
                              A, 0xA1, 0xB2,  // 23-25: next levels with pad 11 too
                              A, 0xA1, 0xB3,  // 26-28
                              0x11, 0x12, 0x13,  // 29-31: third-, second-last and last but one
                              A}));              // 32: blank
}

TEST_F(RankingFrameTest, FullListInTheBingoPhase) {
  BingoPhase();
  const Bytes f = Sum({0xE5,
                       0xBB, 0xB1, 0x30,  // 2-4: ticket 1, level 1: the ball it waits for
                       0xBB, 0xB2, 0x31,  // 5-7: ticket 2 waits for 31
                       0xBB, 0xB3, 0xB2,  // 8-10: ticket 3, level 2 (pad 11)
                       0xBB, 0xB4, 0xB3,  // 11-13
                       0xBB, 0xB5, 0xB5,  // 14-16
                       0xBB, 0xB6, 0x10,  // 17-19: ticket 6, level 10
                       A, 0xA2, 0xB1,     // 20-22: two tickets at the best level 1
                       A, 0xA1, 0xA2,     // 23-25: one at level 2
                       A, 0xA1, 0xA3,     // 26-28: one at level 3
                       0x11, 0x12, 0x13, 0x14});  // 29-32: the last four balls
  for (int p : {4, 6, 7, 8}) EXPECT_EQ(Build(p, 5), f) << "protocol " << p;
  EXPECT_EQ(DG->MinBin, 1);
  EXPECT_EQ(DG->CntBin, 2);
  EXPECT_EQ(Build(9, 5), Sum({0xE5,
                              0xBB, 0xBB, 0xB1, 0x30,  // 2-5
                              0xBB, 0xBB, 0xB2, 0x31,  // 6-9
                              0xBB, 0xBB, 0xB3, 0xB2,  // 10-13
                              0xBB, 0xBB, 0xB4, 0xB3,  // 14-17
                              0xBB, 0xBB, 0xB5, 0xB5,  // 18-21
                              0xBB, 0xBB, 0xB6, 0x10,  // 22-25
                              A, A, 0xA2, 0xB1,        // 26-29
                              A, A, 0xA1, 0xA2,        // 30-33
                              A, A, 0xA1, 0xA3,        // 34-37
                              0x11, 0x12, 0x13, 0x14}));  // 38-41
  // the lamp frame reads the same list: no ticket at level 0, tickets 1 and 2 at level 1
  EXPECT_EQ(Build(8, 7), Sum({0xEA, 0x00, 0x00, 0x03, 0x01, 0x00, 0x00}));
  // the short protocols still run the evaluation: header and checksum only
  EXPECT_EQ(Build(1, 5), (Bytes{0xE5, 0xE5}));
  EXPECT_EQ(Build(3, 5), (Bytes{0xE5, 0x65}));
}

TEST_F(RankingFrameTest, BingoAtTheLastBall) {
  BingoPhase();
  DrawBalls({30});  // completes ticket 1; tickets 2 and 3 then wait for 31
  EXPECT_EQ(Build(8, 5), Sum({0xE5,
                              0xBB, 0xB1, 0xA0,  // 2-4: the bingo, level 0 (pad 11)
                              0xBB, 0xB2, 0x31,  // 5-7
                              0xBB, 0xB3, 0x31,  // 8-10
                              0xBB, 0xB4, 0xB3,  // 11-13
                              0xBB, 0xB5, 0xB5,  // 14-16
                              0xBB, 0xB6, 0x10,  // 17-19
                              A, 0xA1, 0xA0,     // 20-22: one ticket at level 0
                              A, 0xA2, 0xA1,     // 23-25: two at level 1
                              A, 0xA1, 0xA3,     // 26-28: level 2 holds none, next is 3
                              0x12, 0x13, 0x14, 0x30}));
  EXPECT_EQ(Build(8, 7), Sum({0xEA, 0x00, 0x01, 0x07, 0x01, 0x00, 0x00}));
  nProtokol = 5;
  EXPECT_EQ(Build(5, 9), Sum({0xE5,
                              A, A, A,        // 2-4: the bingo shows no ticket
                              A, 0xA2, A,     // 5-7
                              A, 0xA3, A,     // 8-10
                              A, 0xA4, 0xA3,  // 11-13
                              A, 0xA5, 0xA5,  // 14-16
                              A, 0xA6, 0x10,  // 17-19
                              A, 0xA1, 0xA0,  // 20-22
                              A, 0xA2, 0xB1,  // 23-25
                              A, 0xA1, 0xB3,  // 26-28
                              0x12, 0x13, 0x14, A}));  // 29-32: the last ball is not shown
}

TEST_F(RankingFrameTest, LinePhaseSkipsALevelWithoutTickets) {
  LinePhase();
  EXPECT_EQ(Build(8, 5), Sum({0xE5,
                              0xBB, 0xB1, 0xB2,  // 2-4: ticket 1, two missing in a row
                              0xBB, 0xB2, 0xB4,  // 5-7
                              0xBB, 0xB3, 0xB5,  // 8-10
                              0xBB, 0xA0, 0xA0,  // 11-13: empty entries: ticket 0 and level 0 (pad 11)
                              0xBB, 0xA0, 0xA0,  // 14-16
                              0xBB, 0xA0, 0xA0,  // 17-19
                              A, 0xA1, 0xB2,     // 20-22: one ticket at level 2
                              A, 0xA1, 0xA4,     // 23-25: level 3 holds none: level 4
                              A, 0xA1, 0xA5,     // 26-28
                              A, 0xA1, 0xA2, 0xA3}));  // 29-32: only three balls: the first blank
  // the empty entries count as level 0 for the lamps
  EXPECT_EQ(Build(8, 7), Sum({0xEA, 0x00, 0x38, 0x38, 0x01, 0x00, 0x00}));
}

TEST_F(RankingFrameTest, LinePhaseLevelAboveFiveShowsItsCountWithABlankLevel) {
  LinePhase();
  Sell(1, 1);                // only ticket 1 in the sold runs: two missing in its best row
  BazaTik->Prodat[50] = 1;   // sold outside the runs: never evaluated, 15 missing
  EXPECT_EQ(Build(8, 5), Sum({0xE5,
                              0xBB, 0xB1, 0xB2,  // 2-4
                              0xBB, 0x50, 0x15,  // 5-7: ticket 50 at level 15
                              0xBB, 0xA0, 0xA0, 0xBB, 0xA0, 0xA0, 0xBB, 0xA0, 0xA0, 0xBB, 0xA0, 0xA0,  // 8-19
                              A, 0xA1, 0xB2,     // 20-22
                              A, 0xA1, A,        // 23-25: levels 3 to 14 hold none; 15 in the line phase: blank
                              A, A, A,           // 26-28: nothing above 15
                              A, 0xA1, 0xA2, 0xA3}));
}

TEST_F(RankingFrameTest, BoardTestPatternOfTheRankingFrame) {
  BingoPhase();
  bInfoTblTest = 1;
  DG->Kug = 3;  // 30303
  Bytes f{0xE5};
  for (int i = 0; i < 6; ++i) f.insert(f.end(), {0xB3, 0x03, 0xB3});  // 303 and 3, pad 11
  f.insert(f.end(), {0xA3, 0x03, 0xB3,     // 20-22: count 303, level 3
                     0xA3, 0x03, A,        // 23-25: the level built from 30303 is above 15: blank
                     A, A, A,              // 26-28: and no second next level
                     0x11, 0x12, 0x13, 0x14});
  EXPECT_EQ(Build(8, 5), Sum(f));
}

// A ball field of 0 (a restart, a preset) in the board test: every pattern is 0, so no further
// level is found and the search ends at level 15 as it does outside the test.
TEST_F(RankingFrameTest, BoardTestWithAnEmptyBallField) {
  BingoPhase();
  bInfoTblTest = 1;
  DG->Kug = 0;
  Bytes f{0xE5};
  for (int i = 0; i < 6; ++i) f.insert(f.end(), {0xBB, 0xA0, 0xA0});  // 0 with pad 11: one zero digit
  f.insert(f.end(), {A, A, 0xA0,  // 20-22: count 0 (blank), level 0
                     A, A, A, A, A, A,  // 23-28: no next level
                     0x11, 0x12, 0x13, 0x14});
  EXPECT_EQ(Build(8, 5), Sum(f));
}

}  // namespace
}  // namespace frametest
