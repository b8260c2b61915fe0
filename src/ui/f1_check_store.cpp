#include "ui/f1_check_store.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "app/config_record.h"
#include "app/logs.h"
#include "app/msg_boxes.h"
#include "app/number_text.h"
#include "day/day_globals.h"

namespace {

using TText = std::string TF1Texts::*;

constexpr std::int32_t cFundMax = 99999999;
constexpr std::uint8_t cMxLNoLimit = 90;
constexpr const char* cCRLF = "\r\n";

int CurrentGameType() { return GameTypeInPlay(*DG); }

std::string Num(std::int32_t v) { return std::to_string(v); }

// An amount of the fund questions: right-aligned in 8 places, wider when it has more digits.
std::string Amount8(std::int32_t v) {
  const std::string s = std::to_string(v);
  return std::string(s.size() < 8 ? 8 - s.size() : 0, ' ') + s;
}

// The first rejected field names the message; the LINIJA percentage names it whatever came before.
struct TVerdict {
  bool ok = true;
  std::string name;
  void Reject(const char* n, bool replaces = false) {
    ok = false;
    if (name.empty() || replaces) name = n;
  }
};

// The fields checked one by one, each on its own, in the order that decides the message.
enum class TStore { Cen, MxL, JackMxL, JackFnd, Prc, JPTPrc };
struct TFieldRule {
  TText text;
  std::int32_t max;  // accepted 0..max
  const char* name;
  TStore store;
  int k;  // category of the current game type, or the jackpot's game type
  bool replacesName = false;
};
constexpr TFieldRule cFields[] = {
    {&TF1Texts::CEN, 9999, "CENA", TStore::Cen, 0},
    {&TF1Texts::LinMxL, 100, "MxLop Lin", TStore::MxL, Kat_LIN},
    {&TF1Texts::Ln1MxL, 100, "MxLop Ln1", TStore::MxL, Kat_LnM},
    {&TF1Texts::Ln2MxL, 100, "MxLop Ln2", TStore::MxL, Kat_LN2},
    {&TF1Texts::BonMxL, 100, "MxLop Bon", TStore::MxL, Kat_BON},
    {&TF1Texts::BinMxL, 100, "MxLop Bin", TStore::MxL, Kat_BIN},
    {&TF1Texts::JP1MxL, 100, "MxLop J1", TStore::JackMxL, VI_J1},
    {&TF1Texts::JP2MxL, 100, "MxLop J2", TStore::JackMxL, VI_J2},
    {&TF1Texts::JP3MxL, 100, "MxLop J3", TStore::JackMxL, VI_J3},
    {&TF1Texts::JP1FND, cFundMax, "Fnd J1", TStore::JackFnd, VI_J1},
    {&TF1Texts::JP2FND, cFundMax, "Fnd J2", TStore::JackFnd, VI_J2},
    {&TF1Texts::JP3FND, cFundMax, "Fnd J3", TStore::JackFnd, VI_J3},
    {&TF1Texts::LinPrc, 100, "Procenat Lin", TStore::Prc, Kat_LIN, true},
    {&TF1Texts::Ln1Prc, 100, "Procenat Ln1", TStore::Prc, Kat_LnM},
    {&TF1Texts::Ln2Prc, 100, "Procenat Ln2", TStore::Prc, Kat_LN2},
    {&TF1Texts::BonPrc, 100, "Procenat Bon", TStore::Prc, Kat_BON},
    {&TF1Texts::BinPrc, 100, "Procenat Bin", TStore::Prc, Kat_BIN},
    {&TF1Texts::JP1Prc, 100, "Procenat pJ1", TStore::Prc, Kat_pJ1},
    {&TF1Texts::JP2Prc, 100, "Procenat pJ2", TStore::Prc, Kat_pJ2},
    {&TF1Texts::JP3Prc, 100, "Procenat pJ3", TStore::Prc, Kat_pJ3},
    {&TF1Texts::JPTPrc, 100, "Procenat JPT_Prc", TStore::JPTPrc, 0},
};

// The funds and switches, checked in order up to the first one refused.
enum class THold { JPTFnd, Fnd, LN1b, SUP, JP, JP5 };
struct TFundRule {
  TText text;
  std::int32_t min, max;
  THold hold;
  int k = 0;  // category of a fund
};
constexpr TFundRule cFunds[] = {
    {&TF1Texts::JPTFND, 0, cFundMax, THold::JPTFnd},
    {&TF1Texts::LinFND, 0, cFundMax, THold::Fnd, Kat_LIN},
    {&TF1Texts::Ln1FND, 0, cFundMax, THold::Fnd, Kat_LnM},
    {&TF1Texts::BonFND, 0, cFundMax, THold::Fnd, Kat_BON},
    {&TF1Texts::BinFND, 0, cFundMax, THold::Fnd, Kat_BIN},
    {&TF1Texts::LN1b, 0, 1, THold::LN1b},
    {&TF1Texts::SUP, 0, 3, THold::SUP},
    {&TF1Texts::JP, 0, 1, THold::JP},
    {&TF1Texts::JP5, 1, 5, THold::JP5},
};

// A jackpot value of another game type, held until the outcome is known.
struct TJack {
  bool typed = false;
  std::int32_t v = 0;
};

// What the check holds until the outcome is known.
struct THeld {
  std::int32_t jptPrc = 0;
  RangeArray<TJack, VI_J3, VI_J1> jackMxL{}, jackFnd{};
  std::int32_t jptFnd = 0;
  std::int32_t ln1b = 0;
  std::int32_t sup = 0;
  std::int32_t jp = 0;
  RangeArray<bool, Kat_LIN, Kat_BIN> typed{};  // the funds in force that hold the operator's text
};

std::uint8_t Ball(std::int32_t v) { return static_cast<std::uint8_t>(std::min<std::int32_t>(v, cMxLNoLimit)); }

void CheckFields(const TF1Texts& t, int g, TVerdict& c, THeld& held) {
  TVIParam& T = DG->IgreTek[g];
  for (const TFieldRule& f : cFields) {
    const bool jack = f.store == TStore::JackMxL || f.store == TStore::JackFnd;
    if (jack && (DG->bSistem_CG != 1 || g == f.k)) continue;
    std::int32_t v = 0;
    if (!ByteHL_ValInRange(t.*f.text, v, 0, f.max)) {
      c.Reject(f.name, f.replacesName);
      continue;
    }
    switch (f.store) {
      case TStore::Cen: T.Cen = v; break;
      case TStore::MxL:
        T.MxL[f.k] = Ball(v);
        if (f.k == Kat_LnM) DG->IgreTek[VI_SL].MxL[Kat_LIN] = Ball(v);
        break;
      case TStore::JackMxL: held.jackMxL[f.k] = {true, Ball(v)}; break;
      case TStore::JackFnd: held.jackFnd[f.k] = {true, v}; break;
      case TStore::Prc: T.Prc[f.k] = static_cast<std::uint8_t>(v); break;
      case TStore::JPTPrc: held.jptPrc = v; break;
    }
  }
}

void CheckPercentSum(int g, TVerdict& c, const THeld& held) {
  TVIParam& T = DG->IgreTek[g];
  std::int32_t sum = held.jptPrc;
  for (std::uint8_t p : T.Prc) sum += p;
  if (sum <= 100) return;
  c.Reject("Zbir procenata ne moze da bude veci od 100%");
  T.Prc = DG->IgreBak[g].Prc;
}

void CheckFunds(const TF1Texts& t, int g, TVerdict& c, THeld& held) {
  TVIParam& T = DG->IgreTek[g];
  bool accepted = true;
  for (const TFundRule& f : cFunds) {
    std::int32_t v = 0;
    const bool number = TryStrToInt(t.*f.text, v);
    if (!number) v = 0;  // a fund is written before it is judged: an empty one writes 0
    accepted = number && f.min <= v && v <= f.max;
    if (f.hold == THold::Fnd) {
      T.Fnd[f.k] = v;
      held.typed[f.k] = true;
    }
    if (!accepted) break;
    switch (f.hold) {
      case THold::JPTFnd: held.jptFnd = v; break;
      case THold::Fnd: break;
      case THold::LN1b: held.ln1b = v; break;
      case THold::SUP: held.sup = v; break;
      case THold::JP: held.jp = v; break;
      case THold::JP5: T.JP5 = static_cast<std::uint8_t>(v); break;
    }
  }
  accepted = accepted && T.Fnd[Kat_LIN] >= 0 && T.Fnd[Kat_BON] >= 0 && T.Fnd[Kat_BIN] >= 0;
  if (!accepted) c.Reject("Pogresan unos fondova ili SUP/JP");
}

// The accepted switches into the game type, then its line coupled with the common LnM settings.
void StoreAccepted(int g, THeld& held) {
  TVIParam& T = DG->IgreTek[g];
  TVIParam& SL = DG->IgreTek[VI_SL];
  if (T.MxL[Kat_BIN] < 5) T.MxL[Kat_BIN] = 5;
  T.LN1b = static_cast<std::uint8_t>(held.ln1b);
  T.SUP = static_cast<std::uint8_t>(held.sup);
  T.JP = held.jp == 1 ? 1 : 0;
  if (g != VI_J1) {
    T.JP = 0;
    T.JP5 = 1;
  }
  CFG.JPT_Prc[g] = static_cast<std::uint8_t>(held.jptPrc);
  CFG.JPT = held.jptFnd;
  // The other game types' jackpots go into both tables: they are not put to the operator.
  for (int j = VI_J3; j <= VI_J1; ++j) {
    if (held.jackMxL[j].typed)
      DG->IgreTek[j].MxL[Kat_BON] = DG->IgreBak[j].MxL[Kat_BON] = static_cast<std::uint8_t>(held.jackMxL[j].v);
    if (held.jackFnd[j].typed) DG->IgreTek[j].Fnd[Kat_BON] = DG->IgreBak[j].Fnd[Kat_BON] = held.jackFnd[j].v;
  }
  if (T.LN1b == 1) {
    SL.MxL[Kat_LIN] = T.MxL[Kat_LnM];
    T.MxL[Kat_LIN] = T.MxL[Kat_LnM];
    SL.Prc[Kat_LIN] = T.Prc[Kat_LnM];
  } else {
    T.MxL[Kat_LnM] = SL.MxL[Kat_LIN];
    T.Prc[Kat_LnM] = 0;
    T.Fnd[Kat_LnM] = 0;
    held.typed[Kat_LnM] = false;
  }
}

std::string ChangedQuestion(const std::string& oldPart, const std::string& newPart) {
  return std::string("PROMENILI STE ") + cCRLF + oldPart + cCRLF + newPart;
}

// Only a fund the operator's text was written into counts as changed: one the check did not reach
// still holds the recalculation's fund in force (the backup plus this round's part and gift), and
// carrying that into the backup would count the part twice.
void ConfirmOwnFunds(int g, const THeld& held) {
  TVIParam& B = DG->IgreBak[g];
  constexpr int cats[] = {Kat_LIN, Kat_BON, Kat_BIN};
  TPKL fresh = B.Fnd;
  for (int k : cats)
    if (held.typed[k]) fresh[k] = DG->IgreTek[g].Fnd[k];
  if (std::none_of(std::begin(cats), std::end(cats), [&](int k) { return fresh[k] != B.Fnd[k]; })) return;
  const auto amounts = [](const TPKL& f) {
    return Amount8(f[Kat_LIN]) + " " + Amount8(f[Kat_BON]) + " " + Amount8(f[Kat_BIN]);
  };
  if (!MsgBox_YesNo(ChangedQuestion("STARI FOND " + amounts(B.Fnd), "U NOVI FOND" + amounts(fresh)))) return;
  if (g == VI_J3 || g == VI_J2 || g == VI_J1)  // a jackpot raised by hand is this round's addition
    DG->Dodato[DG->Kolo][Kat_BON] = fresh[Kat_BON] - B.Fnd[Kat_BON];
  for (int k : cats) B.Fnd[k] = fresh[k];
}

// The common LnM fund: one value in every game type's LnM column and in game type 12's line.
void ConfirmLnMFund(int g, const THeld& held) {
  const std::int32_t v = DG->IgreTek[g].Fnd[Kat_LnM];
  const std::int32_t old = DG->IgreBak[g].Fnd[Kat_LnM];
  if (!held.typed[Kat_LnM] || v == old) return;
  if (!MsgBox_YesNo(ChangedQuestion("STARI FOND " + Amount8(old), "U NOVI FOND" + Amount8(v)))) return;
  DG->IgreTek[VI_SL].Fnd[Kat_LIN] = DG->IgreBak[VI_SL].Fnd[Kat_LIN] = v;
  for (int h = 0; h <= VI_LastFund; ++h) DG->IgreTek[h].Fnd[Kat_LnM] = DG->IgreBak[h].Fnd[Kat_LnM] = v;
}

// J3 below the day's floor is raised to it; a yes books the raise to the JOCKER and the backup.
void ConfirmJ3Floor(int g) {
  std::int32_t& j3 = DG->IgreTek[VI_J3].Fnd[Kat_BON];
  const std::int32_t floor = DG->IgreDan[VI_J3].Fnd[Kat_BON];
  if (g == VI_J3 || floor <= j3) return;
  j3 = floor;
  std::int32_t& old = DG->IgreBak[VI_J3].Fnd[Kat_BON];
  if (!MsgBox_YesNo(ChangedQuestion("STARI FOND za J3" + Amount8(old), std::string("U NOVI FOND") + cCRLF + Amount8(j3))))
    return;
  DG->JckDoz[Jck_JOCKER] = 1;
  DG->JckFnd[Jck_JOCKER] += j3 - old;
  old = j3;
}

}  // namespace

void CoupleCommonLine() {
  TVIParam& T = DG->IgreTek[CurrentGameType()];
  const TVIParam& SL = DG->IgreTek[VI_SL];
  const std::uint8_t a = SL.MxL[Kat_LIN];
  T.MxL[Kat_LnM] = a;
  T.Fnd[Kat_LnM] = SL.Fnd[Kat_LIN];
  if (T.LN1b == 1) {
    T.Prc[Kat_LnM] = SL.Prc[Kat_LIN];
    T.MxL[Kat_LIN] = a;
    T.Prc[Kat_LIN] = 0;
    T.Fnd[Kat_LIN] = 0;
  } else {
    T.Prc[Kat_LnM] = 0;
  }
}

TF1Texts NewRoundTexts() {
  const int g = CurrentGameType();
  const TVIParam& T = DG->IgreTek[g];
  const TVIParam& B = DG->IgreBak[g];
  TF1Texts t;
  t.CEN = Num(T.Cen);
  t.LinMxL = Num(T.MxL[Kat_LIN]);
  t.Ln1MxL = Num(T.MxL[Kat_LnM]);
  t.Ln2MxL = Num(T.MxL[Kat_LN2]);
  t.BinMxL = Num(T.MxL[Kat_BIN]);
  t.BonMxL = Num(T.MxL[Kat_BON]);
  if (DG->bSistem_CG == 1) {
    t.JP1MxL = Num(DG->IgreTek[VI_J1].MxL[Kat_BON]);
    t.JP2MxL = Num(DG->IgreTek[VI_J2].MxL[Kat_BON]);
    t.JP3MxL = Num(DG->IgreTek[VI_J3].MxL[Kat_BON]);
    t.JP1FND = Num(DG->IgreBak[VI_J1].Fnd[Kat_BON]);
    t.JP2FND = Num(DG->IgreBak[VI_J2].Fnd[Kat_BON]);
    t.JP3FND = Num(DG->IgreBak[VI_J3].Fnd[Kat_BON]);
  }
  t.GBMxL = Num(DG->IgreTek[6].MxL[Kat_BON]);
  t.LinPrc = Num(T.Prc[Kat_LIN]);
  t.Ln1Prc = Num(T.Prc[Kat_LnM]);
  t.Ln2Prc = Num(T.Prc[Kat_LN2]);
  t.BinPrc = Num(T.Prc[Kat_BIN]);
  t.BonPrc = Num(T.Prc[Kat_BON]);
  t.JP1Prc = Num(T.Prc[Kat_pJ1]);
  t.JP2Prc = Num(T.Prc[Kat_pJ2]);
  t.JP3Prc = Num(T.Prc[Kat_pJ3]);
  t.JPTPrc = Num(CFG.JPT_Prc[g]);
  t.LinFND = Num(B.Fnd[Kat_LIN]);
  t.Ln1FND = Num(B.Fnd[Kat_LnM]);
  t.Ln2FND = Num(B.Fnd[Kat_LN2]);
  t.BinFND = Num(B.Fnd[Kat_BIN]);
  t.BonFND = Num(B.Fnd[Kat_BON]);
  t.JPTFND = Num(CFG.JPT);
  t.LN1b = Num(T.LN1b);
  t.SUP = Num(T.SUP);
  t.JP = Num(T.JP);
  t.JP5 = Num(T.JP5);
  t.Limit = Num(CFG.Limit_VI[g]);
  return t;
}

namespace {
void SetGame(std::uint8_t& field, const char* logName, int pos) {
  if (pos < 0 || pos >= F1_GameListCount) return;
  field = static_cast<std::uint8_t>(GameAtListPos(pos));
  DG->ImaPromene = 1;
  Log_Cmd(logName + Num(field));
}
}  // namespace

void ChooseGame(int pos) { SetGame(DG->KoloTek.VI, "VI = ", pos); }
void ChooseGame2(int pos) { SetGame(DG->KoloTek.VI2, "VI2 = ", pos); }

void StoreLimitAndGB(const TF1Texts& t) {
  CFG.Limit_VI[CurrentGameType()] = t.Limit >= "1" ? 1 : 0;
  std::int32_t v = 0;
  if (ByteHL_ValInRange(t.GBMxL, v, 36, 89)) {
    DG->IgreTek[6].MxL[Kat_BON] = static_cast<std::uint8_t>(v);
    CFG.GB = static_cast<std::uint8_t>(v);
  }
}

bool F1_CheckAndStore(const TF1Texts& t) {
  const int g = CurrentGameType();
  TVerdict c;
  THeld held;
  CheckFields(t, g, c, held);
  CheckPercentSum(g, c, held);
  if (c.ok) CheckFunds(t, g, c, held);
  if (c.ok) {
    StoreAccepted(g, held);
  } else {
    MsgBox_Info(std::string("POGRESAN UNOS") + cCRLF + c.name);
  }
  ConfirmOwnFunds(g, held);
  ConfirmLnMFund(g, held);  // not after Multi Lin1 off cleared the column: the operator typed no 0
  ConfirmJ3Floor(g);
  return c.ok;
}

TF1Opening OpenNewRound() { return DG ? TF1Opening{DG->IgreTek, DG->IgreBak} : TF1Opening{}; }

void CancelNewRound(const TF1Opening& opening) {
  TDG& d = *DG;
  d.IgreTek = opening.Tek;
  // Fund in force = backup + the round's part + its gift: a confirmed change of the backup moves it.
  for (int g = 0; g < static_cast<int>(d.IgreTek.size()); ++g)
    for (int k = Kat_LIN; k <= Kat_BIN; ++k) d.IgreTek[g].Fnd[k] += d.IgreBak[g].Fnd[k] - opening.Bak[g].Fnd[k];
}

void CloseNewRound() {
  CFG.ShowTablLast = 1;
  CFG.ShowLast = 0;
}
