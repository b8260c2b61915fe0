#include "ui/opcije_check_store.h"

#include <cstdlib>

#include "app/number_text.h"
#include "day/day_globals.h"

std::string CutTo(const std::string& s, int n) { return s.substr(0, static_cast<std::size_t>(n)); }

void FillJockerTexts(TJCKTexts& t) {
  for (int k = 0; k < Jck_Cnt; ++k) {
    t.Lop[k] = CutTo(std::to_string(DG->JckLop[k]), JCK_LopLen);
    t.Fnd[k] = CutTo(std::to_string(DG->JckFnd[k]), JCK_FndLen);
    t.Doz[k] = DG->JckDoz[k] != 0;
  }
}

namespace {

// A field left as the dialog showed it keeps the record's value: a value too long for its field
// (a "91" fund grown past 999999 by a J3 win) is shown cut, and storing the cut text would lose
// the rest of it.
bool FieldAsShown(const std::string& typed, int len, const std::string& shown) {
  return CutTo(typed, len) == shown;
}

// The value of one jocker field: the record's when left as shown, else the typed text within
// 0..max; false when it does not convert or lies outside.
bool JockerValue(const std::string& typed, int len, const std::string& shown, std::int32_t kept,
                 std::int32_t max, std::int32_t& v) {
  if (FieldAsShown(typed, len, shown)) {
    v = kept;
    return true;
  }
  return ByteHL_ValInRange(CutTo(typed, len), v, 0, max);
}

}  // namespace

bool OpcijeJCK_CheckAndStore(const TJCKTexts& t) {
  TJCKTexts shown;
  FillJockerTexts(shown);
  std::array<std::int32_t, Jck_Cnt> lop{}, fnd{};
  for (int k = 0; k < Jck_Cnt; ++k)
    if (!JockerValue(t.Lop[k], JCK_LopLen, shown.Lop[k], DG->JckLop[k], JCK_LopMax, lop[k])) return false;
  for (int k = 0; k < Jck_Cnt; ++k)
    if (!JockerValue(t.Fnd[k], JCK_FndLen, shown.Fnd[k], DG->JckFnd[k], JCK_FndMax, fnd[k])) return false;
  for (int k = 0; k < Jck_Cnt; ++k) {
    DG->JckLop[k] = static_cast<std::int8_t>(lop[k]);
    DG->JckFnd[k] = fnd[k];
    DG->JckDoz[k] = t.Doz[k] ? 1 : 0;
  }
  DG->ImaPromene = 1;
  return true;
}

void FillSuperPremiumTexts(const TSupTable& s, TSupTexts& t) {
  const auto& table = DG->*s.table;
  for (int n = s.Lo; n <= s.Hi; ++n) t[n] = CutTo(std::to_string(table[n]), s.Len);
}

void StoreSuperPremiums(const TSupTable& s, const TSupTexts& t) {
  TSupTexts shown;
  FillSuperPremiumTexts(s, shown);
  auto& table = DG->*s.table;
  for (int n = s.Lo; n <= s.Hi; ++n) {
    if (FieldAsShown(t[n], s.Len, shown[n])) continue;
    std::int32_t v = 0;
    // Within Len (at most 8) characters no text reaches the one value without an absolute value.
    if (TryStrToInt(CutTo(t[n], s.Len), v)) table[n] = std::abs(v);
  }
  for (int n = 2; n < s.Lo; ++n) table[n] = table[s.Lo];
  DG->ImaPromene = 1;
}

void FillSellerNameTexts(TPrdvcTexts& t) {
  for (int i = 0; i < 6; ++i) t[i] = DG->Prodavci[i].str();
}

void StoreSellerNames(const TPrdvcTexts& t) {
  for (int i = 0; i < 6; ++i) DG->Prodavci[i] = CutTo(t[i], Prdvc_Len);
  DG->ImaPromene = 1;
}
