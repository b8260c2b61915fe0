// The report run: the reload of the day file, the heading, the order of the sections, the file
// replaced whole in code page 437 with CR LF, and the failures.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/file_faults.h"
#include "report/day_report.h"
#include "report/report_file.h"
#include "support/kill_points.h"
#include "report_fixture.h"

namespace reporttest {
namespace {

using DayReport = ReportTest;

TEST_F(DayReport, HeadingFromTheDayKeyThenARule) {
  struct Case {
    const char* city;
    const char* datum;
    const char* heading;
  } const cases[] = {
      {"BEOGRAD", "261219", "IZVESTAJ ZA DAN : 19.12.26. BEOGRAD  DG.sDatum   : 261219  261219B0"},
      // The stored date differs from the key's: both are shown, the key's first.
      {"BEOGRAD", "261218", "IZVESTAJ ZA DAN : 19.12.26. BEOGRAD  DG.sDatum   : 261218  261219B0"},
      {"SUB", "261219", "IZVESTAJ ZA DAN : 19.12.26. SUB  DG.sDatum   : 261219  261219B0"},
      {"KRAGUJEV", "261219", "IZVESTAJ ZA DAN : 19.12.26. KRAGUJEV  DG.sDatum   : 261219  261219B0"},
  };
  for (const Case& c : cases) {
    DG->Grad = c.city;
    DG->sDatum = c.datum;
    ASSERT_TRUE(SaveAndReport());
    const std::vector<std::string> lines = Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], c.heading);
    EXPECT_EQ(lines[1], HH(80));
  }
}

TEST_F(DayReport, SectionsInOrder) {
  TwoRounds();
  ASSERT_TRUE(SaveAndReport());
  const std::vector<std::string> lines = Lines();
  EXPECT_EQ(lines.size(), 143u);
  const std::vector<std::string> titles = {"TABELA KOLA ( HRONOLOSKI )", "   DETALJNO - PO IGRAMA   ",
                                           "     TIKETI - PO CENI     ", "   FONDOVI - PO IGRAMA    ",
                                           "FONDOVI BONUSA - PO IGRAMA", "FONDOVI LINIJE - PO IGRAMA",
                                           "FONDOVI BINGA - PO IGRAMA "};
  const std::vector<std::size_t> at = {4, 17, 43, 54, 74, 94, 114};  // the title lines, counted from 0
  for (std::size_t i = 0; i < titles.size(); ++i) {
    ASSERT_LT(at[i], lines.size());
    EXPECT_EQ(lines[at[i]], Box(titles[i])[2]) << titles[i];
  }
  EXPECT_EQ(lines[37].substr(0, 5), " SUM:");  // the day sums between the detail and the prices
  EXPECT_EQ(lines[133].substr(0, 9), "SPP    : ");
}

TEST_F(DayReport, OnlyAsciiAndTheSixBoxBytes) {
  TwoRounds();
  ASSERT_TRUE(SaveAndReport());
  for (unsigned char c : ReportBytes()) {
    const bool box = c == 0xCD || c == 0xBA || c == 0xC9 || c == 0xBB || c == 0xC8 || c == 0xBC;
    EXPECT_TRUE(box || (c >= 0x20 && c < 0x7F) || c == '\r' || c == '\n') << "byte " << int(c);
  }
}

TEST_F(DayReport, ShowsTheDayAsSavedAndTakesItIntoMemory) {
  TwoRounds();
  DG_SaveDay();
  DG->Grad = "NOVI";
  DG->Kolo = 1;
  ASSERT_TRUE(Rep_LoadDGAndReport());
  EXPECT_EQ(DG->Grad.str(), "BEOGRAD");
  EXPECT_EQ(DG->Kolo, 3);
  EXPECT_EQ(Lines()[0], "IZVESTAJ ZA DAN : 19.12.26. BEOGRAD  DG.sDatum   : 261219  261219B0");
}

TEST_F(DayReport, ReplacesAnEarlierLongerReportWhole) {
  const std::string old(200000, '~');
  ASSERT_TRUE(plat::WriteText(File_Report, old));
  ASSERT_TRUE(SaveAndReport());
  const std::vector<std::string> lines = Lines();  // fails on anything after the last CR LF
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "  Rukovodilac s.r.:" + Blanks(30) + "Blagajnik s.r.:");
  EXPECT_EQ(ReportBytes().find('~'), std::string::npos);
}

TEST_F(DayReport, FailedLoadLeavesTheEarlierReport) {
  ASSERT_TRUE(plat::WriteText(File_Report, "earlier\r\n"));
  sDayKey = "261220B0.DG";  // no such day file
  EXPECT_FALSE(Rep_LoadDGAndReport());
  EXPECT_EQ(ReportBytes(), "earlier\r\n");
}

TEST_F(DayReport, ReportThatCannotBeWrittenIsAnInputOutputError) {
  DG_SaveDay();
  // The report's name taken by a folder, then the report's folder missing.
  std::filesystem::create_directory(ReportHost());
  EXPECT_THROW(Rep_LoadDGAndReport(), EInOutError);
  std::filesystem::remove_all(Host("C:\\ZR\\Bingo\\Arh\\Rep"));
  EXPECT_THROW(Rep_LoadDGAndReport(), EInOutError);
  EXPECT_FALSE(std::filesystem::exists(ReportHost()));
}

// A read-only report, whatever user the program runs as, is an input/output error and keeps its
// bytes; a writable one, also one this user may write without owning, is replaced.
TEST_F(DayReport, ReadOnlyReportIsAnInputOutputErrorAndStaysAsItWas) {
  using fs_perms = std::filesystem::perms;
  struct Case {
    fs_perms mode;
    bool readOnly;
  } const cases[] = {
      {fs_perms::owner_read | fs_perms::group_read | fs_perms::others_read, true},
      {fs_perms::owner_read, true},
      {fs_perms::owner_read | fs_perms::group_write | fs_perms::others_write, true},
      {fs_perms::owner_read | fs_perms::owner_write, false},
  };
  DG_SaveDay();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    std::filesystem::remove(ReportHost());
    ASSERT_TRUE(plat::WriteText(File_Report, "earlier\r\n"));
    std::filesystem::permissions(ReportHost(), c.mode);
    if (c.readOnly) {
      EXPECT_THROW(Rep_LoadDGAndReport(), EInOutError);
      EXPECT_EQ(ReportBytes(), "earlier\r\n");
    } else {
      EXPECT_TRUE(Rep_LoadDGAndReport());
      EXPECT_NE(ReportBytes(), "earlier\r\n");
    }
    std::filesystem::permissions(ReportHost(), fs_perms::owner_read | fs_perms::owner_write);
  }
}

// A kill or a full disk while the report is written leaves the earlier report or the new one
// whole.
TEST_F(DayReport, AFaultWhileWritingLeavesTheEarlierReportOrTheNewOne) {
  TwoRounds();
  ASSERT_TRUE(SaveAndReport());
  const std::string meant = ReportBytes();
  for (plat::FileFault fault : {plat::FileFault::Stop, plat::FileFault::Fail}) {
    const int points = testsupport::EveryFaultPoint(
        "IzvestajW", fault, [&] { ASSERT_TRUE(plat::WriteText(File_Report, "earlier\r\n")); },
        [&] {
          try {
            Rep_MakeDayReport();
          } catch (const EInOutError&) {  // a failed write; a stopped process learns of nothing
          }
        },
        [&](int at) {
          const std::string t = ReportBytes();
          EXPECT_TRUE(t == "earlier\r\n" || t == meant) << "at " << at << ": " << t.size();
        });
    EXPECT_EQ(points, 4);  // one replacement: made, written, flushed, renamed
  }
}

TEST_F(DayReport, LongDayKeepsEveryLine) {
  // 149 closed rounds make a report far larger than one write block.
  DG->Kolo = 150;
  for (int r = 1; r <= 149; ++r) DG->KoloArh[r].TkB = 1;
  ASSERT_TRUE(SaveAndReport());
  const std::vector<std::string> lines = Lines();
  // heading 2, table 11 + 149, detail 4 + 149 x 6, day sums 5, prices 9, game types 20, funds 60, closing 11
  EXPECT_EQ(lines.size(), 1165u);
  EXPECT_EQ(lines[10 + 148].substr(0, 3), "149");
  std::size_t blocks = 0;
  for (const std::string& line : lines) blocks += line == Cp437("╔") + HH(77) + Cp437("╗");
  EXPECT_EQ(blocks, 149u);
  EXPECT_EQ(lines.back(), "  Rukovodilac s.r.:" + Blanks(30) + "Blagajnik s.r.:");
}

}  // namespace
}  // namespace reporttest
