// Fund frames 3, 9, 10 and the sales frame 4: every byte per state and protocol, in the round of the
// board tests and in a full display order over all eighteen slots with balls at the limits and
// amounts too large or negative; the lamp byte of blink system 9, the super premiums by ball count,
// sellers at the edges of the ticket numbers.
#include "link_fixture.h"

#include "app/config_record.h"
#include "day/day_globals.h"
#include "link/link_globals.h"

namespace frametest {
namespace {

struct FrameCase {
  int protocol;
  int frame;
  Bytes expected;
};

class FundFrameTest : public FrameTest {
 protected:
  void ExpectFrames(std::initializer_list<FrameCase> cases) {
    for (const FrameCase& c : cases) {
      nProtokol = static_cast<std::uint8_t>(c.protocol);
      EXPECT_EQ(Frame(c.frame), c.expected) << "protocol " << c.protocol << " frame " << c.frame;
    }
  }
  // From the bare state: round 1 of game type 2, 10 balls drawn; display order numbers and bonus balls and funds:
  //  1 game 5 (95, -1500)   2 game 4 (16, 2000000)  3 J3 (45, 8000)     4 game 2 (50, 7)
  //  5 J1 (60, 25000)       6 game 1 (30, 123456)   7 game 6 (20, 600)  8 game 7 (88, 99999999)
  //  9 none                 10 game 3 (15, 300)     13 J2 (91, 12000)   17 game 8 (40, 40)
  // jocker 0 allowed at ball 5 with 5000; jocker 1 not allowed (ball 30, 100).
  void Display() {
    DG->Kolo = 1;
    DG->KoloTek.VI = 2;
    DG->BrLop = 10;
    const struct {
      int g, order, ball, fund;
    } games[] = {{5, 1, 95, -1500}, {4, 2, 16, 2000000},   {9, 3, 45, 8000},   {2, 4, 50, 7},
                 {11, 5, 60, 25000}, {1, 6, 30, 123456},   {6, 7, 20, 600},    {7, 8, 88, 99999999},
                 {3, 10, 15, 300},   {10, 13, 91, 12000},  {8, 17, 40, 40}};
    for (const auto& g : games) {
      VI_Names[g.g].Order = static_cast<std::uint8_t>(g.order);
      DG->IgreTek[g.g].MxL[Kat_BON] = static_cast<std::uint8_t>(g.ball);
      DG->IgreTek[g.g].Fnd[Kat_BON] = g.fund;
    }
    DG->JckDoz[0] = 1, DG->JckLop[0] = 5, DG->JckFnd[0] = 5000;
    DG->JckDoz[1] = 0, DG->JckLop[1] = 30, DG->JckFnd[1] = 100;
  }
  // J3 and J1 in play for game type 2 (J2 not: no part of the stake).
  static void JackpotsInPlay() {
    CFG.cJ3 = 1;
    DG->bSistem_CG = 1;
    DG->IgreTek[2].Prc[Kat_pJ3] = 1;
    DG->IgreTek[2].Prc[Kat_pJ1] = 1;
  }
  static void Seller(TPROBlok& pro, int i, int ser, int poc, int end) {
    pro.Ser[i] = static_cast<std::uint16_t>(ser);
    pro.Poc[i] = static_cast<std::uint16_t>(poc);
    pro.End[i] = static_cast<std::uint16_t>(end);
  }
};

// Frame 3 of Display() under protocols 0 to 8, bytes 2..25.
const Bytes kFunds = {
    0x90, A, 0x15, 0x00,     // 2-5: game 5, ball 95 shown as 90, fund -1500 as 1500
    0x16, A, A, A,           // 6-9: game 4, ball 16 (the lowest shown), 2000000 cut to 0
    0x45, A, 0x80, 0x00,     // 10-13: J3
    0x50, A, A, 0xA7,        // 14-17: game 2
    0x60, 0xA2, 0x50, 0x00,  // 18-21: J1
    0x30, 0x12, 0x34, 0x56,  // 22-25: game 1 (the last pair is the checksum under 0 to 3)
};

Bytes With(std::uint8_t head, const Bytes& fields, int count) {
  Bytes b(fields.begin(), fields.begin() + count);
  b.insert(b.begin(), head);
  return b;
}

// A slot that no game type holds shows game type 0 (the slot search answers 0 for it): here every
// slot, with game type 0's bonus ball 40 and its empty fund; nothing is sold yet.
TEST_F(FundFrameTest, FirstStartShowsGameTypeZeroInSlotsWithoutAGameType) {
  ExpectFrames({
      {8, 3, {0xE3, 0x40, A, A, A, 0x40, A, A, A, 0x40, A, A, A, 0x40, A, A, A, 0x40, A, A, A, 0x40, A, A, A, 0x57}},
      {8, 4, {0xE4, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, 0x50}},
  });
  // Game type 0 with a bonus fund and its bonus ball below 16: the fund shows, then the entry empties.
  DG->IgreTek[0].Fnd[Kat_BON] = 750;
  Frame(3);
  EXPECT_EQ(Slot(3, 2, 5), (Bytes{0x40, A, 0xA7, 0x50}));
  DG->IgreTek[0].MxL[Kat_BON] = 15;
  ExpectFrames({
      {8, 3, {0xE3, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, 0x53}},
  });
}

TEST_F(FundFrameTest, FundsInDisplayOrder) {
  // The round of the board tests.
  Round();
  // J1 40/25000, J2 40/12000, J3 45/8000, game 1 40/1500, game 2 below ball 16: empty, game 3 90/300
  ExpectFrames({
      {8, 3, {0xE3, 0x40, 0xA2, 0x50, 0x00, 0x40, 0xA1, 0x20, 0x00, 0x45, A, 0x80, 0x00, 0x40, A, 0x15, 0x00,
              A, A, A, A, 0x90, A, 0xA3, 0x00, 0x09}},
      // 25 bytes: the last pair of entry 5 would be the checksum
      {0, 3, {0xE3, 0x40, 0xA2, 0x50, 0x00, 0x40, 0xA1, 0x20, 0x00, 0x45, A, 0x80, 0x00, 0x40, A, 0x15, 0x00,
              A, A, A, A, 0x90, A, 0xA3, 0x09}},
      {1, 3, {0xEB, 0x40, 0xA2, 0x50, 0x00, 0x40, 0xA1, 0x20, 0x00, 0x45, A, 0x80, 0x00, 0x40, A, 0x15, 0x00,
              A, A, A, A, 0x90, A, 0xA3, 0x11}},
      {9, 3, {0xE3, 0x40, A, 0xA2, 0x50, 0x00, 0x40, A, 0xA1, 0x20, 0x00, 0x45, A, A, 0x80, 0x00, 0x40, A, A, 0x15,
              0x00, A, A, A, A, A, 0x90, A, A, 0xA3, 0x00, 0x05}},
      // the first three entries are the super premiums, none in this game
      {6, 3, {0xE3, A, A, A, A, A, A, A, A, A, A, A, A, 0x40, A, 0x15, 0x00, A, A, A, A, 0x90, A, 0xA3, 0x00, 0x5F}},
  });
  // A full display order from the bare state.
  FromBare();
  Display();
  for (int p : {4, 5, 7, 8}) EXPECT_EQ(Build(p, 3), Sum(With(0xE3, kFunds, 24))) << "protocol " << p;
  for (int p : {0, 2, 3}) EXPECT_EQ(Build(p, 3), Sum(With(0xE3, kFunds, 23))) << "protocol " << p;
  EXPECT_EQ(Build(1, 3), Sum(With(0xEB, kFunds, 23), 0xFF));
  // protocol 6: the first three entries are the super premiums, none for game type 2
  Bytes p6 = With(0xE3, kFunds, 24);
  for (int b = 2; b <= 13; ++b) p6[b - 1] = A;
  EXPECT_EQ(Build(6, 3), Sum(p6));
  EXPECT_EQ(Build(9, 3), Sum({0xE3,
                              0x90, A, A, 0x15, 0x00,        // 2-6
                              0x16, 0xA2, 0x00, 0x00, 0x00,  // 7-11: 2000000 fits in eight digits
                              0x45, A, A, 0x80, 0x00,        // 12-16
                              0x50, A, A, A, 0xA7,           // 17-21
                              0x60, A, 0xA2, 0x50, 0x00,     // 22-26
                              0x30, A, 0x12, 0x34, 0x56}));  // 27-31
  // blink system 1: entry 3 is 89 with 20000
  CFG.ProtoklBlink = 1;
  EXPECT_EQ(Part(Build(9, 3), 17, 21), (Bytes{0x89, A, 0xA2, 0x00, 0x00}));
  EXPECT_EQ(Part(Build(8, 3), 14, 17), (Bytes{0x89, 0xA2, 0x00, 0x00}));
}

TEST_F(FundFrameTest, BlinkSystemOneShowsEntryThreeFixed) {
  Round();
  CFG.ProtoklBlink = 1;
  ExpectFrames({
      {8, 3, {0xE3, 0x40, 0xA2, 0x50, 0x00, 0x40, 0xA1, 0x20, 0x00, 0x45, A, 0x80, 0x00, 0x89, 0xA2, 0x00, 0x00,
              A, A, A, A, 0x90, A, 0xA3, 0x00, 0x35}},
  });
}

TEST_F(FundFrameTest, SuperPremiumsByTheBallsDrawn) {
  // The round of the board tests.
  Round();
  DrawBalls({1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27});
  ASSERT_EQ(DG->BrLop, 30);
  CFG.BingoTombola = 1;
  DG->IgreTek[1].SUP = 1;
  DG->SPB[39] = 500;
  DG->SPB[45] = 300;
  DG->SPL[20] = 100;  // past 20 balls: not shown
  Frame(3);
  EXPECT_EQ(Slot(3, 2, 13), (Bytes{0x39, A, 0xA5, 0x00, A, A, A, A, A, A, A, A}));
  CFG.Show_SPB_oba = 1;
  Frame(3);
  EXPECT_EQ(Slot(3, 2, 13), (Bytes{0x39, A, 0xA5, 0x00, 0x45, A, 0xA3, 0x00, A, A, A, A}));
  // A full display order from the bare state.
  FromBare();
  Display();
  CFG.BingoTombola = 1;
  CFG.EuroCent = 1;
  DG->IgreTek[2].SUP = 1;
  DG->SPB[39] = 500;
  DG->SPB[45] = 800;
  DG->SPL[20] = 300;
  struct {
    int brLop, oba;
    Bytes expected;  // bytes 2..13 under protocol 8
  } cases[] = {
      {20, 0, {0x39, A, 0xA5, 0x00, A, A, A, A, 0x20, A, 0xA3, 0x00}},
      {20, 1, {0x39, A, 0xA5, 0x00, 0x45, A, 0xA8, 0x00, 0x20, A, 0xA3, 0x00}},
      {21, 0, {0x39, A, 0xA5, 0x00, A, A, A, A, A, A, A, A}},
      {39, 0, {0x39, A, 0xA5, 0x00, A, A, A, A, A, A, A, A}},
      {40, 0, {A, A, A, A, 0x45, A, 0xA8, 0x00, A, A, A, A}},
      {45, 0, {A, A, A, A, 0x45, A, 0xA8, 0x00, A, A, A, A}},
      {46, 1, {A, A, A, A, A, A, A, A, A, A, A, A}},
  };
  for (const auto& c : cases) {
    DG->BrLop = static_cast<std::uint8_t>(c.brLop);
    CFG.Show_SPB_oba = static_cast<std::uint8_t>(c.oba);
    const Bytes f = Build(8, 3);
    EXPECT_EQ(Part(f, 2, 13), c.expected) << c.brLop << " balls, both " << c.oba;
    // the entries after them keep the display order, the fund 7 of game 2 with the cent rule
    EXPECT_EQ(Part(f, 14, 17), (Bytes{0x50, A, 0xA0, 0x07})) << c.brLop << " balls";
  }
}

TEST_F(FundFrameTest, FurtherFundsAndJockers) {
  // The round of the board tests.
  Round();
  // slots 6..9 and 12..17 hold no game type: game type 0's bonus ball 40 and empty fund; jocker 0 at
  // ball 22 with 5000; slot 16's pair carries the lamps
  ExpectFrames({
      {8, 9, {0xD3, 0x40, A, A, A, 0x40, A, A, A, 0x40, A, A, A, 0x40, A, A, A, 0x22, A, 0x50, 0x00, A, A, A, A, 0x0F}},
      {8, 10, {0xC3, 0x40, A, A, A, 0x40, A, A, A, 0x40, A, A, A, 0x40, A, A, A, 0x00, 0x00, A, A, 0x40, A, A, A,
               0x4D}},
  });
  // A full display order from the bare state.
  FromBare();
  Display();
  const Bytes p8 = Sum({0xD3,
                        0x20, A, 0xA6, 0x00,     // 2-5: slot 6, game 6
                        0x88, 0x99, 0x99, 0x99,  // 6-9: slot 7, game 7, 99999999 cut to 999999
                        A, A, A, A,              // 10-13: slot 8, no game type
                        A, A, A, A,              // 14-17: slot 9, game 3 below ball 16
                        0xA5, A, 0x50, 0x00,     // 18-21: jocker 0, no lower limit on its ball
                        A, A, A, A});            // 22-25: jocker 1 not allowed
  for (int p : {6, 7, 8}) EXPECT_EQ(Build(p, 9), p8) << "protocol " << p;
  EXPECT_EQ(Build(9, 9), Sum({0xD3,
                              0x20, A, A, 0xA6, 0x00,        // 2-6
                              0x88, 0x99, 0x99, 0x99, 0x99,  // 7-11
                              A, A, A, A, A,                 // 12-16
                              A, A, A, A, A,                 // 17-21
                              0xA5, A, A, 0x50, 0x00,        // 22-26
                              A, A, A, A, A}));              // 27-31
  const Bytes p10 = Sum({0xC3,
                         0x90, 0xA1, 0x20, 0x00,  // 2-5: slot 12, J2 with ball 91 shown as 90
                         A, A, A, A,              // 6-9: slot 13
                         A, A, A, A,              // 10-13: slot 14
                         A, A, A, A,              // 14-17: slot 15
                         0x00, 0x00, A, 0x40,     // 18-21: slot 16, game 8: lamp byte twice, then 40
                         A, A, A, A});            // 22-25: slot 17
  for (int p : {6, 7, 8}) EXPECT_EQ(Build(p, 10), p10) << "protocol " << p;
  EXPECT_EQ(Build(9, 10), Sum({0xC3,
                               0x90, A, 0xA1, 0x20, 0x00,  // 2-6
                               A, A, A, A, A,              // 7-11
                               A, A, A, A, A,              // 12-16
                               A, A, A, A, A,              // 17-21
                               0x00, 0x00, A, A, 0x40,     // 22-26: lamp byte twice
                               A, A, A, A, A}));           // 27-31
}

TEST_F(FundFrameTest, LampByteOfBlinkSystemNine) {
  // The round of the board tests.
  Round();
  CFG.ProtoklBlink = 9;
  DG->bSistem_CG = 1;
  DG->IgreTek[1].Prc[10] = 5;  // the game pays into J1, so J1 is in play
  // current game (order 4) bit 3, J1 (order 1) bit 0
  ExpectFrames({
      {8, 10, {0xC3, 0x40, A, A, A, 0x40, A, A, A, 0x40, A, A, A, 0x40, A, A, A, 0x09, 0x09, A, A, 0x40, A, A, A,
               0x5F}},
  });
  VI_Names[1].Order = 12;  // an order number above 8 lights no lamp
  Frame(10);
  EXPECT_EQ(Slot(10, 18, 19), (Bytes{0x01, 0x01}));
  // A full display order from the bare state.
  FromBare();
  Display();
  JackpotsInPlay();
  CFG.ProtoklBlink = 9;
  // game 2 (order 4, bit 3), J3 (order 3, bit 2), J1 (order 5, bit 4)
  EXPECT_EQ(Part(Build(8, 10), 18, 21), (Bytes{0x1C, 0x1C, A, 0x40}));
  EXPECT_EQ(Part(Build(9, 10), 22, 26), (Bytes{0x1C, 0x1C, A, A, 0x40}));
  // past the game's bonus ball (50) and J3's (45): only J1
  DG->BrLop = 55;
  EXPECT_EQ(Part(Build(6, 10), 18, 19), (Bytes{0x10, 0x10}));
  // any other blink system: 0
  CFG.ProtoklBlink = 8;
  EXPECT_EQ(Part(Build(6, 10), 18, 19), (Bytes{0x00, 0x00}));
}

TEST_F(FundFrameTest, ProtocolFiveSecondViewBlanksTheGamesInPlay) {
  // The round of the board tests.
  Round();
  nProtokol = 5;
  // entries 0..5 plain, but game 1 (entry 3, in play up to ball 40) is blanked
  EXPECT_EQ(Frame(10), (Bytes{0xE3, 0x40, 0xA2, 0x50, 0x00, 0x40, 0xA1, 0x20, 0x00, 0x45, A, 0x80, 0x00, A, A, A, A,
                              A, A, A, A, 0x90, A, 0xA3, 0x00, 0x32}));
  // A full display order from the bare state.
  FromBare();
  Display();
  const Bytes shown = Sum(With(0xE3, kFunds, 24));
  // game 2 within its bonus ball is blanked; J3 is not in play
  Bytes b = shown;
  for (int i = 14; i <= 17; ++i) b[i - 1] = A;
  EXPECT_EQ(Build(5, 10), Sum(Part(b, 1, 25)));
  JackpotsInPlay();
  for (int i = 10; i <= 13; ++i) b[i - 1] = A;
  EXPECT_EQ(Build(5, 10), Sum(Part(b, 1, 25)));
  // past the bonus balls of game 2 and J3 both are shown again
  DG->BrLop = 55;
  EXPECT_EQ(Build(5, 10), shown);
  // no board test on this view
  bInfoTblTest = 1;
  DG->Kug = 4;
  EXPECT_EQ(Build(5, 10), shown);
}

TEST_F(FundFrameTest, BoardTestPatterns) {
  // The round of the board tests.
  Round();
  bInfoTblTest = 1;
  DG->Kug = 7;
  ExpectFrames({
      // balls: balls drawn + entry + 1; amounts 70707
      {8, 3, {0xE3, 0xA6, 0xA7, 0x07, 0x07, 0xA7, 0xA7, 0x07, 0x07, 0xA8, 0xA7, 0x07, 0x07, 0xA9, 0xA7, 0x07, 0x07,
              0x10, 0xA7, 0x07, 0x07, 0x11, 0xA7, 0x07, 0x07, 0x60}},
      {8, 9, {0xD3, 0xA7, 0xA7, 0x07, 0x07, 0xA7, 0xA7, 0x07, 0x07, 0xA7, 0xA7, 0x07, 0x07, 0xA7, 0xA7, 0x07, 0x07,
              0xA7, 0xA7, 0x07, 0x07, 0xA7, 0xA7, 0x07, 0x07, 0x7B}},
      // 707000707: series 7, first and last 707
      {8, 4, {0xE4, 0xA7, 0xA7, 0x07, 0xA7, 0x07, 0xA7, 0xA7, 0x07, 0xA7, 0x07, 0xA7, 0xA7, 0x07, 0xA7, 0x07, 0xA7,
              0xA7, 0x07, 0xA7, 0x07, 0xA7, 0xA7, 0x07, 0xA7, 0x07, 0xA7, 0xA7, 0x07, 0xA7, 0x07, 0x76}},
  });
  // A full display order from the bare state.
  FromBare();
  Display();
  bInfoTblTest = 1;
  DG->Kug = -2;
  // |-2 x 10101| = 20202; frame 3 balls are balls drawn + entry + 1
  Bytes f3{0xE3};
  for (int e = 0; e < 6; ++e) f3.insert(f3.end(), {static_cast<std::uint8_t>(0x11 + e), A, 0xA2, 0x02, 0x02});
  EXPECT_EQ(Build(9, 3), Sum(f3));
  Bytes f9{0xD3};
  for (int e = 0; e < 6; ++e) f9.insert(f9.end(), {0xA2, A, 0xA2, 0x02, 0x02});
  EXPECT_EQ(Build(9, 9), Sum(f9));
  Bytes f10 = f9;
  f10[0] = 0xC3;
  f10[21] = f10[22] = 0x00;  // bytes 22 and 23: the lamp byte
  EXPECT_EQ(Build(9, 10), Sum(f10));
}

// Sellers of the round of the board tests, then sellers at the edges of the ticket numbers.
TEST_F(FundFrameTest, SalesOfTheSellers) {
  Round();
  // seller 0: series 3, 101..400; seller 1: series 4, 1001..1045; the others sold nothing
  ExpectFrames({
      {8, 4, {0xE4, 0xA3, 0xA1, 0x01, 0xA4, 0x00, 0xA4, 0x10, 0x01, 0x10, 0x45, A, A, A, A, A, A, A, A, A, A,
              A, A, A, A, A, A, A, A, A, A, 0x1F}},
      {0, 4, {0xE4, 0xA3, 0xA1, 0x01, 0xA4, 0x00, 0xA4, 0x10, 0x01, 0x02}},
      {6, 4, {0xE4, 0xA3, 0xA1, 0x01, 0xA4, 0x00, 0xA4, 0x10, 0x01, 0x10, 0x45, A, A, A, 0x55}},
      {9, 4, {0xE4, 0xA3, A, 0xA1, 0x01, A, 0xA4, 0x00, 0xA4, A, 0x10, 0x01, A, 0x10, 0x45, A, A, A, A, A, A, A,
              A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, 0x17}},
  });
  FromBare();
  DG->Kolo = 1;
  DG->BrLop = 10;
  TPROBlok& pro = DG->KoloTek.ProBlok;
  Seller(pro, 0, 12345, 23456, 24193);  // series cut to 45, numbers to four digits
  Seller(pro, 1, 7, 100, 100);          // nothing sold
  Seller(pro, 2, 0, 0, 0);              // an unused seller: |0 - 1| = 1 is its last ticket
  Seller(pro, 3, 9, 5000, 5001);        // one ticket
  Seller(pro, 4, 100, 1, 11);           // series 100 cut to 0
  Seller(pro, 5, 3, 9999, 10001);       // the last ticket 10000 cut to 0 lies below the first
  const Bytes p8 = {0xE4,
                    0x45, 0x34, 0x56, 0x41, 0x92,  // 2-6
                    A, A, A, A, A,                 // 7-11
                    A, A, A, A, 0xA1,              // 12-16
                    0xA9, 0x50, 0x00, 0x50, 0x00,  // 17-21
                    A, A, 0xA1, A, 0x10,           // 22-26
                    A, A, A, A, A};                // 27-31
  for (int p : {4, 5, 7, 8}) EXPECT_EQ(Build(p, 4), Sum(p8)) << "protocol " << p;
  EXPECT_EQ(Build(6, 4), Sum(Part(p8, 1, 14)));  // sellers 0, 1 and the series and first of 2
  for (int p : {0, 2, 3}) EXPECT_EQ(Build(p, 4), Sum(Part(p8, 1, 9))) << "protocol " << p;
  EXPECT_EQ(Build(1, 4), Sum(Part(p8, 1, 9), 0xFF));
  EXPECT_EQ(Build(9, 4), Sum({0xE4,
                              0x45, 0xA2, 0x34, 0x56, 0xA2, 0x41, 0x92,  // 2-8
                              A, A, A, A, A, A, A,                       // 9-15
                              A, A, A, A, A, A, 0xA1,                    // 16-22
                              0xA9, A, 0x50, 0x00, A, 0x50, 0x00,        // 23-29
                              A, A, A, 0xA1, A, A, 0x10,                 // 30-36
                              0xA3, A, 0x99, 0x99, 0xA1, 0x00, 0x00}));  // 37-43: six digits hold 10000
}

// Before the first ball of a later round: the current series and first ticket, the last ticket
// blank; a seller with one ticket before keeps its range, one without any shows the current one.
TEST_F(FundFrameTest, SalesBeforeTheFirstBallOfALaterRound) {
  Round2();
  // the current series and first ticket, the last ticket blank
  ExpectFrames({
      {8, 4, {0xE4, 0xA3, 0xA1, 0x01, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A,
              A, A, 0x17}},
  });
  FromBare();
  DG->Kolo = 3;
  DG->BrLop = 0;
  TPROBlok& tek = DG->KoloTek.ProBlok;
  TPROBlok& last = DG->KoloLast.ProBlok;
  Seller(tek, 0, 5, 201, 301), Seller(last, 0, 4, 101, 201);  // a run before: current first, blank last
  Seller(tek, 1, 6, 500, 600), Seller(last, 1, 6, 50, 51);    // one ticket before: its range stays
  Seller(tek, 2, 7, 700, 800);                                // none before (|0 - 1| > 0)
  EXPECT_EQ(Build(8, 4), Sum({0xE4,
                              0xA5, 0xA2, 0x01, A, A,     // 2-6
                              0xA6, A, 0x50, A, 0x50,     // 7-11
                              0xA7, 0xA7, 0x00, A, A,     // 12-16
                              A, A, A, A, A, A, A, A, A, A, A, A, A, A, A}));  // 17-31
  bInfoTblTest = 1;
  DG->Kug = -3;  // |-3 x 101000001 - 300| = 303000303
  Bytes test{0xE4};
  for (int i = 0; i < 6; ++i) test.insert(test.end(), {0xA3, 0xA3, 0x03, 0xA3, 0x03});
  EXPECT_EQ(Build(8, 4), Sum(test));
}

}  // namespace
}  // namespace frametest
