// A playing day driven round by round through the engine, as the sales dialog, the ball entry, the
// checks and the end of a game drive it; the ticket evaluation is left out, winners are set by hand.
#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "day/round_engine.h"
#include "day/stake_split.h"
#include "support/fixture.h"
#include "support/play_state.h"

namespace daytest {

// The five amounts of a TPKL, Fnd or Ispl row (LIN, LnM, LN2, BON, BIN) as a list to compare.
template <typename Row>
std::vector<int> Five(const Row& r) {
  return {r[Kat_LIN], r[Kat_LnM], r[Kat_LN2], r[Kat_BON], r[Kat_BIN]};
}

class MoneyTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    CFG_Defaults();
    DG->TkB = 1;
    for (int g = 0; g < VI_Cnt; ++g) {
      DG->AutoMxL[g].nZa = 8;
      TVIParam& r = DG->IgreDan[g];
      r.Cen = 10;
      r.JP5 = 1;
      for (int k = Kat_LIN; k <= Kat_BIN; ++k) r.MxL[k] = 90;
    }
    Publish();
    Kolo_InitPROSve();
    DG->KoloLast = DG->KoloTek;
  }

  // The rules of game type g, as the rules dialogs edit them; Publish makes them the rules in force.
  TVIParam& Rules(int g) { return DG->IgreDan[g]; }
  void Publish() {
    DG->IgreTek = DG->IgreDan;
    DG->IgreBak = DG->IgreDan;
    DG->IgreRep = DG->IgreDan;
  }

  // The price of the worked example: 120 per board of six with one decimal digit, 2.0 a ticket.
  static void PriceOfExample(TVIParam& r) {
    r.Cen = 120;
    r.Deli = 1;
    r.TkTb = 1;
  }
  // The percents of the worked example: LIN 12, LN2 5, BON 3, BIN 45, into J1, J2, J3 2, 1, 1.
  static void PercentsOfExample(TVIParam& r) {
    const std::uint8_t prc[] = {12, 0, 5, 3, 45, 2, 1, 1};
    for (int k = Kat_LIN; k <= Kat_pJ3; ++k) r.Prc[k] = prc[k - Kat_LIN];
  }

  // The current round's game type (new-round dialog) and the sales of seller 0 (sales dialog).
  void Play(int g) { DG->KoloTek.VI = static_cast<std::uint8_t>(g); }
  void Sell(int sold, int free = 0) {
    const int poc = DG->KoloTek.ProBlok.Poc[0];
    testsupport::SellRange(0, poc, poc + sold, free);
    Kolo_Sledece();
  }
  // Balls drawn so far, then the money recomputed as the recalculation does.
  void Balls(int n) {
    DG->BrLop = static_cast<std::uint8_t>(n);
    Kolo_Obracun();
  }
  // A winner of phase 5, 7 or 8 confirmed by a check at the present ball count.
  void Confirm(int phase) {
    TKolo& k = DG->KoloTek;
    k.DobLop[phase] = DG->BrLop;
    k.DobCnt[phase].CntChk = 1;
    if (phase == Faza_Lin) DG->bLin = 1;
    if (phase == Faza_Bin) DG->bBin = 1;
    Kolo_Obracun();
  }
  // End of a game: close, empty the drawn balls, open the next round.
  void Close() {
    Kolo_Zatvori();
    DG->BrLop = 0;
    Kolo_Novo();
  }
  // One whole round: sales, balls, a line and a bingo confirmed, close.
  void Round(int g, int sold, int lineBall, int bingoBall, int free = 0) {
    Play(g);
    Sell(sold, free);
    Balls(lineBall);
    Confirm(Faza_Lin);
    Balls(bingoBall);
    Confirm(Faza_Bin);
    Close();
  }

  static std::vector<unsigned char> Image() {
    std::vector<unsigned char> v(sizeof(TDG));
    std::memcpy(v.data(), static_cast<const void*>(DG), sizeof(TDG));
    return v;
  }
  // The day record and the configuration together, byte for byte.
  static std::vector<unsigned char> State() {
    std::vector<unsigned char> v = Image();
    const auto* c = reinterpret_cast<const unsigned char*>(&CFG);
    v.insert(v.end(), c, c + sizeof(TCFG));
    return v;
  }
};

// The money of a round checked against figures worked out on paper: the playing day above with a
// price of 1 unit a ticket, so the stake is the number of tickets paid.
class UnitPriceTest : public MoneyTest {
 protected:
  static constexpr int g = 0;  // the game type played unless a test says otherwise

  void SetUp() override {
    MoneyTest::SetUp();
    for (int v = 0; v < VI_Cnt; ++v) DG->IgreDan[v].Cen = 1;
    Publish();
  }

  TVIParam& Tek(int v = g) { return DG->IgreTek[v]; }
  TVIParam& Bak(int v = g) { return DG->IgreBak[v]; }
  TKolo& K() { return DG->KoloTek; }

  // Closed round r of game type c written into the archives by hand: its parts, its funds as
  // played and its payouts (LIN, LnM, LN2, BON, BIN).
  static void Archive(int r, int c, std::vector<int> kat, std::vector<int> fnd, std::vector<int> ispl) {
    TKolo& k = DG->KoloArh[r];
    k.VI = static_cast<std::uint8_t>(c);
    for (int j = Kat_LIN; j <= Kat_BIN; ++j) {
      k.Kat[j] = kat[j - Kat_LIN];
      k.Ispl[j] = ispl[j - Kat_LIN];
      DG->IgreArh[r].Fnd[j] = fnd[j - Kat_LIN];
    }
  }

  // The counts the sold-run bookkeeping leaves, then the whole computation of the round's money.
  void Tickets(int sold, int free = 0) {
    K().Kat[Kat_PRO] = sold;
    K().Kat[Kat_BES] = free;
    Kolo_Obracun();
  }
};

}  // namespace daytest
