/*
 * Writes the program's globals directly to reach a known state, then cuts frame bytes out of the
 * shared Frames slots. The states are layers: the bare one, the first start over it, then a round
 * that sets only the fields it names and relies on the rest. Frame and Build fill a slot through
 * Frame_Make, while Slot only copies what already stands there.
 */
#include "link_fixture.h"

#include "app/config_record.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "draw/drawn_balls.h"
#include "draw/sold_runs.h"
#include "link/frame_packets.h"
#include "link/link_globals.h"
#include "link/protocol_table.h"
#include "support/play_state.h"

namespace frametest {

// For the body E6 48 42 00 00 02 the sum is 0x172, and mask 0x7F leaves 0x72 as the last byte.
Bytes Sum(Bytes body, std::uint8_t mask) {
  unsigned s = 0;
  for (std::uint8_t b : body) s += b;
  body.push_back(static_cast<std::uint8_t>(s & mask));
  return body;
}

Bytes Part(const Bytes& b, int from, int to) { return Bytes(b.begin() + from - 1, b.begin() + to); }

void BareFrameTest::SetUp() {
  TivarroTest::SetUp();
  BareState();
}

void BareFrameTest::BareState() {
  CFG_Defaults();
  nProtokol = 8;
  nProtoklSub = 2;
  BubTepor = {};
  BubTepor.AltN = 1;
  BubTepor.AltV = 1;
  BubTepor.Enable = 1;
  BubTepor.Restart = 2;
}

// nProtokol must be set first, since FrameLen picks its table row by it; it stays at p after the
// call.
Bytes BareFrameTest::Build(int p, int n) {
  nProtokol = static_cast<std::uint8_t>(p);
  Frame_Make(n);
  return Bytes(Frames[n - 1], Frames[n - 1] + FrameLen(n));
}

// SellRange takes an exclusive end, so tickets 1..100 go in as 1 and 101.
void BareFrameTest::Sell(int first, int last) {
  DG->KoloTek.ProBlok.Ser[0] = 1;
  testsupport::SellRange(0, first, last + 1);
}

void FrameTest::SetUp() {
  BareFrameTest::SetUp();
  FirstStart();
}

// Repeats BareState so that it also works straight after a reset of all globals, without SetUp.
void FrameTest::FirstStart() {
  BareState();
  DG->Kolo = 0;
  DG->TkB = 1;
  DG->KoloTek.TkB = 1;
  DG->bNoviDan = 1;
  for (int g = 0; g < VI_Cnt; ++g) {
    TVIParam& t = DG->IgreTek[g];
    t.Cen = (g == 0 || g == 12 || g == 13) ? 0 : 10;
    t.MxL[5] = t.MxL[6] = t.MxL[7] = t.MxL[9] = 90;
    t.MxL[8] = 40;
    DG->AutoMxL[g].nZa = 8;
    VI_Names[g].Order = 0;
  }
  // Has to follow the loop, which gives every game type 40 here.
  DG->IgreTek[9].MxL[8] = 45;
  // End is one past the last ticket sold, so Poc = End = 1 is an empty range.
  for (TKolo* k : {&DG->KoloTek, &DG->KoloLast})
    for (int i = 0; i < 6; ++i) k->ProBlok.Ser[i] = k->ProBlok.Poc[i] = k->ProBlok.End[i] = 1;
  DG->Grad.set("NOVI SAD");
}

void FrameTest::Round() {
  DG->Kolo = 1;
  DG->bNoviDan = 0;
  DG->KoloTek.VI = 1;
  DG->IgreTek[1].Fnd[8] = 1500;
  DG->IgreTek[11].Fnd[8] = 25000;
  DG->IgreTek[10].Fnd[8] = 12000;
  DG->IgreTek[9].Fnd[8] = 8000;
  DG->IgreTek[2].MxL[8] = 12;
  DG->IgreTek[2].Fnd[8] = 700;
  DG->IgreTek[3].MxL[8] = 95;
  DG->IgreTek[3].Fnd[8] = 300;
  const int order[][2] = {{11, 1}, {10, 2}, {9, 3}, {1, 4}, {2, 5}, {3, 6}};
  for (const auto& o : order) VI_Names[o[0]].Order = static_cast<std::uint8_t>(o[1]);
  TPROBlok& pro = DG->KoloTek.ProBlok;
  pro.Ser[0] = 3, pro.Poc[0] = 101, pro.End[0] = 401;
  pro.Ser[1] = 4, pro.Poc[1] = 1001, pro.End[1] = 1046;
  Intervl_Refresh();
  DG->KoloTek.Ispl[Kat_LIN] = 600;
  DG->KoloTek.Ispl[Kat_BON] = 1500;
  DG->KoloTek.Ispl[Kat_BIN] = 2400;
  DG->JckDoz[0] = 1;
  DG->JckLop[0] = 22;
  DG->JckFnd[0] = 5000;
  DrawBalls({17, 4, 88, 90, 33});
}

void FrameTest::Ranking() {
  DG->Kolo = 1;
  DG->bNoviDan = 0;
  DG->KoloTek.VI = 1;
  VI_Names[1].Order = 4;
  SetTicket(1, {1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 20, 21, 22, 23, 24});
  SetTicket(2, {1, 2, 3, 40, 41, 50, 51, 52, 53, 54, 60, 61, 62, 63, 64});
  SetTicket(3, {70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84});
  TPROBlok& pro = DG->KoloTek.ProBlok;
  pro.Ser[0] = 1, pro.Poc[0] = 1, pro.End[0] = 4;
  Intervl_Refresh();
  DrawBalls({1, 2, 3, 4});
}

// The confirmation is written straight into the state; its ball count 5 is Ranking's four balls
// plus this one.
void FrameTest::WonLine() {
  Ranking();
  DrawBalls({5});
  DG->bLin = 1;
  DG->KoloTek.DobCnt[Faza_Lin].CntChk = 1;
  DG->KoloTek.Dob[Faza_Lin].Chk[1] = 1;
  DG->KoloTek.DobLop[Faza_Lin] = 5;
}

void FrameTest::Round2() {
  DG->Kolo = 2;
  DG->bNoviDan = 0;
  DG->KoloTek.VI = 1;
  TPROBlok& pro = DG->KoloTek.ProBlok;
  pro.Ser[0] = 3, pro.Poc[0] = 101, pro.End[0] = 401;
  TPROBlok& last = DG->KoloLast.ProBlok;
  last.Ser[0] = 2, last.Poc[0] = 1, last.End[0] = 101;
  Intervl_Refresh();
}

// The length comes from FrameLength, not from the kLen table that Build uses.
Bytes FrameTest::Frame(int n) {
  Frame_Make(n);
  return Bytes(Frames[n - 1], Frames[n - 1] + FrameLength(n));
}

Bytes FrameTest::Slot(int n, int from, int to) const { return Bytes(&Frames[n - 1][from - 1], &Frames[n - 1][to]); }

}  // namespace frametest
