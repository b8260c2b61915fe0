// Date and time texts of the logs and file names, from the PC's local clock, and the next
// calendar day.
#pragma once
#include <cstdint>
#include <string>

// The date snapshot the texts are made from; day of week and hundredths are not filled.
struct TDateSnap {
  std::uint16_t Year;  // four digits
  std::uint16_t Month;
  std::uint16_t Day;
  std::uint16_t DayOfWeek;
  std::uint16_t Hour;
  std::uint16_t Minute;
  std::uint16_t Second;
  std::uint16_t Hund;
};

// dayOfWeek is left unchanged.
void Dos_GetDate(std::uint16_t& year, std::uint16_t& month, std::uint16_t& day, std::uint16_t& dayOfWeek);
// hundredths is left unchanged.
void Dos_GetTime(std::uint16_t& hour, std::uint16_t& minute, std::uint16_t& second, std::uint16_t& hundredths);
void Dates_Snapshot();

std::string Dates_TodayYYMMDD();  // "yymmdd"
std::string Dates_DateStr();      // "yymmdd"
std::string Dates_TimeStr();      // "hh:mm:ss"
std::string Dates_MonthDayStr();  // "mmdd"
// "hh:nn:ss:zzz", the time of the error logs.
std::string TimeWithMsText();
// sToday := Dates_TodayYYMMDD.
void Dates_SetToday();

// One calendar day on; year is used as passed (two or four digits). Month 0, or December 31
// and later, gives 1 January of year + 1.
void Dates_NextDay(std::uint16_t& month, std::uint16_t& day, std::uint16_t& year);
