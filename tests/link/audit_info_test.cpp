// Second look at frame 1, the information board: amounts too large for their field, negative
// amounts, the decimal-digit and cent switches on the price flag byte, every protocol's layout.
#include "audit_support.h"

namespace frameaudit {
namespace {

class AuditInfoTest : public AuditTest {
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

TEST_F(AuditInfoTest, OutOfRangeAndNegativeAmountsUnderEveryProtocol) {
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

TEST_F(AuditInfoTest, CentSwitchWithTheBoardsDecimalSwitchAtTwo) {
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

TEST_F(AuditInfoTest, PriceFlagByteAndLeadingZeros) {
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

TEST_F(AuditInfoTest, BoardTestWithANegativeBall) {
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

TEST_F(AuditInfoTest, TicketsSoldPerBoardAndHidden) {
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

TEST_F(AuditInfoTest, TheExtraBallIsNoCurrentBall) {
  Wide();
  DG->Red[11] = 91;  // the extra ball before the last one
  DG->Red[12] = 91;
  const Bytes f = Build(8, 1);
  EXPECT_EQ(Part(f, 21, 25), (Bytes{0x00, 0x00, 0x70, 0x63, 0x56}));  // pad 0: a 0 shows 0 0
  DG->Kug = 45;  // a ball just entered is shown before it is in the draw order
  EXPECT_EQ(Part(Build(8, 1), 21, 22), (Bytes{0x45, 0x00}));
}

class AuditInfoRulesTest : public AuditTest {
 protected:
  // Round 2 of game type 2 (no maximum ball of its own, no super premiums), 12 balls drawn.
  void SetUp() override {
    AuditTest::SetUp();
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

TEST_F(AuditInfoRulesTest, JackpotsWhenNothingElseIsShown) {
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

TEST_F(AuditInfoRulesTest, TombolaBonusBeforeTheSuperBingoLimit) {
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

TEST_F(AuditInfoRulesTest, PreviousRoundShownBeforeTheFirstBall) {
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
}  // namespace frameaudit
