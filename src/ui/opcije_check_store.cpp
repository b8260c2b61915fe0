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

bool OpcijeJCK_CheckAndStore(const TJCKTexts& t) {
  std::array<std::int32_t, Jck_Cnt> lop{}, fnd{};
  for (int k = 0; k < Jck_Cnt; ++k)
    if (!ByteHL_ValInRange(CutTo(t.Lop[k], JCK_LopLen), lop[k], 0, JCK_LopMax)) return false;
  for (int k = 0; k < Jck_Cnt; ++k)
    if (!ByteHL_ValInRange(CutTo(t.Fnd[k], JCK_FndLen), fnd[k], 0, JCK_FndMax)) return false;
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
  auto& table = DG->*s.table;
  for (int n = s.Lo; n <= s.Hi; ++n) {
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
