// Fund frames 3, 9, 10 and the sales frame 4: every byte per state and protocol.
#include "frame_states.h"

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
};

constexpr std::uint8_t A = 0xAA;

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
}

TEST_F(FundFrameTest, BlinkSystemOneShowsEntryThreeFixed) {
  Round();
  CFG.ProtoklBlink = 1;
  ExpectFrames({
      {8, 3, {0xE3, 0x40, 0xA2, 0x50, 0x00, 0x40, 0xA1, 0x20, 0x00, 0x45, A, 0x80, 0x00, 0x89, 0xA2, 0x00, 0x00,
              A, A, A, A, 0x90, A, 0xA3, 0x00, 0x35}},
  });
}

TEST_F(FundFrameTest, TombolaSuperPremiums) {
  Round();
  Draw({1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27});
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
}

TEST_F(FundFrameTest, FurtherFundsAndJockers) {
  Round();
  // slots 6..9 and 12..17 hold no game type: game type 0's bonus ball 40 and empty fund; jocker 0 at
  // ball 22 with 5000; slot 16's pair carries the lamps
  ExpectFrames({
      {8, 9, {0xD3, 0x40, A, A, A, 0x40, A, A, A, 0x40, A, A, A, 0x40, A, A, A, 0x22, A, 0x50, 0x00, A, A, A, A, 0x0F}},
      {8, 10, {0xC3, 0x40, A, A, A, 0x40, A, A, A, 0x40, A, A, A, 0x40, A, A, A, 0x00, 0x00, A, A, 0x40, A, A, A,
               0x4D}},
  });
}

TEST_F(FundFrameTest, LampByteOfBlinkSystemNine) {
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
}

TEST_F(FundFrameTest, ProtocolFiveSecondViewBlanksTheGamesInPlay) {
  Round();
  nProtokol = 5;
  // entries 0..5 plain, but game 1 (entry 3, in play up to ball 40) is blanked
  EXPECT_EQ(Frame(10), (Bytes{0xE3, 0x40, 0xA2, 0x50, 0x00, 0x40, 0xA1, 0x20, 0x00, 0x45, A, 0x80, 0x00, A, A, A, A,
                              A, A, A, A, 0x90, A, 0xA3, 0x00, 0x32}));
}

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
}

TEST_F(FundFrameTest, SalesBeforeTheFirstBallOfRoundTwo) {
  Round2();
  // the current series and first ticket, the last ticket blank
  ExpectFrames({
      {8, 4, {0xE4, 0xA3, 0xA1, 0x01, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A,
              A, A, 0x17}},
  });
}

TEST_F(FundFrameTest, BoardTestPatterns) {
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
}

}  // namespace
}  // namespace frametest
