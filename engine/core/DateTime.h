#pragma once
// A date and time on a calendar without a zone attached (the game keeps local wall-clock times),
// counted in ticks of 100 ns from 0001-01-01 00:00:00 of the proleptic Gregorian calendar, up to
// the end of year 9999. Differences between two of them are plain tick differences, so a span
// across a daylight-saving change counts the wall clock's hour, not the elapsed one.
//
// Stored forms:
//   ticks text  "638633376000000000"   decimal tick count
//   date text   "01/05/2025 00:00:00"  MM/dd/yyyy HH:mm:ss
// A text that does not parse, or names a time outside the calendar, gives no value.

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// A span of time in ticks of 100 ns.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// A span's whole length in days, hours, minutes or seconds, fractions included.
double TotalDays(TimeSpan span);
double TotalHours(TimeSpan span);
double TotalMinutes(TimeSpan span);
double TotalSeconds(TimeSpan span);

class DateTime {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  // 0001-01-01 00:00:00.
  constexpr DateTime() = default;

  static constexpr DateTime Min() { return DateTime(0); }
  static constexpr DateTime Max() { return DateTime(kMaxTicks); }
  // Nothing for a count outside the calendar.
  static std::optional<DateTime> FromTicks(std::int64_t ticks);
  // Nothing for a day or time that does not exist (February 30th, hour 24, year 0).
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0);

  constexpr std::int64_t ticks() const { return ticks_; }
  int year() const;
  int month() const;  // 1 to 12
  int day() const;    // 1 to 31
  int hour() const;
  int minute() const;
  int second() const;
  // 0 = Sunday to 6 = Saturday.
  int dayOfWeek() const;
  // Midnight of the same day.
  DateTime Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % kTicksPerDay); }

  // Moves stop at the ends of the calendar.
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const;
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr auto operator<=>(const DateTime&) const = default;

  // "2025-01-05 14:03:09" for logs and test messages.
  std::string ToString() const;

 private:
  constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
  std::int64_t ticks_ = 0;
};

std::string ToTicksText(DateTime t);
// Decimal digits, optionally signed and surrounded by blanks.
std::optional<DateTime> ParseTicksText(std::string_view text);

std::string ToDateText(DateTime t);
// M/d/yyyy with an optional time H:mm or H:mm:ss after a blank; one- or two-digit fields.
std::optional<DateTime> ParseDateText(std::string_view text);

// The calendar time of a point on the UTC time line, and back.
DateTime UtcCalendar(std::chrono::system_clock::time_point t);
std::chrono::system_clock::time_point FromUtcCalendar(DateTime utc);

}  // namespace eng
