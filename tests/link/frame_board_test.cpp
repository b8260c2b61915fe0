// Frames 2 (numbers board), 6 (drum), 7 (lamps) and 8 (console status): every byte per state and
// protocol, every drum switch, the decimal mode and lamp code of the blink systems, and the fields a
// short frame keeps in its slot.
#include "link_fixture.h"

#include <cstring>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "link/frame_board.h"
#include "link/link_globals.h"

namespace frametest {
namespace {

constexpr std::uint8_t F = 0xFF;

class BoardFrameTest : public FrameTest {
 protected:
  // From the bare state: game type 2 (order 4, bonus up to ball 50) with 14 balls drawn and an
  // empty ranking list; J3 order 3 up to ball 60, game type 6 order 7 up to ball 20.
  void LampState() {
    FromBare();
    DG->Kolo = 1;
    DG->KoloTek.VI = 2;
    DG->BrLop = 14;
    VI_Names[2].Order = 4;
    VI_Names[9].Order = 3;
    VI_Names[6].Order = 7;
    DG->IgreTek[2].MxL[Kat_BON] = 50;
    DG->IgreTek[9].MxL[Kat_BON] = 60;
    DG->IgreTek[6].MxL[Kat_BON] = 20;
    CFG.cJ3 = 1;
    DG->IgreTek[2].Prc[Kat_pJ3] = 1;  // J3 in play up to ball 60
  }
  // From the bare state: round 149 of game type 2 under the cent and decimal switches, 14 balls,
  // the line won, the second line's ball 10 passed, 24192 sold.
  void ConsoleState() {
    FromBare();
    DG->Kolo = 149;
    DG->BrLop = 14;
    DG->BrLopMax = 20;
    DG->KoloTek.VI = 2;
    DG->TkB = 3;
    DG->CDC = 2;
    DG->bNoviDan = 0;
    DG->bLin = 1;
    CFG.EuroCent = 1;
    TVIParam& g = DG->IgreTek[2];
    g.Deli = 2;
    g.TkTb = 1;
    g.MxL[Kat_LIN] = 90;
    g.MxL[Kat_LN2] = 10;
    DG->KoloTek.Ispl[Kat_LIN] = 600;
    DG->KoloTek.Ispl[Kat_LN2] = 500;
    DG->KoloTek.Kat[Kat_PRO] = 24200;
    DG->KoloTek.Kat[Kat_BES] = 8;
    DG->Grad.len = 3;  // the eight bytes go out whatever the length says
    std::memcpy(DG->Grad.s, "ABCDEFGH", 8);
  }
};

using BoardFrameBareTest = BareFrameTest;

TEST_F(BoardFrameTest, NumbersBoard) {
  EXPECT_EQ(Frame(2), (Bytes{0xE2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, F, F, F, F, F, F, F, F, F, F, F, F, 0x56}));
  Round();
  // drawn 4, 17, 33, 88, 90; the last ball 33 marked
  EXPECT_EQ(Frame(2), (Bytes{0xE2, 0x08, 0, 0x01, 0, 0x01, 0, 0, 0, 0, 0, 0x80, 0x02, F, F, F, F, 0xFE, F, F, F, F,
                             F, F, F, 0x61}));
}

TEST_F(BoardFrameTest, NumbersBoardBits) {
  DrawBalls({1, 8, 9, 90});
  Frame(2);
  EXPECT_EQ(Slot(2, 2, 3), (Bytes{0x81, 0x01}));
  EXPECT_EQ(Slot(2, 13, 13), (Bytes{0x02}));
  EXPECT_EQ(Slot(2, 24, 25), (Bytes{F, 0xFD}));  // the last ball, 90, marked
  DrawBalls({91});  // the extra ball is not among the drawn bits; as the last ball it is marked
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
  DrawBalls({5, 10, 11, 12, 13, 14, 20, 21, 22, 23, 24, 70});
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

// The lamp code: the current game's order number while its bonus is in reach, else the order of
// the jackpot in play; blink system 1 puts the order of game type 6 in the high nibble.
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
  LampState();
  struct {
    int blink, sup, brLop;
    std::uint8_t code;
  } cases[] = {
      {0, 0, 14, 0x04},  // the current game's order number
      {0, 0, 50, 0x04},
      {0, 0, 51, 0x03},  // past its bonus ball: J3's
      {0, 0, 61, 0x00},  // past J3's too
      {1, 1, 14, 0x74},  // game type 6's order in the high nibble
      {1, 1, 20, 0x74},
      {1, 1, 21, 0x04},
      {1, 3, 14, 0x04},  // only super mode 1
      {1, 1, 51, 0x03},  // game 6's bonus ball passed as well
      {9, 1, 14, 0x00},
  };
  for (const auto& c : cases) {
    CFG.ProtoklBlink = static_cast<std::uint8_t>(c.blink);
    DG->IgreTek[2].SUP = static_cast<std::uint8_t>(c.sup);
    DG->BrLop = static_cast<std::uint8_t>(c.brLop);
    // every entry of the empty list counts as level 0; a ball is drawn
    EXPECT_EQ(Build(8, 7), Sum({0xEA, 0x00, 0x3F, 0x3F, 0x01, c.code, c.code}))
        << "blink " << c.blink << " super " << c.sup << " balls " << c.brLop;
  }
  CFG.ProtoklBlink = 1;
  DG->IgreTek[2].SUP = 1;
  DG->BrLop = 14;
  EXPECT_EQ(Build(4, 7), Sum({0xE7, 0x00, 0x3F, 0x3F, 0x01, 0x74, 0x74, 0x00, 0x00}));
  EXPECT_EQ(Build(9, 7), Sum({0xEA, 0x80, 0x3F, 0x3F, 0x01, 0x74, 0x74}));
  // under protocol 2 the checksum takes byte 2; the other fields stay in the slot
  EXPECT_EQ(Build(2, 7), (Bytes{0xE7, 0x67}));
  EXPECT_EQ(Bytes(&Frames[6][2], &Frames[6][7]), (Bytes{0x3F, 0x3F, 0x01, 0x74, 0x74}));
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

TEST_F(BoardFrameTest, ConsoleStatusLineStatesAndSales) {
  WonLine();
  Frame(8);
  EXPECT_EQ(Slot(8, 5, 5), (Bytes{0x50}));  // won and closed
  DG->bBin = 1;
  DG->bLn2 = 1;
  Frame(8);
  EXPECT_EQ(Slot(8, 5, 5), (Bytes{0x70}));
  EXPECT_EQ(Slot(8, 25, 25), (Bytes{0x70}));
  ConsoleState();
  struct {
    int bLin, bLn2, bBin, linPay, ln2Pay, mxlLin, mxlLn2;
    std::uint8_t line, second;
  } cases[] = {
      {0, 0, 0, 600, 500, 90, 90, 0x00, 0x00},  // both open
      {0, 0, 1, 600, 500, 90, 90, 0x20, 0x20},  // bingo won
      {1, 1, 1, 600, 500, 90, 90, 0x70, 0x70},
      {0, 0, 0, 0, 0, 90, 90, 0x40, 0x40},      // no payout
      {0, 0, 0, 600, 500, 13, 14, 0x40, 0x00},  // line's ball passed (13 < 14), second line's not
  };
  for (const auto& c : cases) {
    DG->bLin = static_cast<std::uint8_t>(c.bLin);
    DG->bLn2 = static_cast<std::uint8_t>(c.bLn2);
    DG->bBin = static_cast<std::uint8_t>(c.bBin);
    DG->KoloTek.Ispl[Kat_LIN] = c.linPay;
    DG->KoloTek.Ispl[Kat_LN2] = c.ln2Pay;
    DG->IgreTek[2].MxL[Kat_LIN] = static_cast<std::uint8_t>(c.mxlLin);
    DG->IgreTek[2].MxL[Kat_LN2] = static_cast<std::uint8_t>(c.mxlLn2);
    const Bytes f = Build(8, 8);
    EXPECT_EQ(f[4], c.line) << "line " << c.bLin << " second " << c.bLn2 << " bingo " << c.bBin;
    EXPECT_EQ(f[24], c.second) << "line " << c.bLin << " second " << c.bLn2 << " bingo " << c.bBin;
    EXPECT_EQ(f, Sum(Part(f, 1, 47)));
  }
  struct {
    int pro, bes;
    Bytes bcd;
  } sales[] = {{5, 10, {0x00, 0x00, 0x00}}, {10000, 0, {0x01, 0x00, 0x00}}, {99, 0, {0x00, 0x00, 0x99}},
               {24193, 0, {0x02, 0x41, 0x93}}};
  for (const auto& s : sales) {
    DG->KoloTek.Kat[Kat_PRO] = s.pro;
    DG->KoloTek.Kat[Kat_BES] = s.bes;
    EXPECT_EQ(Part(Build(8, 8), 30, 32), s.bcd) << s.pro << " less " << s.bes;
  }
}

// Under the short protocols the checksum takes an early byte and the fields after it stay in the
// slot for the frame file; under the wide protocol every byte.
TEST_F(BoardFrameTest, ConsoleStatusUnderShortAndWideProtocols) {
  Round();
  nProtokol = 0;
  EXPECT_EQ(Frame(8), (Bytes{0xE8, 0x68}));  // the checksum takes the place of the round number
  EXPECT_EQ(Slot(8, 3, 4), (Bytes{5, 1}));   // the rest stays in the slot for the frame file
  nProtokol = 4;
  EXPECT_EQ(Frame(8), (Bytes{0xE8, 1, 5, 1, 0x00, 1, 2, 4, 0, 0x76}));
  ConsoleState();
  const Bytes head = {0xE8,
                      0x95,  // 2: round 149, binary
                      0x0E,  // 3: 14 balls
                      0x02,  // 4: game type
                      0x50,  // 5: line won (16) + line closed (64)
                      0x03,  // 6: ticket base
                      0x02,  // 7: sub-type
                      0x09,  // 8: protocol
                      0x02,  // 9: price decimals
                      0x01,  // 10: price per board
                      0x14,  // 11: highest ball count 20
                      0x00,  // 12: new-day flag
                      0, 0, 0, 0,
                      0x01,  // 17: cents
                      0x02,  // 18: decimal switch
                      0, 0, 0, 0, 0, 0,
                      0x40,  // 25: second line closed: past its ball 10
                      0, 0, 0, 0,
                      0x02, 0x41, 0x92,  // 30-32: 24192 sold
                      'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H',  // 33-40
                      0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(Build(9, 8), Sum(head));
  // under protocol 4 the checksum takes byte 10; under 0 byte 2
  EXPECT_EQ(Build(4, 8), Sum({0xE8, 0x95, 0x0E, 0x02, 0x50, 0x03, 0x02, 0x04, 0x02}));
  EXPECT_EQ(Build(0, 8), (Bytes{0xE8, 0x68}));
  EXPECT_EQ(Frames[7][2], 0x0E) << "the fields stay in the slot for the frame file";
  EXPECT_EQ(Frames[7][7], 0x00) << "protocol 0";
}

TEST_F(BoardFrameBareTest, NumbersBoardWithEveryBallAndTheExtraBall) {
  DG->Kolo = 1;
  DG->BrLop = 91;
  for (int b = 1; b <= 91; ++b) DG->Izv[b] = 1, DG->Red[b] = static_cast<std::uint8_t>(b);
  DG->bChkBin = 1;
  BazaTik->TK = 24193;  // the last ticket of the base
  SetTicket(24193, {76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90});
  Bytes f{0xE2};
  f.insert(f.end(), 11, 0xFF);  // 2-12: balls 1..88
  f.push_back(0x03);            // 13: balls 89 and 90; the extra ball 91 is not shown
  f.insert(f.end(), 9, 0xFF);   // 14-22: marks of 1..72
  f.insert(f.end(), {0x07,      // 23: 73..75 kept, 76..80 cleared
                     0x00,      // 24: 81..88 cleared
                     0xFC});    // 25: 89, 90 cleared
  for (int p : {0, 4, 9}) EXPECT_EQ(Build(p, 2), Sum(f)) << "protocol " << p;
  EXPECT_EQ(Build(1, 2), Sum(f, 0xFF));
  // without a checked bingo only the last ball drawn is cleared: here the extra ball's bit
  DG->bChkBin = 0;
  Bytes g{0xE2};
  g.insert(g.end(), 11, 0xFF);
  g.push_back(0x03);
  g.insert(g.end(), 11, 0xFF);
  g.push_back(0xFB);  // 25: bit 2 is ball 91
  EXPECT_EQ(Build(8, 2), Sum(g));
}

struct DrumCase {
  const char* name;
  TBubTepor bub;
  std::uint8_t bubOffOn, euroCent, brLop;
  Bytes fields;  // bytes 2..6
};

TEST_F(BoardFrameBareTest, DrumSwitchesUnderEveryProtocol) {
  //                 AltR V  G  I  K  U  N  Bub2 2C Batch Restart Enable - AltS
  const DrumCase cases[] = {
      {"every switch", {1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 0, 1, 0, 1}, 1, 1, 37,
       {0x48,    // 64 drum type 2C + 8 synchronisation
        0x7E,    // 2 + 4 + 8 + 16 + 32 + 64 (ball release shares the 8)
        0x00,
        0x25,    // 37 balls, binary
        0x3C}},  // 4 turbine + 8 rotation + 48 cents
      {"ball release alone", {0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 2, 1, 0, 0}, 0, 0, 0, {0x00, 0x48, 0x00, 0x00, 0x02}},
      {"drum type 2, rotation", {1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 2, 1, 0, 0}, 0, 0, 90, {0x40, 0x08, 0x00, 0x5A, 0x0A}},
      {"synchronisation", {0, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 1, 1}, 0, 0, 5, {0x08, 0x42, 0x00, 0x05, 0x00}},
  };
  for (const DrumCase& c : cases) {
    BubTepor = c.bub;
    CFG.BubOffOn = c.bubOffOn;
    CFG.EuroCent = c.euroCent;
    DG->BrLop = c.brLop;
    for (int p = 0; p < 10; ++p) {
      Bytes f{p < 4 ? std::uint8_t{0xE0} : std::uint8_t{0xE6}};
      f.insert(f.end(), c.fields.begin(), c.fields.end());
      EXPECT_EQ(Build(p, 6), Sum(f, Mask(p))) << c.name << ", protocol " << p;
    }
  }
}

struct DecimalCase {
  int protocol, zrzFnd, cdc;
  std::uint8_t expected;  // byte 2 of frame 7
};

TEST_F(BoardFrameBareTest, DecimalModeOfTheLampFrame) {
  const DecimalCase cases[] = {
      {9, 0, 2, 0x82}, {9, 0, 0, 0x80}, {9, 2, 0, 0x82}, {4, 1, 2, 0x01},
      {8, 3, 1, 0x00},  // fund digits 3 stand for themselves, and are neither 1 nor 2
      {8, 0, 3, 0x00}, {5, 0, 1, 0x01},
  };
  for (const DecimalCase& c : cases) {
    CFG.ZRZ_FND = static_cast<std::uint8_t>(c.zrzFnd);
    DG->CDC = static_cast<std::uint8_t>(c.cdc);
    Build(c.protocol, 7);
    EXPECT_EQ(Frames[6][1], c.expected)
        << "protocol " << c.protocol << " fund digits " << c.zrzFnd << " switch " << c.cdc;
  }
}

}  // namespace
}  // namespace frametest
