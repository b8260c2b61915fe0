// The round's gifts without a window: the texts from the record, the range check of all five
// amounts, the stored gifts, the outcome of accepting or cancelling, and the funds in force that
// the recalculation builds from them.
#include "ui/pkl_check_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "day/day_globals.h"
#include "day/recalc.h"
#include "support/fixture.h"

namespace {

class PklCheckStoreTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    DG->Kolo = 3;
    DG->KoloTek.VI = 0;
    DG->IgreTek[0].Cen = 20;
    DG->IgreBak[0].Cen = 20;
  }

  static TPKLTexts Texts(const char* lin, const char* lnm, const char* ln2, const char* bon, const char* bin) {
    TPKLTexts t;
    t[Kat_LIN] = lin;
    t[Kat_LnM] = lnm;
    t[Kat_LN2] = ln2;
    t[Kat_BON] = bon;
    t[Kat_BIN] = bin;
    return t;
  }
};

// The bingo field shows the operator's own bingo gift, not Pkl's bingo entry, which also holds the
// bingo guarantee.
TEST_F(PklCheckStoreTest, TextsShowTheRoundsGifts) {
  const std::int32_t gifts[] = {150, 7, 0, -20};
  for (int k = Kat_LIN; k < Kat_BIN; ++k) DG->Pkl[3][k] = gifts[k - Kat_LIN];
  DG->Pkl[3][Kat_BIN] = 1350;  // the guarantee 350 plus the gift
  DG->BinGift[3] = 999999;
  DG->Pkl[2][Kat_LIN] = 5;  // another round's gifts are not shown
  DG->BinGift[2] = 6;
  TPKLTexts t;
  FillGiftTexts(t);
  EXPECT_EQ(t[Kat_LIN], "150");
  EXPECT_EQ(t[Kat_LnM], "7");
  EXPECT_EQ(t[Kat_LN2], "0");
  EXPECT_EQ(t[Kat_BON], "-20");
  EXPECT_EQ(t[Kat_BIN], "999999");
  // Accepting the texts unchanged stores the same gifts.
  const TPKL before = DG->Pkl[3];
  EXPECT_TRUE(DBoxPKL_Validate(t));
  EXPECT_EQ(0, std::memcmp(&before, &DG->Pkl[3], sizeof(TPKL)));
  EXPECT_EQ(DG->BinGift[3], 999999);
  EXPECT_TRUE(boxes_.shown.empty());
}

// Every field within -999999..999999; the first wrong one is named, and nothing is stored, not
// even the fields before it.
TEST_F(PklCheckStoreTest, RangeCheckNamesTheFirstWrongFieldAndStoresNothing) {
  struct Case {
    TPKLTexts t;
    const char* field;  // nullptr: accepted
  } cases[] = {
      {Texts("0", "0", "0", "0", "0"), nullptr},
      {Texts("999999", "-999999", "1", "2", "3"), nullptr},
      {Texts(" 12", "0", "0", "0", "0"), nullptr},  // leading blanks, as the standard conversion takes
      {Texts("1000000", "0", "0", "0", "0"), "LINIJA"},
      {Texts("5", "-1000000", "0", "0", "0"), "LnM"},
      {Texts("5", "0", "", "0", "0"), "LIN2"},  // an emptied field
      {Texts("5", "0", "0", "1x", "0"), "BONUS"},
      {Texts("5", "0", "0", "0", "9999999999"), "BINGO"},  // beyond 32 bits
      {Texts("abc", "0", "0", "0", "-5000000"), "LINIJA"},  // only the first is named
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t[Kat_LIN] + "/" + c.t[Kat_LnM] + "/" + c.t[Kat_LN2] + "/" + c.t[Kat_BON] + "/" + c.t[Kat_BIN]);
    boxes_.Clear();
    for (int k = Kat_LIN; k <= Kat_BIN; ++k) DG->Pkl[3][k] = 77;
    DG->BinGift[3] = 88;
    const bool ok = DBoxPKL_Validate(c.t);
    EXPECT_EQ(ok, c.field == nullptr);
    if (ok) {
      EXPECT_TRUE(boxes_.shown.empty());
      for (int k = Kat_LIN; k < Kat_BIN; ++k) EXPECT_EQ(DG->Pkl[3][k], std::stoi(c.t[k])) << k;
      EXPECT_EQ(DG->BinGift[3], std::stoi(c.t[Kat_BIN]));
      EXPECT_EQ(DG->Pkl[3][Kat_BIN], 77);  // the recalculation's, until it runs
    } else {
      ASSERT_EQ(boxes_.shown.size(), 1u);
      EXPECT_EQ(boxes_.shown[0].text, std::string("POGRESAN UNOS\r\n") + c.field);
      for (int k = Kat_LIN; k <= Kat_BIN; ++k) EXPECT_EQ(DG->Pkl[3][k], 77) << k;
      EXPECT_EQ(DG->BinGift[3], 88);
    }
  }
  EXPECT_EQ(DG->ImaPromene, 0);  // the check alone never asks for a recalculation
}

// A cancel leaves the rules and funds in force as they are (they may hold what F1 set for the
// running round); only an accept asks for the recalculation.
TEST_F(PklCheckStoreTest, AcceptSetsTheRefreshFlagCancelChangesNothing) {
  DG->IgreBak[0].Fnd[Kat_LIN] = 100;
  DG->IgreTek[0].Fnd[Kat_LIN] = 900;
  DG->IgreTek[0].Cen = 35;
  DG->Pkl[3][Kat_LIN] = 40;
  const auto tek = DG->IgreTek;
  FinishGifts(false);
  EXPECT_EQ(0, std::memcmp(&tek, &DG->IgreTek, sizeof(tek)));
  EXPECT_EQ(DG->Pkl[3][Kat_LIN], 40);
  EXPECT_EQ(DG->ImaPromene, 0);
  FinishGifts(true);
  EXPECT_EQ(DG->ImaPromene, 1);
  EXPECT_EQ(0, std::memcmp(&tek, &DG->IgreTek, sizeof(tek)));  // the recalculation rebuilds the funds
}

// Backup fund + the round's part + the round's gift is the fund in force after a recalculation.
TEST_F(PklCheckStoreTest, RecalculationAddsTheGiftsToTheFundsInForce) {
  TVIParam& b = DG->IgreBak[0];
  b.Fnd[Kat_LIN] = 100;
  b.Fnd[Kat_LN2] = 200;
  b.Fnd[Kat_BON] = 500;
  for (TVIParam* p : {&DG->IgreTek[0], &DG->IgreBak[0]}) p->MxL[Kat_BON] = p->MxL[Kat_BIN] = 90;
  RecalcWithoutSave();
  const TVIParam plain = DG->IgreTek[0];
  ASSERT_TRUE(DBoxPKL_Validate(Texts("300", "0", "25", "7", "0")));
  RecalcWithoutSave();
  const TVIParam& t = DG->IgreTek[0];
  EXPECT_EQ(t.Fnd[Kat_LIN], plain.Fnd[Kat_LIN] + 300);
  EXPECT_EQ(t.Fnd[Kat_LN2], plain.Fnd[Kat_LN2] + 25);
  EXPECT_EQ(t.Fnd[Kat_BON], plain.Fnd[Kat_BON] + 7);
  EXPECT_EQ(DG->KoloTek.Ispl[Kat_LIN], t.Fnd[Kat_LIN]);  // what a won line pays
}

}  // namespace
