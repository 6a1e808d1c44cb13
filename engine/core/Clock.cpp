/*
 * Supplies the real clock's readings and converts between UTC time points and the system zone's
 * wall time through the C library. That library works in whole seconds, so both directions split
 * off the fraction and add it back.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace eng {

double Clock::SteadySeconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::chrono::system_clock::time_point Clock::UtcNow() const { return std::chrono::system_clock::now(); }

DateTime Clock::LocalNow() const { return LocalCalendar(UtcNow()); }

DateTime LocalCalendar(std::chrono::system_clock::time_point utc) {
  using namespace std::chrono;
  // Rounding down keeps the remainder non-negative before 1970 too: -0.3 s becomes -1 s plus 0.7
  // s.
  const auto whole = floor<seconds>(utc);
  const std::time_t t = system_clock::to_time_t(time_point_cast<system_clock::duration>(whole));
  std::tm tm{};
  if (!localtime_r(&t, &tm)) return UtcCalendar(utc);
  // tm_sec may be 60 in a leap second, which FromParts would reject.
  const auto day = DateTime::FromParts(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                                       tm.tm_sec > 59 ? 59 : tm.tm_sec);
  if (!day) return UtcCalendar(utc);
  return *day + duration_cast<TimeSpan>(utc - whole);
}

std::chrono::system_clock::time_point FromLocalCalendar(DateTime local) {
  using namespace std::chrono;
  std::tm tm{};
  tm.tm_year = local.year() - 1900;
  tm.tm_mon = local.month() - 1;
  tm.tm_mday = local.day();
  tm.tm_hour = local.hour();
  tm.tm_min = local.minute();
  tm.tm_sec = local.second();
  // A negative flag makes mktime work out itself whether daylight saving applies.
  tm.tm_isdst = -1;
  const std::time_t t = std::mktime(&tm);
  // For 14:03:09.25 this subtracts midnight plus 50589 s, leaving 0.25 s.
  const TimeSpan belowSecond = local - (local.Date() + TimeSpan(seconds(local.hour() * 3600 + local.minute() * 60 +
                                                                         local.second())));
  return system_clock::from_time_t(t) + duration_cast<system_clock::duration>(belowSecond);
}

ShiftedClock::ShiftedClock(DateTime localStart)
    : shift_(FromLocalCalendar(localStart) - std::chrono::system_clock::now()) {}

std::chrono::system_clock::time_point ShiftedClock::UtcNow() const { return std::chrono::system_clock::now() + shift_; }

}  // namespace eng
