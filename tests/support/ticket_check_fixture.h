// A hall PC in round 1 of a day, for the ticket checks: hand-made tickets, one seller's sales,
// balls through the board list and the day record, the shown tickets counted, the daily log read.
#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/app_globals.h"
#include "support/hall_fixture.h"
#include "day/day_globals.h"
#include "day/day_start.h"
#include "day/round_engine.h"
#include "draw/board_ball_list.h"
#include "draw/draw_globals.h"
#include "draw/drawn_balls.h"
#include "draw/sold_runs.h"
#include "draw/ticket_check.h"
#include "draw/ticket_eval.h"
#include "link/link_globals.h"
#include "platform/file_io.h"
#include "support/play_state.h"

namespace checktest {

class TicketCheckTest : public testsupport::HallTest {
 protected:
  static constexpr int g = 1;  // the game type of the round

  void SetUp() override {
    HallTest::SetUp();
    ResetTicketCheck();
    shows_ = 0;
    SetTicketShower(&CountShow);
    sDayKey = "261219B0.DG";
    DG_InitHeader();
    DG->TkB = 1;
    CFG.TkB_Cnt[1] = 5952;
    for (int v = 0; v < VI_Cnt; ++v) {
      DG->AutoMxL[v].nZa = 8;
      TVIParam& r = DG->IgreDan[v];
      r.Cen = 10;
      for (int k = Kat_LIN; k <= Kat_BIN; ++k) r.MxL[k] = 90;
    }
    Publish();
    Kolo_InitPROSve();
    DG->KoloLast = DG->KoloTek;
    DG->KoloLast.VI = g;
    Kolo_Novo();
    BubTepor.Restart = 2;  // as from the program's start
  }
  void TearDown() override {
    ResetTicketCheck();
    HallTest::TearDown();
  }

  static void Publish() {
    DG->IgreTek = DG->IgreDan;
    DG->IgreBak = DG->IgreDan;
    DG->IgreRep = DG->IgreDan;
  }
  // Ticket t holds first..first+14, row by row.
  static void Tk(int t, int first) {
    for (int c = 0; c < Tk_Cells; ++c) BazaTik->Tiket[t].Num[c] = static_cast<std::uint8_t>(first + c);
  }
  // Tickets 1..last hold the numbers in order: ticket 1 holds 1..15, ticket 2 16..30, and so on.
  static void TicketsInOrder(int last) {
    for (int t = 1; t <= last; ++t) Tk(t, Tk_Cells * (t - 1) + 1);
  }
  // Seller 0 sells tickets 1..last; the round starts (round 1).
  static void Sell(int last) {
    testsupport::SellRange(0, 1, last + 1);
    Kolo_Sledece();
  }
  // Balls through the board's list into the day record, then the evaluation of the sold tickets.
  static void Balls(int from, int to) {
    for (int b = from; b <= to; ++b) {
      uKugW_Ball(b);
      testsupport::DrawBall(b);
    }
    KUG_TkEval(0);
  }
  static std::vector<int> Chk(const TKolo& k, int p) {
    std::vector<int> r;
    for (int i = 1; i <= k.DobCnt[p].CntChk; ++i) r.push_back(k.Dob[p].Chk[i]);
    return r;
  }

  // The daily log's entries without their time, in order.
  static std::vector<std::string> Log() {
    std::vector<std::string> out;
    std::istringstream in(DailyLog());
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      out.push_back(line.size() > 10 ? line.substr(10) : std::string());
    }
    return out;
  }
  // The entries that begin with prefix, in order.
  static std::vector<std::string> LogOf(const std::string& prefix) {
    std::vector<std::string> r;
    for (const std::string& e : Log())
      if (e.rfind(prefix, 0) == 0) r.push_back(e);
    return r;
  }
  // The texts of the boxes shown, in order (an input box by its prompt).
  std::vector<std::string> Boxes() const {
    std::vector<std::string> r;
    for (const auto& b : boxes_.shown) r.push_back(b.text);
    return r;
  }

  // What the day record held when the last ticket was shown (the packets rebuilt after it
  // re-evaluate the tickets).
  struct TShown {
    std::uint16_t TK;
    TKolo Kolo;
    std::uint8_t bBinOK, bChkBin, MinLin, MinBin;
    std::uint16_t CntLin, CntBin;
  };
  static inline int shows_ = 0;
  static inline TShown shown_{};
  static void CountShow() {
    ++shows_;
    const TDG& d = *DG;
    shown_ = {BazaTik->TK, d.KoloTek, d.bBinOK, d.bChkBin, d.MinLin, d.MinBin, d.CntLin, d.CntBin};
  }
};

inline constexpr char kPrompt[] = "Unesite broj tiketa za proveru :";

}  // namespace checktest
