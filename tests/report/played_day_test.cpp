// The report of a day played through the round engine: several game types and prices, a line not
// won, a bonus won with super premiums, a gift, a fund raised by hand, a jocker; the sections are
// checked against each other as the report's own sums promise.
#include <gtest/gtest.h>

#include <numeric>

#include "../day/day_fixture.h"
#include "day/day_files.h"
#include "day/day_start.h"
#include "day/day_sums.h"
#include "day/fund_additions.h"
#include "report/day_report.h"
#include "report_fixture.h"

namespace reporttest {
namespace {

// The numbers of the fixed-width fields that follow one another from column from on; a negative
// width is a text of that many characters, skipped.
std::vector<long> Fields(const std::string& line, std::size_t from, std::initializer_list<int> widths) {
  std::vector<long> v;
  for (int w : widths) {
    if (w < 0) {
      from += static_cast<std::size_t>(-w);
      continue;
    }
    EXPECT_LE(from + w, line.size()) << line;
    if (from + w > line.size()) break;
    v.push_back(std::stol(line.substr(from, w)));
    from += w;
  }
  return v;
}

long Sum(const std::vector<std::vector<long>>& rows, std::size_t i) {
  return std::accumulate(rows.begin(), rows.end(), 0L, [i](long s, const std::vector<long>& r) {
    return s + (i < r.size() ? r[i] : 0);
  });
}

class PlayedDayReport : public daytest::MoneyTest {
 protected:
  void SetUp() override {
    MoneyTest::SetUp();
    MakeInstallFolders();
    MakeReportFolders();
    sDayKey = "261219B0.DG";
    DG_InitHeader();
    DG->Grad = "NIS";
    for (int g : {0, 3, 5}) {
      TVIParam& r = Rules(g);
      r.Prc[Kat_LIN] = 10;
      r.Prc[Kat_BON] = 5;
      r.Prc[Kat_BIN] = 40;
      r.MxL[Kat_LIN] = 30;
      r.MxL[Kat_BON] = 40;
    }
    PriceOfExample(Rules(3));  // 2.0 a ticket: 120 in the price tables, so in no price line
    Rules(3).SUP = 3;  // super bingo
    Rules(5).SUP = 2;  // super line
    Publish();
    DG->SPL[10] = 40;
    DG->SPL[20] = 50;
    DG->SPB[38] = 100;
    CFG.SPB.Limit_SPB_Fnd_Mn = 1;
    DG->KoloLast.VI = 0;
    Kolo_Novo();
  }

  // Sales, a line at lineBall (0: not won within its maximum ball), a bingo at bingoBall, close.
  void Game(int g, int sold, int free, int lineBall, int bingoBall) {
    Play(g);
    Sell(sold, free);
    if (lineBall > 0) {
      Balls(lineBall);
      Confirm(Faza_Lin);
    } else {
      Balls(31);
      DG->bLin = 1;
      DG->KoloTek.DobLop[Faza_Lin] = 90;
    }
    Balls(bingoBall);
    Confirm(Faza_Bin);
    Close();
  }

  void PlayTheDay() {
    Game(0, 100, 4, 20, 45);  // bonus not won
    Game(3, 60, 0, 20, 38);   // bonus won; super bingo 3 x 100, no super line in this mode
    DG->IgreBak[0].Fnd[Kat_BON] += 200;  // raised by hand before round 3
    Play(0);
    Sell(50);
    DG->Pkl[3][Kat_LIN] = 100;
    Balls(25);
    Confirm(Faza_Lin);
    Balls(50);
    Confirm(Faza_Bin);
    Close();
    // Round 4: the "91" jocker; super line 2 x 40.
    DG->JckFnd[2] = 150;
    Play(5);
    Sell(30);
    DG->Izv[91] = 1;
    DG->JckDoz[2] = 1;
    Balls(10);
    Confirm(Faza_Lin);
    Balls(40);
    Confirm(Faza_Bin);
    Close();
    Game(3, 20, 2, 0, 60);  // line not won
    ASSERT_EQ(DG->Kolo, 6);
    Dodat_Compute();
    DaySum_Compute();
    DG_SaveDay();
    ASSERT_TRUE(Rep_LoadDGAndReport());
  }

  // count lines of the section boxed with title, from its title line on.
  static std::vector<std::string> After(const std::vector<std::string>& lines, const std::string& title,
                                        std::size_t count) {
    const auto at = std::find(lines.begin(), lines.end(), Box(title)[2]);
    EXPECT_NE(at, lines.end()) << title;
    if (at == lines.end() || lines.end() - at < static_cast<long>(count)) return {};
    return std::vector<std::string>(at, at + count);
  }
};

TEST_F(PlayedDayReport, RoundLinesAddUpToTheSumLine) {
  PlayTheDay();
  const std::vector<std::string> lines = ReportFileLines();
  const std::vector<std::string> table = After(lines, "TABELA KOLA ( HRONOLOSKI )", 13);
  ASSERT_EQ(table.size(), 13u);
  std::vector<std::vector<long>> rounds;
  long paid = 0;
  for (int r = 1; r <= 5; ++r) {
    const std::string& line = table[5 + r];
    EXPECT_EQ(line.size(), 135u) << line;
    EXPECT_EQ(std::stol(line.substr(0, 3)), r);
    paid += std::stol(line.substr(24, 4));
    rounds.push_back(Fields(line, 29, {6, 5, 5, 5, 5, 5, 6, 6, 6, 6, 5, 5, 5, 5, 5, 5, 5, 5, 5, 6}));
  }
  EXPECT_EQ(table[5 + 2].substr(18, 5), "  2.0");
  EXPECT_EQ(rounds[1][8], 0);    // SPL of round 2
  EXPECT_EQ(rounds[1][9], 300);  // SPB of round 2
  EXPECT_EQ(rounds[3][8], 80);   // SPL of round 4
  EXPECT_EQ(rounds[3][9], 0);
  EXPECT_EQ(rounds[2][13], 100);  // the gift of round 3
  EXPECT_EQ(table[11], HH(111));
  const std::string& suma = table[12];
  ASSERT_EQ(suma.substr(0, 5), "SUMA:");
  EXPECT_EQ(suma.size(), 114u);
  const std::vector<long> s = Fields(suma, 5, {23, 7, 5, 5, 5, 5, 5, 6, 6, 6, 6, 5, 5, 5, 5, 5, 5});
  ASSERT_EQ(s.size(), 17u);
  EXPECT_EQ(s[0], paid + 6);  // all tickets sold, the free ones included
  for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(Sum(rounds, i), s[i + 1]) << "field " << i;
  for (std::size_t j = 0; j < 3; ++j) {
    EXPECT_EQ(Sum(rounds, 10 + j) + Sum(rounds, 13 + j), s[11 + j]) << "DODATO " << j;
    EXPECT_EQ(Sum(rounds, 13 + j), s[14 + j]) << "PKL " << j;
  }
}

TEST_F(PlayedDayReport, JockerRoundAloneHasTheJockerLineAndTheLongerTail) {
  PlayTheDay();
  const std::vector<std::string> lines = ReportFileLines();
  const std::string top = Cp437("╔") + HH(77) + Cp437("╗");
  std::vector<std::size_t> blocks;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == top) blocks.push_back(i);
  ASSERT_EQ(blocks.size(), 5u);
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    const std::string& afterHead = lines[blocks[b] + 3];
    const bool jocker = b == 3;
    EXPECT_EQ(afterHead.substr(0, 3) == "!!!", jocker) << afterHead;
    const std::string& seller = lines[blocks[b] + (jocker ? 4 : 3)];
    EXPECT_EQ(seller.size(), jocker ? 103u : 70u) << seller;
    if (jocker) {
      EXPECT_EQ(afterHead, "!!!   1 10 40  1   1");
      EXPECT_EQ(seller.substr(95), "     150");
    }
  }
  EXPECT_EQ(lines[lines.size() - 9], "Jocker :       -150   (  1)");
}

// The game lines add up to the totals column by column, the bonus fields 4 and 7 and the bingo
// field 12 with the opposite sign; the last total is the day's SPP of the closing lines.
TEST_F(PlayedDayReport, FundSectionsAddUpAndEndWithTheDaysRemainder) {
  PlayTheDay();
  const std::vector<std::string> lines = ReportFileLines();
  struct Sec {
    const char* title;
    std::initializer_list<int> game, total;
    std::vector<std::pair<std::size_t, int>> match;  // game field -> total field with its sign
  };
  const Sec secs[] = {
      {"FONDOVI BONUSA - PO IGRAMA", {6, 3, 7, 7, -1, 5, 5, 7, 6, 6, 6, 6}, {6, 10, 7, 6, 5, 7, 6, 6, 6, 6},
       {{0, 1}, {2, 2}, {3, -3}, {4, 4}, {5, 5}, {6, -6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}}},
      {"FONDOVI LINIJE - PO IGRAMA", {6, 3, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6}, {6, 9, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
       {{0, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}}},
      {"FONDOVI BINGA - PO IGRAMA ", {6, 3, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6}, {6, 9, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
       {{0, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, -11}, {12, 12}}},
  };
  long lastTotal = 0;
  for (const Sec& sec : secs) {
    SCOPED_TRACE(sec.title);
    const std::vector<std::string> part = After(lines, sec.title, 18);
    ASSERT_EQ(part.size(), 18u);
    std::vector<std::vector<long>> games;
    for (int g = 0; g <= 11; ++g) {
      const std::string& line = part[4 + g];
      games.push_back(Fields(line, 4, sec.game));
      if (std::string(sec.title).find("BONUSA") != std::string::npos) {
        EXPECT_EQ(line[4 + 23], '=') << line;
      }
    }
    const std::vector<long> total = Fields(part[17], 4, sec.total);
    ASSERT_EQ(total.size(), sec.total.size());
    for (const auto& [gi, ti] : sec.match) {
      const std::size_t t = static_cast<std::size_t>(ti < 0 ? -ti : ti) - 1;
      EXPECT_EQ(Sum(games, gi), (ti < 0 ? -1 : 1) * total[t]) << "game field " << gi;
    }
    lastTotal = total.back();
  }
  const std::string spp = std::to_string(lastTotal);
  EXPECT_EQ(lines[lines.size() - 10], "SPP    : " + Blanks(10 - spp.size()) + spp);
  // Game type 0's bonus fund raised by 200 by hand shows under its DODAT.
  const std::vector<std::string> bonus = After(lines, "FONDOVI BONUSA - PO IGRAMA", 18);
  ASSERT_EQ(bonus.size(), 18u);
  EXPECT_EQ(Fields(bonus[4], 4, {6, 3, 7, 7, -1, 5, 5, 7, 6, 6, 6, 6})[9], 200);
}

TEST_F(PlayedDayReport, StakePartsByGameTypeAddUpToTheTotalRow) {
  PlayTheDay();
  const std::vector<std::string> part = After(ReportFileLines(), "   FONDOVI - PO IGRAMA    ", 18);
  ASSERT_EQ(part.size(), 18u);
  std::vector<std::vector<long>> games;
  const std::initializer_list<int> widths = {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};
  for (int g = 0; g <= 11; ++g) games.push_back(Fields(part[4 + g], 3, widths));
  ASSERT_EQ(part[17].substr(0, 3), "ZB:");
  const std::vector<long> total = Fields(part[17], 3, widths);
  ASSERT_EQ(total.size(), 17u);
  for (std::size_t i = 0; i < total.size(); ++i) EXPECT_EQ(Sum(games, i), total[i]) << "field " << i;
  EXPECT_EQ(total[0], 100 + 60 + 50 + 30 + 20);
}

TEST_F(PlayedDayReport, PricesOfOneHundredAndMoreAreInNoPriceLine) {
  PlayTheDay();
  const std::vector<std::string> part = After(ReportFileLines(), "     TIKETI - PO CENI     ", 9);
  ASSERT_EQ(part.size(), 9u);
  // Free tickets under price 0 (those of the rounds at 2.0 too), the rounds at 10 under 10.
  EXPECT_EQ(part[3], HH(40));
  EXPECT_EQ(part[4], " 0 *    6 =     0");
  EXPECT_EQ(part[5], "10 *  176 =  1760");
  EXPECT_EQ(part[6], HH(40));
  EXPECT_EQ(part[7], "SUM:  182    1760");
}

// A new shift: the report is of the new day file, with the new shift's rounds only, measured
// against the funds at the shift; the earlier shift's day file stays.
TEST_F(PlayedDayReport, NewShiftReportsItsOwnRoundsAgainstTheFundsAtTheShift) {
  Game(0, 100, 4, 20, 45);  // the bonus is not won: its fund goes on
  Game(3, 60, 0, 20, 38);
  const std::int32_t bonusAtShift = DG->IgreTek[0].Fnd[Kat_BON];
  ASSERT_GT(bonusAtShift, 0);
  DG_SaveDay();
  sToday = "261219";
  boxes_.answers.push_back(plat::kIdYes);
  DG_NoviDan();
  ASSERT_EQ(DG->DanKljuc.str(), "261219B1.DG");
  Game(0, 50, 0, 25, 50);
  Dodat_Compute();
  DaySum_Compute();
  DG_SaveDay();
  ASSERT_TRUE(Rep_LoadDGAndReport());
  const std::vector<std::string> lines = ReportFileLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "IZVESTAJ ZA DAN : 19.12.26. NIS  DG.sDatum   : 261219  261219B1");
  const std::vector<std::string> table = After(lines, "TABELA KOLA ( HRONOLOSKI )", 8);
  ASSERT_EQ(table.size(), 8u);
  EXPECT_EQ(table[6].substr(0, 6), "  1 GA");
  EXPECT_EQ(table[7], HH(111));
  const std::vector<std::string> bonus = After(lines, "FONDOVI BONUSA - PO IGRAMA", 5);
  ASSERT_EQ(bonus.size(), 5u);
  EXPECT_EQ(Fields(bonus[4], 4, {6, 3, 7, 7})[3], -bonusAtShift) << bonus[4];
  EXPECT_EQ(lines[lines.size() - 3], "NIS, 19.12.26.");
  EXPECT_TRUE(plat::FileExists("C:\\ZR\\Bingo\\Arh\\Dg\\261219B0.DG"));
}

}  // namespace
}  // namespace reporttest
