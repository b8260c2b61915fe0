/*
 * Builds frame 1: Layout picks the field positions for the protocol, the functions ending in Shown
 * each choose one value from the current round, the previous round or a jackpot, and FrmINF_Make
 * writes the values as packed BCD. Inside those functions the order of steps is the order of
 * precedence: a later assignment overrides an earlier one, and a board test replaces whatever was
 * found. BeginFrame must come first and Protokl_Checksum last.
 */
#include "link/frame_info.h"

#include <cstdint>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "day/jackpots.h"
#include "day/price_calc.h"
#include "draw/ranking_list.h"
#include "link/frame_fields.h"
#include "link/frame_values.h"
#include "link/protocol_table.h"

namespace {

constexpr int kFrame = 1;

// Field positions and widths: protocols 0 to 8, and protocol 9.
struct TInfLayout {
  int lop, mxl, blank, bon, ln2, lin, bin, cen, cenPairs, pro, proPairs, lop0;
};
// In the first row blank and bon share byte 4, so the blank must be written before the bonus
// amount.
constexpr TInfLayout kLayout[2] = {
    {2, 3, 4, 4, 7, 10, 13, 16, 3, 19, 2, 21},
    {2, 3, 4, 5, 13, 17, 9, 21, 4, 25, 3, 28},
};

const TInfLayout& Layout() { return kLayout[ProtocolRow().bWide ? 1 : 0]; }

// The jackpots in the order the board offers them when nothing else is shown: J1, J2, J3.
struct TJackpot {
  int vi;
  bool (*aktivan)();
};
constexpr TJackpot kJackpots[] = {{VI_J1, J1_Aktivan}, {VI_J2, J2_Aktivan}, {VI_J3, J3_Aktivan}};

// The first jackpot in play within its maximum ball: its ball or its fund; 0 when none.
std::int32_t JackpotShown(bool wantBall) {
  // The search ends at the first match even if its fund is 0. The ball and the amount go through
  // the same test, so when both fall back to here they belong to the same jackpot.
  for (const TJackpot& j : kJackpots) {
    const TVIParam& t = DG->IgreTek[j.vi];
    if (j.aktivan() && DG->BrLop <= t.MxL[Kat_BON]) return wantBall ? t.MxL[Kat_BON] : t.Fnd[Kat_BON];
  }
  return 0;
}

// Tombola: the super bingo premiums at 45 and 39 balls, else J3: the ball or the amount.
std::int32_t TombolaSuperShown(bool wantBall) {
  std::int32_t v = 0;
  // 39 is tried last and wins: with both premiums set, 38 balls drawn show 39, while 42 balls show
  // 45.
  for (int b : {45, 39})
    if (DG->BrLop <= b && DG->SPB[b] > 0) v = wantBall ? b : DG->SPB[b];
  if (v == 0 && J3_Aktivan()) {
    const TVIParam& j3 = DG->IgreTek[VI_J3];
    if (DG->BrLop <= j3.MxL[Kat_BON]) v = wantBall ? j3.MxL[Kat_BON] : j3.Fnd[Kat_BON];
  }
  return v;
}

std::int64_t BallsDrawnShown() {
  std::int64_t v = DG->BrLop;
  if (v == 0 && DG->Kolo > 1 && CFG.ShowLastLop0 == 1) v = DG->KoloLast.DobLop[Faza_Bin];
  if (BoardTestOn()) v = DG->Kug;
  return AbsMod(v, 91);
}

std::int64_t MaxBallShown() {
  const TVIParam& game = FrameGame();
  const bool supBin = SUP_IsBin(game.SUP);
  int c = DG->AutoMxL[FrameGameType()].nZa;
  if (c < Kat_LIN || c > Kat_BIN) c = Kat_BON;
  const int m = game.MxL[c];
  const std::int32_t f = game.Fnd[c];
  // The maximum ball counts only from 6 to 89, and with a zero fund only under super bingo.
  std::int64_t v = (DG->BrLop <= m && m > 5 && m < 90 && (f > 0 || (f == 0 && supBin))) ? m : 0;
  if (CFG.BingoTombola == 1 && f == 0 && v == 0 && supBin) v = TombolaSuperShown(true);
  if (supBin) v = INF_MxL_Calc();
  if (game.MxL[Kat_LIN] > 5) v = INF_MxL_Calc();
  // The jackpots only fill a value that is still 0; the board test after them replaces any value.
  if (v == 0) v = JackpotShown(true);
  if (BoardTestOn()) v = DG->Kug;
  return AbsMod(v, 100);
}

std::int64_t BonusAmountShown() {
  const TVIParam& game = FrameGame();
  const bool supBin = SUP_IsBin(game.SUP);
  std::int64_t v = DG->KoloTek.Ispl[Kat_BON];
  if (v == 0 && DG->BrLop == 0 && DG->KoloLast.Ispl[Kat_BON] > 0 && CFG.ShowLastJP1 != 0)
    v = DG->KoloLast.Ispl[Kat_BON];
  if (CFG.BingoTombola == 1 && v == 0 && supBin) v = TombolaSuperShown(false);
  // Once the bingo payout reaches the limit, INF_BON_Calc replaces even a payout found above; if
  // it gives 0, the jackpots still get their turn.
  if (supBin && DG->KoloTek.Ispl[Kat_BIN] >= CFG.SPB.Limit_SPB_Fnd_Mn) v = INF_BON_Calc();
  if (v == 0) v = JackpotShown(false);
  if (BoardTestOn()) v = TestAmount();
  return v;
}

// Bingo, second-line and line amounts: the current or the previous round's payout.
std::int64_t PrizeShown(int kat) {
  std::int64_t v = CFG.ShowTablLast != 0 ? DG->KoloTek.Ispl[kat] : CFG.ShowLast != 0 ? DG->KoloLast.Ispl[kat] : 0;
  // Before the first ball a zero gives way to the previous payout, whatever the two display
  // settings say.
  if (DG->BrLop == 0 && DG->Kolo != 0 && v == 0) v = DG->KoloLast.Ispl[kat];
  // Below 6 balls the premium is read from SPL[5]; at 20 balls it is SPL[20].
  if (kat == Kat_LIN && SUP_IsLin(FrameGame().SUP) && CFG.ShowSumSPL != 0) v += DG->SPL[DG->BrLop < 6 ? 5 : DG->BrLop];
  if (kat != Kat_LN2 && BoardTestOn()) v = TestAmount();
  return v;
}

std::int64_t TicketsSoldShown() {
  const TVIParam& game = FrameGame();
  std::int64_t v = TicketsSoldNet();
  if (game.TkTb != 0) {
    // The check avoids a division by zero; 240 tickets at 6 per board show 40, and a part board is
    // dropped.
    const int perBoard = CenCalc_TkPoTbl(DG->TkB);
    if (perBoard > 0) v /= perBoard;
  }
  if ((CFG.ProHide != 0 && DG->KoloTek.VI == 0) || CFG.Hide_Pro == 1) v = 0;
  return v;
}

// The price with its flag byte (decimals, board decimal digits, cents) and its leading zeros.
void WritePriceField(const TInfLayout& lay) {
  const TVIParam& game = FrameGame();
  std::int64_t p = CFG.Hide_Cen == 1 ? 0 : game.Cen;
  // The limit keeps the field's leading pair free, with at most 999 in three pairs or 9999 in
  // four. The flag pair is written over it below, so the price must go first.
  p = AbsMod(p, ProtocolRow().bWide ? 10000 : 1000);
  Protokl_PutBCD(kFrame, lay.cen, lay.cenPairs, p, kPadBlank);

  int flags = game.Deli <= 2 ? game.Deli : 0;
  if (DG->CDC == 1) flags += 1;
  if (DG->CDC == 2) flags = 2;
  if (CFG.EuroCent == 1) flags |= 4;
  Protokl_PutBCD(kFrame, lay.cen, 1, flags * 16, kPadZero);

  const int last = lay.cen + lay.cenPairs - 1;
  auto clearNibble = [](int pos, std::uint8_t keep) { PutFrameByte(kFrame, pos, FrameByte(kFrame, pos) & keep); };
  if (CFG.EuroCent == 1 || DG->CDC == 2 || game.Deli == 2 || CFG.ZRZ_FND == 2) {
    // Masking turns a blank nibble A into 0: price 5 with two decimals changes AA A5 into A0 05.
    if (p < 10) clearNibble(last, 0x0F);
    if (p < 100) clearNibble(last - 1, 0xF0);
  } else if ((DG->CDC == 1 || game.Deli == 1 || CFG.ZRZ_FND == 1) && p < 10) {
    clearNibble(last, 0x0F);
  }
}

}  // namespace

void FrmINF_Make() {
  const TInfLayout& lay = Layout();
  const int amount = AmountPairs();
  const int pad = AmountPad();
  BeginFrame(kFrame, false);
  Protokl_PutBCD(kFrame, lay.lop, 1, BallsDrawnShown(), kPadCount);
  Protokl_PutBCD(kFrame, lay.mxl, 1, MaxBallShown(), kPadBlank);
  Protokl_PutBCD(kFrame, lay.blank, 1, 0, kPadBlank);
  Protokl_PutBCD(kFrame, lay.bon, amount, BonusAmountShown(), pad);
  Protokl_PutBCD(kFrame, lay.bin, amount, PrizeShown(Kat_BIN), pad);
  Protokl_PutBCD(kFrame, lay.ln2, amount, PrizeShown(Kat_LN2), pad);
  Protokl_PutBCD(kFrame, lay.lin, amount, PrizeShown(Kat_LIN), pad);
  Protokl_PutBCD(kFrame, lay.pro, lay.proPairs, TicketsSoldShown(), kPadBlank);
  WritePriceField(lay);

  const bool test = BoardTestOn();
  const int kug = DG->Kug;
  // A Kug within 1..90 goes before the last drawn ball.
  int lop0 = (kug >= 1 && kug <= 90) ? kug : BallOrZero(RL_LastBall(0));
  if (test) lop0 = kug;
  Protokl_PutBCD(kFrame, lay.lop0, 1, AbsMod(lop0, 100), kPadZero);
  for (int k = 1; k <= 4; ++k) {
    const std::int64_t v = test ? TestAmount() : BallOrZero(RL_LastBall(k));
    Protokl_PutBCD(kFrame, lay.lop0 + k, 1, AbsMod(v, 100), kPadZero);
  }
  Protokl_Checksum(kFrame);
}
