// Independent checks of the ranking list: whole lists worked out by hand for the bingo phase and
// the line phase, the counters and their sorting window, the wait numbers and the winner list.
#include <gtest/gtest.h>

#include <vector>

#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "draw/ranking_list.h"
#include "support/fixture.h"

namespace {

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

class AuditRankingTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    DG->IgreTek[0].MxL[Kat_LIN] = 90;
    // Balls 1..30 drawn, 30 the last.
    for (int b = 1; b <= 30; ++b) {
      DG->Red[b] = static_cast<std::uint8_t>(b);
      KugIzv[b] = 1;
    }
    DG->BrLop = 30;
  }
  // Ticket t sold at level fali: its first cells drawn numbers, then notDrawn cells of numbers
  // 31.. (of which the first `empty` are empty cells), and the last ball 30 when withLast.
  static void Ticket(int t, int fali, int notDrawn, int empty = 0, bool withLast = false) {
    BazaTik->Prodat[t] = 1;
    BazaTik->Fali[t] = static_cast<std::uint8_t>(fali);
    std::uint8_t* num = BazaTik->Tiket[t].Num;
    const int drawn = 15 - notDrawn;
    for (int i = 0; i < drawn; ++i) num[i] = static_cast<std::uint8_t>(i + 1);
    if (withLast && drawn > 0) num[0] = 30;
    for (int i = 0; i < notDrawn; ++i) num[drawn + i] = i < empty ? 0 : static_cast<std::uint8_t>(31 + t % 40 + i);
  }
  static std::vector<Row> List() {
    std::vector<Row> v;
    for (int i = 0; i <= RL_Last && RL_List[i].ticket != 0; ++i)
      v.push_back({RL_List[i].ticket, RL_List[i].missing, RL_List[i].counter, RL_List[i].wait});
    return v;
  }
};


TEST_F(AuditRankingTest, BingoPhaseWinnersWithTheLastBallFirst) {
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

TEST_F(AuditRankingTest, BingoPhaseStopsAtOneHundredAndOneCountingOnlyListedWinners) {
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

TEST_F(AuditRankingTest, LinePhaseCountersSortTheLeadingLevelsOnly) {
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

TEST_F(AuditRankingTest, LineWonInTheLinePhaseCountsItsAutomaticWinners) {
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

TEST_F(AuditRankingTest, Queries) {
  EXPECT_EQ(RL_LastBall(0), 30);
  EXPECT_EQ(RL_LastBall(29), 1);
  EXPECT_EQ(RL_LastBall(30), 0);
  EXPECT_EQ(RL_LastBall(-1), 0);
  Ticket(24192, 0, 0, 0, true);
  Ticket(24193, 0, 0, 0, true);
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

}  // namespace
