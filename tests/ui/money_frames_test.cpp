// The cash, fund, super-premium and jocker frames of the main window on a known day, through the
// window's full refresh: every cell's text, the empty 0 of the cash and fund frames against the
// shown 0 of the super and jocker frames, the cells' colours, the fund frame's row colouring and
// the visibility rules of the super and jocker frames.
#include "ui/money_frames.h"

#include <QImage>
#include <QLabel>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "day/day_sums.h"
#include "day/fund_additions.h"
#include "day/game_names.h"
#include "platform/system_colors.h"
#include "refresh_fixture.h"
#include "ui/form_frame_fnd.h"

namespace {

using Expected = std::vector<std::pair<std::string, std::string>>;

// Sets the five amounts LIN, LnM, LN2, BON, BIN of a row.
void Five(RangeArray<std::int32_t, Kat_LIN, Kat_BIN>& a, std::int32_t lin, std::int32_t lnm, std::int32_t ln2,
          std::int32_t bon, std::int32_t bin) {
  a[Kat_LIN] = lin, a[Kat_LnM] = lnm, a[Kat_LN2] = ln2, a[Kat_BON] = bon, a[Kat_BIN] = bin;
}

// Kat[0..13] of a round record.
void Parts(TKolo& k, std::initializer_list<std::int32_t> kat) {
  int j = 0;
  for (std::int32_t v : kat) k.Kat[j++] = v;
}

class MoneyFramesTest : public uitest::RefreshTest {
 protected:
  void SetUp() override {
    RefreshTest::SetUp();
    CFG.VII = 1;
    VI_Defaults();
    CFG.Info_Sum = 1;
    CFG.Info_Sum2 = 1;
    CFG.bSistem_Show_CIF_Only = 0;
    CFG.cJ3 = 0;
    CFG.SPB.Limit_SPB_Fnd_Mn = 0;
    TDG& d = *DG;
    for (auto* t : {&d.IgreTek, &d.IgreBak, &d.IgreRep}) *t = {};
    auto zero = [](auto& block) { std::memset(static_cast<void*>(&block), 0, sizeof(block)); };
    zero(d.KoloArh);
    zero(d.IgreArh);
    zero(d.Pkl);
    zero(d.Jocker);
    d.Kolo = 3;
    d.BrLop = 0;

    // Round 1: game type 2 on base 0, gifts of 40 to the line and 60 to the bingo.
    TKolo& r1 = d.KoloArh[1];
    r1.VI = 2, r1.TkB = 0;
    Parts(r1, {120, 20, 1000, 0, 0, 100, 10, 50, 30, 500, 20, 10, 5, 275});
    Five(r1.Ispl, 140, 0, 50, 0, 560);
    Five(d.Pkl[1], 40, 0, 0, 0, 60);
    d.IgreArh[1].Cen = 10;
    Five(d.IgreArh[1].Fnd, 140, 10, 50, 30, 560);  // the parts and the gifts: additions 40 and 60
    // Round 2: game type 4 on base 1, its bonus fund raised by 100 by hand.
    TKolo& r2 = d.KoloArh[2];
    r2.VI = 4, r2.TkB = 1;
    Parts(r2, {60, 0, 600, 0, 0, 60, 0, 30, 18, 300, 0, 0, 6, 186});
    Five(r2.Ispl, 60, 0, 30, 18, 300);
    d.IgreArh[2].Cen = 20;
    Five(d.IgreArh[2].Fnd, 60, 0, 30, 300 + 18 + 100, 300);
    d.KoloLast = r2;
    // Round 3 in play: game type 1.
    TKolo& t = d.KoloTek;
    t = TKolo{};
    t.VI = 1;
    Parts(t, {50, 5, 450, 0, 0, 45, 0, 22, 13, 225, 0, 0, 0, 145});

    d.IgreTek[1].Cen = 15;
    d.IgreTek[4].Cen = 20;
    d.IgreTek[4].MxL[Kat_BON] = 40;
    d.IgreTek[4].Fnd[Kat_BON] = 250;
    d.IgreRep[4].Fnd[Kat_BON] = 300;
    d.IgreTek[VI_SL].MxL[Kat_LIN] = 13;
    d.IgreTek[VI_SL].Fnd[Kat_LIN] = 700;  // the common line fund
    d.IgreRep[VI_SL].Fnd[Kat_LIN] = 500;
    d.IgreTek[VI_J3].Fnd[Kat_BON] = 1000;
    d.IgreRep[VI_J3].Fnd[Kat_BON] = 800;
    d.IgreTek[VI_J3].MxL[Kat_BON] = 45;
  }

  // What the recalculation leaves for the frames, then the window's full refresh.
  void Refresh() {
    Dodat_Compute();
    DaySum_Compute();
    f_->acFile_MainRefresh();
  }

  // The game in play (type 1) with super-premium mode and bingo limit, its premiums at 20 balls.
  static void SuperPremiums(std::uint8_t mode, std::int32_t limit, std::int32_t spl, std::int32_t spb) {
    CFG.SPB.Limit_SPB_Fnd_Mn = limit;
    DG->IgreTek[1].SUP = mode;
    DG->BrLop = 20;
    DG->SPL[20] = spl;
    DG->SPB[20] = spb;
  }
  void ExpectTexts(const Expected& want) const {
    for (const auto& [name, text] : want) EXPECT_EQ(Text(name), text) << name;
  }
  QColor Fore(const char* name) const {
    QWidget* w = f_->C(name);
    return w->palette().color(w->foregroundRole());
  }
  // Only the cash frame's ten sums from Pro to KLB that bases 0 and 1 make.
  static Expected BaseSums(const char* pro, const char* bes, const char* upl, const char* lin, const char* lin1,
                           const char* lin2, const char* bin, const char* bon, const char* jp1, const char* jp2,
                           const char* jp3, const char* klb) {
    return {{"LblKasaSumPro", pro},   {"LblKasaSumBes", bes},   {"LblKasaSumUpl", upl}, {"LblKasaSumLin", lin},
            {"LblKasaSumLin1", lin1}, {"LblKasaSumLin2", lin2}, {"LblKasaSumBin", bin}, {"LblKasaSumBon", bon},
            {"LblKasaSumJP1", jp1},   {"LblKasaSumJP2", jp2},   {"LblKasaSumJP3", jp3}, {"LblKasaSumKLB", klb}};
  }
};

// Additions of the day without LnM: 40 + 100 + 60 = 200; gifts 100; the club's part 275 + 186.
TEST_F(MoneyFramesTest, CashFrameOnAKnownDay) {
  Refresh();
  ExpectTexts({
      {"LblKasaSadVI", "OB"},
      {"LblKasaPreVI", "NG"},
      {"LblKasaSadPro", "45"},
      {"LblKasaPrePro", "60"},
      {"LblKasaSadCen", "15"},
      {"LblKasaPreCEN", "20"},
      {"LblKasaSadBes", "5"},
      {"LblKasaPreBes", ""},
      {"LblKasaSadUPL", "450"},
      {"LblKasaPreUPL", "600"},
      {"LblKasaSadLin", "45"},
      {"LblKasaPreLin", "60"},
      {"LblKasaSadLin1", ""},
      {"LblKasaPreLin1", ""},
      {"LblKasaSadLin2", "22"},
      {"LblKasaPreLin2", "30"},
      {"LblKasaSadBin", "225"},
      {"LblKasaPreBin", "300"},
      {"LblKasaSadBon", "13"},
      {"LblKasaPreBon", "18"},
      {"LblKasaSadJP1", ""},
      {"LblKasaPreJP1", ""},
      {"LblKasaSadJP3", ""},
      {"LblKasaPreJP3", "6"},
      {"LblKasaSadKLB", "145"},
      {"LblKasaPreKLB", "186"},
      {"LblKasaSumDOD", "-300"},
      {"LblKasaSumSPP", "161"},
      {"LblKasaSumJCK", ""},
      {"LblKasaSumSUM", "161"},
      // Never filled.
      {"LblKasaSumVI", ""},
      {"LblKasaSumCen", ""},
      {"LblKasaSadDOD", ""},
      {"LblKasaPreDOD", ""},
      {"LblKasaSadSPP", ""},
      {"LblKasaPreSPP", ""},
      // Titles and captions.
      {"LblKasaStavkaTitle", "Kasa"},
      {"LblKasaSadTitle", "SAD"},
      {"LblKasaPreTitle", "PRE"},
      {"LblKasaSumTitle", "SUM"},
      {"LblKasaStavkaUplata", "Uplata"},
      {"LblKasaStavkaLIN1", "LIN1"},
  });
  ExpectTexts(BaseSums("180", "20", "1600", "160", "10", "80", "800", "48", "20", "10", "11", "461"));
  EXPECT_EQ(FrameKasa_SumKLB(), 461);

  const std::pair<const char*, QColor> colours[] = {
      {"LblKasaSadPro", QColor(192, 220, 192)},    {"LblKasaPreKLB", QColor(192, 220, 192)},
      {"LblKasaSumPro", QColor(192, 220, 192)},    {"LblKasaSumJCK", QColor(192, 220, 192)},
      {"LblKasaSumKLB", QColor(166, 202, 240)},    {"LblKasaSumDOD", QColor(255, 0, 0)},
      {"LblKasaSumSPP", QColor(255, 251, 240)},    {"LblKasaSumSUM", QColor(255, 255, 255)},
      {"LblKasaStavkaBsp", QColor(192, 192, 192)}, {"Form_Frame_Kasa", QColor(166, 202, 240)},
  };
  for (const auto& [name, c] : colours) EXPECT_EQ(Colour(name), c) << name;
}

// Rounds played only on ticket base 2 leave the sums of Pro to KLB empty; the day's additions,
// gifts and jockers still show.
TEST_F(MoneyFramesTest, ADayOnTicketBase2OnlyShowsNoBaseSums) {
  DG->KoloArh[1].TkB = 2;
  DG->KoloArh[2].TkB = 2;
  Refresh();
  ExpectTexts(BaseSums("", "", "", "", "", "", "", "", "", "", "", ""));
  ExpectTexts(
      {{"LblKasaSumDOD", "-300"}, {"LblKasaSumSPP", "161"}, {"LblKasaSumSUM", "161"}, {"LblKasaSadUPL", "450"}});
}

// Jockers of 500 in all: taken off once in SPP and once more in SUM.
TEST_F(MoneyFramesTest, JockersPaidAreTakenOffTwice) {
  DG->Jocker[1] = 300;
  DG->Jocker[2] = 200;
  Refresh();
  ExpectTexts({{"LblKasaSumDOD", "-800"},
               {"LblKasaSumSPP", "-339"},
               {"LblKasaSumJCK", "500"},
               {"LblKasaSumSUM", "-839"},
               {"LblFNDSPPSum", "-339"}});
}

TEST_F(MoneyFramesTest, FundFrameOnAKnownDay) {
  Refresh();
  ExpectTexts({
      // Row 0: game type 12 with the common line fund.
      {"LblFND_uVI0", "SL"},
      {"LblFNDCen0", ""},
      {"LblFNDMx0", "13"},
      {"LblFNDFond0", "700"},
      {"LblFNDJuce0", "500"},
      {"LblFNDUlaz0", "200"},
      {"LblFNDKLB0", ""},
      {"LblFNDIzlaz0", ""},
      {"LblFNDSPP0", ""},
      // Row 3: J3's game type 9.
      {"LblFND_uVI3", "DB"},
      {"LblFNDFond3", "1000"},
      {"LblFNDJuce3", "800"},
      {"LblFNDUlaz3", "200"},
      // Row 8: game type 4, its bonus below the day's opening, its bonus payout as a minus.
      {"LblFND_uVI8", "NG"},
      {"LblFNDCen8", "20"},
      {"LblFNDMx8", "40"},
      {"LblFNDFond8", "250"},
      {"LblFNDJuce8", "300"},
      {"LblFNDUlaz8", "-50"},
      {"LblFNDKLB8", "186"},
      {"LblFNDIzlaz8", "-18"},
      {"LblFNDSPP8", "186"},
      // Row 10: game type 2.
      {"LblFND_uVI10", "KR"},
      {"LblFNDKLB10", "275"},
      {"LblFNDIzlaz10", ""},
      {"LblFNDSPP10", "275"},
      {"LblFND_uVI12", "FX"},
      {"LblFNDFond12", ""},
      // The day: additions 40 + 100 + 60, gifts 100.
      {"LblFNDFondSum", "1250"},
      {"LblFNDJuceSum", "1100"},
      {"LblFNDRazlikaSum", "150"},
      {"LblFNDKLBSum", "461"},
      {"LblFNDIzlazSum", "18"},
      {"LblFNDSPPSum", "161"},
      {"LblFNDTitleRazlika", "Razlika"},
      {"LblFNDTitleVI", "VI"},
  });
  EXPECT_EQ(Colour("LblFNDIzlazSum"), QColor(255, 0, 0));
  EXPECT_EQ(Colour("LblFNDSPPSum"), QColor(255, 251, 240));
}

// Red for the current game type's row, blue for J3's row while J3 is in play, the inactive-caption
// gradient colour for the others (the one system colour the large ticket's header shows too); the
// titles, row 0 and the sum row keep their own colours.
TEST_F(MoneyFramesTest, FundRowsColouredByTheGameAndJ3) {
  const QColor red(240, 128, 128), blue(128, 128, 240), plain(0xC0, 0xC0, 0xC0);
  EXPECT_EQ(plain, QColor(static_cast<QRgb>(plat::clGradientInactiveCaption)));
  struct Case {
    int vi;
    bool j3;              // J3 in play for a game type that can play it
    int redRow, blueRow;  // -1: none
  } cases[] = {
      {9, true, 3, -1}, {4, true, 8, 3}, {4, false, 8, -1}, {12, true, -1, 3}, {13, true, -1, 3}, {0, false, 12, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.vi) + (c.j3 ? " J3" : ""));
    CFG.cJ3 = c.j3 ? 1 : 0;
    DG->KoloTek.VI = static_cast<std::uint8_t>(c.vi);
    for (int g = 0; g < VI_Cnt; ++g) DG->IgreTek[g].Prc[Kat_pJ3] = 1;
    Refresh();
    for (int row = 1; row <= 12; ++row) {
      const QColor want = row == c.redRow ? red : row == c.blueRow ? blue : plain;
      for (const TFndColumn& col : FrameFND_Columns) {
        const std::string name = col.cell + std::to_string(row);
        EXPECT_EQ(Colour(name.c_str()), want) << name;
      }
    }
    EXPECT_EQ(Colour("LblFNDFond0"), plain);  // its design colour
    EXPECT_EQ(Colour("LblFNDTitleFond"), QColor(192, 192, 192));
    EXPECT_EQ(Colour("LblFNDFondSum"), QColor(255, 255, 255));
  }
  // Both rules on one row: red wins.
  auto* fnd = f_->Form_Frame_FND();
  fnd->Refresh_Color(3, 3);
  EXPECT_EQ(Colour("LblFNDKLB3"), red);
  EXPECT_EQ(FundFrameRowColour(3, 3, 3), TFndRowColour::Current);
  EXPECT_EQ(FundFrameRowColour(0, 12, 0), TFndRowColour::Plain);  // a jackpot row of 0 is none
}

// Mode 2 pays the line premium only; at the bingo limit the frame shows it with a bingo premium of
// 0, below the limit all four cells are hidden. The ball-count cells never get a text and, once
// hidden, stay hidden.
TEST_F(MoneyFramesTest, SuperPremiumFrameAtAndBelowTheLimit) {
  SuperPremiums(2, 225, 300, 700);
  const char* all[] = {"LblSup_LIN_MxL", "LblSup_BIN_MxL", "LblSup_LIN_FND", "LblSup_BIN_FND"};
  Refresh();
  ExpectTexts({{"LblSup_LIN_FND", "300"}, {"LblSup_BIN_FND", "0"}, {"LblSup_LIN_MxL", ""}, {"LblSup_BIN_MxL", ""}});
  for (const char* n : all) EXPECT_TRUE(Shown(n)) << n;
  EXPECT_EQ(Fore("LblSup_LIN_FND"), QColor(255, 0, 0));
  EXPECT_EQ(Fore("LblSup_BIN_MxL"), QColor(0, 128, 0));

  DG->KoloTek.Kat[Kat_BIN] = 224;
  Refresh();
  for (const char* n : all) EXPECT_FALSE(Shown(n)) << n;

  struct Case {
    std::uint8_t mode;
    std::int32_t spl;
    bool shown;
    const char *lin, *bin;
  } cases[] = {
      {1, 0, true, "0", "700"}, {3, 300, true, "0", "700"}, {2, 300, true, "300", "0"}, {0, 300, false, "", ""}};
  DG->KoloTek.Kat[Kat_BIN] = 225;
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    DG->IgreTek[1].SUP = c.mode;
    DG->SPL[20] = c.spl;
    Refresh();
    EXPECT_EQ(Shown("LblSup_LIN_FND"), c.shown);
    EXPECT_EQ(Shown("LblSup_BIN_FND"), c.shown);
    EXPECT_FALSE(Shown("LblSup_LIN_MxL"));
    EXPECT_FALSE(Shown("LblSup_BIN_MxL"));
    if (c.shown) ExpectTexts({{"LblSup_LIN_FND", c.lin}, {"LblSup_BIN_FND", c.bin}});
  }
}

// A jocker not allowed is hidden with its texts kept; a fund of 0 shows 0.
TEST_F(MoneyFramesTest, JockerFrameHidesAJockerNotAllowed) {
  DG->JckDoz[0] = 1, DG->JckDoz[1] = 0, DG->JckDoz[2] = 1;
  DG->JckFnd[0] = 500, DG->JckFnd[1] = 70, DG->JckFnd[2] = 0;
  DG->JckLop[0] = 17, DG->JckLop[1] = -5, DG->JckLop[2] = 91;
  Refresh();
  ExpectTexts({{"LblJCK_Title1", "JOCKER"},
               {"LblJCK_FND1", "500"},
               {"LblJCK_MxL1", "17"},
               {"LblJCK_Title2", "R.JOCKER"},
               {"LblJCK_FND2", ""},
               {"LblJCK_MxL2", ""},
               {"LblJCK_Title3", "91"},
               {"LblJCK_FND3", "0"},
               {"LblJCK_MxL3", "91"}});
  for (const char* n : {"LblJCK_Title2", "LblJCK_FND2", "LblJCK_MxL2"}) EXPECT_FALSE(Shown(n)) << n;
  for (const char* n : {"LblJCK_Title1", "LblJCK_FND1", "LblJCK_MxL3"}) EXPECT_TRUE(Shown(n)) << n;

  DG->JckDoz[0] = 0;
  DG->JckFnd[0] = 900;
  DG->JckDoz[1] = 1;
  Refresh();
  EXPECT_FALSE(Shown("LblJCK_FND1"));
  EXPECT_EQ(Text("LblJCK_FND1"), "500");  // kept for when it is allowed again
  ExpectTexts({{"LblJCK_FND2", "70"}, {"LblJCK_MxL2", "-5"}});
  DG->JckDoz[0] = 1;
  Refresh();
  EXPECT_TRUE(Shown("LblJCK_FND1"));
  EXPECT_EQ(Text("LblJCK_FND1"), "900");
}

// Only the full refresh fills the frames: a tick without the refresh flag leaves them as they are.
TEST_F(MoneyFramesTest, FilledOnlyByTheFullRefresh) {
  Refresh();
  DG->KoloTek.Kat[Kat_UPL] = 999;
  DG->JckDoz[0] = 1;
  DG->JckFnd[0] = 123;
  DG->ImaPromene = 0;
  f_->acSettings_MainTimer_OnTimerExecute();
  EXPECT_EQ(Text("LblKasaSadUPL"), "450");
  EXPECT_EQ(Text("LblJCK_FND1"), "");
  f_->acFile_MainRefresh();
  EXPECT_EQ(Text("LblKasaSadUPL"), "999");
  EXPECT_EQ(Text("LblJCK_FND1"), "123");
}

// The sum cells of both frames follow "Show SUM 2"; the other cells stay.
TEST_F(MoneyFramesTest, SumCellsFollowTheSecondSumSwitch) {
  const char* sums[] = {"LblFNDFondSum",  "LblFNDJuceSum", "LblFNDRazlikaSum", "LblFNDSPPSum",
                        "LblFNDIzlazSum", "LblFNDKLBSum",  "LblKasaSumKLB",    "LblKasaSumDOD",
                        "LblKasaSumSPP",  "LblKasaSumJCK", "LblKasaSumSUM"};
  for (std::uint8_t on : {0, 1}) {
    CFG.Info_Sum2 = on;
    Refresh();
    for (const char* n : sums) EXPECT_EQ(Shown(n), on != 0) << n;
    EXPECT_TRUE(Shown("LblKasaSumPro"));
    EXPECT_TRUE(Shown("LblFNDFond5"));
  }
}

// Every cell draws its single-line border on all four sides in black, whatever colour its text has
// (the super frame's green and red), and its text in its own colour.
TEST_F(MoneyFramesTest, EveryCellHasABlackSingleLineBorder) {
  SuperPremiums(3, 0, 8888, 8888);
  DG->JckDoz[0] = 1;
  DG->JckFnd[0] = 8888;
  Refresh();
  for (const char* frame : {"Form_Frame_Kasa", "Form_Frame_FND", "Form_Frame_SUP", "Form_Frame_JCK"}) {
    for (QLabel* l : f_->C(frame)->findChildren<QLabel*>()) {
      const std::string name = l->objectName().toStdString();
      const QImage img = l->grab().toImage();
      const int w = img.width(), h = img.height();
      for (QPoint at : {QPoint(w / 2, 0), QPoint(w / 2, h - 1), QPoint(0, h / 2), QPoint(w - 1, h / 2)})
        EXPECT_EQ(img.pixelColor(at), QColor(Qt::black)) << name << " at " << at.x() << "," << at.y();
    }
  }
  // The amounts in red inside the black border.
  const QColor colour(255, 0, 0);
  for (const char* name : {FrameSUP_LinFnd, FrameSUP_BinFnd}) {
    const QImage img = f_->C(name)->grab().toImage();
    bool inked = false;
    for (int y = 1; y < img.height() - 1; ++y)
      for (int x = 1; x < img.width() - 1; ++x) {
        const QColor c = img.pixelColor(x, y);  // a glyph's core, its edges smoothed
        inked = inked || (std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40 &&
                          std::abs(c.blue() - colour.blue()) < 40);
      }
    EXPECT_TRUE(inked) << name << " shows no text in its colour";
  }
}

// Every cell lies inside its frame.
TEST_F(MoneyFramesTest, CellsLieInsideTheirFrames) {
  for (const char* frame : {"Form_Frame_Kasa", "Form_Frame_FND", "Form_Frame_SUP", "Form_Frame_JCK"}) {
    QWidget* f = f_->C(frame);
    ASSERT_NE(f, nullptr) << frame;
    const QList<QLabel*> cells = f->findChildren<QLabel*>();
    EXPECT_FALSE(cells.isEmpty()) << frame;
    for (QLabel* l : cells) {
      EXPECT_TRUE(QRect(QPoint(0, 0), f->size()).contains(l->geometry())) << l->objectName().toStdString();
      EXPECT_EQ(l->height(), 17) << l->objectName().toStdString();
    }
  }
}

}  // namespace
