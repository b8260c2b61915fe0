/*
 * Turns the day record, the day sums and the fund additions into the texts of the money frames
 * without touching a widget. The cash and fund functions return lists of cell names with texts,
 * the names coming from constant tables that are indexed by position; the super and jocker
 * functions return a visibility flag beside their texts. Nothing is cached or written back, so
 * fresh figures need a new call. Totals are added in 64 bits and narrowed at the end.
 */
#include "ui/money_frames.h"

#include <algorithm>
#include <cstring>

#include "app/config_record.h"
#include "app/number_text.h"
#include "day/day_globals.h"
#include "day/day_sums.h"
#include "day/fund_additions.h"
#include "day/game_names.h"
#include "day/jackpots.h"

namespace {

// Sums are taken wide and shown as the 32-bit Integer they are.
std::int32_t Narrow(std::int64_t v) { return static_cast<std::int32_t>(v); }

// The rules in force of a round's game type; a game type out of range reads the empty one.
const TVIParam& GameOf(int vi) { return DG->IgreTek[vi < VI_Cnt ? vi : VI_PRAZNO]; }

// Column j of the day's parts in ticket bases 0 and 1.
std::int64_t Bases01(int j) { return std::int64_t{DaySumTkB[0].a[j]} + DaySumTkB[1].a[j]; }

// The additions of the day without the LnM entry: DodatSum[0], [2..7].
std::int64_t AdditionsButLnM() {
  // Entry 1 stays out because the cash frame's DOD cell is shown without it, while its SPP value
  // subtracts DodatSum[1] separately.
  std::int64_t a = DodatSum[0];
  for (int i = 2; i <= 7; ++i) a += DodatSum[i];
  return a;
}

// The gifts of the day (total row of DaySumPKL) in the given categories.
std::int64_t GiftsOfDay(std::initializer_list<int> kats) {
  std::int64_t g = 0;
  for (int k : kats) g += DaySumPKL[VI_PRAZNO][k];
  return g;
}

// The club's part of the day over all game types (row 14 of DaySumIgra).
std::int64_t ClubOfDay() { return DaySumIgra[VI_PRAZNO].a[Kat_KLB]; }

std::int64_t SuperOfDay() { return std::int64_t{DaySumSUP[0]} + DaySumSUP[1]; }

// Positions in FrameKasa_Rows: both must keep the same order, or values land in the wrong cells.
enum KasaRow : int {
  rVI,
  rPro,
  rCen,
  rBes,
  rUpl,
  rLin,
  rLin1,
  rLin2,
  rBin,
  rBon,
  rJP1,
  rJP2,
  rJP3,
  rKLB,
  rDOD,
  rSPP,
  rJCK,
  rSUM,
};

// The category of each amount row from LIN to KLB: the current round's part, the previous round's
// payout (prize rows) or part (jackpot and club rows), the day's part in bases 0 and 1.
struct TKasaAmount {
  int row;
  int kat;
  bool prePaid;
};
constexpr TKasaAmount cKasaAmounts[] = {
    {rBes, Kat_BES, false}, {rUpl, Kat_UPL, false}, {rLin, Kat_LIN, true},  {rLin1, Kat_LnM, true},
    {rLin2, Kat_LN2, true}, {rBin, Kat_BIN, true},  {rBon, Kat_BON, true},  {rJP1, Kat_pJ1, false},
    {rJP2, Kat_pJ2, false}, {rJP3, Kat_pJ3, false}, {rKLB, Kat_KLB, false},
};

constexpr const char* cNeverFilled[] = {"LblKasaSumVI",  "LblKasaSumCen", "LblKasaSadDOD",
                                        "LblKasaPreDOD", "LblKasaSadSPP", "LblKasaPreSPP"};

}  // namespace

const std::array<TKasaRow, FrameKasa_RowCnt> FrameKasa_Rows = {{
    {"VI", "LblKasaSadVI", "LblKasaPreVI", "LblKasaSumVI"},
    {"Pro", "LblKasaSadPro", "LblKasaPrePro", "LblKasaSumPro"},
    {"Cena", "LblKasaSadCen", "LblKasaPreCEN", "LblKasaSumCen"},
    {"Bsp", "LblKasaSadBes", "LblKasaPreBes", "LblKasaSumBes"},
    {"Uplata", "LblKasaSadUPL", "LblKasaPreUPL", "LblKasaSumUpl"},
    {"LIN", "LblKasaSadLin", "LblKasaPreLin", "LblKasaSumLin"},
    {"LIN1", "LblKasaSadLin1", "LblKasaPreLin1", "LblKasaSumLin1"},
    {"LIN2", "LblKasaSadLin2", "LblKasaPreLin2", "LblKasaSumLin2"},
    {"BIN", "LblKasaSadBin", "LblKasaPreBin", "LblKasaSumBin"},
    {"BON", "LblKasaSadBon", "LblKasaPreBon", "LblKasaSumBon"},
    {"JP1", "LblKasaSadJP1", "LblKasaPreJP1", "LblKasaSumJP1"},
    {"JP2", "LblKasaSadJP2", "LblKasaPreJP2", "LblKasaSumJP2"},
    {"JP3", "LblKasaSadJP3", "LblKasaPreJP3", "LblKasaSumJP3"},
    {"KLB", "LblKasaSadKLB", "LblKasaPreKLB", "LblKasaSumKLB"},
    {"DOD", "LblKasaSadDOD", "LblKasaPreDOD", "LblKasaSumDOD"},
    {"SPP", "LblKasaSadSPP", "LblKasaPreSPP", "LblKasaSumSPP"},
    {nullptr, nullptr, nullptr, "LblKasaSumJCK"},
    {nullptr, nullptr, nullptr, "LblKasaSumSUM"},
}};

// Compares characters, not pointers. The cell must not be null, so a caller walking FrameKasa_Rows
// has to skip the missing cells of the last two rows.
bool CashCellNeverFilled(const char* cell) {
  return std::any_of(std::begin(cNeverFilled), std::end(cNeverFilled),
                     [cell](const char* n) { return std::strcmp(n, cell) == 0; });
}

std::int32_t FrameKasa_SumKLB() { return Narrow(Bases01(Kat_KLB)); }

TFrameTexts CashFrameTexts() {
  const TKolo& t = DG->KoloTek;
  const TKolo& l = DG->KoloLast;
  TFrameTexts out;
  out.reserve(48);
  auto put = [&out](const char* cell, std::int64_t v) { out.push_back({cell, IntToStr0(Narrow(v))}); };
  const auto& rows = FrameKasa_Rows;

  out.push_back({rows[rVI].sad, VI_Code(t.VI)});
  out.push_back({rows[rVI].pre, VI_Code(l.VI)});
  // Free tickets are taken off here but not in the day's column: 300 tickets with 12 free show
  // 288.
  put(rows[rPro].sad, std::int64_t{t.Kat[Kat_PRO]} - t.Kat[Kat_BES]);
  put(rows[rPro].pre, std::int64_t{l.Kat[Kat_PRO]} - l.Kat[Kat_BES]);
  put(rows[rPro].sum, Bases01(Kat_PRO));  // tickets sold, free ones included
  put(rows[rCen].sad, GameOf(t.VI).Cen);
  put(rows[rCen].pre, GameOf(l.VI).Cen);
  for (const TKasaAmount& a : cKasaAmounts) {
    put(rows[a.row].sad, t.Kat[a.kat]);
    put(rows[a.row].pre, a.prePaid ? l.Ispl[a.kat] : l.Kat[a.kat]);
    // The club row's day cell is filled after the loop; without this test it would be listed
    // twice.
    if (a.row != rKLB) put(rows[a.row].sum, Bases01(a.kat));
  }
  put(rows[rKLB].sum, FrameKasa_SumKLB());

  const std::int64_t additions = AdditionsButLnM();
  const std::int64_t jockers = DaySumJocker;
  const std::int64_t gifts = GiftsOfDay({Kat_LIN, Kat_LN2, Kat_BON, Kat_BIN});
  // With a club part of 1000, additions 100, DodatSum[1] 20, jockers 30, gifts 40, LnM gifts 10
  // and super 50, spp is 1000 - 200 - 50 = 750. DOD then shows -170, without both LnM amounts, and
  // SUM shows 750 - 30 = 720.
  const std::int64_t spp =
      ClubOfDay() - (additions + DodatSum[1] + jockers + gifts + GiftsOfDay({Kat_LnM})) - SuperOfDay();
  put(rows[rDOD].sum, -(additions + jockers + gifts));
  put(rows[rSPP].sum, spp);
  put(rows[rJCK].sum, jockers);
  put(rows[rSUM].sum, spp - jockers);  // the jockers once more
  return out;
}

// The order is fixed by FundFrameTexts: column 0 takes the game code, column c from 1 on takes
// values[c - 1], and from 3 on its sum cell takes sums[c - 3]. Moving a column means reordering
// those arrays too.
const std::array<TFndColumn, FrameFND_ColCnt> FrameFND_Columns = {{
    {"VI", "LblFND_uVI", nullptr, true},
    {"Cn", "LblFNDCen", nullptr, true},
    {"Mx", "LblFNDMx", nullptr, true},
    {"Fond", "LblFNDFond", "LblFNDFondSum", false},
    {"Juce", "LblFNDJuce", "LblFNDJuceSum", false},
    {"Razlika", "LblFNDUlaz", "LblFNDRazlikaSum", false},
    {"KLB", "LblFNDKLB", "LblFNDKLBSum", false},
    {"Izlaz", "LblFNDIzlaz", "LblFNDIzlazSum", false},
    {"SPP", "LblFNDSPP", "LblFNDSPPSum", false},
}};

TFrameTexts FundFrameTexts() {
  TFrameTexts out;
  out.reserve(FrameFND_Rows * FrameFND_ColCnt + 6);
  const auto cell = [](int col, int row) { return FrameFND_Columns[col].cell + std::to_string(row); };
  for (int k = 0; k < FrameFND_Rows; ++k) {
    // Rows run down from game type 12, so row 3 shows type 9.
    const int g = 12 - k;
    const TVIParam& t = DG->IgreTek[g];
    const TVIParam& r = DG->IgreRep[g];
    // Row 0 is the common line fund of game type 12; the others show the bonus.
    const int kat = k == 0 ? Kat_LIN : Kat_BON;
    const std::int64_t fond = t.Fnd[kat];
    const std::int64_t juce = r.Fnd[kat];
    const std::int64_t klb = DaySumIgra[g].a[Kat_KLB];
    const std::int64_t values[] = {
        t.Cen, t.MxL[kat], fond, juce, fond - juce, klb, -std::int64_t{DaySumIgra[g].b[Kat_IBO]}, klb};
    out.push_back({cell(0, k), VI_Code(g)});
    for (int c = 1; c < FrameFND_ColCnt; ++c) out.push_back({cell(c, k), IntToStr0(Narrow(values[c - 1]))});
  }
  const std::int64_t fond = DaySumFnd[3];
  const std::int64_t juce = DaySumFnd[13];
  // DodatSum[1] is not subtracted here, so this value differs from the cash frame's SPP by that
  // entry.
  const std::int64_t spp =
      ClubOfDay() - (std::int64_t{DodatSum[0]} + DodatSum[2] + DodatSum[3] + DodatSum[4] + DaySumJocker) - DodatSum[5] -
      DodatSum[6] - DodatSum[7] - GiftsOfDay({Kat_LIN, Kat_LnM, Kat_LN2, Kat_BON, Kat_BIN}) - SuperOfDay();
  const std::int64_t sums[] = {
      fond, juce, fond - juce, DaySum_KLBTotal(), std::int64_t{DaySumTkB[0].b[Kat_BON]} + DaySumTkB[1].b[Kat_BON], spp};
  // Starts at 3 because the first three columns have a null sum name, from which no std::string
  // may be built.
  for (int c = 3; c < FrameFND_ColCnt; ++c) out.push_back({FrameFND_Columns[c].sum, IntToStr0(Narrow(sums[c - 3]))});
  return out;
}

// A game type above 12 wraps as a byte: 13 gives 255, which matches no row of the frame, so none
// is coloured as current.
std::uint8_t FundFrameCurrentRow() { return static_cast<std::uint8_t>(12 - DG->KoloTek.VI); }

std::uint8_t FundFrameJackpotRow() { return J3_Aktivan() ? 12 - VI_J3 : 0; }

// The current game wins when both fall on one row. A jackpot row of 0 means none, so row 0 is
// never coloured as Jackpot.
TFndRowColour FundFrameRowColour(int row, std::uint8_t currentRow, std::uint8_t jackpotRow) {
  if (row == currentRow) return TFndRowColour::Current;
  if (jackpotRow > 0 && row == jackpotRow) return TFndRowColour::Jackpot;
  return TFndRowColour::Plain;
}

TFrameSUPValues SuperFrameValues() {
  const TKolo& t = DG->KoloTek;
  const std::uint8_t s = GameOf(t.VI).SUP;
  // A round amount equal to the limit still shows the premiums; only a smaller one, or a game type
  // with SUP 0, hides them.
  if (s == 0 || t.Kat[Kat_BIN] < CFG.SPB.Limit_SPB_Fnd_Mn) return {false, {}, {}};
  // The premium tables end at entry 91, so a larger ball count reads that last entry.
  const int b = std::min<int>(DG->BrLop, 91);  // no mode factor here
  return {true, std::to_string(SUP_IsLin(s) ? DG->SPL[b] : 0), std::to_string(SUP_IsBin(s) ? DG->SPB[b] : 0)};
}

const std::array<TJckRowCells, 3> FrameJCK_Rows = {{
    {"LblJCK_Title1", "JOCKER", "LblJCK_FND1", "LblJCK_MxL1"},
    {"LblJCK_Title2", "R.JOCKER", "LblJCK_FND2", "LblJCK_MxL2"},
    {"LblJCK_Title3", "91", "LblJCK_FND3", "LblJCK_MxL3"},
}};

// Texts are filled for a hidden jocker too, and a zero fund reads "0" instead of an empty text.
std::array<TFrameJCKValues, 3> JockerFrameValues() {
  std::array<TFrameJCKValues, 3> out;
  for (int k = 0; k < Jck_Cnt; ++k) {
    out[k].shown = DG->JckDoz[k] != 0;
    out[k].fnd = std::to_string(DG->JckFnd[k]);
    out[k].lop = std::to_string(DG->JckLop[k]);
  }
  return out;
}
