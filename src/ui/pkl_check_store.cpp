#include "ui/pkl_check_store.h"

#include "app/msg_boxes.h"
#include "app/number_text.h"
#include "day/day_globals.h"

namespace {

constexpr const char* cRefused = "POGRESAN UNOS\r\n";

}  // namespace

const char* GiftFieldName(int kat) {
  static const RangeArray<const char*, Kat_LIN, Kat_BIN> names = {{"LINIJA", "LnM", "LIN2", "BONUS", "BINGO"}};
  return names[kat];
}

void FillGiftTexts(TPKLTexts& t) {
  const TPKL& p = DG->Pkl[DG->Kolo];
  for (int k = Kat_LIN; k < Kat_BIN; ++k) t[k] = std::to_string(p[k]);
  t[Kat_BIN] = std::to_string(DG->BinGift[DG->Kolo]);
}

bool DBoxPKL_Validate(const TPKLTexts& t) {
  // Converted into a copy first: a refused dialog must not leave half of the gifts stored.
  TPKL v{};
  for (int k = Kat_LIN; k <= Kat_BIN; ++k) {
    if (!ByteHL_ValInRange(t[k], v[k], -PKL_Max, PKL_Max)) {
      MsgBox_Info(std::string(cRefused) + GiftFieldName(k));
      return false;
    }
  }
  // Pkl[Kolo].BIN is the recalculation's: the bingo guarantee plus this gift.
  TPKL& p = DG->Pkl[DG->Kolo];
  for (int k = Kat_LIN; k < Kat_BIN; ++k) p[k] = v[k];
  DG->BinGift[DG->Kolo] = v[Kat_BIN];
  return true;
}

void FinishGifts(bool accepted) {
  // A cancel leaves the rules in force alone: they may hold what F1 set for the running round.
  if (accepted) DG->ImaPromene = 1;
}
