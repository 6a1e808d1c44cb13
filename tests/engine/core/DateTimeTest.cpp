/*
 * Checks date values held as counts of 100 ns ticks: building them from parts or ticks, moving
 * them by spans, and writing and reading their two stored text forms. Several tests walk a table
 * of cases and print the input on failure, with nullopt marking text that must be refused. The
 * last tests cover the fractional totals of spans and the conversion to and from the system clock.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/core/Clock.h"

namespace {

using eng::DateTime;
using eng::TimeSpan;
using namespace std::chrono_literals;

// Builds a date that is expected to exist. An impossible one fails the test with its numbers in
// the message, but a default value is returned, so the caller runs on instead of ending in an
// exception.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  auto t = DateTime::FromParts(y, mo, d, h, mi, s);
  EXPECT_TRUE(t) << y << "-" << mo << "-" << d;
  return t.value_or(DateTime());
}

TEST(DateTime, TicksCountHundredNanosecondsFromTheFirstDayOfYearOne) {
  struct Case {
    DateTime t;
    std::int64_t ticks;
    // Monday counts as 1, so Thursday, 1 January 1970, is 4.
    int dayOfWeek;
  };
  // A day has 864'000'000'000 ticks, and 1970 begins 719'162 days after the first day, which gives
  // the second row. The last row is the start of the final second, 9'999'999 ticks before the
  // greatest value.
  const Case cases[] = {
      {At(1, 1, 1), 0, 1},
      {At(1970, 1, 1), 621'355'968'000'000'000, 4},
      {At(2024, 10, 1), 638'633'376'000'000'000, 2},
      {At(2000, 2, 29, 13, 45, 7), 630'874'287'070'000'000, 2},
      {At(9999, 12, 31, 23, 59, 59), DateTime::kMaxTicks - 9'999'999, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.t.ticks(), c.ticks) << c.t.ToString();
    EXPECT_EQ(c.t.dayOfWeek(), c.dayOfWeek) << c.t.ToString();
    const DateTime back = DateTime::FromTicks(c.ticks).value();
    EXPECT_EQ(back.ToString(), c.t.ToString());
  }
  const DateTime t = At(2000, 2, 29, 13, 45, 7);
  EXPECT_EQ(t.year(), 2000);
  EXPECT_EQ(t.month(), 2);
  EXPECT_EQ(t.day(), 29);
  EXPECT_EQ(t.hour(), 13);
  EXPECT_EQ(t.minute(), 45);
  EXPECT_EQ(t.second(), 7);
  EXPECT_EQ(t.Date(), At(2000, 2, 29));
  EXPECT_EQ(t.TimeOfDay(), 13h + 45min + 7s);
}

TEST(DateTime, OnlyDaysAndTimesOfTheCalendarExist) {
  EXPECT_TRUE(DateTime::FromParts(2024, 2, 29));
  EXPECT_TRUE(DateTime::FromParts(2000, 2, 29));
  // The first row is no leap year because 1900 divides by 100 but not by 400, unlike 2000 above.
  // Hour 24 and second 60 are refused too, so midnight cannot be written as 24:00.
  const int missing[][6] = {{1900, 2, 29, 0, 0, 0}, {2023, 2, 29, 0, 0, 0}, {2024, 4, 31, 0, 0, 0},
                            {2024, 13, 1, 0, 0, 0}, {2024, 0, 1, 0, 0, 0},  {0, 1, 1, 0, 0, 0},
                            {10000, 1, 1, 0, 0, 0}, {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0},
                            {2024, 1, 1, 0, 0, 60}, {2024, 1, 0, 0, 0, 0},  {2024, 1, 1, -1, 0, 0}};
  for (const auto& m : missing)
    EXPECT_FALSE(DateTime::FromParts(m[0], m[1], m[2], m[3], m[4], m[5])) << m[0] << "-" << m[1] << "-" << m[2];
  // One step outside each end of the valid range, 0 to kMaxTicks.
  EXPECT_FALSE(DateTime::FromTicks(-1));
  EXPECT_FALSE(DateTime::FromTicks(DateTime::kMaxTicks + 1));
  // Moves stop at the ends instead of wrapping around.
  EXPECT_EQ(DateTime::Max() + 1h, DateTime::Max());
  EXPECT_EQ(DateTime::Min() - 1h, DateTime::Min());
  EXPECT_EQ(At(2024, 2, 28, 23) + 2h, At(2024, 2, 29, 1));
}

TEST(DateTime, StoredTicksTextReadsBackOrCountsAsMissing) {
  // The extra ticks are 0.1234567 s, a fraction that the text must keep to its last digit.
  const DateTime t = At(2024, 10, 1) + TimeSpan(1234567);
  EXPECT_EQ(eng::ToTicksText(t), "638633376001234567");
  EXPECT_EQ(eng::ParseTicksText(eng::ToTicksText(t)), t);
  struct Case {
    const char* text;
    std::optional<std::int64_t> ticks;
  };
  // Blanks around the number and a leading plus are accepted, but nothing else may stand beside
  // the digits. The row of twenty nines does not fit in 64 bits and must be refused, not wrapped
  // into a valid count.
  const Case cases[] = {
      {"638633376000000000", 638'633'376'000'000'000},
      {" 42\n", 42},
      {"+7", 7},
      {"0", 0},
      {"3155378975999999999", DateTime::kMaxTicks},
      {"3155378976000000000", std::nullopt},  // past the calendar
      {"-1", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"12a", std::nullopt},
      {"1.5", std::nullopt},
      {"1 2", std::nullopt},
      {"0x10", std::nullopt},
      {"10/01/2024 00:00:00", std::nullopt},
  };
  for (const Case& c : cases) {
    auto parsed = eng::ParseTicksText(c.text);
    // Ends the test on a mismatch, so the expected value is dereferenced below only when it is
    // there.
    ASSERT_EQ(parsed.has_value(), c.ticks.has_value()) << "'" << c.text << "'";
    if (parsed) {
      EXPECT_EQ(parsed->ticks(), *c.ticks) << c.text;
    }
  }
}

TEST(DateTime, StoredDateTextIsMonthDayYearAndTime) {
  EXPECT_EQ(eng::ToDateText(At(2025, 1, 5)), "01/05/2025 00:00:00");
  // The year is padded to four digits, so 987 becomes 0987.
  EXPECT_EQ(eng::ToDateText(At(987, 12, 31, 23, 4, 5)), "12/31/0987 23:04:05");
  struct Case {
    const char* text;
    std::optional<DateTime> t;
  };
  // Reading is looser than writing: month, day and hour may have one digit, and the seconds or the
  // whole time may be left out. A two-digit year and a one-digit minute are refused, as is a day
  // that the calendar lacks.
  const Case cases[] = {
      {"01/05/2025 00:00:00", At(2025, 1, 5)},
      {"1/5/2025", At(2025, 1, 5)},
      {"1/5/2025 7:05", At(2025, 1, 5, 7, 5)},
      {" 12/31/9999 23:59:59 ", At(9999, 12, 31, 23, 59, 59)},
      {"02/29/2024 00:00:00", At(2024, 2, 29)},
      {"02/29/2023 00:00:00", std::nullopt},
      {"13/01/2025 00:00:00", std::nullopt},
      {"05/01/25 00:00:00", std::nullopt},
      {"2025-01-05 00:00:00", std::nullopt},
      {"01/05/2025 24:00:00", std::nullopt},
      {"01/05/2025 10:5", std::nullopt},
      {"01/05/2025 00:00:00 PM", std::nullopt},
      {"01/05/2025T00:00:00", std::nullopt},
      {"638633376000000000", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    auto parsed = eng::ParseDateText(c.text);
    ASSERT_EQ(parsed.has_value(), c.t.has_value()) << "'" << c.text << "'";
    if (parsed) {
      EXPECT_EQ(*parsed, *c.t) << c.text;
    }
  }
}

TEST(DateTime, SpansCompareByTheirFractionalTotals) {
  const DateTime midnight = At(2025, 3, 1);
  EXPECT_DOUBLE_EQ(eng::TotalHours((midnight + 24h) - midnight), 24.0);
  // The total keeps its fraction, so one second beyond a day already passes a strict comparison
  // with 24; whole hours would hide it.
  EXPECT_GT(eng::TotalHours((midnight + 24h + 1s) - midnight), 24.0);
  EXPECT_DOUBLE_EQ(eng::TotalMinutes(TimeSpan(90 * 60 * DateTime::kTicksPerSecond)), 90.0);
  // From midnight on 1 March to noon on 31 March is 30 days and a half.
  EXPECT_DOUBLE_EQ(eng::TotalDays(At(2025, 3, 31, 12) - midnight), 30.5);
  EXPECT_DOUBLE_EQ(eng::TotalSeconds(TimeSpan(29'000'000)), 2.9);
  // An earlier time minus a later one gives a negative span, here minus one day.
  EXPECT_LT(eng::TotalDays(midnight - At(2025, 3, 2)), 0);
}

TEST(DateTime, UtcCalendarFollowsTheSystemClocksEpoch) {
  const auto epoch = std::chrono::system_clock::time_point{};
  EXPECT_EQ(eng::UtcCalendar(epoch), At(1970, 1, 1));
  // 55 years of 365 days leave out the leap days and land in December 2024. The date matters less
  // than the quarter second, which must survive the way there and back.
  const auto t = epoch + std::chrono::hours(24 * 365 * 55) + std::chrono::milliseconds(250);
  EXPECT_EQ(eng::FromUtcCalendar(eng::UtcCalendar(t)), t);
  // Times before the epoch are negative counts and must still fall on the right day.
  EXPECT_EQ(eng::UtcCalendar(epoch - 24h), At(1969, 12, 31));
}

}  // namespace
