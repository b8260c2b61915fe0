// The new-round rules without a window: the texts shown, the range checks field by field, the
// message's field name, the percentage sum, what an accepted check stores, the fund questions and
// what only a yes carries into the backup, the J3 floor, Limit and GB, cancel and the game choice.
#include "ui/f1_check_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "platform/boxes.h"
#include "support/fixture.h"

namespace {

using TText = std::string TF1Texts::*;

constexpr int G = 3;  // an ordinary game type
constexpr const char* cFundsRefused = "Pogresan unos fondova ili SUP/JP";
constexpr const char* cSumRefused = "Zbir procenata ne moze da bude veci od 100%";

class F1CheckTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    DG->Kolo = 5;
    DG->bSistem_CG = 1;
    TVIParam& B = DG->IgreBak[G];
    B.Cen = 120;
    const std::uint8_t prc[] = {10, 0, 5, 3, 45, 2, 1, 1};  // LIN .. pJ3: 67 in all
    for (int k = Kat_LIN; k <= Kat_pJ3; ++k) B.Prc[k] = prc[k - Kat_LIN];
    const std::uint8_t mxl[] = {90, 90, 90, 40, 90};
    const std::int32_t fnd[] = {100, 0, 50, 500, 1000};
    for (int k = Kat_LIN; k <= Kat_BIN; ++k) {
      B.MxL[k] = mxl[k - Kat_LIN];
      B.Fnd[k] = fnd[k - Kat_LIN];
    }
    B.JP5 = 1;
    DG->IgreBak[VI_SL].MxL[Kat_LIN] = 13;
    DG->IgreBak[VI_SL].Prc[Kat_LIN] = 7;
    const std::pair<int, std::int32_t> jack[] = {{VI_J1, 2000}, {VI_J2, 1500}, {VI_J3, 800}};
    for (auto [j, f] : jack) {
      DG->IgreBak[j].Fnd[Kat_BON] = f;
      DG->IgreBak[j].MxL[Kat_BON] = 40;
      DG->IgreBak[j].JP5 = 1;
    }
    DG->IgreTek = DG->IgreBak;
    Play(G);
  }

  // The dialog opened for game type g: its coupling done, its texts as shown.
  void Play(int g) {
    DG->KoloTek.VI = static_cast<std::uint8_t>(g);
    CoupleCommonLine();
    shown_ = NewRoundTexts();
  }

  TF1Texts With(std::initializer_list<std::pair<TText, const char*>> changes) const {
    TF1Texts t = shown_;
    for (auto [m, v] : changes) t.*m = v;
    return t;
  }

  void Answer(std::initializer_list<bool> yes) {
    for (bool y : yes) boxes_.answers.push_back(y ? plat::kIdYes : plat::kIdNo);
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> v;
    for (const auto& s : boxes_.shown) v.push_back(s.text);
    return v;
  }

  static std::string Refused(const std::string& name) { return "POGRESAN UNOS\r\n" + name; }

  TVIParam& T(int g = G) { return DG->IgreTek[g]; }
  TVIParam& B(int g = G) { return DG->IgreBak[g]; }

  TF1Texts shown_;
};

// Restores the day record and CFG between the rows of a table.
struct TSaved {
  TSaved() : dg(std::make_unique<TDG>(*DG)), cfg(CFG) {}
  void Restore() const {
    *DG = *dg;
    CFG = cfg;
  }
  std::unique_ptr<TDG> dg;
  TCFG cfg;
};

TEST_F(F1CheckTest, ShownTextsTakeRulesInForceAndFundsFromTheBackup) {
  T().Fnd[Kat_LIN] = 175;  // the recalculation's fund in force
  T().Fnd[Kat_BIN] = 1650;
  CFG.JPT_Prc[G] = 4;
  CFG.JPT = 777;
  CFG.Limit_VI[G] = 1;
  DG->IgreTek[6].MxL[Kat_BON] = 44;
  const TF1Texts t = NewRoundTexts();
  EXPECT_EQ(t.CEN, "120");
  EXPECT_EQ(t.LinFND, "100");
  EXPECT_EQ(t.BinFND, "1000");
  EXPECT_EQ(t.BonFND, "500");
  EXPECT_EQ(t.BonMxL, "40");
  EXPECT_EQ(t.BinPrc, "45");
  EXPECT_EQ(t.JP3Prc, "1");
  EXPECT_EQ(t.JP1MxL, "40");
  EXPECT_EQ(t.JP2FND, "1500");
  EXPECT_EQ(t.GBMxL, "44");
  EXPECT_EQ(t.JPTPrc, "4");
  EXPECT_EQ(t.JPTFND, "777");
  EXPECT_EQ(t.JP5, "1");
  EXPECT_EQ(t.Limit, "1");
  DG->bSistem_CG = 0;
  const TF1Texts off = NewRoundTexts();
  for (TText m : {&TF1Texts::JP1MxL, &TF1Texts::JP2MxL, &TF1Texts::JP3MxL, &TF1Texts::JP1FND,
                  &TF1Texts::JP2FND, &TF1Texts::JP3FND})
    EXPECT_EQ(off.*m, "");
  EXPECT_EQ(off.JP1Prc, "2");  // the percentages always
}

TEST_F(F1CheckTest, GameTypePastTheTablesShowsTheEmptyGame) {
  DG->IgreTek[VI_PRAZNO].Cen = 33;
  DG->IgreBak[0].Cen = 44;  // the bytes right after the table in force
  DG->KoloTek.VI = 15;
  EXPECT_EQ(NewRoundTexts().CEN, "33");
}

TEST_F(F1CheckTest, LnMCouplingWritesTheTableInForce) {
  DG->IgreTek[VI_SL].Fnd[Kat_LIN] = 400;
  CoupleCommonLine();  // LN1b 0: LnM shows the common settings with percent 0
  EXPECT_EQ(T().MxL[Kat_LnM], 13);
  EXPECT_EQ(T().Prc[Kat_LnM], 0);
  EXPECT_EQ(T().Fnd[Kat_LnM], 400);
  EXPECT_EQ(T().MxL[Kat_LIN], 90);
  EXPECT_EQ(T().Prc[Kat_LIN], 10);
  EXPECT_EQ(T().Fnd[Kat_LIN], 100);

  T().LN1b = 1;  // the line plays as LnM
  CoupleCommonLine();
  EXPECT_EQ(T().MxL[Kat_LnM], 13);
  EXPECT_EQ(T().Prc[Kat_LnM], 7);
  EXPECT_EQ(T().Fnd[Kat_LnM], 400);
  EXPECT_EQ(T().MxL[Kat_LIN], 13);
  EXPECT_EQ(T().Prc[Kat_LIN], 0);
  EXPECT_EQ(T().Fnd[Kat_LIN], 0);
  EXPECT_EQ(NewRoundTexts().LinFND, "100");  // the fund shown is still the backup's
}

TEST_F(F1CheckTest, UnchangedTextsAreAcceptedWithoutAnyBox) {
  const auto before = DG->IgreBak;
  EXPECT_TRUE(F1_CheckAndStore(shown_));
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_EQ(std::memcmp(&before, &DG->IgreBak, sizeof before), 0);
}

// One wrong field among right ones: one box naming it; a field of the first pass leaves the table
// in force exactly as it was.
TEST_F(F1CheckTest, EachFieldOutsideItsRangeIsNamed) {
  struct TCase {
    TText field;
    const char* text;
    const char* name;
  };
  const TCase cases[] = {
      {&TF1Texts::CEN, "", "CENA"},
      {&TF1Texts::CEN, "10000", "CENA"},
      {&TF1Texts::LinMxL, "", "MxLop Lin"},
      {&TF1Texts::LinMxL, "101", "MxLop Lin"},
      {&TF1Texts::Ln1MxL, "", "MxLop Ln1"},
      {&TF1Texts::Ln2MxL, "", "MxLop Ln2"},
      {&TF1Texts::BonMxL, "", "MxLop Bon"},
      {&TF1Texts::BinMxL, "", "MxLop Bin"},
      {&TF1Texts::JP1MxL, "", "MxLop J1"},
      {&TF1Texts::JP2MxL, "", "MxLop J2"},
      {&TF1Texts::JP3MxL, "", "MxLop J3"},
      {&TF1Texts::JP1FND, "", "Fnd J1"},
      {&TF1Texts::JP2FND, "", "Fnd J2"},
      {&TF1Texts::JP3FND, "", "Fnd J3"},
      {&TF1Texts::LinPrc, "", "Procenat Lin"},
      {&TF1Texts::Ln1Prc, "", "Procenat Ln1"},
      {&TF1Texts::Ln2Prc, "", "Procenat Ln2"},
      {&TF1Texts::BonPrc, "", "Procenat Bon"},
      {&TF1Texts::BinPrc, "101", "Procenat Bin"},
      {&TF1Texts::JP1Prc, "", "Procenat pJ1"},
      {&TF1Texts::JP2Prc, "", "Procenat pJ2"},
      {&TF1Texts::JP3Prc, "", "Procenat pJ3"},
      {&TF1Texts::JPTPrc, "", "Procenat JPT_Prc"},
      {&TF1Texts::JPTFND, "", cFundsRefused},
      {&TF1Texts::LinFND, "", cFundsRefused},
      {&TF1Texts::Ln1FND, "", cFundsRefused},
      {&TF1Texts::BonFND, "", cFundsRefused},
      {&TF1Texts::BinFND, "", cFundsRefused},
      {&TF1Texts::LN1b, "2", cFundsRefused},
      {&TF1Texts::SUP, "4", cFundsRefused},
      {&TF1Texts::JP, "2", cFundsRefused},
      {&TF1Texts::JP5, "0", cFundsRefused},
      {&TF1Texts::JP5, "6", cFundsRefused},
  };
  const TSaved saved;
  for (const TCase& c : cases) {
    saved.Restore();
    boxes_.Clear();
    Answer({false, false, false});
    const auto before = DG->IgreTek;
    EXPECT_FALSE(F1_CheckAndStore(With({{c.field, c.text}}))) << c.name << " '" << c.text << "'";
    ASSERT_FALSE(boxes_.shown.empty()) << c.name;
    EXPECT_EQ(boxes_.shown[0].title, "Bingo");
    EXPECT_EQ(boxes_.shown[0].text, Refused(c.name)) << c.text;
    if (std::string(c.name) != cFundsRefused) {
      EXPECT_EQ(std::memcmp(&before, &DG->IgreTek, sizeof before), 0) << c.name;
    }
  }
}

TEST_F(F1CheckTest, FirstWrongFieldNamedButTheLinePercentageOverridesEarlierOnes) {
  struct TCase {
    std::vector<std::pair<TText, const char*>> changes;
    const char* name;
  };
  const TCase cases[] = {
      {{{&TF1Texts::CEN, ""}}, "CENA"},
      {{{&TF1Texts::CEN, ""}, {&TF1Texts::LinPrc, ""}}, "Procenat Lin"},
      {{{&TF1Texts::CEN, ""}, {&TF1Texts::Ln1Prc, ""}}, "CENA"},
      {{{&TF1Texts::Ln2MxL, ""}, {&TF1Texts::JP2FND, ""}}, "MxLop Ln2"},
      {{{&TF1Texts::CEN, ""}, {&TF1Texts::BinPrc, "79"}}, "CENA"},  // the sum after a wrong field
      {{{&TF1Texts::CEN, ""}, {&TF1Texts::JP5, "9"}}, "CENA"},      // funds and switches unchecked
  };
  const TSaved saved;
  for (const TCase& c : cases) {
    saved.Restore();
    boxes_.Clear();
    TF1Texts t = shown_;
    for (auto [m, v] : c.changes) t.*m = v;
    EXPECT_FALSE(F1_CheckAndStore(t));
    ASSERT_EQ(boxes_.shown.size(), 1u) << c.name;
    EXPECT_EQ(boxes_.shown[0].text, Refused(c.name));
  }
}

TEST_F(F1CheckTest, PercentagesOverOneHundredRefusedAndTakenBackFromTheBackup) {
  struct TCase {
    const char* bin;
    const char* jpt;
    bool ok;
  };
  const TCase cases[] = {{"78", "0", true}, {"79", "0", false}, {"78", "1", false}, {"77", "1", true}};
  const TSaved saved;
  for (const TCase& c : cases) {
    saved.Restore();
    boxes_.Clear();
    EXPECT_EQ(F1_CheckAndStore(With({{&TF1Texts::BinPrc, c.bin}, {&TF1Texts::JPTPrc, c.jpt}, {&TF1Texts::CEN, "150"}})),
              c.ok)
        << c.bin << "+" << c.jpt;
    EXPECT_EQ(T().Cen, 150);  // accepted fields stay
    if (c.ok) {
      EXPECT_TRUE(boxes_.shown.empty());
      EXPECT_EQ(T().Prc[Kat_BIN], std::atoi(c.bin));
    } else {
      ASSERT_EQ(boxes_.shown.size(), 1u);
      EXPECT_EQ(boxes_.shown[0].text, Refused(cSumRefused));
      EXPECT_EQ(std::memcmp(&T().Prc, &B().Prc, sizeof T().Prc), 0);
    }
  }
}

TEST_F(F1CheckTest, AcceptedValuesAsStored) {
  const TSaved saved;
  const auto accept = [&](std::initializer_list<std::pair<TText, const char*>> changes) {
    saved.Restore();
    boxes_.Clear();
    EXPECT_TRUE(F1_CheckAndStore(With(changes)));
    EXPECT_TRUE(boxes_.shown.empty());
  };
  accept({{&TF1Texts::CEN, "0"}});
  EXPECT_EQ(T().Cen, 0);
  accept({{&TF1Texts::LinMxL, "95"}, {&TF1Texts::BonMxL, "0"}, {&TF1Texts::Ln2MxL, "7"}});
  EXPECT_EQ(T().MxL[Kat_LIN], 90);
  EXPECT_EQ(T().MxL[Kat_BON], 0);
  EXPECT_EQ(T().MxL[Kat_LN2], 7);
  accept({{&TF1Texts::BinMxL, "0"}});
  EXPECT_EQ(T().MxL[Kat_BIN], 5);  // the bingo's least maximum ball
  accept({{&TF1Texts::BinMxL, "4"}});
  EXPECT_EQ(T().MxL[Kat_BIN], 5);
  accept({{&TF1Texts::Ln1MxL, "95"}});
  EXPECT_EQ(DG->IgreTek[VI_SL].MxL[Kat_LIN], 90);
  EXPECT_EQ(T().MxL[Kat_LnM], 90);
  accept({{&TF1Texts::Ln2FND, ""}});  // display only, never read
  // The other game types' jackpots go into both tables without a question.
  accept({{&TF1Texts::JP1MxL, "95"}, {&TF1Texts::JP2FND, "1234"}, {&TF1Texts::JP3MxL, "50"}});
  EXPECT_EQ(DG->IgreTek[VI_J1].MxL[Kat_BON], 90);
  EXPECT_EQ(DG->IgreBak[VI_J1].MxL[Kat_BON], 90);
  EXPECT_EQ(DG->IgreTek[VI_J2].Fnd[Kat_BON], 1234);
  EXPECT_EQ(DG->IgreBak[VI_J2].Fnd[Kat_BON], 1234);
  EXPECT_EQ(DG->IgreBak[VI_J3].MxL[Kat_BON], 50);
  accept({{&TF1Texts::SUP, "2"}, {&TF1Texts::JP, "1"}, {&TF1Texts::JP5, "3"}, {&TF1Texts::JPTPrc, "4"},
          {&TF1Texts::JPTFND, "777"}});
  EXPECT_EQ(T().SUP, 2);
  EXPECT_EQ(T().JP, 0);  // only game type 11 keeps JP and JP5
  EXPECT_EQ(T().JP5, 1);
  EXPECT_EQ(CFG.JPT_Prc[G], 4);
  EXPECT_EQ(CFG.JPT, 777);
}

TEST_F(F1CheckTest, JackpotFieldsOfTheOwnGameTypeAndWithoutTheRulesSystemUnchecked) {
  Play(VI_J1);
  EXPECT_TRUE(F1_CheckAndStore(With({{&TF1Texts::JP1MxL, ""}, {&TF1Texts::JP1FND, ""}, {&TF1Texts::JP, "1"},
                                     {&TF1Texts::JP5, "3"}})));
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_EQ(T(VI_J1).JP, 1);
  EXPECT_EQ(T(VI_J1).JP5, 3);

  Play(G);
  DG->bSistem_CG = 0;
  EXPECT_TRUE(F1_CheckAndStore(With({{&TF1Texts::JP2MxL, ""}, {&TF1Texts::JP2FND, "99"}})));
  EXPECT_EQ(DG->IgreBak[VI_J2].Fnd[Kat_BON], 1500);
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(F1CheckTest, OwnFundChangeReachesTheBackupOnlyOnYes) {
  const std::string question =
      "PROMENILI STE \r\nSTARI FOND      100      500     1000\r\nU NOVI FOND     250      500     1000";
  const TF1Texts t = With({{&TF1Texts::LinFND, "250"}});
  Answer({false});
  EXPECT_TRUE(F1_CheckAndStore(t));
  EXPECT_EQ(Texts(), std::vector<std::string>{question});
  EXPECT_EQ(T().Fnd[Kat_LIN], 250);
  EXPECT_EQ(B().Fnd[Kat_LIN], 100);

  boxes_.Clear();
  Answer({true});
  EXPECT_TRUE(F1_CheckAndStore(t));
  EXPECT_EQ(Texts(), std::vector<std::string>{question});
  EXPECT_EQ(B().Fnd[Kat_LIN], 250);
  EXPECT_EQ(DG->Dodato[5][Kat_BON], 0);  // not a jackpot game type
}

TEST_F(F1CheckTest, JackpotGameTypeRaisedByHandBooksTheRoundsAddition) {
  Play(VI_J2);  // its bonus column is the J2 fund
  EXPECT_EQ(shown_.BonFND, "1500");
  Answer({true});
  EXPECT_TRUE(F1_CheckAndStore(With({{&TF1Texts::BonFND, "1800"}})));
  EXPECT_EQ(Texts(), std::vector<std::string>{
                         "PROMENILI STE \r\nSTARI FOND        0     1500        0\r\nU NOVI FOND       0     1800        0"});
  EXPECT_EQ(DG->Dodato[5][Kat_BON], 300);
  EXPECT_EQ(B(VI_J2).Fnd[Kat_BON], 1800);
}

TEST_F(F1CheckTest, RefusedEmptyLineFundStillAsksAboutTheChangeToZero) {
  Answer({true});
  EXPECT_FALSE(F1_CheckAndStore(With({{&TF1Texts::LinFND, ""}})));
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         Refused(cFundsRefused),
                         "PROMENILI STE \r\nSTARI FOND      100      500     1000\r\nU NOVI FOND       0      500     1000"}));
  EXPECT_EQ(T().Fnd[Kat_LIN], 0);
  EXPECT_EQ(B().Fnd[Kat_LIN], 0);
}

// The recalculation left the round's parts and the bingo guarantee in the funds in force; only a
// fund taken from the texts counts as changed, so the parts never reach the backup twice.
TEST_F(F1CheckTest, FundsInForceTheCheckDidNotTakeAreNoChange) {
  T().Fnd[Kat_LIN] = 175;
  T().Fnd[Kat_BON] = 543;
  T().Fnd[Kat_BIN] = 1650;
  const TSaved saved;
  Answer({true});
  EXPECT_FALSE(F1_CheckAndStore(With({{&TF1Texts::CEN, ""}})));  // refused before the funds
  EXPECT_EQ(Texts(), std::vector<std::string>{Refused("CENA")});
  EXPECT_EQ(B().Fnd[Kat_BIN], 1000);

  saved.Restore();
  boxes_.Clear();
  Answer({true});
  EXPECT_FALSE(F1_CheckAndStore(With({{&TF1Texts::LinFND, ""}})));  // stopped at the line fund
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         Refused(cFundsRefused),
                         "PROMENILI STE \r\nSTARI FOND      100      500     1000\r\nU NOVI FOND       0      500     1000"}));
  EXPECT_EQ(B().Fnd[Kat_LIN], 0);
  EXPECT_EQ(B().Fnd[Kat_BON], 500);
  EXPECT_EQ(B().Fnd[Kat_BIN], 1000);

  saved.Restore();
  boxes_.Clear();
  EXPECT_TRUE(F1_CheckAndStore(shown_));  // the backup's funds as shown: nothing to confirm
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_EQ(T().Fnd[Kat_BIN], 1000);
}

class F1LnMTest : public F1CheckTest {
 protected:
  void SetUp() override {
    F1CheckTest::SetUp();
    for (int h = 0; h <= VI_LastFund; ++h) DG->IgreBak[h].Fnd[Kat_LnM] = 400;
    DG->IgreBak[VI_SL].Fnd[Kat_LIN] = 400;
    DG->IgreTek = DG->IgreBak;
  }
};

TEST_F(F1LnMTest, MultiLin1FundChangeGoesToEveryGameTypeOnYes) {
  B().LN1b = T().LN1b = 1;
  Play(G);
  EXPECT_EQ(shown_.Ln1FND, "400");
  const TF1Texts t = With({{&TF1Texts::Ln1FND, "650"}, {&TF1Texts::Ln1MxL, "20"}, {&TF1Texts::Ln1Prc, "6"}});
  const TSaved saved;
  Answer({false});
  EXPECT_TRUE(F1_CheckAndStore(t));
  EXPECT_EQ(Texts(), std::vector<std::string>{"PROMENILI STE \r\nSTARI FOND      400\r\nU NOVI FOND     650"});
  EXPECT_EQ(B().Fnd[Kat_LnM], 400);
  // The line coupled with the common settings.
  EXPECT_EQ(DG->IgreTek[VI_SL].MxL[Kat_LIN], 20);
  EXPECT_EQ(T().MxL[Kat_LIN], 20);
  EXPECT_EQ(DG->IgreTek[VI_SL].Prc[Kat_LIN], 6);

  saved.Restore();
  boxes_.Clear();
  Answer({true});
  EXPECT_TRUE(F1_CheckAndStore(t));
  for (int h = 0; h <= VI_LastFund; ++h) {
    EXPECT_EQ(DG->IgreTek[h].Fnd[Kat_LnM], 650) << h;
    EXPECT_EQ(DG->IgreBak[h].Fnd[Kat_LnM], 650) << h;
  }
  EXPECT_EQ(DG->IgreTek[VI_SL].Fnd[Kat_LIN], 650);
  EXPECT_EQ(DG->IgreBak[VI_SL].Fnd[Kat_LIN], 650);
}

TEST_F(F1LnMTest, WithoutMultiLin1TheClearedLnMColumnIsNotPutToTheOperator) {
  EXPECT_TRUE(F1_CheckAndStore(With({{&TF1Texts::Ln1Prc, "4"}})));
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_EQ(T().Fnd[Kat_LnM], 0);
  EXPECT_EQ(T().Prc[Kat_LnM], 0);
  EXPECT_EQ(T().MxL[Kat_LnM], 13);
  EXPECT_EQ(DG->IgreBak[VI_SL].Fnd[Kat_LIN], 400);
  EXPECT_EQ(DG->IgreBak[0].Fnd[Kat_LnM], 400);
}

TEST_F(F1CheckTest, J3BelowTheDayFloorIsRaisedAndBookedToTheJockerOnYes) {
  DG->IgreDan[VI_J3].Fnd[Kat_BON] = 1000;
  DG->JckFnd[Jck_JOCKER] = 50;
  const std::string question = "PROMENILI STE \r\nSTARI FOND za J3     800\r\nU NOVI FOND\r\n    1000";
  const TSaved saved;

  Answer({false});
  EXPECT_TRUE(F1_CheckAndStore(shown_));
  EXPECT_EQ(Texts(), std::vector<std::string>{question});
  EXPECT_EQ(T(VI_J3).Fnd[Kat_BON], 1000);
  EXPECT_EQ(B(VI_J3).Fnd[Kat_BON], 800);
  EXPECT_EQ(DG->JckFnd[Jck_JOCKER], 50);
  EXPECT_EQ(DG->JckDoz[Jck_JOCKER], 0);

  saved.Restore();
  boxes_.Clear();
  Answer({true});
  EXPECT_TRUE(F1_CheckAndStore(shown_));
  EXPECT_EQ(B(VI_J3).Fnd[Kat_BON], 1000);
  EXPECT_EQ(DG->JckFnd[Jck_JOCKER], 250);
  EXPECT_EQ(DG->JckDoz[Jck_JOCKER], 1);

  saved.Restore();  // also after a refused check
  boxes_.Clear();
  Answer({true});
  EXPECT_FALSE(F1_CheckAndStore(With({{&TF1Texts::CEN, ""}})));
  EXPECT_EQ(Texts(), (std::vector<std::string>{Refused("CENA"), question}));

  saved.Restore();  // the J3 game type itself: no floor step
  boxes_.Clear();
  Play(VI_J3);
  EXPECT_TRUE(F1_CheckAndStore(shown_));
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_EQ(T(VI_J3).Fnd[Kat_BON], 800);
}

TEST_F(F1CheckTest, LimitAndGBStoredBeforeTheCheck) {
  struct TCase {
    const char* limit;
    std::uint8_t stored;
  };
  for (const TCase& c : {TCase{"", 0}, {"0", 0}, {"1", 1}, {"5", 1}, {"9", 1}}) {
    CFG.Limit_VI[G] = 7;
    StoreLimitAndGB(With({{&TF1Texts::Limit, c.limit}}));
    EXPECT_EQ(CFG.Limit_VI[G], c.stored) << c.limit;
  }
  struct TGB {
    const char* text;
    std::uint8_t stored;
  };
  for (const TGB& c : {TGB{"35", 40}, {"90", 40}, {"", 40}, {"36", 36}, {"89", 89}}) {
    DG->IgreTek[6].MxL[Kat_BON] = 40;
    CFG.GB = 40;
    StoreLimitAndGB(With({{&TF1Texts::GBMxL, c.text}}));
    EXPECT_EQ(DG->IgreTek[6].MxL[Kat_BON], c.stored) << c.text;
    EXPECT_EQ(CFG.GB, c.stored) << c.text;
  }
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(F1CheckTest, GameChoiceAtOnceAndCancelKeepsIt) {
  const TF1Opening opening = OpenNewRound();
  T().Cen = 999;
  ChooseGame(3);  // position 3: game type 8
  EXPECT_EQ(DG->KoloTek.VI, 8);
  EXPECT_EQ(DG->ImaPromene, 1);
  ChooseGame2(2);
  EXPECT_EQ(DG->KoloTek.VI2, 9);
  ChooseGame(-1);  // no entry selected
  ChooseGame(12);
  EXPECT_EQ(DG->KoloTek.VI, 8);
  CancelNewRound(opening);
  EXPECT_EQ(T().Cen, 120);
  EXPECT_EQ(std::memcmp(&DG->IgreTek, &opening.Tek, sizeof DG->IgreTek), 0);
  EXPECT_EQ(DG->KoloTek.VI, 8);
  CFG.ShowLast = 1;
  CloseNewRound();
  EXPECT_EQ(CFG.ShowTablLast, 1);
  EXPECT_EQ(CFG.ShowLast, 0);
}

// A cancel gives back the rules as the dialog found them, not the backup: the price and
// percentages an accepted F1 stored earlier in the round stand with that round's sales.
TEST_F(F1CheckTest, CancelGivesBackTheRulesAsTheDialogOpened) {
  EXPECT_TRUE(F1_CheckAndStore(With({{&TF1Texts::CEN, "60"}, {&TF1Texts::LinPrc, "12"}})));
  DG->KoloTek.Kat[Kat_PRO] = 1200;
  Play(G);  // F1 again
  const TF1Opening opening = OpenNewRound();
  EXPECT_FALSE(F1_CheckAndStore(With({{&TF1Texts::CEN, "75"}, {&TF1Texts::BinPrc, "999"}})));
  EXPECT_EQ(T().Cen, 75);  // written while checked
  CancelNewRound(opening);
  EXPECT_EQ(T().Cen, 60);
  EXPECT_EQ(T().Prc[Kat_LIN], 12);
  EXPECT_EQ(B().Cen, 120);  // the backup was never the rules of this round
}

// A fund change confirmed into the backup by a refused check is kept by the cancel: the fund in
// force moves with its backup, the rest goes back.
TEST_F(F1CheckTest, CancelKeepsAFundConfirmedIntoTheBackup) {
  T().Fnd[Kat_LIN] = 130;  // backup 100 + this round's part 30
  Play(G);
  const TF1Opening opening = OpenNewRound();
  // The fields pass, SUP is refused: the fund question still comes, and a yes is kept.
  Answer({true});
  EXPECT_FALSE(F1_CheckAndStore(With({{&TF1Texts::SUP, "7"}, {&TF1Texts::LinFND, "250"}})));
  EXPECT_EQ(Texts().front(), Refused(cFundsRefused));
  EXPECT_EQ(B().Fnd[Kat_LIN], 250);  // confirmed
  CancelNewRound(opening);
  EXPECT_EQ(T().Fnd[Kat_LIN], 280);  // 250 + the part 30
  EXPECT_EQ(T().Fnd[Kat_BON], 500);
  EXPECT_EQ(T().Cen, 120);
}

// The other game types' jackpots are stored only by a check that accepts every field.
TEST_F(F1CheckTest, RefusedCheckStoresNoJackpotValue) {
  const auto tek = DG->IgreTek;
  const auto bak = DG->IgreBak;
  const TF1Opening opening = OpenNewRound();
  const TF1Texts t = With({{&TF1Texts::JP1MxL, "50"}, {&TF1Texts::JP2FND, "1234"}, {&TF1Texts::JP3MxL, "33"},
                           {&TF1Texts::JP3FND, "9"}, {&TF1Texts::CEN, ""}});
  EXPECT_FALSE(F1_CheckAndStore(t));
  for (int j : {VI_J1, VI_J2, VI_J3}) {
    SCOPED_TRACE(j);
    EXPECT_EQ(T(j).MxL[Kat_BON], tek[j].MxL[Kat_BON]);
    EXPECT_EQ(T(j).Fnd[Kat_BON], tek[j].Fnd[Kat_BON]);
    EXPECT_EQ(B(j).MxL[Kat_BON], bak[j].MxL[Kat_BON]);
    EXPECT_EQ(B(j).Fnd[Kat_BON], bak[j].Fnd[Kat_BON]);
  }
  CancelNewRound(opening);
  EXPECT_EQ(std::memcmp(&DG->IgreBak, &bak, sizeof bak), 0);
  // Corrected and accepted: now they are stored, in both tables.
  boxes_.Clear();
  EXPECT_TRUE(F1_CheckAndStore(With({{&TF1Texts::JP1MxL, "50"}, {&TF1Texts::JP2FND, "1234"}})));
  EXPECT_EQ(B(VI_J1).MxL[Kat_BON], 50);
  EXPECT_EQ(T(VI_J1).MxL[Kat_BON], 50);
  EXPECT_EQ(B(VI_J2).Fnd[Kat_BON], 1234);
  EXPECT_EQ(T(VI_J2).Fnd[Kat_BON], 1234);
}

}  // namespace
