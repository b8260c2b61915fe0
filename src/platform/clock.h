// The PC's local clock. Tests set a fixed time or a source of their own.
#pragma once
#include <functional>

namespace plat {

struct DateTime {
  int year = 0;    // four digits
  int month = 0;   // 1..12
  int day = 0;     // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int msec = 0;
  int dayOfWeek = 0;  // 0 = Sunday
};

DateTime Now();
void SetClock(std::function<DateTime()> source);  // an empty function goes back to the real clock
void SetFixedNow(const DateTime& t);

// Milliseconds of a steady clock, for intervals.
long long TickMs();

}  // namespace plat
