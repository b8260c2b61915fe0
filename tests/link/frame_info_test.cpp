// Frame 1, the information board: every byte per state and protocol, written out from the layout;
// amounts too large for their field, negative amounts, the decimal-digit and cent switches on the
// price flag byte, and what the rules show when nothing else is.
#include "link_fixture.h"

#include "app/config_record.h"
#include "day/day_globals.h"
#include "link/link_globals.h"

namespace frametest {
namespace {

struct ProtocolCase {
  int protocol;
  Bytes expected;
};

class InfoFrameTest : public FrameTest {
 protected:
  void ExpectFrames(std::initializer_list<ProtocolCase> cases) {
    for (const ProtocolCase& c : cases) {
      nProtokol = static_cast<std::uint8_t>(c.protocol);
      EXPECT_EQ(Frame(1), c.expected) << "protocol " << c.protocol;
    }
  }
};

TEST_F(InfoFrameTest, FirstStart) {
  // A zero count shows one 0, everything else is blank; the price flag byte is 0x00.
  ExpectFrames({
      {8, {0xE1, 0xA0, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA,
           0x00, 0xAA, 0xAA, 0xAA, 0xAA, 0x00, 0x00, 0x00, 0x00, 0x00, 0x4B}},
  });
}

TEST_F(InfoFrameTest, RoundWithSalesAndBalls) {
  Round();
  ExpectFrames({
      // balls 5 | max 40 | BON 1500 | LN2 blank | LIN 600 | BIN 2400 | price 10 | sold 345 | 33 | 90 88 04 17
      {8, {0xE1, 0xB5, 0x40, 0xAA, 0x15, 0x00, 0xAA, 0xAA, 0xAA, 0xAA, 0xA6, 0x00, 0xAA, 0x24, 0x00,
           0x00, 0xAA, 0x10, 0xA3, 0x45, 0x33, 0x90, 0x88, 0x04, 0x17, 0x39}},
      // ends after the price
      {0, {0xE1, 0xB5, 0x40, 0xAA, 0x15, 0x00, 0xAA, 0xAA, 0xAA, 0xAA, 0xA6, 0x00, 0xAA, 0x24, 0x00,
           0x00, 0xAA, 0x10, 0x6B}},
      {2, {0xE1, 0xB5, 0x40, 0xAA, 0x15, 0x00, 0xAA, 0xAA, 0xAA, 0xAA, 0xA6, 0x00, 0xAA, 0x24, 0x00,
           0x00, 0xAA, 0x10, 0x6B}},
      // ends after the tickets sold
      {3, {0xE1, 0xB5, 0x40, 0xAA, 0x15, 0x00, 0xAA, 0xAA, 0xAA, 0xAA, 0xA6, 0x00, 0xAA, 0x24, 0x00,
           0x00, 0xAA, 0x10, 0xA3, 0x45, 0x53}},
      // header F8, five zero bytes, checksum with all eight bits
      {1, {0xF8, 0xB5, 0x40, 0xAA, 0x15, 0x00, 0xAA, 0xAA, 0xAA, 0xAA, 0xA6, 0x00, 0xAA, 0x24, 0x00,
           0x00, 0xAA, 0x10, 0xA3, 0x45, 0x33, 0x90, 0x88, 0x04, 0x17, 0x00, 0x00, 0x00, 0x00, 0x00, 0xD0}},
      {5, {0xE1, 0xB5, 0x40, 0xAA, 0x15, 0x00, 0xAA, 0xAA, 0xAA, 0xAA, 0xA6, 0x00, 0xAA, 0x24, 0x00,
           0x00, 0xAA, 0x10, 0xA3, 0x45, 0x33, 0x90, 0x88, 0x04, 0x17, 0x39}},
      // balls | max | blank pair | BON | BIN | LN2 | LIN | price | sold | 33 | 90 88 04 17
      {9, {0xE1, 0xB5, 0x40, 0xAA, 0xAA, 0xAA, 0x15, 0x00, 0xAA, 0xAA, 0x24, 0x00, 0xAA, 0xAA, 0xAA, 0xAA,
           0xAA, 0xAA, 0xA6, 0x00, 0x00, 0xAA, 0xAA, 0x10, 0xAA, 0xA3, 0x45, 0x33, 0x90, 0x88, 0x04, 0x17, 0x5F}},
  });
}

TEST_F(InfoFrameTest, CentSwitchKeepsThreeDigits) {
  Round();
  CFG.EuroCent = 1;
  DG->KoloTek.Ispl[Kat_LIN] = 45;
  DG->KoloTek.Ispl[Kat_BIN] = 5;
  ExpectFrames({
      // LIN 0 4 5, BIN 0 0 5, price flags 4 and a zero before the 10
      {8, {0xE1, 0xB5, 0x40, 0xAA, 0x15, 0x00, 0xAA, 0xAA, 0xAA, 0xAA, 0xA0, 0x45, 0xAA, 0xA0, 0x05,
           0x64, 0xA0, 0x10, 0xA3, 0x45, 0x33, 0x90, 0x88, 0x04, 0x17, 0x53}},
  });
}

TEST_F(InfoFrameTest, ProtocolNineShowsEightDigits) {
  Round();
  DG->KoloTek.Ispl[Kat_BIN] = 12345678;
  DG->IgreTek[1].Cen = 1234;
  ExpectFrames({
      {9, {0xE1, 0xB5, 0x40, 0xAA, 0xAA, 0xAA, 0x15, 0x00, 0x12, 0x34, 0x56, 0x78, 0xAA, 0xAA, 0xAA, 0xAA,
           0xAA, 0xAA, 0xA6, 0x00, 0x00, 0xAA, 0x12, 0x34, 0xAA, 0xA3, 0x45, 0x33, 0x90, 0x88, 0x04, 0x17, 0x07}},
      // six digits of the bingo, three of the price
      {8, {0xE1, 0xB5, 0x40, 0xAA, 0x15, 0x00, 0xAA, 0xAA, 0xAA, 0xAA, 0xA6, 0x00, 0x34, 0x56, 0x78,
           0x00, 0xA2, 0x34, 0xA3, 0x45, 0x33, 0x90, 0x88, 0x04, 0x17, 0x09}},
  });
}

TEST_F(InfoFrameTest, BoardTestPattern) {
  Round();
  bInfoTblTest = 1;
  DG->Kug = 7;
  // every amount but the second line 7 0 7 0 7, the ball fields 7; price and sales keep theirs
  ExpectFrames({
      {8, {0xE1, 0xB7, 0xA7, 0xA7, 0x07, 0x07, 0xAA, 0xAA, 0xAA, 0xA7, 0x07, 0x07, 0xA7, 0x07, 0x07,
           0x00, 0xAA, 0x10, 0xA3, 0x45, 0x07, 0x07, 0x07, 0x07, 0x07, 0x21}},
  });
}

TEST_F(InfoFrameTest, TakenBackBallShowsTheLastDrawn) {
  Round();
  DG->Kug = -33;  // pending take-back: the board shows the last ball still drawn
  Frame(1);
  EXPECT_EQ(Slot(1, 21, 21), (Bytes{0x33}));
  DG->Kug = 0;
  Frame(1);
  EXPECT_EQ(Slot(1, 21, 25), (Bytes{0x33, 0x90, 0x88, 0x04, 0x17}));
}

TEST_F(InfoFrameTest, PreviousRoundAtNoBall) {
  Round2();
  DG->KoloLast.Ispl[Kat_BIN] = 2400;
  DG->KoloLast.DobLop[Faza_Bin] = 44;
  Frame(1);
  EXPECT_EQ(Slot(1, 2, 2), (Bytes{0xA0}));              // ball count 0 unless asked for the last one
  EXPECT_EQ(Slot(1, 13, 15), (Bytes{0xAA, 0x24, 0x00}));  // the last round's bingo while no ball
  CFG.ShowLastLop0 = 1;
  Frame(1);
  EXPECT_EQ(Slot(1, 2, 2), (Bytes{0x44}));
}

class InfoFrameWideTest : public BareFrameTest {
 protected:
  // Round 3 of game type 2, 12 balls drawn (7, 14, .. 84, none pending); the prize amounts are out
  // of range or negative; price 1234 with one decimal and the boards' decimal switch at 1.
  void Wide() {
    DG->Kolo = 3;
    DG->KoloTek.VI = 2;
    TVIParam& g = DG->IgreTek[2];
    g.Cen = 1234;
    g.Deli = 1;
    g.MxL[Kat_BON] = 37;  // maximum ball of the automatic rule's category (BON)
    g.Fnd[Kat_BON] = 100;
    DG->AutoMxL[2].nZa = Kat_BON;
    DG->CDC = 1;
    DG->KoloTek.Ispl[Kat_BON] = 1234567;
    DG->KoloTek.Ispl[Kat_BIN] = -2500;
    DG->KoloTek.Ispl[Kat_LN2] = 999999;
    DG->KoloTek.Ispl[Kat_LIN] = 1000000;
    DG->KoloTek.Kat[Kat_PRO] = 12345;
    DG->KoloTek.Kat[Kat_BES] = 45;
    DG->BrLop = 12;
    for (int i = 1; i <= 12; ++i) DG->Red[i] = static_cast<std::uint8_t>(7 * i);
    DG->Kug = 0;
  }
};

// Fields of Wide() under protocols 0 to 8, bytes 2..25.
const Bytes kWideFields = {
    0x12,              // 2: balls drawn 12 (pad 11)
    0x37,              // 3: maximum ball 37
    0x23, 0x45, 0x67,  // 4-6: bonus 1234567 cut to 234567
    0x99, 0x99, 0x99,  // 7-9: second line 999999
    A, A, A,           // 10-12: line 1000000 cut to 0: blank
    A, 0x25, 0x00,     // 13-15: bingo -2500 shown as 2500
    0x32, 0xA2, 0x34,  // 16-18: price flags 2 (one decimal + decimal switch 1), price 1234 cut to 234
    0x23, 0x00,        // 19-20: sold 12345 - 45 = 12300 cut to 2300
    0x84,              // 21: current ball, the last drawn
    0x77, 0x70, 0x63, 0x56,  // 22-25: the four balls before it
};

Bytes Head(std::uint8_t h, const Bytes& fields, int upTo) {
  Bytes b(fields.begin(), fields.begin() + (upTo - 1));
  b.insert(b.begin(), h);
  return b;
}

TEST_F(InfoFrameWideTest, OutOfRangeAndNegativeAmountsUnderEveryProtocol) {
  Wide();
  for (int p : {4, 5, 6, 7, 8}) EXPECT_EQ(Build(p, 1), Sum(Head(0xE1, kWideFields, 25))) << "protocol " << p;
  // 19 bytes: the frame ends after the price
  EXPECT_EQ(Build(0, 1), Sum(Head(0xE1, kWideFields, 18)));
  EXPECT_EQ(Build(2, 1), Sum(Head(0xE1, kWideFields, 18)));
  // 21 bytes: after the tickets sold
  EXPECT_EQ(Build(3, 1), Sum(Head(0xE1, kWideFields, 20)));
  // 31 bytes, header F8, bytes 26-30 zero, eight-bit checksum
  Bytes p1 = Head(0xF8, kWideFields, 25);
  p1.insert(p1.end(), 5, 0x00);
  EXPECT_EQ(Build(1, 1), Sum(p1, 0xFF));
  // protocol 9: eight-digit amounts in their own order
  EXPECT_EQ(Build(9, 1), Sum({0xE1,
                              0x12,                    // 2: balls drawn
                              0x37,                    // 3: maximum ball
                              A,                       // 4: blank pair
                              0xA1, 0x23, 0x45, 0x67,  // 5-8: bonus 1234567
                              A, A, 0x25, 0x00,        // 9-12: bingo 2500
                              A, 0x99, 0x99, 0x99,     // 13-16: second line 999999
                              0xA1, 0x00, 0x00, 0x00,  // 17-20: line 1000000
                              0x32, A, 0x12, 0x34,     // 21-24: price flags 2, price 1234
                              0xA1, 0x23, 0x00,        // 25-27: sold 12300
                              0x84,                    // 28: current ball
                              0x77, 0x70, 0x63, 0x56}));  // 29-32: the balls before it
}

TEST_F(InfoFrameWideTest, CentSwitchWithTheBoardsDecimalSwitchAtTwo) {
  Wide();
  CFG.EuroCent = 1;
  DG->CDC = 2;
  DG->IgreTek[2].Deli = 0;
  DG->IgreTek[2].Cen = 7;
  DG->KoloTek.Ispl[Kat_BON] = 5;
  DG->KoloTek.Ispl[Kat_BIN] = -45;
  DG->KoloTek.Ispl[Kat_LN2] = 0;
  DG->KoloTek.Ispl[Kat_LIN] = 100;
  EXPECT_EQ(Build(8, 1), Sum({0xE1, 0x12, 0x37,
                              A, 0xA0, 0x05,     // 4-6: bonus 5 as 0 0 5
                              A, A, A,           // 7-9: second line 0 stays blank
                              A, 0xA1, 0x00,     // 10-12: line 100
                              A, 0xA0, 0x45,     // 13-15: bingo -45 as 0 4 5
                              0x96, 0xA0, 0x07,  // 16-18: flags 2 | 4 = 6, price 7 as 0 0 7
                              0x23, 0x00, 0x84, 0x77, 0x70, 0x63, 0x56}));
  EXPECT_EQ(Build(9, 1), Sum({0xE1, 0x12, 0x37, A,
                              A, A, 0xA0, 0x05,     // 5-8: bonus
                              A, A, 0xA0, 0x45,     // 9-12: bingo
                              A, A, A, A,           // 13-16: second line
                              A, A, 0xA1, 0x00,     // 17-20: line
                              0x96, A, 0xA0, 0x07,  // 21-24: price
                              0xA1, 0x23, 0x00, 0x84, 0x77, 0x70, 0x63, 0x56}));
}

struct PriceCase {
  int cen, deli, cdc, euroCent, zrzFnd;
  Bytes expected;  // bytes 16..18 under protocol 8
};

TEST_F(InfoFrameWideTest, PriceFlagByteAndLeadingZeros) {
  Wide();
  const PriceCase cases[] = {
      {5, 1, 0, 0, 0, {0x16, A, 0x05}},     // one decimal: at least two digits
      {5, 3, 1, 0, 0, {0x16, A, 0x05}},     // decimals 3 count as 0, the decimal switch adds 1
      {5, 0, 0, 0, 2, {0x00, 0xA0, 0x05}},  // fund digits 2: at least three digits
      {5, 0, 0, 0, 1, {0x00, A, 0x05}},     // fund digits 1: at least two
      {5, 0, 0, 0, 0, {0x00, A, 0xA5}},     // no switch: the digit alone
      {15, 1, 0, 0, 0, {0x16, A, 0x15}},
      {50, 2, 0, 0, 0, {0x32, 0xA0, 0x50}},
      {2, 2, 1, 1, 0, {0x12, 0xA0, 0x02}},  // flags 2 + 1 = 3, | 4 = 7: 112 shows as 12
      {3, 2, 1, 0, 0, {0x48, 0xA0, 0x03}},  // flags 3
      {999, 2, 0, 0, 0, {0x32, 0xA9, 0x99}},
      {1005, 0, 2, 0, 0, {0x32, 0xA0, 0x05}},  // 1005 cut to 5, the decimal switch 2 sets flags 2
      {0, 0, 0, 1, 0, {0x64, 0xA0, 0x0A}},     // no price: the zeros of the cents before a blank
      {0, 1, 0, 0, 0, {0x16, A, 0x0A}},
      {5, 2, 0, 0, 0, {0x32, 0xA0, 0x05}},  // two decimals: at least three digits
  };
  for (const PriceCase& c : cases) {
    DG->IgreTek[2].Cen = c.cen;
    DG->IgreTek[2].Deli = static_cast<std::uint8_t>(c.deli);
    DG->CDC = static_cast<std::uint8_t>(c.cdc);
    CFG.EuroCent = static_cast<std::uint8_t>(c.euroCent);
    CFG.ZRZ_FND = static_cast<std::uint8_t>(c.zrzFnd);
    const Bytes f = Build(8, 1);
    EXPECT_EQ(Part(f, 16, 18), c.expected) << "price " << c.cen << " decimals " << c.deli << " switch " << c.cdc
                                           << " cents " << c.euroCent << " fund digits " << c.zrzFnd;
    EXPECT_EQ(f, Sum(Part(f, 1, 25))) << "checksum, price " << c.cen;
  }
}

TEST_F(InfoFrameWideTest, BoardTestWithANegativeBall) {
  Wide();
  bInfoTblTest = 1;
  DG->Kug = -7;
  EXPECT_EQ(Build(8, 1), Sum({0xE1,
                              0xB7,              // 2: balls drawn |Kug| (pad 11)
                              0xA7,              // 3: maximum ball |Kug| (pad 10)
                              0xA7, 0x07, 0x07,  // 4-6: bonus |-7 x 10101| = 70707
                              0x99, 0x99, 0x99,  // 7-9: the second line keeps its amount
                              0xA7, 0x07, 0x07,  // 10-12: line 70707
                              0xA7, 0x07, 0x07,  // 13-15: bingo 70707
                              0x32, 0xA2, 0x34,  // 16-18: the price keeps its value
                              0x23, 0x00,        // 19-20: so do the tickets sold
                              0x07,              // 21: current ball |Kug| (pad 0)
                              0x07, 0x07, 0x07, 0x07}));  // 22-25: 70707 mod 100
}

struct SoldCase {
  int tkTb, tkB, tombola, proHide, hidePro, vi;
  Bytes expected;  // bytes 19..20 under protocol 8
};

TEST_F(InfoFrameWideTest, TicketsSoldPerBoardAndHidden) {
  Wide();
  const SoldCase cases[] = {
      {0, 1, 0, 0, 0, 2, {0x23, 0x00}},  // 12300 cut to 2300
      {1, 1, 0, 0, 0, 2, {0x20, 0x50}},  // six tickets a board: 2050
      {1, 2, 0, 0, 0, 2, {0x24, 0x60}},  // base 2: five a board, 2460
      {1, 1, 1, 0, 0, 2, {0x24, 0x60}},  // tombola: five a board
      {0, 1, 0, 1, 0, 2, {0x23, 0x00}},  // the hide switch of game type 0 only
      {0, 1, 0, 1, 0, 0, {A, A}},
      {0, 1, 0, 0, 1, 2, {A, A}},        // hidden
  };
  for (const SoldCase& c : cases) {
    DG->KoloTek.VI = static_cast<std::uint8_t>(c.vi);
    DG->IgreTek[c.vi].TkTb = static_cast<std::uint8_t>(c.tkTb);
    DG->TkB = static_cast<std::uint8_t>(c.tkB);
    CFG.BingoTombola = static_cast<std::uint8_t>(c.tombola);
    CFG.ProHide = static_cast<std::uint8_t>(c.proHide);
    CFG.Hide_Pro = static_cast<std::uint8_t>(c.hidePro);
    EXPECT_EQ(Part(Build(8, 1), 19, 20), c.expected) << "per board " << c.tkTb << " base " << c.tkB << " game " << c.vi;
  }
}

TEST_F(InfoFrameWideTest, TheExtraBallIsNoCurrentBall) {
  Wide();
  DG->Red[11] = 91;  // the extra ball before the last one
  DG->Red[12] = 91;
  const Bytes f = Build(8, 1);
  EXPECT_EQ(Part(f, 21, 25), (Bytes{0x00, 0x00, 0x70, 0x63, 0x56}));  // pad 0: a 0 shows 0 0
  DG->Kug = 45;  // a ball just entered is shown before it is in the draw order
  EXPECT_EQ(Part(Build(8, 1), 21, 22), (Bytes{0x45, 0x00}));
}

class InfoFrameRulesTest : public BareFrameTest {
 protected:
  // Round 2 of game type 2 (no maximum ball of its own, no super premiums), 12 balls drawn.
  void SetUp() override {
    BareFrameTest::SetUp();
    DG->Kolo = 2;
    DG->KoloTek.VI = 2;
    DG->AutoMxL[2].nZa = Kat_BON;
    DG->BrLop = 12;
    for (int i = 1; i <= 12; ++i) DG->Red[i] = static_cast<std::uint8_t>(i);
    const struct {
      int g, ball, fund;
    } jackpots[] = {{VI_J1, 10, 25000}, {VI_J2, 45, 12000}, {VI_J3, 50, 8000}};
    for (const auto& j : jackpots) {
      DG->IgreTek[j.g].MxL[Kat_BON] = static_cast<std::uint8_t>(j.ball);
      DG->IgreTek[j.g].Fnd[Kat_BON] = j.fund;
    }
    DG->bSistem_CG = 1;
  }
};

TEST_F(InfoFrameRulesTest, JackpotsWhenNothingElseIsShown) {
  TVIParam& g = DG->IgreTek[2];
  struct {
    int pJ1, pJ2, pJ3, brLop;
    Bytes expected;  // bytes 3..6: maximum ball, bonus amount
  } cases[] = {
      {1, 1, 1, 12, {0x45, 0xA1, 0x20, 0x00}},  // J1 past its ball 10: J2
      {1, 1, 1, 10, {0x10, 0xA2, 0x50, 0x00}},
      {0, 0, 1, 12, {0x50, A, 0x80, 0x00}},  // J3
      {0, 0, 1, 51, {A, A, A, A}},           // past every ball
      {0, 0, 0, 12, {A, A, A, A}},
  };
  CFG.cJ3 = 1;
  for (const auto& c : cases) {
    g.Prc[Kat_pJ1] = static_cast<std::uint8_t>(c.pJ1);
    g.Prc[Kat_pJ2] = static_cast<std::uint8_t>(c.pJ2);
    g.Prc[Kat_pJ3] = static_cast<std::uint8_t>(c.pJ3);
    DG->BrLop = static_cast<std::uint8_t>(c.brLop);
    EXPECT_EQ(Part(Build(8, 1), 3, 6), c.expected) << c.pJ1 << c.pJ2 << c.pJ3 << " at " << c.brLop;
  }
  // the game's own maximum ball and bonus come first
  g.Prc[Kat_pJ1] = 1;
  DG->BrLop = 10;
  g.MxL[Kat_BON] = 30;
  g.Fnd[Kat_BON] = 100;
  DG->KoloTek.Ispl[Kat_BON] = 1100;
  EXPECT_EQ(Part(Build(8, 1), 3, 6), (Bytes{0x30, A, 0x11, 0x00}));
  g.MxL[Kat_BON] = 90;  // 90 is no maximum ball: J1's
  EXPECT_EQ(Part(Build(8, 1), 3, 6), (Bytes{0x10, A, 0x11, 0x00}));
}

TEST_F(InfoFrameRulesTest, TombolaBonusBeforeTheSuperBingoLimit) {
  CFG.BingoTombola = 1;
  CFG.SPB.Limit_SPB_Fnd_Mn = 1000;
  DG->IgreTek[2].SUP = 3;  // the super bingo premium only
  DG->SPB[39] = 500;
  DG->SPB[45] = 800;
  DG->KoloTek.Ispl[Kat_BIN] = 600;  // below the limit: no super bonus of its own
  struct {
    int brLop;
    Bytes bonus;  // bytes 4..6
  } cases[] = {{30, {A, 0xA5, 0x00}}, {39, {A, 0xA5, 0x00}}, {40, {A, 0xA8, 0x00}},
               {46, {A, A, A}}};  // none in reach, no jackpot in play
  for (const auto& c : cases) {
    DG->BrLop = static_cast<std::uint8_t>(c.brLop);
    EXPECT_EQ(Part(Build(8, 1), 4, 6), c.bonus) << c.brLop << " balls";
  }
}

TEST_F(InfoFrameRulesTest, PreviousRoundShownBeforeTheFirstBall) {
  TKolo& last = DG->KoloLast;
  last.Ispl[Kat_LIN] = 100;
  last.Ispl[Kat_BIN] = 2000;
  last.Ispl[Kat_BON] = 900;
  last.DobLop[Faza_Bin] = 37;
  DG->IgreTek[2].SUP = 2;  // the super line premium only
  DG->IgreTek[2].MxL[Kat_LIN] = 5;
  DG->SPL[5] = 50;
  DG->SPL[7] = 70;
  CFG.ShowTablLast = 0;
  CFG.ShowLast = 1;
  CFG.ShowLastLop0 = 1;
  struct {
    int brLop, showLast;
    Bytes expected;  // bytes 2..15: balls, maximum, bonus, second line, line, bingo
  } cases[] = {
      // the previous round's payouts; the line with the super line premium of 5 balls
      {3, 1, {0xB3, A, A, A, A, A, A, A, A, 0xA1, 0x50, A, 0x20, 0x00}},
      {7, 1, {0xB7, A, A, A, A, A, A, A, A, 0xA1, 0x70, A, 0x20, 0x00}},
      // neither switch: nothing while balls are drawn ...
      {3, 0, {0xB3, A, A, A, A, A, A, A, A, A, 0x50, A, A, A}},
      // ... and the previous round before the first ball, with its ball count and bonus
      {0, 0, {0x37, A, A, 0xA9, 0x00, A, A, A, A, 0xA1, 0x50, A, 0x20, 0x00}},
  };
  for (const auto& c : cases) {
    DG->BrLop = static_cast<std::uint8_t>(c.brLop);
    CFG.ShowLast = static_cast<std::uint8_t>(c.showLast);
    EXPECT_EQ(Part(Build(8, 1), 2, 15), c.expected) << c.brLop << " balls, last " << c.showLast;
  }
}

}  // namespace
}  // namespace frametest
