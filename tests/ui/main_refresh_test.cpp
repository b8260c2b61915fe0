// The full refresh on a known day: information board, sales, funds, waiting counts, both winners
// panels, the rotation command; 0 shown as an empty text where the window does so.
#include "ui/main_refresh.h"

#include <QAction>
#include <QListWidget>
#include <algorithm>
#include <filesystem>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "draw/ranking_list.h"
#include "draw/sold_runs.h"
#include "refresh_fixture.h"

namespace {

using uitest::RefreshTest;

// Lays a small, fully known day into DG and CFG. Each test changes a few of its values, calls
// acFile_MainRefresh() and reads the widgets by name, so the expected texts below depend on the
// numbers set here.
class MainRefreshTest : public RefreshTest {
 protected:
  // The base set-up must run first: the values here are laid over the state it leaves.
  void SetUp() override {
    RefreshTest::SetUp();
    CFG.BingoTombola = 0;
    DG->TkB = 0;
    // Both rounds are emptied before single fields are filled. The empty texts expected for the
    // second line and bingo winners rely on everything else being zero.
    DG->KoloTek = TKolo{};
    DG->KoloLast = TKolo{};
    DG->KoloTek.VI = 0;
    TVIParam& g = DG->IgreTek[0];
    g.Cen = 60;
    g.TkTb = 1;  // the price of a board of six
    g.MxL[Kat_LIN] = 90;
    g.Fnd[Kat_LIN] = 0;
    g.SUP = 0;
    g.LN1b = 0;
    g.MxL[Kat_BON] = 40;
    g.Fnd[Kat_BON] = 300;
    DG->AutoMxL[0].nZa = Kat_BON;
    TKolo& k = DG->KoloTek;
    TPROBlok& p = k.ProBlok;
    // Seller 1 sold 12 from series 3, 6 of them free; seller 2 sold 6 from 200.
    p.Ser[0] = 3, p.Poc[0] = 101, p.End[0] = 113, p.Sold[0] = 12, p.Bes[0] = 6;
    // End is one past the last ticket: 200 to 206 are six tickets, as 101 to 113 are twelve.
    p.Ser[1] = 0, p.Poc[1] = 200, p.End[1] = 206, p.Sold[1] = 6, p.Bes[1] = 0;
    // Totals of the seller rows, entered by hand: 12 + 6 sold, 6 + 0 free. The board's
    // Label_INF_PRO shows the difference, 18 - 6 = 12.
    k.Kat[Kat_PRO] = 18;
    k.Kat[Kat_BES] = 6;
    k.Ispl[Kat_LIN] = 1000;
    k.Ispl[Kat_BON] = 2500;
    k.Ispl[Kat_BIN] = 5000;
    // Three balls; a line found on three tickets, confirmed at ball 3.
    for (int b : {5, 44, 17}) DG->Red[++DG->BrLop] = static_cast<std::uint8_t>(b);
    // Repeats the last ball in Red, which is filled from index 1 while BrLop counts along, so 17
    // stands at index 3.
    DG->Kug = 17;
    // This count, not the content of Auto, decides how many winners show: rows 4 and 5 are filled
    // below, yet their labels must stay empty.
    k.DobCnt[Faza_Lin].CntAuto = 3;
    const std::uint16_t lin[5] = {11, 22, 33, 44, 55};  // rows 4 and 5 are left over from before
    for (int r = 1; r <= 5; ++r) k.Dob[Faza_Lin].Auto[r] = lin[r - 1];
    k.DobLop[Faza_Lin] = 3;
    // The zeros are deliberate: the waiting group shows "0" where most other labels show an empty
    // text.
    DG->CntLin = 3, DG->MinLin = 0, DG->CntLn2 = 0, DG->MinLn2 = 4, DG->CntBin = 12, DG->MinBin = 9;
    // The previous round ended with ticket 777 at ball 52.
    DG->KoloLast.DobCnt[Faza_Bin].CntAuto = 1;
    DG->KoloLast.Dob[Faza_Bin].Auto[1] = 777;
    DG->KoloLast.DobLop[Faza_Bin] = 52;
    DG->KoloLast.Ispl[Kat_BIN] = 9000;
    CFG.JPTd = 0;
    CFG.JPT = 12345;
  }
};

TEST_F(MainRefreshTest, KnownDayFillsEveryPanel) {
  f_->acFile_MainRefresh();
  const std::pair<const char*, const char*> expected[] = {
      // Information board.
      {"Label_LopID", "3"}, {"Label_KUG", "17"}, {"Label_INF_LOP", "3"}, {"Label_INF_CEN", "60"},
      {"Label_INF_LIN", "1000"}, {"Label_INF_LN2", ""}, {"Label_INF_BIN", "5000"}, {"Label_INF_BON", "2500"},
      {"Label_INF_MxL", "40"}, {"Label_INF_PRO", "12"},
      // Sales: (12 - 6) x 60 div 6 = 60, (6 - 0) x 60 div 6 = 60; the sum row (6 + 6) x 60 div 6.
      {"EditProSer1", "3"}, {"EditProPoc1", "101"}, {"EditProEnd1", "113"}, {"EditProBes1", "6"},
      {"LabelProSold1", "12"}, {"LabelProUpl1", "60"}, {"EditProSer2", ""}, {"EditProPoc2", "200"},
      {"EditProBes2", ""}, {"LabelProUpl2", "60"}, {"EditProPoc3", ""}, {"LabelProSold6", ""}, {"LabelProUpl6", ""},
      {"LabelProBesSum", "6"}, {"LabelProSoldSum", "18"}, {"LabelProUplSum", "120"},
      // Waiting group, 0 shown.
      {"LabelWaitLin1Cnt", "3"}, {"LabelWaitLin1Min", "0"}, {"LabelWaitLin2Cnt", "0"}, {"LabelWaitLin2Min", "4"},
      {"LabelWaitLin3Cnt", "12"}, {"LabelWaitLin3Min", "9"},
      // Current round: three line winners, nothing else found.
      {"LabelDobLin1", "11"}, {"LabelDobLin2", "22"}, {"LabelDobLin3", "33"}, {"LabelDobLin4", ""},
      {"LabelDobLin5", ""}, {"LabelDobLoLinMG", "3"}, {"LabelDobFndLinMG", "1000"}, {"LabelDobLn21", ""},
      {"LabelDobLoLn2MG", ""}, {"LabelDobFndLn2MG", ""}, {"LabelDobBin1", ""}, {"LabelDobLoBinMG", ""},
      {"LabelDobFndBinMG", "5000"},
      // Previous round.
      {"LabelDobBin1LG", "777"}, {"LabelDobBin2LG", ""}, {"LabelDobLoBinLG", "52"}, {"LabelDobFndBinLG", "9000"},
      {"LabelDobLin1LG", ""}, {"LabelDobFndLinLG", ""},
      {"LblFND_JPTd", "0"}, {"LblFND_JPT", "12345"},
  };
  for (const auto& [name, text] : expected) EXPECT_EQ(Text(name), text) << name;
}

TEST_F(MainRefreshTest, FundTableShowsTheGamesOfTheDisplaySlots) {
  // Clears the old orders, so that only the seven games numbered below compete for the six rows.
  for (TVIName& n : VI_Names) n.Order = 0;
  // Orders 1..7 on games 11 down to 5; order 5 (slot 4) is not shown.
  for (int g = 11; g >= 5; --g) {
    // Game 11 gets order 1 and game 5 order 7. Game 7 gets order 5, the one not shown, so the rows
    // run 11, 10, 9, 8, 6, 5.
    VI_Names[g].Order = static_cast<std::uint8_t>(12 - g);
    VI_Names[g].Name = "IGRA " + std::to_string(g);
    DG->IgreTek[g].Fnd[Kat_BON] = 1000 * g;
    DG->IgreTek[g].MxL[Kat_BON] = static_cast<std::uint8_t>(40 + g);
  }
  // A fund of 0 empties only its own text; the row keeps its name and its maximum, 40 + 6 = 46.
  DG->IgreTek[6].Fnd[Kat_BON] = 0;
  VI_Names[0].Name = "FIXNA";
  f_->acFile_MainRefresh();
  const char* rows[6][3] = {{"IGRA 11", "11000", "51"}, {"IGRA 10", "10000", "50"}, {"IGRA 9", "9000", "49"},
                            {"IGRA 8", "8000", "48"},   {"IGRA 6", "", "46"},         {"IGRA 5", "5000", "45"}};
  for (int r = 1; r <= 6; ++r) {
    EXPECT_EQ(Text("FND" + std::to_string(r) + "_Label"), rows[r - 1][0]) << r;
    EXPECT_EQ(Text("EditFond" + std::to_string(r)), rows[r - 1][1]) << r;
    EXPECT_EQ(Text("EditMx" + std::to_string(r)), rows[r - 1][2]) << r;
  }
  EXPECT_EQ(Text("Label_VI_Title"), "FIXNA");
}

TEST_F(MainRefreshTest, GameMenuNamesRunFromGameElevenDown) {
  for (int g = 0; g < 12; ++g) VI_Names[g].Name = "IGRA " + std::to_string(g);
  f_->acFile_MainRefresh();
  // The game number is 11 less the number in the action's name: acVI_09 shows game 2.
  const std::pair<const char*, const char*> entries[] = {
      {"acVI_00", "IGRA 11"}, {"acVI_01", "IGRA 10"}, {"acVI_09", "IGRA 2"}, {"acVI_11", "IGRA 0"}};
  for (const auto& [action, name] : entries) {
    QAction* a = f_->ActionList().Action(action);
    ASSERT_NE(a, nullptr) << action;
    EXPECT_EQ(a->text().toStdString(), name) << action;
  }
}

TEST_F(MainRefreshTest, BonusMaximumBallShowsUntilItsBall) {
  struct Case {
    std::uint8_t brLop;
    const char* mxl;
    const char* bon;
  };
  // Tries both sides of the maximum of 40: ball 40 itself still shows the bonus, ball 41 clears
  // both the maximum and the amount.
  for (const Case& c : {Case{39, "40", "2500"}, Case{40, "40", "2500"}, Case{41, "", ""}}) {
    DG->BrLop = c.brLop;
    f_->acFile_MainRefresh();
    EXPECT_EQ(Text("Label_INF_MxL"), c.mxl) << int(c.brLop);
    EXPECT_EQ(Text("Label_INF_BON"), c.bon) << int(c.brLop);
  }
}

// Seller 1 has 12 - 6 = 6 paid tickets, 6 x 60 = 360. With TkTb 1 this is divided by the board:
// 360 div 6 = 60, 360 div 5 = 72. With TkTb 0 the price is for one ticket and 360 stays.
TEST_F(MainRefreshTest, PaymentsFollowTheTicketsOfABoard) {
  struct Case {
    std::uint8_t tombola, base, tkTb;
    const char* upl1;  // seller 1: 12 sold, 6 free, 60
  };
  // The tombola mode and base 2 have boards of five, as the stake is computed.
  for (const Case& c : {Case{0, 0, 1, "60"}, Case{1, 0, 1, "72"}, Case{0, 2, 1, "72"}, Case{0, 0, 0, "360"}}) {
    CFG.BingoTombola = c.tombola;
    DG->TkB = c.base;
    DG->IgreTek[0].TkTb = c.tkTb;
    f_->acFile_MainRefresh();
    EXPECT_EQ(Text("LabelProUpl1"), c.upl1) << int(c.tombola) << int(c.base) << int(c.tkTb);
  }
}

TEST_F(MainRefreshTest, EmptyRoundShowsEmptyTextsAndPaidZero) {
  DG->KoloTek = TKolo{};
  DG->KoloTek.VI = 0;
  DG->IgreTek[0].Cen = 0;
  // The ball count and last ball lie in DG itself, so emptying the round does not reset them.
  DG->BrLop = 0;
  DG->Kug = 0;
  f_->acFile_MainRefresh();
  for (const char* name : {"Label_LopID", "Label_KUG", "Label_INF_LOP", "Label_INF_CEN", "Label_INF_LIN",
                           "Label_INF_BIN", "EditProSer1", "LabelProSoldSum", "LabelProUplSum", "LabelDobLin1"})
    EXPECT_EQ(Text(name), "") << name;
  EXPECT_EQ(Text("Label_INF_PRO"), "0");
}

TEST_F(MainRefreshTest, RotationIsAllowedOnlyBeforeTheFirstBall) {
  QAction* altR = f_->ActionList().Action("acBub_Cmd_AltR");
  ASSERT_NE(altR, nullptr);
  // The second 0 shows that the command comes back once the balls are cleared.
  for (std::uint8_t brLop : {0, 1, 0}) {
    DG->BrLop = brLop;
    f_->acFile_MainRefresh();
    EXPECT_EQ(altR->isEnabled(), brLop == 0) << int(brLop);
  }
}

TEST_F(MainRefreshTest, ShowSumOffKeepsTheCashFrameHidden) {
  CFG.bSistem_Show_CIF_Only = 0;
  CFG.Info_Sum = 0;
  // Refreshes twice, so a frame that appeared only on a repeated refresh would be caught.
  for (int i = 0; i < 2; ++i) {
    f_->acFile_MainRefresh();
    EXPECT_FALSE(Shown("Form_Frame_Kasa"));
    EXPECT_TRUE(Shown("Panel_INF"));
  }
  // Now the sum is switched on, but the CIF_Only setting must still keep the frame hidden.
  CFG.Info_Sum = 1;
  CFG.bSistem_Show_CIF_Only = 1;
  f_->acFile_MainRefresh();
  EXPECT_FALSE(Shown("Form_Frame_Kasa"));
}

}  // namespace

namespace {

using uitest::RefreshTest;

// The road of the balls through the real recalculation: six tickets sold, the first row of
// ticket 1 drawn.
class DayRoadTest : public RefreshTest {
 protected:
  void SetUp() override {
    RefreshTest::SetUp();
    std::filesystem::create_directories(root_ + "/C/ZR/Bingo/Arh/CfgW");
  }
};

TEST_F(DayRoadTest, DrawnLineShowsInEveryPanel) {
  const std::uint8_t card[15] = {1, 12, 23, 34, 45, 6, 17, 28, 39, 50, 7, 18, 29, 60, 71};
  std::copy(std::begin(card), std::end(card), BazaTik->Tiket[1].Num);
  // Tickets 2 to 6 get the numbers 75 to 89, none of which is drawn, so only ticket 1 can win.
  for (int t = 2; t <= 6; ++t)
    for (int c = 0; c < 15; ++c) BazaTik->Tiket[t].Num[c] = static_cast<std::uint8_t>(75 + c);
  for (TVIParam* g : {&DG->IgreTek[DG->KoloTek.VI], &DG->IgreBak[DG->KoloTek.VI]}) g->MxL[Kat_LIN] = 90;
  TPROBlok& p = DG->KoloTek.ProBlok;
  p.Ser[0] = 1, p.Poc[0] = 1, p.End[0] = 7, p.Sold[0] = 6, p.Bes[0] = 0;
  Intervl_Refresh();
  DG->ImaPromene = 1;
  f_->acSettings_MainTimer_OnTimerExecute();
  // The balls go in through the window's click handler, so the count 5 and last ball 45 are
  // results of the program, not values set by the test.
  for (int b : {1, 12, 23, 34, 45}) f_->CIF_PanelClick(b);
  f_->acSettings_MainTimer_OnTimerExecute();
  RL_Make();  // as the serial tick does
  f_->acSettings_MainTimer_OnTimerExecute();
  // The last four balls run from oldest to newest: LabelKugLast0 shows 12, the second ball, and
  // LabelKugLast3 shows 45.
  const std::pair<const char*, const char*> expected[] = {
      {"Label_LopID", "5"},       {"Label_INF_LOP", "5"},       {"Label_KUG", "45"},
      {"LabelProSold1", "6"},     {"LabelProSoldSum", "6"},     {"EditProPoc1", "1"},
      {"EditProEnd1", "7"},       {"LabelWaitLin1Cnt", "1"},    {"LabelWaitLin1Min", "0"},
      {"LabelDobLin1", "1"},      {"LabelDobLin2", ""},         {"LabelRLTk1", "1"},
      {"LabelRLTk1Lop", "0"},     {"LabelKugLast3", "45"},      {"LabelKugLast0", "12"},
  };
  for (const auto& [name, text] : expected) EXPECT_EQ(Text(name), text) << name;
  // rfind with position 0 tests only the beginning of the text, so whatever follows the ticket
  // number is left open.
  EXPECT_EQ(Text("Label_Upozorenje1").rfind("DOBITAK LINIJA1 : 1\r\nTIKET: 1", 0), 0u) << Text("Label_Upozorenje1");
  auto* lb = f_->C<QListWidget>("CheckListBoxDobTk1");
  ASSERT_EQ(lb->count(), 1);
  // The number is padded on the left to five characters.
  EXPECT_EQ(lb->item(0)->text(), "    1");
}

}  // namespace
