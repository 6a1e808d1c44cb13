/*
 * Turns a single tick count into calendar fields, text and system clock points, and back. No field
 * is stored: each getter derives its value from the ticks, going through a day number for year,
 * month and day. Outside values enter through FromTicks and FromParts, which refuse what the
 * calendar lacks, while arithmetic stops at its ends. The count therefore stays between 0 and
 * kMaxTicks, and the divisions here rely on it not being negative. Both parsers finish in those
 * two factories, so they check only the form of the text themselves.
 */
#include "engine/core/DateTime.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <limits>

namespace eng {

namespace {

constexpr std::int64_t kDaysTo1970 = 719'162;  // from 0001-01-01

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day last: January 2025 becomes month 10 of
  // year 2024.
  y -= m <= 2;
  // Integer division truncates toward zero, so negative years are shifted by 399 first to round
  // down; yoe then stays within 0 to 399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // The fraction yields the days before a month counted from March: April (1) gives 155 / 5 = 31,
  // May (2) gives 308 / 5 = 61.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 years always hold 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
  int year;
  int month;
  int day;
};

constexpr Civil CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Leap days are taken out before dividing by 365. Day 1460, the leap day ending the fourth year,
  // gives 1459 / 365 = 3; undivided by this correction it would land in year 4.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  // Months 10 and 11 counted from March are January and February, which belong to the next civil
  // year, hence the added 1 below.
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

constexpr bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must already be 1 to 12, since it indexes the table unchecked.
constexpr int DaysInMonth(int y, int m) {
  constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

Civil CivilOf(std::int64_t ticks) { return CivilFromDays(ticks / DateTime::kTicksPerDay - kDaysTo1970); }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Reads 1 to `maxDigits` digits from the front of `s`.
bool TakeNumber(std::string_view& s, int maxDigits, int& out, int minDigits = 1) {
  int n = 0, digits = 0;
  while (digits < static_cast<int>(s.size()) && std::isdigit(static_cast<unsigned char>(s[digits]))) {
    // A longer run of digits fails instead of being split, so "123/" is no two-digit month. On
    // failure neither `s` nor `out` has changed.
    if (++digits > maxDigits) return false;
    n = n * 10 + (s[digits - 1] - '0');
  }
  if (digits < minDigits) return false;
  s.remove_prefix(static_cast<size_t>(digits));
  out = n;
  return true;
}

// A mismatch leaves `s` as it was, which lets callers test for an optional separator.
bool Take(std::string_view& s, char c) {
  if (s.empty() || s.front() != c) return false;
  s.remove_prefix(1);
  return true;
}

}  // namespace

double TotalDays(TimeSpan span) { return std::chrono::duration<double, std::ratio<86400>>(span).count(); }
double TotalHours(TimeSpan span) { return std::chrono::duration<double, std::ratio<3600>>(span).count(); }
double TotalMinutes(TimeSpan span) { return std::chrono::duration<double, std::ratio<60>>(span).count(); }
double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks) {
  if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
  return DateTime(ticks);
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
  // The order matters: DaysInMonth is reached only once the month is known to be in range.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
    return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysTo1970;
  return DateTime(days * kTicksPerDay + (hour * 3600LL + minute * 60LL + second) * kTicksPerSecond);
}

int DateTime::year() const { return CivilOf(ticks_).year; }
int DateTime::month() const { return CivilOf(ticks_).month; }
int DateTime::day() const { return CivilOf(ticks_).day; }
int DateTime::hour() const { return static_cast<int>(ticks_ % kTicksPerDay / (3600 * kTicksPerSecond)); }
int DateTime::minute() const { return static_cast<int>(ticks_ % (3600 * kTicksPerSecond) / (60 * kTicksPerSecond)); }
int DateTime::second() const { return static_cast<int>(ticks_ % (60 * kTicksPerSecond) / kTicksPerSecond); }
// Day 0 gives (0 + 1) % 7 = 1, Monday.
int DateTime::dayOfWeek() const { return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7); }  // 0001-01-01 was a Monday

DateTime DateTime::operator+(TimeSpan span) const {
  const std::int64_t d = span.count();
  // Comparing with the room left, before adding, avoids signed overflow for huge spans.
  if (d > 0 && d > kMaxTicks - ticks_) return Max();
  if (d < 0 && d < -ticks_) return Min();
  return DateTime(ticks_ + d);
}

DateTime DateTime::operator-(TimeSpan span) const {
  // The smallest 64-bit value has no positive counterpart to negate to; subtracting it moves far
  // past the end anyway.
  if (span.count() == std::numeric_limits<std::int64_t>::min()) return Max();
  return *this + TimeSpan(-span.count());
}

std::string DateTime::ToString() const {
  const Civil c = CivilOf(ticks_);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", c.year, c.month, c.day, hour(), minute(), second());
}

std::string ToTicksText(DateTime t) { return std::to_string(t.ticks()); }

std::optional<DateTime> ParseTicksText(std::string_view text) {
  text = Trim(text);
  // from_chars accepts a minus but no plus. A negative count parses and is then refused by
  // FromTicks.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int64_t n = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, n);
  // Trailing characters leave p short of the end, and a number too large for 64 bits sets ec.
  if (text.empty() || ec != std::errc() || p != end) return std::nullopt;
  return DateTime::FromTicks(n);
}

std::string ToDateText(DateTime t) {
  const Civil c = CivilOf(t.ticks());
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", c.month, c.day, c.year, t.hour(), t.minute(), t.second());
}

std::optional<DateTime> ParseDateText(std::string_view text) {
  std::string_view s = Trim(text);
  int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
  if (!TakeNumber(s, 2, month) || !Take(s, '/') || !TakeNumber(s, 2, day) || !Take(s, '/') ||
      !TakeNumber(s, 4, year, 4))
    return std::nullopt;
  if (!s.empty()) {
    if (!std::isspace(static_cast<unsigned char>(s.front()))) return std::nullopt;
    s = Trim(s);
    if (!TakeNumber(s, 2, hour) || !Take(s, ':') || !TakeNumber(s, 2, minute, 2)) return std::nullopt;
    // Without a second colon the seconds stay 0: "9:05" is 09:05:00, while "9:5" has already
    // failed on its minutes.
    if (Take(s, ':') && !TakeNumber(s, 2, second, 2)) return std::nullopt;
    if (!s.empty()) return std::nullopt;
  }
  return DateTime::FromParts(year, month, day, hour, minute, second);
}

DateTime UtcCalendar(std::chrono::system_clock::time_point t) {
  const auto since1970 = std::chrono::duration_cast<TimeSpan>(t.time_since_epoch());
  return DateTime::Min() + TimeSpan(kDaysTo1970 * DateTime::kTicksPerDay) + since1970;
}

std::chrono::system_clock::time_point FromUtcCalendar(DateTime utc) {
  using Clock = std::chrono::system_clock;
  const TimeSpan since1970 = utc - (DateTime::Min() + TimeSpan(kDaysTo1970 * DateTime::kTicksPerDay));
  // The system clock may count finer than ticks and so reach less far.
  const auto limit = std::chrono::duration_cast<TimeSpan>(Clock::duration::max());
  // With a nanosecond clock the limit is about 292 years either side of 1970, so a date in year
  // 9999 yields the clock's maximum instead of overflowing in the cast.
  if (since1970 >= limit) return Clock::time_point::max();
  if (since1970 <= -limit) return Clock::time_point::min();
  return Clock::time_point(std::chrono::duration_cast<Clock::duration>(since1970));
}

}  // namespace eng
