// Frame 5, the ranking board, and the second view of protocol 5: every byte per state.
#include "frame_states.h"

#include "app/config_record.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "link/link_globals.h"

namespace frametest {
namespace {

constexpr std::uint8_t A = 0xAA;

using RankingFrameTest = FrameTest;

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

TEST_F(RankingFrameTest, TicketsHiddenUntilEnoughBalls) {
  Ranking();
  CFG.Hide_RL = 20;
  EXPECT_EQ(Frame(5), (Bytes{0xE5, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A,
                             A, 0xA1, 0xA2, 0xA3, 0xA4, 0x5D}));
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
  Draw({6});
  EXPECT_EQ(Frame(5), (Bytes{0xE5, 0xBB, 0xB1, 0x10, 0xBB, 0xB2, 0x11, 0xBB, 0xB3, 0x15, 0xBB, 0xA0, 0xA0, 0xBB, 0xA0,
                             0xA0, 0xBB, 0xA0, 0xA0, A, 0xA1, 0x10, A, 0xA1, 0x11, A, 0xA1, 0x15, 0xA3, 0xA4, 0xA5,
                             0xA6, 0x7C}));
}

TEST_F(RankingFrameTest, BingoPhase) {
  WonLine();
  Draw({6});
  EXPECT_EQ(Frame(5), (Bytes{0xE5, 0xBB, 0xB1, 0x10, 0xBB, 0xB2, 0x12, 0xBB, 0xB3, 0x15, 0xBB, 0xA0, 0xA0, 0xBB, 0xA0,
                             0xA0, 0xBB, 0xA0, 0xA0, A, 0xA1, 0x10, A, 0xA1, 0x12, A, 0xA1, 0x15, 0xA3, 0xA4, 0xA5,
                             0xA6, 0x7E}));
}

// The day sums clear KugJoker after each recalculation; the board still counts the jocker ball
// as the recalculation did.
TEST_F(RankingFrameTest, JockerBallCountsAsInTheRecalculation) {
  WonLine();
  DG->JckDoz[2] = 1;
  Draw({6, 91});
  KugJoker = 0;
  EXPECT_EQ(Frame(5), (Bytes{0xE5, 0xBB, 0xB1, 0xB9, 0xBB, 0xB2, 0x11, 0xBB, 0xB3, 0x14, 0xBB, 0xA0, 0xA0, 0xBB, 0xA0,
                             0xA0, 0xBB, 0xA0, 0xA0, A, 0xA1, 0xB9, A, 0xA1, 0x11, A, 0xA1, 0x14, 0xA4, 0xA5, 0xA6,
                             0x91, 0x3A}));
  EXPECT_EQ(DG->MinBin, 9);
}

TEST_F(RankingFrameTest, PreviousRoundsBingoWinnersBeforeTheFirstBall) {
  Round2();
  DG->KoloLast.DobCnt[Faza_Bin].CntAuto = 3;
  DG->KoloLast.Dob[Faza_Bin].Auto[1] = 1;
  DG->KoloLast.Dob[Faza_Bin].Auto[2] = 2;
  DG->KoloLast.Dob[Faza_Bin].Auto[3] = 3;
  EXPECT_EQ(Frame(5), (Bytes{0xE5, A, 0xA1, A, A, 0xA2, A, A, 0xA3, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A,
                             A, A, A, A, A, A, A, 0x63}));
}

TEST_F(RankingFrameTest, ProtocolFiveSecondView) {
  Ranking();
  nProtokol = 5;
  Frame(5);
  // tickets and levels with blank pads, next levels with pad 11, balls 3rd-last .. last-but-one
  EXPECT_EQ(Frame(9), (Bytes{0xE5, A, 0xA1, 0xA1, A, 0xA2, 0xA2, A, 0xA3, 0xA5, A, A, A, A, A, A, A, A, A, A, 0xA1,
                             0xB1, A, 0xA1, 0xB2, A, 0xA1, 0xB5, 0xA1, 0xA2, 0xA3, A, 0x34}));
}

}  // namespace
}  // namespace frametest
