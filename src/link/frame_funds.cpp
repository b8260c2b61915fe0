#include "link/frame_funds.h"

#include <cstdint>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "day/game_names.h"
#include "day/jackpots.h"
#include "link/frame_fields.h"
#include "link/frame_values.h"
#include "link/protocol_table.h"

namespace {

struct TFndEntry {
  std::int64_t ball = 0;
  std::int64_t amount = 0;
};

// Entry of display slot k: the bonus maximum ball and bonus fund of the game type in that slot.
// A slot that no game type holds shows game type 0, which the slot search answers for it.
TFndEntry FundSlotEntry(int k) {
  const TVIParam& t = DG->IgreTek[VI_FindSlot(k)];
  return {t.MxL[Kat_BON], t.Fnd[Kat_BON]};
}

// A ball below 16 empties the entry; above 90 shows as 90.
TFndEntry LimitFundEntry(TFndEntry e) {
  if (e.ball < 16) return {};
  if (e.ball > 90) e.ball = 90;
  return e;
}

void WriteFundEntry(int n, int e, const TFndEntry& v) {
  const int pairs = AmountPairs();
  const int pos = 2 + e * (pairs + 1);
  Protokl_PutBCD(n, pos, 1, AbsMod(v.ball, 100), kPadBlank);
  Protokl_PutBCD(n, pos + 1, pairs, AbsMod(v.amount, PairsModulus(pairs)), AmountPad());
}

// The super premiums on the first three entries of frame 3.
TFndEntry SuperFundEntry(int e) {
  const std::uint8_t s = FrameGame().SUP;
  const int brLop = DG->BrLop;
  switch (e) {
    case 0:
      if (SUP_IsBin(s) && DG->SPB[39] > 0 && brLop <= 39) return {39, DG->SPB[39]};
      break;
    case 1:
      if (SUP_IsBin(s) && DG->SPB[45] > 0 && brLop <= 45 && (brLop > 39 || CFG.Show_SPB_oba != 0))
        return {45, DG->SPB[45]};
      break;
    case 2:
      if (SUP_IsLin(s) && DG->SPL[20] > 0 && brLop <= 20) return {20, DG->SPL[20]};
      break;
  }
  return {};
}

TFndEntry TestFundEntry() {
  const std::int64_t t = TestAmount();
  return {t, t};
}

// Lamp bits of the games in play, by order number 1..8 (bits 0..7); other order numbers light
// nothing.
std::uint8_t FundLampByte() {
  if (CFG.ProtoklBlink != 9) return 0;
  std::uint8_t v = 0;
  auto light = [&v](int order, bool on) {
    if (on && order >= 1 && order <= 8) v = static_cast<std::uint8_t>(v | (1u << (order - 1)));
  };
  light(VI_Names[FrameGameType()].Order, FrameGame().MxL[Kat_BON] >= DG->BrLop);
  light(VI_Names[VI_J3].Order, J3_Aktivan());
  light(VI_Names[VI_J1].Order, J1_Aktivan());
  light(VI_Names[VI_J2].Order, J2_Aktivan());
  return v;
}

}  // namespace

void FrmFND_Make() {
  constexpr int n = 3;
  BeginFrame(n, true);
  const bool super = ProtocolRow().bSuperFunds != 0 || CFG.BingoTombola == 1;
  for (int e = 0; e < 6; ++e) {
    TFndEntry v = (super && e < 3) ? SuperFundEntry(e) : FundSlotEntry(e);
    if (CFG.ProtoklBlink == 1 && e == 3) v = {89, 20000};
    v = LimitFundEntry(v);
    if (BoardTestOn()) v = {(DG->BrLop + e + 1) % 100, TestAmount()};
    WriteFundEntry(n, e, v);
  }
  Protokl_Checksum(n);
}

void FrmFND_Make9() {
  constexpr int n = 9;
  BeginFrame(n, true);
  for (int e = 0; e < 6; ++e) {
    TFndEntry v;
    if (e < 4) {
      v = LimitFundEntry(FundSlotEntry(6 + e));
    } else {
      const int j = e - 4;  // jockers 0 and 1: no lower limit on the ball
      if (DG->JckDoz[j] != 0) v = {DG->JckLop[j], DG->JckFnd[j]};
      if (v.ball > 90) v.ball = 90;
    }
    if (BoardTestOn()) v = TestFundEntry();
    WriteFundEntry(n, e, v);
  }
  Protokl_Checksum(n);
}

void FrmFND_Make10() {
  constexpr int n = 10;
  BeginFrame(n, true);
  for (int e = 0; e < 6; ++e) {
    TFndEntry v = LimitFundEntry(FundSlotEntry(12 + e));
    if (BoardTestOn()) v = TestFundEntry();
    WriteFundEntry(n, e, v);
  }
  // Slot 16 carries the lamp byte in its ball byte and the first byte of its amount.
  const int pos = 2 + 4 * (AmountPairs() + 1);
  const std::uint8_t lamp = FundLampByte();
  PutFrameByte(n, pos, lamp);
  PutFrameByte(n, pos + 1, lamp);
  Protokl_Checksum(n);
}

void FrmFND_Make10P5() {
  constexpr int n = 10;
  BeginFrame(n, true);
  for (int e = 0; e < 6; ++e) {
    const int g = VI_FindSlot(e);
    TFndEntry v = LimitFundEntry(FundSlotEntry(e));
    // The games in play are blanked on this view.
    const bool inPlay = (g == DG->KoloTek.VI && DG->IgreTek[g].MxL[Kat_BON] >= DG->BrLop) ||
                        (g == VI_J3 && J3_Aktivan());
    if (inPlay) v = {};
    WriteFundEntry(n, e, v);
  }
  Protokl_Checksum(n);
}

void FrmPRO_Make() {
  constexpr int n = 4;
  BeginFrame(n, true);
  const bool wide = ProtocolRow().bWide != 0;
  const int pairs = wide ? 3 : 2;
  const std::int64_t m = PairsModulus(pairs);
  const TPROBlok& tek = DG->KoloTek.ProBlok;
  const TPROBlok& last = DG->KoloLast.ProBlok;
  const bool noBall = DG->BrLop == 0;
  for (int i = 0; i < 6; ++i) {
    std::int64_t series = tek.Ser[i] % 100;
    std::int64_t first = tek.Poc[i] % m;
    std::int64_t lastTk = AbsMod(static_cast<std::int64_t>(tek.End[i]) - 1, m);
    if (noBall && DG->Kolo > 1) {
      first = last.Poc[i] % m;
      lastTk = AbsMod(static_cast<std::int64_t>(last.End[i]) - 1, m);
    }
    if (lastTk < first) series = first = lastTk = 0;
    if (noBall && DG->Kolo >= 2 && lastTk > first) {
      first = tek.Poc[i] % m;
      lastTk = 0;
    }
    if (BoardTestOn()) {
      const std::int64_t t = AbsValue(static_cast<std::int64_t>(DG->Kug) * 101000001 + DG->Kug * 100);
      first = lastTk = t % m;
      series = t % 100;
    }
    const int pos = 2 + i * (2 * pairs + 1);
    Protokl_PutBCD(n, pos, 1, series, kPadBlank);
    Protokl_PutBCD(n, pos + 1, pairs, first, kPadBlank);
    Protokl_PutBCD(n, pos + 1 + pairs, pairs, lastTk, kPadBlank);
  }
  Protokl_Checksum(n);
}
