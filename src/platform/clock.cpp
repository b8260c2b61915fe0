/*
 * Gives local time from an installed source or else the system, and a separate steady count that
 * an installed source does not affect.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

#include "platform/platform_globals.h"

namespace plat {
namespace {

DateTime RealNow() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&t, &tm);
  DateTime d;
  // tm counts years from 1900 and months from 0.
  d.year = tm.tm_year + 1900;
  d.month = tm.tm_mon + 1;
  d.day = tm.tm_mday;
  d.hour = tm.tm_hour;
  d.minute = tm.tm_min;
  d.second = tm.tm_sec;
  // Taken from the same reading as the seconds, so the two belong together.
  d.msec = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  d.dayOfWeek = tm.tm_wday;
  return d;
}
}  // namespace

DateTime Now() { return PlatformSetup.clock ? PlatformSetup.clock() : RealNow(); }

void SetClock(std::function<DateTime()> source) { PlatformSetup.clock = std::move(source); }

void SetFixedNow(const DateTime& t) {
  // The lambda holds its own copy of t.
  PlatformSetup.clock = [t] { return t; };
}

long long TickMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace plat
