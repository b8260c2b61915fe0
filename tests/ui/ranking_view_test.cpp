// The ranking table, the SPY lists, the winners' checklist and its click, and the winner texts
// with their colours over main-timer ticks, on tickets and balls set by hand.
#include "ui/ranking_view.h"

#include <QApplication>
#include <QListWidget>
#include <QDialog>
#include <QMouseEvent>
#include <QTimer>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "draw/ranking_list.h"
#include "refresh_fixture.h"
#include "support/play_state.h"
#include "voice/voice_globals.h"

namespace {

using uitest::RefreshTest;

class RankingViewTest : public RefreshTest {
 protected:
  void SetUp() override {
    RefreshTest::SetUp();
    EmptyDraw();
    DG->KoloTek = TKolo{};
    DG->KoloTek.VI = 0;
    // A limit of 90 keeps the maximum-ball warnings out of tests that draw only a few balls.
    DG->IgreTek[0].MxL[Kat_LIN] = 90;
    DG->IgreTek[0].MxL[Kat_BON] = 90;
    DG->bLin = DG->bLn2 = DG->bBinOK = 0;
    CFG.Panel_SPY = 0;
    CFG.bSistem_Show_CIF_Only = 0;
    CFG.Hide_RL_TkOne = 0;
  }
  // fali, the count of numbers the ticket still misses, is given by hand and must fit the balls
  // the test draws.
  static void Sell(int t, int fali, std::initializer_list<int> nums) { testsupport::MarkSold(t, fali, nums); }
  static void Draw(std::initializer_list<int> balls) { testsupport::MarkDrawn(balls); }
  static void DrawFirst(int n) {
    for (int b = 1; b <= n; ++b) Draw({b});
  }
  // Bingo phase after balls 10, 20, 33: tickets 4 (with 33) and 9 full, 3 one short, 7 two short.
  void BingoCandidates() {
    DG->bLin = 1;
    Draw({10, 20, 33});
    Sell(4, 0, {10, 20, 33});
    Sell(9, 0, {10, 20});
    Sell(3, 1, {10, 20, 50});
    Sell(7, 2, {33, 60, 70});
    // The lowest missing counts and the number of tickets that have them are set by hand to match
    // the sales above: two full tickets for bingo, one for the line. RL_Make comes last, when
    // tickets and balls are in place.
    DG->MinBin = 0;
    DG->CntBin = 2;
    DG->MinLin = 0;
    DG->CntLin = 1;
    RL_Make();
  }
  // Pairs each item's text, the ticket number padded to five characters, with its tick, in list
  // order.
  std::vector<std::pair<std::string, bool>> Checklist() const {
    std::vector<std::pair<std::string, bool>> v;
    auto* lb = f_->C<QListWidget>("CheckListBoxDobTk1");
    for (int i = 0; i < lb->count(); ++i)
      v.emplace_back(plat::FromQt(lb->item(i)->text()), lb->item(i)->checkState() == Qt::Checked);
    return v;
  }
  // Runs the timer's handler directly, so a test decides how many ticks pass and waits for none.
  void Tick() { f_->acSettings_MainTimer_OnTimerExecute(); }
};

using Items = std::vector<std::pair<std::string, bool>>;

TEST_F(RankingViewTest, RankingTableShowsTheBestTicketsAndTheLastBalls) {
  BingoCandidates();
  acFile_MainRefresh_RL(*f_);
  // Tickets are ordered by missing count, 4 and 9 with 0, then 3 with 1 and 7 with 2, and ranks
  // without a ticket show "0". The first waiting row holds CntBin and MinBin. The last ball stands
  // at the right end, so with three balls the leftmost place is still "0".
  const std::pair<const char*, const char*> expected[] = {
      {"LabelRLTk1", "4"},     {"LabelRLTk1Lop", "0"},    {"LabelRLTk2", "9"},       {"LabelRLTk2Lop", "0"},
      {"LabelRLTk3", "3"},     {"LabelRLTk3Lop", "1"},    {"LabelRLTk4", "7"},       {"LabelRLTk4Lop", "2"},
      {"LabelRLTk5", "0"},     {"LabelRLTk6Lop", "0"},    {"LabelRLTkWait1", "2"},   {"LabelRLTkWaitLop1", "0"},
      {"LabelKugLast0", "0"},  {"LabelKugLast1", "10"},   {"LabelKugLast2", "20"},   {"LabelKugLast3", "33"},
  };
  for (const auto& [name, text] : expected) EXPECT_EQ(Text(name), text) << name;
  DG->bLin = 0;  // the line phase shows the line counts in the first waiting row
  DG->CntLin = 5;
  DG->MinLin = 2;
  acFile_MainRefresh_RL(*f_);
  EXPECT_EQ(Text("LabelRLTkWait1"), "5");
  EXPECT_EQ(Text("LabelRLTkWaitLop1"), "2");
}

TEST_F(RankingViewTest, FixedTicketNotSoldIsLetGo) {
  BingoCandidates();
  // Ticket 9 is sold and stays fixed. 50 was not sold, -3 is too low and 30000 too high; each of
  // them is reset to 0, the value for no fixed ticket.
  for (auto [fixed, after] : {std::pair{9, 9}, {50, 0}, {-3, 0}, {30000, 0}}) {
    CFG.Hide_RL_TkOne = fixed;
    acFile_MainRefresh_RL(*f_);
    EXPECT_EQ(CFG.Hide_RL_TkOne, after) << fixed;
  }
}

TEST_F(RankingViewTest, SpyListsMarkTheNumbersThatCompleteNearTickets) {
  CFG.Panel_SPY = 1;
  DG->bLin = 1;
  DrawFirst(13);
  Sell(1, 2, {1, 2, 3, 25, 61});  // needs 25 and 61
  Sell(2, 3, {4, 25, 70, 80});    // needs 25, 70, 80: 25 is already in list 2
  Sell(3, 3, {6, 90, 70});        // needs 70, 90
  DG->MinBin = 2;
  RL_Make();
  // List n gathers the numbers missing on tickets that are n short, each number once and in rising
  // order. 25 is missing on tickets 1 and 2 but stands in list 2 alone, and list 3 gets 70 and 80
  // from ticket 2 and 90 from ticket 3. List 1 is empty, as no ticket is one short.
  EXPECT_EQ(SpyTexts(), (std::array<std::string, 3>{"", "25 61 ", "70 80 90 "}));
  acFile_MainRefresh_RL(*f_);
  EXPECT_EQ(Text("StaticText_SPY_1"), "");
  EXPECT_EQ(Text("StaticText_SPY_2"), "25 61 ");
  EXPECT_EQ(Text("StaticText_SPY_3"), "70 80 90 ");
  EXPECT_TRUE(Shown("Panel_SPY"));
  EXPECT_TRUE(Shown("Panel_TK3"));
  EXPECT_EQ(f_->C("Panel_SPY")->geometry(), QRect(670, 0, 360, 320));

  // 14 balls and the best ticket one short: list 1 shows its number; list 2 (1 <= MinBin <= 2)
  // still builds, list 3 as well.
  Draw({14});
  Sell(4, 1, {14, 33});
  DG->MinBin = 1;
  RL_Make();
  EXPECT_EQ(SpyTexts(), (std::array<std::string, 3>{"33 ", "25 61 ", "70 80 90 "}));

  // Switching the panel off must also blank the texts, not just hide them.
  CFG.Panel_SPY = 0;
  acFile_MainRefresh_RL(*f_);
  for (const char* name : {"StaticText_SPY_1", "StaticText_SPY_2", "StaticText_SPY_3"}) EXPECT_EQ(Text(name), "");
  EXPECT_FALSE(Shown("Panel_SPY"));
  EXPECT_FALSE(Shown("Panel_TK3"));
}

TEST_F(RankingViewTest, SpyListsWaitForTheirBallCounts) {
  CFG.Panel_SPY = 1;
  DG->bLin = 1;
  DrawFirst(11);
  Sell(1, 1, {1, 50});
  Sell(2, 3, {60, 70, 80});
  DG->MinBin = 1;
  RL_Make();
  struct Case {
    int draw;
    std::array<std::string, 3> texts;
  };
  // 11 balls: none; 12: list 3; 13: lists 2 and 3 (list 2 has no ticket); 14: all three.
  for (const Case& c : {Case{0, {"", "", ""}}, Case{12, {"", "", "60 70 80 "}}, Case{13, {"", "", "60 70 80 "}},
                        Case{14, {"50 ", "", "60 70 80 "}}}) {
    // The ball just drawn is on neither ticket, so their missing counts stay right and RL_Make
    // need not run again; the ball count alone opens the lists.
    if (c.draw) Draw({c.draw});
    EXPECT_EQ(SpyTexts(), c.texts) << int(DG->BrLop);
  }
}

TEST_F(RankingViewTest, ChecklistListsLineWinnersAndBingoCandidates) {
  BingoCandidates();
  DG->KoloTek.DobLop[Faza_Lin] = 2;  // the line was confirmed before the last ball
  acFile_MainRefresh_ChkListDobTk(*f_);
  // Ticket 4 is ticked because it holds the last ball, 33; ticket 9 was already full without it.
  EXPECT_EQ(Checklist(), (Items{{"    4", true}, {"    9", false}}));

  DG->KoloTek.DobLop[Faza_Lin] = 3;  // confirmed at the present ball: the line winners stay
  acFile_MainRefresh_ChkListDobTk(*f_);
  // Ticket 4 appears twice, first as a line winner, which is not ticked, and then as a bingo
  // candidate.
  EXPECT_EQ(Checklist(), (Items{{"    4", false}, {"    4", true}, {"    9", false}}));

  DG->MinBin = 1;
  DG->MinLin = 1;
  acFile_MainRefresh_ChkListDobTk(*f_);
  EXPECT_TRUE(Checklist().empty());
}

TEST_F(RankingViewTest, ChecklistInTheLinePhase) {
  Draw({10, 20, 33});
  Sell(5, 0, {10, 20, 33});
  Sell(8, 0, {10, 20, 33});
  Sell(2, 1, {10});
  DG->MinLin = 0;
  DG->CntLin = 2;
  // With the best ticket 12 short there is no bingo candidate, so the list holds just the two line
  // winners; ticket 2, one short of the line, is left out.
  DG->MinBin = 12;
  RL_Make();
  acFile_MainRefresh_ChkListDobTk(*f_);
  EXPECT_EQ(Checklist(), (Items{{"    5", false}, {"    8", false}}));
}

TEST_F(RankingViewTest, ClickOnAnItemSetsTheTicketToCheck) {
  auto* lb = f_->C<QListWidget>("CheckListBoxDobTk1");
  lb->clear();
  for (const char* text : {"  123", "    0", "99999", "12a"}) new QListWidgetItem(text, lb);
  BazaTik->TK = 5;
  CFG.TkB_Cnt[DG->TkB] = 1944;
  boxes_.Clear();
  // A click that hits no item passes a null item and must change nothing.
  CheckListBoxDobTk1Click(*f_, nullptr);
  EXPECT_EQ(BazaTik->TK, 5);
  // These texts are ticked and kept in sDobTk_Sel like any other, but do not reach TK: 0 is below
  // the first ticket, 99999 is above the 1944 of the base, and "12a" is not a number.
  for (int i : {1, 2, 3}) {
    CheckListBoxDobTk1Click(*f_, lb->item(i));
    EXPECT_EQ(lb->item(i)->checkState(), Qt::Checked);
    EXPECT_EQ(BazaTik->TK, 5) << i;
  }
  EXPECT_TRUE(boxes_.shown.empty());  // nothing started
  EXPECT_EQ(sDobTk_Sel, "12a");
  CheckListBoxDobTk1Click(*f_, lb->item(0));
  EXPECT_EQ(sDobTk_Sel, "  123");
  EXPECT_EQ(BazaTik->TK, 123);
  // The ticket count of the base bounds the number.
  CFG.TkB_Cnt[DG->TkB] = 100;
  sDobTk_Sel = "  123";
  EXPECT_FALSE(DobTk_StrToTK());
}

// A tick that finds the checklist's contents unchanged leaves it alone, a click's mark included;
// when they change it is rebuilt, and a clicked ticket still listed keeps its mark.
TEST_F(RankingViewTest, TheChecklistIsRebuiltOnlyWhenItsContentsChange) {
  BingoCandidates();
  DG->KoloTek.DobLop[Faza_Lin] = 2;
  Tick();
  auto* lb = f_->C<QListWidget>("CheckListBoxDobTk1");
  ASSERT_EQ(lb->count(), 2);
  // The pointer serves as identity: a rebuild would put new items in the list even if their texts
  // were the same.
  QListWidgetItem* first = lb->item(0);
  lb->item(1)->setCheckState(Qt::Checked);  // as a click leaves it
  lb->setCurrentRow(1);
  Tick();
  EXPECT_EQ(lb->item(0), first);  // the same items
  EXPECT_EQ(Checklist(), (Items{{"    4", true}, {"    9", true}}));
  DG->KoloTek.DobLop[Faza_Lin] = 3;  // the line winners come back in front
  Tick();
  EXPECT_EQ(Checklist(), (Items{{"    4", false}, {"    4", true}, {"    9", true}}));
  ASSERT_NE(lb->currentItem(), nullptr);
  // The current item is compared by its text because the rebuild moved ticket 9 from row 1 to row
  // 2.
  EXPECT_EQ(plat::FromQt(lb->currentItem()->text()), "    9");
  DG->MinBin = 1;
  DG->MinLin = 1;
  Tick();
  EXPECT_TRUE(Checklist().empty());
}

// A click whose press and release fall on two sides of main-timer ticks still runs the check.
TEST_F(RankingViewTest, AClickHeldAcrossTicksRunsTheCheck) {
  f_->show();
  Draw({10, 20, 33});
  Sell(5, 0, {10, 20, 33});
  Sell(8, 0, {10, 20, 33});
  DG->MinLin = 0;
  DG->CntLin = 2;
  DG->MinBin = 12;
  CFG.TkB_Cnt[DG->TkB] = 1944;
  RL_Make();
  Tick();
  auto* lb = f_->C<QListWidget>("CheckListBoxDobTk1");
  ASSERT_EQ(lb->count(), 2);
  BazaTik->TK = 1;
  const QPoint at = lb->visualItemRect(lb->item(1)).center();
  // An item view takes its mouse events through its viewport, so they are sent there, in viewport
  // coordinates.
  const auto mouse = [&](QEvent::Type type, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(at), lb->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(lb->viewport(), &e);
  };
  // The release opens a modal window and does not return until it closes. The timer fires inside
  // that window's event loop, and it repeats, so a first shot that finds no window does no harm.
  QTimer closer;  // the ticket window the check shows is closed at once
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->close();
  });
  closer.start(5);
  mouse(QEvent::MouseButtonPress, Qt::LeftButton);
  // The ticks between press and release must leave the items in place, since a click counts only
  // if the release meets the item that was pressed.
  Tick();
  Tick();
  mouse(QEvent::MouseButtonRelease, Qt::NoButton);
  EXPECT_EQ(BazaTik->TK, 8);
  EXPECT_EQ(sDobTk_Sel, "    8");
  EXPECT_NE(DailyLog().find("F2 - Provera tiketa"), std::string::npos);
}

// The winner texts and colours on a tick with the blink phase off and on.
struct TWinCase {
  const char* what;
  void (*set)(TDG& d);
  std::string t;
  std::string a;
  bool flashes;
};

// The amount is the payout divided by CntLin, 1000 / 2 = 500, while the number in the text is
// CntAuto. The seven-ticket case sets them apart: the text says 5 and the amount is 1000 / 7 =
// 142. Auto is filled from index 1.
void Line2(TDG& d) {
  d.KoloTek.DobCnt[Faza_Lin].CntAuto = 2;
  d.KoloTek.Dob[Faza_Lin].Auto[1] = 17;
  d.CntLin = 2;
  d.KoloTek.Ispl[Kat_LIN] = 1000;
  d.BrLop = 20;
}
// Bingo and bonus are divided separately and shown side by side: 10000 / 3 = 3333 and 3000 / 3 =
// 1000.
void Bingo3(TDG& d) {
  d.KoloTek.DobCnt[Faza_Bin].CntAuto = 3;
  d.KoloTek.Dob[Faza_Bin].Auto[1] = 4711;
  d.CntBin = 3;
  d.KoloTek.Ispl[Kat_BIN] = 10000;
  d.KoloTek.Ispl[Kat_BON] = 3000;
}

// With line and bingo open together the bingo text takes the place of the line text, and the
// maximum-ball warning is appended to a winner text without a break.
const TWinCase cWinCases[] = {
    {"one to the maximum ball", [](TDG& d) { d.BrLop = 39; }, "Jedna do MAX LOPTE", "Jedna do MAX LOPTE", false},
    {"the maximum ball", [](TDG& d) { d.BrLop = 40; }, "MAXIMALNA LOPTA", "MAXIMALNA LOPTA", false},
    {"past it", [](TDG& d) { d.BrLop = 41; }, "", "", false},
    {"line on two tickets", Line2, "DOBITAK LINIJA1 : 2\r\nTIKET: 17", "500", true},
    {"line on seven tickets",
     [](TDG& d) {
       Line2(d);
       d.KoloTek.DobCnt[Faza_Lin].CntAuto = 5;
       d.CntLin = 7;
     },
     "DOBITAK LINIJA1 : 5\r\nTIKET: 17", "142", true},
    {"line confirmed", [](TDG& d) { Line2(d), d.bLin = 1; }, "", "", false},
    {"line at the maximum ball", [](TDG& d) { Line2(d), d.BrLop = 40; },
     "DOBITAK LINIJA1 : 2\r\nTIKET: 17MAXIMALNA LOPTA", "500", true},
    {"two lines",
     [](TDG& d) {
       d.BrLop = 30;
       d.bLin = 1;
       d.KoloTek.DobCnt[Faza_Ln2].CntAuto = 1;
       d.KoloTek.Dob[Faza_Ln2].Auto[1] = 808;
       d.CntLn2 = 4;
       d.KoloTek.Ispl[Kat_LN2] = 2000;
     },
     "DOBITAK LINIJA 2 : 1\r\nTIKET: 808", "500", true},
    {"two lines without a payout",
     [](TDG& d) {
       d.BrLop = 30;
       d.bLin = 1;
       d.KoloTek.DobCnt[Faza_Ln2].CntAuto = 1;
     },
     "", "", false},
    {"bingo on three tickets", [](TDG& d) { d.BrLop = 50, Bingo3(d); }, "DOBITAK BINGO: 3\r\nTIKET: 4711", "3333 1000",
     true},
    {"line and bingo open together", [](TDG& d) { Line2(d), Bingo3(d); }, "DOBITAK BINGO: 3\r\nTIKET: 4711",
     "3333 1000", true},
    {"bingo settled", [](TDG& d) { d.BrLop = 50, Bingo3(d), d.bBinOK = 1; }, "", "", false},
};

TEST_F(RankingViewTest, WinnerTextsAndColoursOverTicks) {
  DG->IgreTek[0].MxL[Kat_BON] = 40;
  for (const TWinCase& c : cWinCases) {
    // This clears the winners and payouts, but BrLop and the Cnt fields lie outside KoloTek and
    // carry over from the case before, so each case sets its own BrLop. In the case without a
    // payout CntLn2 is still 4, and the payout of 0 is what keeps the text away.
    DG->KoloTek = TKolo{};
    DG->bLin = DG->bLn2 = DG->bBinOK = 0;
    c.set(*DG);
    // Restarting the tick count fixes the blink phase: the first tick has it off, the second on.
    nMainTimer_Tick = 0;
    for (bool blink : {false, true}) {
      Tick();
      ASSERT_EQ(Blink, blink);
      EXPECT_EQ(Text("Label_Upozorenje1"), c.t) << c.what;
      EXPECT_EQ(Text("Label_Upozorenje2"), c.a) << c.what;
      const bool shown = !c.t.empty();
      EXPECT_EQ(Shown("Label_Upozorenje1"), shown) << c.what;
      EXPECT_EQ(Shown("Label_Upozorenje2"), shown) << c.what;
      // Warnings about the maximum ball keep the steady colour; winner texts change to the flash
      // colour while the blink phase is on.
      const QColor want = !shown ? cColor_Quiet : (c.flashes && blink ? cColor_Flash : cColor_Present);
      for (const char* name : {"Label_Upozorenje1", "Label_Upozorenje2", "DobTK_Panel"})
        EXPECT_EQ(Colour(name), want) << c.what << " " << name << " blink " << blink;
    }
  }
}

TEST_F(RankingViewTest, NumbersBoardOnlyKeepsTheWinnerLabelsHidden) {
  CFG.bSistem_Show_CIF_Only = 1;
  Line2(*DG);
  // Starting from 1, a single tick lands in the phase with the blink on, so the panel is expected
  // in the flash colour.
  nMainTimer_Tick = 1;
  Tick();
  // The text is still set while its label stays hidden.
  EXPECT_EQ(Text("Label_Upozorenje1"), "DOBITAK LINIJA1 : 2\r\nTIKET: 17");
  EXPECT_FALSE(Shown("Label_Upozorenje1"));
  EXPECT_FALSE(Shown("Label_Upozorenje2"));
  EXPECT_EQ(Colour("DobTK_Panel"), cColor_Flash);
}

}  // namespace
