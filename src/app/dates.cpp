/*
 * Turns the local clock into the date and time texts of logs and file names, and steps a date one
 * day on. The texts made from Dates_Snap refresh that shared snapshot first, so asking for a text
 * also changes it; TimeWithMsText reads the clock directly and leaves it alone.
 */
#include "app/dates.h"

#include "app/app_globals.h"
#include "app/number_text.h"
#include "platform/clock.h"

void Dos_GetDate(std::uint16_t& year, std::uint16_t& month, std::uint16_t& day, std::uint16_t& /*dayOfWeek*/) {
  plat::DateTime t = plat::Now();
  year = static_cast<std::uint16_t>(t.year);
  month = static_cast<std::uint16_t>(t.month);
  day = static_cast<std::uint16_t>(t.day);
}

void Dos_GetTime(std::uint16_t& hour, std::uint16_t& minute, std::uint16_t& second, std::uint16_t& /*hundredths*/) {
  plat::DateTime t = plat::Now();
  hour = static_cast<std::uint16_t>(t.hour);
  minute = static_cast<std::uint16_t>(t.minute);
  second = static_cast<std::uint16_t>(t.second);
}

void Dates_Snapshot() {
  TDateSnap& s = Dates_Snap;
  Dos_GetDate(s.Year, s.Month, s.Day, s.DayOfWeek);
  Dos_GetTime(s.Hour, s.Minute, s.Second, s.Hund);
}

std::string Dates_TodayYYMMDD() { return Dates_DateStr(); }

std::string Dates_DateStr() {
  Dates_Snapshot();
  const TDateSnap& s = Dates_Snap;
  // Only the last two digits of the year are used: 5 March 2031 gives "310305".
  return ByteHL_Str2Z(s.Year % 100) + ByteHL_Str2Z(s.Month) + ByteHL_Str2Z(s.Day);
}

std::string Dates_TimeStr() {
  Dates_Snapshot();
  const TDateSnap& s = Dates_Snap;
  return ByteHL_Str2Z(s.Hour) + ":" + ByteHL_Str2Z(s.Minute) + ":" + ByteHL_Str2Z(s.Second);
}

std::string Dates_MonthDayStr() {
  Dates_Snapshot();
  return ByteHL_Str2Z(Dates_Snap.Month) + ByteHL_Str2Z(Dates_Snap.Day);
}

std::string TimeWithMsText() {
  // One clock reading, so the milliseconds belong to the second shown.
  plat::DateTime t = plat::Now();
  return ByteHL_Str2Z(t.hour) + ":" + ByteHL_Str2Z(t.minute) + ":" + ByteHL_Str2Z(t.second) + ":" +
         ByteHL_StrZ(t.msec, 3);
}

void Dates_SetToday() { sToday = Dates_TodayYYMMDD(); }

namespace {

// Century years are leap only when divisible by 400: 2000 is, 1900 is not. A two-digit year 00
// counts as leap, as 2000 does.
bool IsLeap(unsigned year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

unsigned DaysOfMonth(unsigned month, unsigned year) {
  switch (month) {
    case 4: case 6: case 9: case 11: return 30;
    case 2: return IsLeap(year) ? 29 : 28;
    default: return 31;  // also a month above 12: it counts on as a 31-day month
  }
}

}  // namespace

// Works in place on the three values. 28 February becomes the 29th in 2024 but 1 March in 2023. A
// two-digit year is not wrapped: 31 December 99 gives year 100.
void Dates_NextDay(std::uint16_t& month, std::uint16_t& day, std::uint16_t& year) {
  if (month == 0 || (month >= 12 && day >= 31)) {
    day = 1;
    month = 1;
    ++year;
    return;
  }
  // A day beyond the month's end also fails this test, so 31 April moves on to 1 May.
  if (day < DaysOfMonth(month, year)) {
    ++day;
    return;
  }
  day = 1;
  if (month >= 12) {
    month = 1;
    ++year;
  } else {
    ++month;
  }
}
