/*
 * Checks the list of drawn balls held in KugW, where a positive number draws a ball and a negative
 * one takes it back. A change runs through uIzvlW_Ball into the order, the two texts, Kugle.dat
 * and the marks of the attached board, and the tests compare these with values worked out by hand.
 * Later tests cover loading, damaged or unwritable files, and the start, where the list is loaded
 * first and then brought into line with the day record DG.
 */
#include "draw/board_ball_list.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <vector>

#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "platform/file_faults.h"
#include "platform/file_io.h"
#include "support/fixture.h"

namespace {

// The board's marks as the list leaves them.
struct MarkBoard : TKugW_Board {
  std::array<bool, 91> izv{};
  std::array<bool, 91> last{};
  int paints = 0;
  void BtnSet(int v) override {
    // Setting a ball also drops its last mark, so for the newest ball BtnLast has to come after
    // BtnSet.
    izv[std::abs(v)] = v > 0;
    last[std::abs(v)] = false;
  }
  void BtnLast(int k) override {
    // Numbers outside 1..90 are ignored, among them 0, the value of KugW.Last when the list is
    // empty.
    if (k >= 1 && k <= 90) last[k] = true;
  }
  void PaintAll() override { ++paints; }
};

class BoardBallListTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    // Kugle.dat is written into this folder; without it a save fails, which
    // FailedWriteIsLoggedAndListKept relies on.
    std::filesystem::create_directories(root_ + "/C/ZR/Bingo/Arh/CfgW");
    SetBallBoard(&board_);
  }
  void TearDown() override {
    // The board is a member of the fixture, so it is detached before it is destroyed.
    SetBallBoard(nullptr);
    TivarroTest::TearDown();
  }
  std::vector<std::uint8_t> File() const {
    std::vector<std::uint8_t> d;
    plat::ReadFile(cFile_Kugle, d);
    return d;
  }
  void Balls(std::initializer_list<int> vs) {
    // A failed ASSERT leaves only this helper; the calling test runs on.
    for (int v : vs) ASSERT_TRUE(uIzvlW_Ball(v)) << v;
  }
  std::string DailyLog() const {
    std::string all;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root_)) {
      // Joins the .Txt files found under the root, so the tests need not know the log's file name.
      if (e.path().extension() == ".Txt") {
        std::ifstream f(e.path());
        all.append(std::istreambuf_iterator<char>(f), {});
      }
    }
    return all;
  }
  MarkBoard board_;
};

TEST_F(BoardBallListTest, DrawingKeepsOrderTextsAndFile) {
  Balls({5, 17, 42});
  // The text lists the newest ball first in two digits, while Red and the file keep the draw
  // order.
  EXPECT_EQ(KugW.sIzv, "42 17 05 ");
  EXPECT_EQ(KugW.Last, 42);
  EXPECT_EQ(uKugW_Prev(1), 17);
  EXPECT_EQ(uKugW_Prev(3), 0);
  EXPECT_EQ(uKugW_LastStr(), "42");
  const auto d = File();
  // Byte 0 is the count, 1 the last ball, 2 the number taken back; the flags start at 4 and the
  // order at 94. Flags are indexed by ball minus 1, so 17 sits at 4 + 16.
  ASSERT_EQ(d.size(), 454u);
  EXPECT_EQ(d[0], 3);
  EXPECT_EQ(d[1], 42);
  EXPECT_EQ(d[94], 5);
  EXPECT_EQ(d[95], 17);
  EXPECT_EQ(d[96], 42);
  EXPECT_EQ(d[4 + 16], 1);  // Izv of 17
  // The board: 42 is last, 17 no longer is.
  EXPECT_TRUE(board_.izv[42] && board_.last[42]);
  EXPECT_TRUE(board_.izv[17] && !board_.last[17]);
}

TEST_F(BoardBallListTest, TakingBackMovesOrderAndRecordsCancel) {
  Balls({5, 17, 42, -17});
  EXPECT_EQ(KugW.Cnt, 2);
  EXPECT_EQ(KugW.Red[0], 5);
  // 42 moves up into the place of 17 and the freed place is set to 0; the last ball stays 42.
  EXPECT_EQ(KugW.Red[1], 42);
  EXPECT_EQ(KugW.Red[2], 0);
  EXPECT_EQ(KugW.Last, 42);
  EXPECT_EQ(KugW.Cancel[0], 17);
  EXPECT_EQ(KugW.CancelAt[16], 254);
  EXPECT_EQ(KugW.sCancel, "17 ");
  EXPECT_EQ(KugW.sIzv, "42 05 ");
  EXPECT_FALSE(board_.izv[17]);
  EXPECT_EQ(File()[2], 1);

  // The last ball taken back: the one before it is last again.
  Balls({-42});
  EXPECT_EQ(KugW.Last, 5);
  EXPECT_EQ(KugW.sCancel, "42 17 ");
  EXPECT_TRUE(board_.last[5]);
  // The list emptied: CancelAt 0.
  Balls({-5});
  EXPECT_EQ(KugW.Last, 0);
  EXPECT_EQ(KugW.CancelAt[4], 0);
  EXPECT_EQ(uKugW_LastStr(), "");
}

TEST_F(BoardBallListTest, RefusesWhatTheListCannotTake) {
  Balls({17});
  // 17 is already drawn, 18 was never drawn, and the others lie outside 1..90. A refused ball
  // leaves the list as it was.
  for (int v : {17, -18, 0, 91, -91, 200}) EXPECT_FALSE(uIzvlW_Ball(v)) << v;
  EXPECT_EQ(KugW.Cnt, 1);
  Balls({-17, 17});  // drawn again after it was taken back
  EXPECT_EQ(KugW.sIzv, "17 ");
  EXPECT_EQ(KugW.sCancel, "17 ");
}

TEST_F(BoardBallListTest, CancelListKeepsTheNewestNinety) {
  // 95 balls taken back overfill the 90 places. The oldest drop out and the newest stands at index
  // 89, though sCancel shows it first.
  for (int i = 0; i < 95; ++i) Balls({7, -7});
  EXPECT_EQ(KugW.CancelCnt, 90);
  EXPECT_EQ(KugW.Cancel[89], 7);
  Balls({3, -3});
  EXPECT_EQ(KugW.Cancel[89], 3);
  EXPECT_EQ(KugW.sCancel.substr(0, 6), "03 07 ");
}

TEST_F(BoardBallListTest, LoadRestoresListAndRebuildsTexts) {
  Balls({5, 17, 42, -17});
  // Clearing empties the list in memory but not Kugle.dat, so the load can bring it back.
  uKugW_Clear();
  uKugW_Load();
  EXPECT_EQ(KugW.Cnt, 2);
  uKugW_Refresh();
  EXPECT_EQ(KugW.sIzv, "42 05 ");
  EXPECT_EQ(KugW.sCancel, "17 ");
}

TEST_F(BoardBallListTest, BadFileGivesEmptyListAndOneLogEntry) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<std::uint8_t> garbage(454, 0);
  // The size is right here, so only a check of the content can reject this file; the other case is
  // one byte short.
  garbage[0] = 200;  // count beyond 90
  const Case cases[] = {{"truncated", std::vector<std::uint8_t>(453, 0)}, {"garbage", garbage}};
  for (const Case& c : cases) {
    // The first load leaves the list empty, so ball 9 is drawn again; otherwise the second case
    // would pass without the load clearing anything.
    if (KugW.Cnt == 0) Balls({9});
    ASSERT_TRUE(plat::WriteFile(cFile_Kugle, c.bytes.data(), c.bytes.size()));
    uKugW_Load();
    EXPECT_EQ(KugW.Cnt, 0) << c.what;
    EXPECT_EQ(KugW.Izv[8], 0) << c.what;
  }
  const std::string log = DailyLog();
  EXPECT_NE(log.find("Neuspesno citanje fajla : C:\\ZR\\Bingo\\Arh\\CfgW\\Kugle.dat"), std::string::npos);
}

TEST_F(BoardBallListTest, FailedWriteIsLoggedAndListKept) {
  std::filesystem::remove_all(root_ + "/C/ZR/Bingo/Arh/CfgW");
  // Balls expects true from uIzvlW_Ball, so a failed save must not refuse the ball.
  Balls({33});
  EXPECT_EQ(KugW.Cnt, 1);
  EXPECT_NE(DailyLog().find("Neuspesno snimanje fajla : C:\\ZR\\Bingo\\Arh\\CfgW\\Kugle.dat"), std::string::npos);
}

TEST_F(BoardBallListTest, BoardFollowsDayRecord) {
  // DG->Izv is indexed by the ball itself, unlike KugW.Izv. Ball 70 is a stale mark that the
  // refresh has to remove.
  DG->Izv[3] = 1;
  DG->Izv[60] = 1;
  DG->Kug = 60;
  board_.izv[70] = true;
  uIzvlW_Refresh();
  EXPECT_TRUE(board_.izv[3] && !board_.last[3]);
  EXPECT_TRUE(board_.izv[60] && board_.last[60]);
  EXPECT_FALSE(board_.izv[70]);
  EXPECT_EQ(board_.paints, 1);
}

TEST_F(BoardBallListTest, NewGameWritesEmptyFile) {
  Balls({1, 2});
  uIzvlW_New();
  EXPECT_EQ(KugW.Cnt, 0);
  const auto d = File();
  ASSERT_EQ(d.size(), 454u);
  EXPECT_EQ(d[0], 0);
  EXPECT_EQ(d[94], 0);
}

// At start, after a kill between Kugle.dat and the day file: the day's draw replaces the list's.
TEST_F(BoardBallListTest, ListFollowsTheDaysDrawAtStart) {
  struct Case {
    const char* what;
    std::vector<int> list;       // balls entered into the list, negative ones taken back
    std::vector<int> dayRed;     // the day's draw order
    std::vector<int> dayCancel;  // the day's balls taken back
    const char* sIzv;            // the list afterwards
    const char* sCancel;
    const char* logged;          // nullptr: the list already followed the day
  };
  // Where the two differ the day wins, both in the drawn balls and in those taken back. Ball 91
  // cannot stand in the list, so its absence is no difference.
  const Case cases[] = {
      {"a ball the day never got", {5, 17}, {5}, {}, "05 ", "", "Kugle.dat ispravljen po danu: 17 05 -> 05 "},
      {"a ball the list never got", {5}, {5, 17}, {}, "17 05 ", "", "Kugle.dat ispravljen po danu: 05 -> 17 05 "},
      {"the next round opened in the day", {5, 17, 42}, {}, {}, "", "", "Kugle.dat ispravljen po danu: 42 17 05 -> "},
      {"a taking-back the day never got", {5, 17, 42, -17}, {5, 17, 42}, {}, "42 17 05 ", "",
       "Kugle.dat ispravljen po danu: 42 05 -> 42 17 05 "},
      {"the day's order", {5, 17}, {17, 5}, {9}, "05 17 ", "09 ", "Kugle.dat ispravljen po danu: 17 05 -> 05 17 "},
      {"the same draw", {5, 9, -9, 17}, {5, 17}, {9}, "17 05 ", "09 ", nullptr},
      {"the extra ball 91 is the day's own", {5}, {5, 91}, {}, "05 ", "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one fixture, so each starts with fresh globals, no Kugle.dat and no log.
    testsupport::ResetAllGlobals();
    std::filesystem::remove(Host(cFile_Kugle));
    std::filesystem::remove_all(root_ + "/C/ZR/Bingo/Arh/Log");
    // uKugW_Ball has to save the list by itself: memory is cleared below and the load reads it
    // back from the file.
    for (int v : c.list) uKugW_Ball(v);
    for (int b : c.dayRed) {
      DG->Red[++DG->BrLop] = static_cast<std::uint8_t>(b);
      DG->Izv[b] = 1;
    }
    for (int b : c.dayCancel) DG->Brisane[++DG->BrBrisanih] = static_cast<std::uint8_t>(b);
    uKugW_Clear();
    // Counting starts before the load, which by itself must leave the count at 0, as the cases
    // with nullptr show.
    plat::SetFileFaults({});
    uKugW_Load();
    BallListFollowDay();
    EXPECT_EQ(plat::FaultsCounted() > 0, c.logged != nullptr);  // the file written again only when changed
    plat::ResetFileFaults();
    uKugW_Refresh();  // as the window's start does next
    EXPECT_EQ(KugW.sIzv, c.sIzv);
    EXPECT_EQ(KugW.sCancel, c.sCancel);
    const std::string log = DailyLog();
    if (c.logged) {
      // The line end is part of the search, so a longer list after the arrow would not match,
      // above all where the corrected list is empty.
      EXPECT_NE(log.find(std::string("> ") + c.logged + "\r\n"), std::string::npos) << log;
    } else {
      EXPECT_EQ(log.find("Kugle.dat"), std::string::npos) << log;
    }
    // What the next start reads is the corrected list.
    uKugW_Load();
    uKugW_Refresh();
    EXPECT_EQ(KugW.sIzv, c.sIzv);
    // The expected ball comes from the list, not from dayRed, whose last may be 91. The test for
    // an empty day also keeps the index from becoming -1.
    EXPECT_EQ(uKugW_Last(), c.dayRed.empty() ? 0 : KugW.Red[KugW.Cnt - 1]);
  }
}

}  // namespace
