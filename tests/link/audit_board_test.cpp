// Second look at the bit frames: numbers board, drum, lamps and console status under protocols
// the first tests leave out, every drum switch, the decimal mode and lamp code of the blink
// systems, and the fields a short frame keeps in its slot.
#include <cstring>

#include "audit_support.h"

namespace frameaudit {
namespace {

using AuditBoardTest = AuditTest;

TEST_F(AuditBoardTest, NumbersBoardWithEveryBallAndTheExtraBall) {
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

TEST_F(AuditBoardTest, DrumSwitchesUnderEveryProtocol) {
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

TEST_F(AuditBoardTest, DecimalModeOfTheLampFrame) {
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

class AuditLampTest : public AuditTest {
 protected:
  // Game type 2 (order 4, bonus up to ball 50) with 14 balls drawn and an empty ranking list;
  // J3 order 3 up to ball 60, game type 6 order 7 up to ball 20.
  void SetUp() override {
    AuditTest::SetUp();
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
};

TEST_F(AuditLampTest, LampCodeOfTheBlinkSystems) {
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

class AuditConsoleTest : public AuditTest {
 protected:
  void SetUp() override {
    AuditTest::SetUp();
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

TEST_F(AuditConsoleTest, EveryByteUnderTheWideProtocol) {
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

TEST_F(AuditConsoleTest, LineStatesAndSales) {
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

TEST_F(AuditBoardTest, PacketsOfTheProtocolsWithTheirOwnFrames) {
  struct {
    int protocol;
    int len[3];
    std::vector<std::pair<int, std::uint8_t>> heads[3];  // offset in the packet, header byte
  } cases[] = {
      // first: slots 9 and 10 are still zero from the start
      {1, {58, 14, 35}, {{{0, 0xF8}, {31, 0xEB}, {56, 0xE5}}, {{0, 0xE4}, {10, 0x00}, {12, 0x00}},
                         {{0, 0xE0}, {7, 0xE2}, {33, 0xE7}}}},
      {5, {85, 91, 41}, {{{0, 0xE1}, {26, 0xE3}, {52, 0xE5}}, {{0, 0xE4}, {32, 0xE5}, {65, 0xE3}},
                         {{0, 0xE6}, {7, 0xE2}, {33, 0xEA}}}},
      {6, {85, 67, 41}, {{{0, 0xE1}, {26, 0xE3}, {52, 0xE5}}, {{0, 0xE4}, {15, 0xD3}, {41, 0xC3}},
                         {{0, 0xE6}, {7, 0xE2}, {33, 0xEA}}}},
      {9, {107, 108, 41}, {{{0, 0xE1}, {33, 0xE3}, {65, 0xE5}}, {{0, 0xE4}, {44, 0xD3}, {76, 0xC3}},
                           {{0, 0xE6}, {7, 0xE2}, {33, 0xEA}}}},
  };
  for (const auto& c : cases) {
    nProtokol = static_cast<std::uint8_t>(c.protocol);
    ASSERT_TRUE(Frame_MakePackets());
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(PacketLen[k + 1], c.len[k]) << "protocol " << c.protocol << " packet " << k + 1;
      for (const auto& [offset, head] : c.heads[k])
        EXPECT_EQ(Packets[k + 1][offset], head) << "protocol " << c.protocol << " packet " << k + 1 << " at " << offset;
    }
    // each frame's last byte in the packet is its checksum as it stands in its slot
    EXPECT_EQ(Packets[3][6], Frames[5][6]) << "protocol " << c.protocol;
  }
}

}  // namespace
}  // namespace frameaudit
