// A playing day driven round by round through the engine, as the sales dialog, the ball entry, the
// checks and the end of a game drive it; the ticket evaluation is left out, winners are set by hand.
#pragma once
#include <cstring>
#include <vector>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "day/round_engine.h"
#include "day/stake_split.h"
#include "draw/sold_runs.h"
#include "support/fixture.h"

namespace moneytest {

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

  // The current round's game type (new-round dialog) and the sales of seller 0 (sales dialog).
  void Play(int g) { DG->KoloTek.VI = static_cast<std::uint8_t>(g); }
  void Sell(int sold, int free = 0) {
    TPROBlok& p = DG->KoloTek.ProBlok;
    p.End[0] = static_cast<std::uint16_t>(p.Poc[0] + sold);
    p.Bes[0] = static_cast<std::uint16_t>(free);
    Intervl_Refresh();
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
};

}  // namespace moneytest
