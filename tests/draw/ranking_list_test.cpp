// The ranking list: whole lists worked out by hand for the bingo phase and the line phase, the
// counters and their sorting window, the wait numbers, the winner lists and the queries.
#include "draw/ranking_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "support/fixture.h"
#include "support/play_state.h"

namespace {

using testsupport::MarkDrawn;
using testsupport::MarkSold;
using testsupport::SetTicket;

// One list entry: ticket, level, counter, wait number.
struct Row {
  int ticket, missing, counter, wait;
};
bool operator==(const Row& a, const Row& b) {
  return a.ticket == b.ticket && a.missing == b.missing && a.counter == b.counter && a.wait == b.wait;
}
void PrintTo(const Row& r, std::ostream* os) {
  *os << "{" << r.ticket << "," << r.missing << "," << r.counter << "," << r.wait << "}";
}

// Tickets, sales and misses set by hand; the evaluation is not run.
class RankingListTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    ResetRankingList();
    DG->IgreTek[0].MxL[Kat_LIN] = 90;
  }
  void BingoPhase() { DG->bLin = 1; }  // the line won before any later ball: a ball after it
  static std::vector<int> Tickets() {
    std::vector<int> v;
    for (int i = 0; RL_Ticket(i) != 0; ++i) v.push_back(RL_Ticket(i));
    return v;
  }
  static std::vector<Row> List() {
    std::vector<Row> v;
    for (int i = 0; i <= RL_Last && RL_List[i].ticket != 0; ++i)
      v.push_back({RL_List[i].ticket, RL_List[i].missing, RL_List[i].counter, RL_List[i].wait});
    return v;
  }
};

TEST_F(RankingListTest, NoSoldTicketLeavesEveryEntryEmpty) {
  RL_List[3].ticket = 77;
  DG->KoloTek.Dob[Faza_Lin].Auto[1] = 9;
  RL_Make();
  for (int i = 0; i <= RL_Last + 1; ++i) EXPECT_EQ(RL_List[i].ticket, 0) << i;
  EXPECT_EQ(RL_Found(), 0);
  EXPECT_EQ(DG->KoloTek.Dob[Faza_Lin].Auto[1], 9);  // n = 0: nothing stored
  EXPECT_EQ(DG->KoloTek.DobCnt[Faza_Lin].CntAuto, 0);
}

TEST_F(RankingListTest, ListStopsAtOneHundredAndOneEntries) {
  DG->MinLin = 2;
  for (int t = 1; t <= 150; ++t) MarkSold(t, 2);
  RL_Make();
  EXPECT_EQ(RL_Ticket(0), 1);
  EXPECT_EQ(RL_Ticket(100), 101);
  EXPECT_EQ(RL_List[101].ticket, 0);
  EXPECT_EQ(RL_Missing(100), 2);
  EXPECT_EQ(RL_Ticket(101), 0);
  EXPECT_EQ(RL_Missing(200), 0);
  EXPECT_EQ(RL_WaitBall(-1), 0);
}

TEST_F(RankingListTest, BingoPhaseListsTheCardsWonWithTheLastBallFirst) {
  BingoPhase();
  MarkDrawn({10, 20, 33});
  SetTicket(4, {33});
  SetTicket(9, {1, 33});
  SetTicket(2, {5});
  MarkSold(2, 0);
  MarkSold(4, 0);
  MarkSold(9, 0);
  MarkSold(3, 1);
  SetTicket(3, {10, 20, 44, 0, 50});  // one short: waits for 50, the last undrawn number in row order
  MarkSold(7, 2);
  DG->MinBin = 0;
  DG->CntBin = 3;
  DG->JckLop[Jck_JOCKER] = 33;
  DG->JckDoz[Jck_JOCKER] = 1;
  DG->JckLop[Jck_REZERVNI] = 33;  // not allowed: no marker
  RL_Make();
  EXPECT_EQ(Tickets(), (std::vector<int>{4, 9, 2, 3, 7}));
  EXPECT_EQ(RL_Found(), 2);
  EXPECT_EQ(DG->JckPoz[Jck_JOCKER], 2);
  EXPECT_EQ(DG->JckPoz[Jck_REZERVNI], 0);
  EXPECT_EQ(RL_WaitBall(3), 50);
  EXPECT_EQ(RL_Missing(4), 2);
  EXPECT_EQ(RL_List[3].counter, 0);  // counters only in the line phase
  // The three best into the bingo winner list; the line list stays.
  EXPECT_EQ(DG->KoloTek.Dob[Faza_Bin].Auto[1], 4);
  EXPECT_EQ(DG->KoloTek.Dob[Faza_Bin].Auto[3], 2);
  EXPECT_EQ(DG->KoloTek.Dob[Faza_Lin].Auto[1], 0);
}

TEST_F(RankingListTest, LinePhaseOrdersTheLeadersByNumbersStillMissing) {
  MarkDrawn({1, 2, 3, 4, 11, 12, 13, 14});
  // Each misses one number in its best row; on the card 9, 7 and 8 numbers are not drawn.
  SetTicket(1, {1, 2, 3, 4, 5, 11, 12, 23, 24, 25, 31, 32, 33, 34, 35});
  SetTicket(2, {1, 2, 3, 4, 5, 11, 12, 13, 14, 25, 31, 32, 33, 34, 35});
  SetTicket(3, {1, 2, 3, 4, 5, 11, 12, 13, 24, 25, 31, 32, 33, 34, 35});
  for (int t = 1; t <= 3; ++t) MarkSold(t, 1);
  MarkSold(5, 3);
  DG->MinLin = 1;
  DG->CntLin = 3;
  RL_Make();
  EXPECT_EQ(Tickets(), (std::vector<int>{2, 3, 1, 5}));
  EXPECT_EQ(RL_List[0].counter, 7);
  EXPECT_EQ(RL_List[1].counter, 8);
  EXPECT_EQ(RL_List[2].counter, 9);
  EXPECT_EQ(RL_List[0].wait, 0);  // no wait numbers while the line is open
  EXPECT_EQ(DG->KoloTek.Dob[Faza_Lin].Auto[1], 2);
  EXPECT_EQ(DG->KoloTek.DobCnt[Faza_Lin].CntAuto, 0);  // MinLin is not 0

  DG->MinLin = 0;
  for (int t = 1; t <= 3; ++t) MarkSold(t, 0);
  RL_Make();
  EXPECT_EQ(DG->KoloTek.DobCnt[Faza_Lin].CntAuto, 3);
}

TEST_F(RankingListTest, Queries) {
  EXPECT_EQ(RL_LastBall(0), 0);
  MarkDrawn({7, 8, 9});
  EXPECT_EQ(RL_LastBall(0), 9);
  EXPECT_EQ(RL_LastBall(1), 8);
  EXPECT_EQ(RL_LastBall(3), 0);
  SetTicket(5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 90});
  EXPECT_TRUE(RL_TicketHasBall(5, 90));
  EXPECT_FALSE(RL_TicketHasBall(5, 91));
  EXPECT_FALSE(RL_TicketHasBall(0, 0));
  SetTicket(24193, {90});
  EXPECT_FALSE(RL_TicketHasBall(24193, 90));
  MarkSold(24193, 4);
  MarkSold(10, 4);
  BazaTik->Fali[11] = 4;  // not sold
  EXPECT_EQ(RL_CountMissing(4), 2);
  // Thirty balls, 30 the last.
  DG->BrLop = 0;
  for (int b = 1; b <= 30; ++b) MarkDrawn({b});
  EXPECT_EQ(RL_LastBall(0), 30);
  EXPECT_EQ(RL_LastBall(29), 1);
  EXPECT_EQ(RL_LastBall(30), 0);
  EXPECT_EQ(RL_LastBall(-1), 0);
  MarkSold(24192, 0, {30});
  MarkSold(24193, 0, {30});
  EXPECT_TRUE(RL_TicketHasBall(24192, 30));
  EXPECT_FALSE(RL_TicketHasBall(24193, 30));
  EXPECT_FALSE(RL_TicketHasBall(0, 30));
  EXPECT_EQ(RL_CountMissing(0), 2);
  RL_List[0].missing = 0x1B;
  RL_List[0].wait = 44;
  RL_List[0].ticket = 5;
  EXPECT_EQ(RL_Missing(0), 0x0B);
  EXPECT_EQ(RL_WaitBall(0), 44);
  EXPECT_EQ(RL_Ticket(101), 0);
  EXPECT_EQ(RL_Missing(200), 0);
  EXPECT_EQ(RL_WaitBall(101), 0);
}

TEST_F(RankingListTest, SortRangeOrdersOneLevelOnly) {
  const TRL_Entry e[] = {{1, 1, 9, 0}, {2, 1, 7, 0}, {3, 2, 1, 0}, {4, 1, 8, 0}};
  std::memcpy(RL_List, e, sizeof e);
  RL_SortRange(0, 3);
  EXPECT_EQ(RL_List[0].ticket, 2);
  EXPECT_EQ(RL_List[1].ticket, 4);  // swapped past the other level's entry
  EXPECT_EQ(RL_List[2].ticket, 3);
  EXPECT_EQ(RL_List[3].ticket, 1);
  RL_SortRange(3, 3);
  EXPECT_EQ(RL_List[3].ticket, 1);
}

// Balls 1..30 drawn, 30 the last; tickets made to a level by their drawn and undrawn cells.
class RankingAfterThirtyBallsTest : public RankingListTest {
 protected:
  void SetUp() override {
    RankingListTest::SetUp();
    for (int b = 1; b <= 30; ++b) MarkDrawn({b});
  }
  // Ticket t sold at level fali: its first cells drawn numbers, then notDrawn cells of numbers
  // 31.. (of which the first `empty` are empty cells), and the last ball 30 when withLast.
  static void Ticket(int t, int fali, int notDrawn, int empty = 0, bool withLast = false) {
    MarkSold(t, fali);
    std::uint8_t* num = BazaTik->Tiket[t].Num;
    const int drawn = 15 - notDrawn;
    for (int i = 0; i < drawn; ++i) num[i] = static_cast<std::uint8_t>(i + 1);
    if (withLast && drawn > 0) num[0] = 30;
    for (int i = 0; i < notDrawn; ++i) num[drawn + i] = i < empty ? 0 : static_cast<std::uint8_t>(31 + t % 40 + i);
  }
};


TEST_F(RankingAfterThirtyBallsTest, BingoPhaseWinnersWithTheLastBallFirst) {
  DG->bLin = 1;  // the line was won at ball 4: a bingo phase
  DG->KoloTek.DobLop[Faza_Lin] = 4;
  DG->MinBin = 0;
  DG->CntBin = 3;
  Ticket(5, 0, 0);
  Ticket(9, 0, 0, 0, true);
  Ticket(12, 0, 0, 0, true);
  Ticket(3, 0, 0, 0, true);
  BazaTik->Prodat[3] = 0;  // not sold: never listed
  Ticket(20, 1, 1);        // waits for 31 + 20 = 51
  Ticket(2, 1, 1);         // waits for 33
  BazaTik->Tiket[2].Num[0] = 0;  // an empty cell is not a number to wait for
  Ticket(30, 2, 2);
  Ticket(7, 3, 3);
  DG->JckLop[0] = 30;
  DG->JckDoz[0] = 1;
  DG->JckLop[1] = 30;
  DG->JckDoz[1] = 0;
  DG->KoloTek.DobCnt[Faza_Lin].CntAuto = 4;
  RL_Make();
  const std::vector<Row> expected = {{9, 0, 0, 0},  {12, 0, 0, 0}, {5, 0, 0, 0}, {2, 1, 0, 33},
                                     {20, 1, 0, 51}, {30, 2, 0, 0}, {7, 3, 0, 0}};
  EXPECT_EQ(List(), expected);
  EXPECT_EQ(RL_Found(), 2);
  EXPECT_EQ(DG->JckPoz[0], 2);
  EXPECT_EQ(DG->JckPoz[1], 0);  // not allowed
  EXPECT_EQ(DG->KoloTek.Dob[Faza_Bin].Auto[1], 9);
  EXPECT_EQ(DG->KoloTek.Dob[Faza_Bin].Auto[2], 12);
  EXPECT_EQ(DG->KoloTek.Dob[Faza_Bin].Auto[3], 5);
  EXPECT_EQ(DG->KoloTek.Dob[Faza_Bin].Auto[4], 0);
  EXPECT_EQ(DG->KoloTek.DobCnt[Faza_Lin].CntAuto, 4);  // the line is over: left alone

  // The jocker's ball is no longer the last one: its marker goes back to 0.
  DG->JckLop[0] = 12;
  RL_Make();
  EXPECT_EQ(DG->JckPoz[0], 0);
  EXPECT_EQ(RL_Found(), 2);
}

TEST_F(RankingAfterThirtyBallsTest, BingoPhaseStopsAtOneHundredAndOneCountingOnlyListedWinners) {
  DG->bLin = 1;
  DG->MinBin = 0;
  DG->CntBin = 120;
  for (int t = 1; t <= 120; ++t) Ticket(t, 0, 0, 0, true);
  RL_Make();
  EXPECT_EQ(RL_Found(), 101);
  EXPECT_EQ(RL_Ticket(100), 101);
  EXPECT_EQ(RL_List[101].ticket, 0);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(DG->KoloTek.Dob[Faza_Bin].Auto[k], k);
}

TEST_F(RankingAfterThirtyBallsTest, LinePhaseCountersSortTheLeadingLevelsOnly) {
  DG->bLin = 0;
  DG->MinLin = 1;
  DG->CntLin = 3;  // counters for levels 1..4
  Ticket(4, 1, 9);
  Ticket(8, 1, 7, 1);  // one empty cell among its seven
  Ticket(15, 1, 8);
  Ticket(1, 2, 12);
  Ticket(6, 2, 10);
  Ticket(50, 3, 12);
  Ticket(51, 3, 11);
  Ticket(60, 4, 14);  // six entries stand before level 4 plus one: seven, not sorted
  Ticket(61, 4, 13);
  Ticket(70, 5, 6);   // beyond CntLin + 1: no counter
  Ticket(71, 5, 5);
  RL_Make();
  const std::vector<Row> expected = {{8, 1, 7, 0},   {15, 1, 8, 0},  {4, 1, 9, 0},   {6, 2, 10, 0},
                                     {1, 2, 12, 0},  {51, 3, 11, 0}, {50, 3, 12, 0}, {60, 4, 14, 0},
                                     {61, 4, 13, 0}, {70, 5, 0, 0},  {71, 5, 0, 0}};
  EXPECT_EQ(List(), expected);
  EXPECT_EQ(RL_Found(), 0);
  EXPECT_EQ(DG->KoloTek.Dob[Faza_Lin].Auto[1], 8);
  EXPECT_EQ(DG->KoloTek.Dob[Faza_Lin].Auto[2], 15);
  EXPECT_EQ(DG->KoloTek.Dob[Faza_Lin].Auto[3], 4);
  EXPECT_EQ(DG->KoloTek.Dob[Faza_Lin].Auto[4], 0);
  EXPECT_EQ(DG->KoloTek.DobCnt[Faza_Lin].CntAuto, 0);  // MinLin is not 0
}

TEST_F(RankingAfterThirtyBallsTest, LineWonInTheLinePhaseCountsItsAutomaticWinners) {
  DG->bLin = 0;
  DG->MinLin = 0;
  DG->CntLin = 7;
  for (int t = 1; t <= 7; ++t) Ticket(t * 10, 0, 10 - t);
  RL_Make();
  // Level 0 first: at most six entries stand before it (none), so it is sorted by counter.
  EXPECT_EQ(RL_Ticket(0), 70);
  EXPECT_EQ(RL_Ticket(6), 10);
  EXPECT_EQ(RL_Found(), 0);  // bingo winners are only looked for after the line phase
  EXPECT_EQ(DG->KoloTek.DobCnt[Faza_Lin].CntAuto, 5);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(DG->KoloTek.Dob[Faza_Lin].Auto[k], 80 - 10 * k);
}

}  // namespace
