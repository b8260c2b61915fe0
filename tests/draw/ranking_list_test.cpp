#include "draw/ranking_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "support/fixture.h"

namespace {

// Tickets, sales and misses set by hand; the evaluation is not run.
class RankingListTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    ResetRankingList();
    DG->IgreTek[0].MxL[Kat_LIN] = 90;
  }
  void BingoPhase() { DG->bLin = 1; }  // the line won before any later ball: a ball after it
  static void Sell(int t, int fali) {
    BazaTik->Prodat[t] = 1;
    BazaTik->Fali[t] = static_cast<std::uint8_t>(fali);
  }
  static void Numbers(int t, std::initializer_list<int> nums) {
    int i = 0;
    for (int n : nums) BazaTik->Tiket[t].Num[i++] = static_cast<std::uint8_t>(n);
  }
  static void Draw(std::initializer_list<int> balls) {
    for (int b : balls) {
      DG->Red[++DG->BrLop] = static_cast<std::uint8_t>(b);
      KugIzv[b] = 1;
    }
  }
  static std::vector<int> Tickets() {
    std::vector<int> v;
    for (int i = 0; RL_Ticket(i) != 0; ++i) v.push_back(RL_Ticket(i));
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
  for (int t = 1; t <= 150; ++t) Sell(t, 2);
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
  Draw({10, 20, 33});
  Numbers(4, {33});
  Numbers(9, {1, 33});
  Numbers(2, {5});
  Sell(2, 0);
  Sell(4, 0);
  Sell(9, 0);
  Sell(3, 1);
  Numbers(3, {10, 20, 44, 0, 50});  // one short: waits for 50, the last undrawn number in row order
  Sell(7, 2);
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
  Draw({1, 2, 3, 4, 11, 12, 13, 14});
  // Each misses one number in its best row; on the card 9, 7 and 8 numbers are not drawn.
  Numbers(1, {1, 2, 3, 4, 5, 11, 12, 23, 24, 25, 31, 32, 33, 34, 35});
  Numbers(2, {1, 2, 3, 4, 5, 11, 12, 13, 14, 25, 31, 32, 33, 34, 35});
  Numbers(3, {1, 2, 3, 4, 5, 11, 12, 13, 24, 25, 31, 32, 33, 34, 35});
  for (int t = 1; t <= 3; ++t) Sell(t, 1);
  Sell(5, 3);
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
  for (int t = 1; t <= 3; ++t) Sell(t, 0);
  RL_Make();
  EXPECT_EQ(DG->KoloTek.DobCnt[Faza_Lin].CntAuto, 3);
}

TEST_F(RankingListTest, Queries) {
  EXPECT_EQ(RL_LastBall(0), 0);
  Draw({7, 8, 9});
  EXPECT_EQ(RL_LastBall(0), 9);
  EXPECT_EQ(RL_LastBall(1), 8);
  EXPECT_EQ(RL_LastBall(3), 0);
  Numbers(5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 90});
  EXPECT_TRUE(RL_TicketHasBall(5, 90));
  EXPECT_FALSE(RL_TicketHasBall(5, 91));
  EXPECT_FALSE(RL_TicketHasBall(0, 0));
  Numbers(24193, {90});
  EXPECT_FALSE(RL_TicketHasBall(24193, 90));
  Sell(24193, 4);
  Sell(10, 4);
  BazaTik->Fali[11] = 4;  // not sold
  EXPECT_EQ(RL_CountMissing(4), 2);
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

}  // namespace
