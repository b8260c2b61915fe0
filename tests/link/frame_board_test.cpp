// Frames 2 (numbers board), 6 (drum), 7 (lamps) and 8 (console status): every byte per state.
#include "frame_states.h"

#include "app/config_record.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "link/frame_board.h"
#include "link/link_globals.h"

namespace frametest {
namespace {

constexpr std::uint8_t F = 0xFF;

using BoardFrameTest = FrameTest;

TEST_F(BoardFrameTest, NumbersBoard) {
  EXPECT_EQ(Frame(2), (Bytes{0xE2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, F, F, F, F, F, F, F, F, F, F, F, F, 0x56}));
  Round();
  // drawn 4, 17, 33, 88, 90; the last ball 33 marked
  EXPECT_EQ(Frame(2), (Bytes{0xE2, 0x08, 0, 0x01, 0, 0x01, 0, 0, 0, 0, 0, 0x80, 0x02, F, F, F, F, 0xFE, F, F, F, F,
                             F, F, F, 0x61}));
}

TEST_F(BoardFrameTest, NumbersBoardBits) {
  Draw({1, 8, 9, 90});
  Frame(2);
  EXPECT_EQ(Slot(2, 2, 3), (Bytes{0x81, 0x01}));
  EXPECT_EQ(Slot(2, 13, 13), (Bytes{0x02}));
  EXPECT_EQ(Slot(2, 24, 25), (Bytes{F, 0xFD}));  // the last ball, 90, marked
  Draw({91});  // the extra ball is not among the drawn bits; as the last ball it is marked
  Frame(2);
  EXPECT_EQ(Slot(2, 13, 13), (Bytes{0x02}));
  EXPECT_EQ(Slot(2, 24, 25), (Bytes{F, 0xFB}));
}

TEST_F(BoardFrameTest, PreviousRoundsBallsOnlyOnceARoundClosedInThisRun) {
  Round2();
  DG->IzvLast[5] = 1;
  DG->IzvLast[90] = 1;
  Frame(2);  // restarted in the middle of the day: nothing shown
  EXPECT_EQ(Slot(2, 2, 13), (Bytes(12, 0)));
  BubTepor.Restart = 0;
  Frame(2);
  EXPECT_EQ(Slot(2, 2, 13), (Bytes{0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x02}));
  EXPECT_EQ(Slot(2, 14, 25), (Bytes(12, F)));  // no ball drawn: nothing marked
}

TEST_F(BoardFrameTest, CheckedBingoTicketMarksItsNumbers) {
  Ranking();
  Draw({5, 10, 11, 12, 13, 14, 20, 21, 22, 23, 24, 70});
  DG->bChkBin = 1;
  BazaTik->TK = 1;  // all fifteen numbers drawn
  Frame(2);
  // 1-5: byte 14 bits 0-4; 10-14: bits 1-5 of byte 15; 20-24: bits 3-7 of byte 16
  EXPECT_EQ(Slot(2, 14, 25), (Bytes{0xE0, 0xC1, 0x07, F, F, F, F, F, F, F, F, F}));
}

TEST_F(BoardFrameTest, Drum) {
  // power and video on, restart marker 2: 66 and mode 2
  EXPECT_EQ(Frame(6), (Bytes{0xE6, 0x00, 0x42, 0x00, 0x00, 0x02, 0x2A}));
  nProtokol = 0;
  EXPECT_EQ(Frame(6), (Bytes{0xE0, 0x00, 0x42, 0x00, 0x00, 0x02, 0x24}));
  nProtokol = 8;
  Round();
  CFG.EuroCent = 1;
  EXPECT_EQ(Frame(6), (Bytes{0xE6, 0x00, 0x42, 0x00, 0x05, 0x32, 0x5F}));
  CFG.EuroCent = 0;
  BubTepor.Restart = 0;
  BubTepor.AltS = 1;
  BubTepor.Bub2C = 1;
  BubTepor.AltI = 1;
  EXPECT_EQ(Frame(6), (Bytes{0xE6, 0x48, 0x4A, 0x00, 0x05, 0x00, 0x7D}));
}

TEST_F(BoardFrameTest, DrumBytes) {
  struct Case {
    std::uint8_t TBubTepor::*flag;
    std::uint8_t cmd, bits, mode;
  };
  const Case cases[] = {
      {&TBubTepor::AltR, 0, 8, 8},   {&TBubTepor::AltV, 0, 2, 0},  {&TBubTepor::AltG, 0, 4, 0},
      {&TBubTepor::AltI, 0, 8, 0},   {&TBubTepor::AltK, 0, 16, 0}, {&TBubTepor::AltU, 0, 32, 0},
      {&TBubTepor::AltN, 0, 64, 0},  {&TBubTepor::Bub2, 64, 0, 0}, {&TBubTepor::Bub2C, 64, 0, 0},
      {&TBubTepor::AltS, 8, 0, 0},   {&TBubTepor::Batch, 0, 0, 0},
  };
  for (const Case& c : cases) {
    BubTepor = {};
    BubTepor.*c.flag = 1;
    EXPECT_EQ(FrmBUB_Cmd(), c.cmd);
    EXPECT_EQ(FrmBUB_Bits(), c.bits);
    EXPECT_EQ(FrmBUB_Mode(), c.mode);
  }
  BubTepor = {};
  CFG.BubOffOn = 1;
  EXPECT_EQ(FrmBUB_Mode(), 4);
}

TEST_F(BoardFrameTest, DrumFrameKeptWhileNotEnabled) {
  Frame(6);
  BubTepor.Enable = 0;
  BubTepor.AltN = 0;
  EXPECT_EQ(Frame(6), (Bytes{0xE6, 0x00, 0x42, 0x00, 0x00, 0x02, 0x2A}));
}

TEST_F(BoardFrameTest, Lamps) {
  // an empty ranking list counts as six entries at level 0
  Frame(5);
  EXPECT_EQ(Frame(7), (Bytes{0xEA, 0x00, 0x3F, 0x3F, 0x00, 0x00, 0x00, 0x68}));
  Ranking();
  Frame(5);
  // levels 1, 2, 5 and three empty entries; one ball drawn at least; lamp code: game 1's order 4
  EXPECT_EQ(Frame(7), (Bytes{0xEA, 0x00, 0x38, 0x39, 0x01, 0x04, 0x04, 0x64}));
  nProtokol = 4;
  EXPECT_EQ(Frame(7), (Bytes{0xE7, 0x00, 0x38, 0x39, 0x01, 0x04, 0x04, 0x00, 0x00, 0x61}));
  nProtokol = 2;
  EXPECT_EQ(Frame(7), (Bytes{0xE7, 0x67}));
  nProtokol = 9;
  DG->CDC = 2;
  EXPECT_EQ(Frame(7), (Bytes{0xEA, 0x82, 0x38, 0x39, 0x01, 0x04, 0x04, 0x66}));
}

TEST_F(BoardFrameTest, LampsAfterTheWonLine) {
  WonLine();
  Frame(5);
  EXPECT_EQ(Frame(7), (Bytes{0xEA, 0x00, 0x39, 0x39, 0x01, 0x04, 0x04, 0x65}));
}

TEST_F(BoardFrameTest, LampCode) {
  Ranking();
  VI_Names[9].Order = 3;
  VI_Names[6].Order = 2;
  Frame(7);
  EXPECT_EQ(Slot(7, 6, 7), (Bytes{0x04, 0x04}));
  DG->IgreTek[1].MxL[8] = 3;  // the bonus is out of reach
  Frame(7);
  EXPECT_EQ(Slot(7, 6, 7), (Bytes{0x00, 0x00}));
  CFG.ProtoklBlink = 1;
  DG->IgreTek[1].SUP = 1;  // game 6's order in the high nibble while within its bonus ball
  Frame(7);
  EXPECT_EQ(Slot(7, 6, 7), (Bytes{0x20, 0x20}));
  CFG.ProtoklBlink = 9;
  Frame(7);
  EXPECT_EQ(Slot(7, 6, 7), (Bytes{0x00, 0x00}));
}

TEST_F(BoardFrameTest, ConsoleStatus) {
  const Bytes city{0x4E, 0x4F, 0x56, 0x49, 0x20, 0x53, 0x41, 0x44};  // "NOVI SAD"
  Bytes first{0xE8, 0, 0, 0, 0x40, 1, 2, 8, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x40, 0, 0, 0, 0, 0, 0, 0};
  first.insert(first.end(), city.begin(), city.end());
  first.insert(first.end(), {0, 0, 0, 0, 0, 0, 0, 0x28});
  EXPECT_EQ(Frame(8), first);

  Round();
  // round 1, 5 balls, game 1, line open, base 1, sub-type 2, protocol 8, 5 balls at most,
  // second line without a prize, 345 sold
  Bytes round{0xE8, 1, 5, 1, 0x00, 1, 2, 8, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x40, 0, 0, 0, 0,
              0x00, 0x03, 0x45};
  round.insert(round.end(), city.begin(), city.end());
  round.insert(round.end(), {0, 0, 0, 0, 0, 0, 0, 0x3B});
  EXPECT_EQ(Frame(8), round);
}

TEST_F(BoardFrameTest, ConsoleStatusLineStates) {
  WonLine();
  Frame(8);
  EXPECT_EQ(Slot(8, 5, 5), (Bytes{0x50}));  // won and closed
  DG->bBin = 1;
  DG->bLn2 = 1;
  Frame(8);
  EXPECT_EQ(Slot(8, 5, 5), (Bytes{0x70}));
  EXPECT_EQ(Slot(8, 25, 25), (Bytes{0x70}));
}

TEST_F(BoardFrameTest, ConsoleStatusUnderShortProtocols) {
  Round();
  nProtokol = 0;
  EXPECT_EQ(Frame(8), (Bytes{0xE8, 0x68}));  // the checksum takes the place of the round number
  EXPECT_EQ(Slot(8, 3, 4), (Bytes{5, 1}));   // the rest stays in the slot for the frame file
  nProtokol = 4;
  EXPECT_EQ(Frame(8), (Bytes{0xE8, 1, 5, 1, 0x00, 1, 2, 4, 0, 0x76}));
}

}  // namespace
}  // namespace frametest
