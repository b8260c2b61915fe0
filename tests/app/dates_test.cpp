/*
 * Sets the fixture's clock and checks the date and time texts made from it, then steps the
 * calendar through a table. The next-day test works on its arguments alone and needs no clock.
 */
#include <gtest/gtest.h>

#include "app/app_globals.h"
#include "app/dates.h"
#include "support/fixture.h"

namespace {

class DatesTest : public testsupport::TivarroTest {};

TEST_F(DatesTest, TextsFromTheClock) {
  SetTime(2026, 3, 4, 9, 5, 3, 7);
  EXPECT_EQ(Dates_DateStr(), "260304");
  EXPECT_EQ(Dates_TodayYYMMDD(), "260304");
  EXPECT_EQ(Dates_TimeStr(), "09:05:03");
  EXPECT_EQ(Dates_MonthDayStr(), "0304");
  EXPECT_EQ(TimeWithMsText(), "09:05:03:007");
  // A year ending in 00 must keep both zeros in the text, while Dates_Snap holds the full year.
  SetTime(2000, 12, 31, 23, 59, 59, 999);
  EXPECT_EQ(Dates_DateStr(), "001231");
  EXPECT_EQ(TimeWithMsText(), "23:59:59:999");
  EXPECT_EQ(Dates_Snap.Year, 2000);
}

TEST_F(DatesTest, DosCallsLeaveDayOfWeekAndHundredths) {
  SetTime(2026, 12, 19, 8, 30, 15, 500);
  // 77 and 88 are markers. No weekday is 77, and 500 ms would give 50 hundredths, so finding them
  // again shows the calls leave both arguments alone.
  std::uint16_t y = 0, m = 0, d = 0, dow = 77, h = 0, mi = 0, s = 0, hund = 88;
  Dos_GetDate(y, m, d, dow);
  Dos_GetTime(h, mi, s, hund);
  EXPECT_EQ(y, 2026);
  EXPECT_EQ(m, 12);
  EXPECT_EQ(d, 19);
  EXPECT_EQ(dow, 77);
  EXPECT_EQ(h, 8);
  EXPECT_EQ(mi, 30);
  EXPECT_EQ(s, 15);
  EXPECT_EQ(hund, 88);
}

TEST_F(DatesTest, SetToday) {
  SetTime(2027, 1, 2);
  Dates_SetToday();
  EXPECT_EQ(sToday, "270102");
}

// The year may have two digits or four and comes back in the same form.
struct NextDayCase {
  std::uint16_t month, day, year;
  std::uint16_t wantMonth, wantDay, wantYear;
};

TEST(DatesNextDay, Calendar) {
  // 1900 is no leap year but 0 is, being read as 2000. Month 0 goes to 1 January of the next year
  // whatever the day.
  const NextDayCase cases[] = {
      {1, 31, 26, 2, 1, 26},    // end of January
      {2, 28, 26, 3, 1, 26},    // common year
      {2, 28, 24, 2, 29, 24},   // leap year
      {2, 29, 24, 3, 1, 24},
      {2, 28, 0, 2, 29, 0},     // 2000 (two digits 00) is a leap year
      {2, 28, 1900, 3, 1, 1900},
      {2, 28, 2000, 2, 29, 2000},
      {4, 30, 26, 5, 1, 26},
      {11, 30, 26, 12, 1, 26},
      {12, 31, 25, 1, 1, 26},
      {12, 30, 25, 12, 31, 25},
      {0, 15, 25, 1, 1, 26},    // month 0
      {6, 15, 26, 6, 16, 26},
      {13, 5, 26, 13, 6, 26},   // no such month: counts on as 31 days
      {13, 31, 26, 1, 1, 27},
  };
  for (const auto& c : cases) {
    // Dates_NextDay changes its arguments in place, so it gets copies and the row stays whole for
    // the messages.
    std::uint16_t m = c.month, d = c.day, y = c.year;
    Dates_NextDay(m, d, y);
    EXPECT_EQ(m, c.wantMonth) << c.day << "." << c.month << "." << c.year;
    EXPECT_EQ(d, c.wantDay) << c.day << "." << c.month << "." << c.year;
    EXPECT_EQ(y, c.wantYear) << c.day << "." << c.month << "." << c.year;
  }
}

}  // namespace
