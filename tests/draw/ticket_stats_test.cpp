// The statistics copy: its fixed files, the histogram of numbers missing against the board's ball
// list, and the base switch with its summary box.
#include "draw/ticket_stats.h"

#include <gtest/gtest.h>

#include <vector>

#include "draw/board_ball_list.h"
#include "draw/draw_globals.h"
#include "support/hall_fixture.h"
#include "platform/file_io.h"

namespace {

using Records = std::vector<TTiket>;

// first..first+14, row by row.
TTiket Seq(int first) {
  TTiket t{};
  for (int c = 0; c < Tk_Cells; ++c) t.Num[c] = static_cast<std::uint8_t>(first + c);
  return t;
}
// The numbers given, cell by cell; the rest of the cells empty.
TTiket With(std::initializer_list<int> nums) {
  TTiket t{};
  int c = 0;
  for (int n : nums) t.Num[c++] = static_cast<std::uint8_t>(n);
  return t;
}

class TicketStats : public testsupport::HallTest {
 protected:
  void SetUp() override {
    HallTest::SetUp();
    uTicketsW_Fin();
    plat::MakeFolder("C:\\ZR\\Bingo\\Arh\\Cfg");
  }
  void TearDown() override {
    uTicketsW_Fin();
    HallTest::TearDown();
  }
  static void WriteFile(int variant, const Records& r) {
    ASSERT_TRUE(plat::WriteFile(StatsFileName(variant), r.data(), r.size() * sizeof(TTiket)));
  }
  static void Balls(int from, int to) {
    for (int b = from; b <= to; ++b) uKugW_Ball(b);
    uTicketsW_Sort();
  }
  static std::vector<int> Ticket(int t) {
    const std::uint8_t* n = StatsTicket(t);
    return n ? std::vector<int>(n, n + Tk_Cells) : std::vector<int>{};
  }
};

TEST_F(TicketStats, FixedFileNames) {
  EXPECT_EQ(StatsFileName(0), "C:\\ZR\\Bingo\\Arh\\Cfg\\A1944.3x5");
  EXPECT_EQ(StatsFileName(1), "C:\\ZR\\Bingo\\Arh\\Cfg\\A5952.3x5");
  EXPECT_EQ(StatsFileName(2), "C:\\ZR\\Bingo\\Arh\\Cfg\\A2000.3x5");
  EXPECT_EQ(StatsFileName(3), "C:\\ZR\\Bingo\\Arh\\Cfg\\A24192.3x5");
  EXPECT_EQ(StatsFileName(4), "");
}

TEST_F(TicketStats, NoBallDrawnEveryTicketMissesFifteen) {
  WriteFile(1, Records(5952, Seq(1)));
  uTicketsW_Ini();
  EXPECT_EQ(uTicketsW_Need(1), 16);  // before the first recomputation
  uTicketsW_Sort();
  EXPECT_EQ(uTicketsW_Need(1), 16);
  EXPECT_EQ(uTicketsW_CntNeed(1), 0);
  EXPECT_EQ(uTicketsW_CntNeed(0), 5952);
}

// 30 balls: the best ticket misses 6, twelve tickets miss 7; an empty cell and a number outside
// 1..90 count as not drawn, and the slots no file filled up to ticket 5952 miss 15.
TEST_F(TicketStats, HistogramAgainstTheBoardList) {
  const TTiket b = With({11, 12, 13, 14, 15, 16, 17, 18, 81, 82, 83, 84, 85, 86, 87});  // misses 7
  Records r;
  r.push_back(With({1, 2, 3, 4, 5, 6, 7, 8, 9, 81, 82, 83, 84, 85, 86}));  // misses 6
  r.insert(r.end(), 11, b);
  r.push_back(With({1, 2, 3, 4, 5, 6, 7, 8, 0, 81, 82, 83, 84, 85, 86}));             // misses 7
  r.push_back(With({1, 2, 3, 4, 5, 6, 7, 200, 201, 202, 203, 204, 205, 206, 207}));  // misses 8
  WriteFile(1, r);
  uTicketsW_Ini();
  Balls(1, 30);
  EXPECT_EQ(uTicketsW_Need(1), 7);
  EXPECT_EQ(uTicketsW_CntNeed(1), 12);
  EXPECT_EQ(uTicketsW_Need(2), 8);
  EXPECT_EQ(uTicketsW_CntNeed(2), 1);
  EXPECT_EQ(uTicketsW_CntNeed(9), 5952 - 14);
  EXPECT_EQ(uTicketsW_Need(10), 16);
  EXPECT_EQ(uTicketsW_CntNeed(10), 0);
  // Taken back on the board: the first ticket misses 7 as well.
  uKugW_Ball(-9);
  uTicketsW_Sort();
  EXPECT_EQ(uTicketsW_Need(0), 7);
  EXPECT_EQ(uTicketsW_CntNeed(0), 13);
}

TEST_F(TicketStats, BaseSwitchKeepsTheTicketsNotRead) {
  WriteFile(1, Records(5952, Seq(1)));
  Records v0(1945, Seq(31));
  v0[1943] = Seq(61);
  WriteFile(0, v0);
  uTicketsW_Ini();
  EXPECT_EQ(StatsVariant(), 1);
  EXPECT_EQ(uTicketsW_Base(0), 0);
  EXPECT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].text, "1944\n31 45\n61 75");
  EXPECT_EQ(Ticket(1944).front(), 61);
  EXPECT_EQ(Ticket(1945).front(), 1);  // beyond the variant's count: the previous file's
  Balls(1, 15);
  EXPECT_EQ(uTicketsW_Need(0), 0);
  EXPECT_EQ(uTicketsW_CntNeed(0), 5952 - 1944);  // still sold
}

TEST_F(TicketStats, MissingFileLoggedAndTheCopyKept) {
  WriteFile(1, Records(3, Seq(1)));
  uTicketsW_Ini();
  EXPECT_EQ(uTicketsW_Read(2), 0);
  EXPECT_EQ(uTicketsW_Base(2), 2);
  EXPECT_EQ(boxes_.shown.back().text, "0");
  const std::string log = DailyLog();
  EXPECT_NE(log.find("> Neuspesno citanje fajla : C:\\ZR\\Bingo\\Arh\\Cfg\\A2000.3x5\r\n"), std::string::npos) << log;
  EXPECT_EQ(Ticket(3).front(), 1);
  EXPECT_TRUE(Ticket(4) == std::vector<int>(Tk_Cells, 0));  // never filled
  // No variant above 3: nothing changes, no box.
  boxes_.Clear();
  EXPECT_EQ(uTicketsW_Base(4), 2);
  EXPECT_TRUE(boxes_.shown.empty());
}

// A file that ends inside a record the read still wants fails as a whole; a partial record after
// the variant's count is never reached.
TEST_F(TicketStats, PartialRecordFailsTheRead) {
  struct Case {
    int variant;
    std::size_t records, extra;
    int read;
  };
  const Case cases[] = {{2, 3, 7, 0}, {2, 3, 0, 3}, {2, 0, 14, 0}, {0, 1944, 7, 1944}, {0, 1945, 1, 1944}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.variant << ": " << c.records << " + " << c.extra);
    uTicketsW_Fin();
    WriteFile(1, Records(5, Seq(1)));
    uTicketsW_Ini();
    std::vector<std::uint8_t> image(c.records * sizeof(TTiket) + c.extra, 50);
    ASSERT_TRUE(plat::WriteFile(StatsFileName(c.variant), image.data(), image.size()));
    const std::size_t logBefore = DailyLog().size();
    EXPECT_EQ(uTicketsW_Read(c.variant), c.read);
    const bool logged =
        DailyLog().find("Neuspesno citanje fajla : " + StatsFileName(c.variant), logBefore) != std::string::npos;
    EXPECT_EQ(logged, c.read == 0);
    EXPECT_EQ(Ticket(1).front(), c.read == 0 ? 1 : 50);  // a failed read keeps the copy
  }
}

TEST_F(TicketStats, BeforeTheCopyExists) {
  uTicketsW_Sort();
  EXPECT_EQ(uTicketsW_Need(1), 16);
  EXPECT_EQ(uTicketsW_CntNeed(1), 0);
  EXPECT_EQ(StatsTicket(1), nullptr);
}

}  // namespace
