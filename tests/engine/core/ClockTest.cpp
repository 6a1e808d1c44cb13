#include "engine/core/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

using eng::DateTime;
using namespace std::chrono_literals;
using SysTime = std::chrono::system_clock::time_point;

DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return DateTime::FromParts(y, mo, d, h, mi, s).value();
}
SysTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return eng::FromUtcCalendar(At(y, mo, d, h, mi, s)); }

// Runs a test in Central European time (daylight saving from the last Sunday of March, 02:00, to the
// last Sunday of October, 03:00), and puts the machine's zone back afterwards.
class SystemZone : public ::testing::Test {
 protected:
  SystemZone() {
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
  }
  ~SystemZone() override {
    if (saved_)
      setenv("TZ", saved_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  std::optional<std::string> saved_;
};

TEST_F(SystemZone, LocalTimeIsTheZonesWallClockWithDaylightSaving) {
  struct Case {
    SysTime utc;
    DateTime local;
  };
  const Case cases[] = {
      {Utc(2025, 1, 15, 12), At(2025, 1, 15, 13)},
      {Utc(2025, 7, 15, 12), At(2025, 7, 15, 14)},
      {Utc(2025, 3, 30, 0, 59, 59), At(2025, 3, 30, 1, 59, 59)},  // the last second before the switch
      {Utc(2025, 3, 30, 1), At(2025, 3, 30, 3)},
      {Utc(2025, 12, 31, 23, 30), At(2026, 1, 1, 0, 30)},  // a new year that UTC has not reached yet
  };
  for (const Case& c : cases) {
    EXPECT_EQ(eng::LocalCalendar(c.utc).ToString(), c.local.ToString());
    EXPECT_EQ(eng::FromLocalCalendar(c.local), c.utc) << c.local.ToString();
  }
  // One real second across the switch is an hour and a second on the wall clock.
  EXPECT_EQ(eng::LocalCalendar(Utc(2025, 3, 30, 1)) - eng::LocalCalendar(Utc(2025, 3, 30, 0, 59, 59)), 1h + 1s);
  // Below a second is kept.
  EXPECT_EQ(eng::LocalCalendar(Utc(2025, 1, 15, 12) + 250ms), At(2025, 1, 15, 13) + 250ms);
}

TEST_F(SystemZone, TheSystemClockAndAShiftedOneReadTheZone) {
  const eng::Clock system;
  const auto span = system.LocalNow() - eng::LocalCalendar(system.UtcNow());
  EXPECT_LE(std::chrono::abs(span), 2s);

  // --now "2030-06-15 12:00": the clock starts there and runs on.
  const eng::ShiftedClock shifted(At(2030, 6, 15, 12));
  const auto ran = shifted.LocalNow() - At(2030, 6, 15, 12);
  EXPECT_GE(ran, 0s);
  EXPECT_LE(ran, 2s);
  EXPECT_LE(std::chrono::abs(shifted.UtcNow() - Utc(2030, 6, 15, 10)), 2s);
}

TEST(ManualClock, TestsSetUtcAndLocalTimeAndTheZoneBetweenThem) {
  eng::ManualClock clock;
  clock.Set(Utc(2025, 3, 29, 23), At(2025, 3, 30, 0));
  EXPECT_EQ(clock.zoneOffset(), 1h);
  clock.Advance(90 * 60);
  EXPECT_EQ(clock.LocalNow(), At(2025, 3, 30, 1, 30));
  EXPECT_EQ(clock.UtcNow(), Utc(2025, 3, 30, 0, 30));
  // Daylight saving starts: the wall clock jumps, UTC does not.
  clock.SetZoneOffset(2h);
  EXPECT_EQ(clock.LocalNow(), At(2025, 3, 30, 2, 30));
  EXPECT_EQ(clock.UtcNow(), Utc(2025, 3, 30, 0, 30));
  // Setting the local time moves UTC with it.
  clock.SetLocal(At(2025, 6, 1, 9));
  EXPECT_EQ(clock.UtcNow(), Utc(2025, 6, 1, 7));
  EXPECT_EQ(clock.SteadySeconds(), 0);
  clock.SetUtc(Utc(2025, 6, 1, 22, 15));
  EXPECT_EQ(clock.LocalNow(), At(2025, 6, 2, 0, 15));
}

}  // namespace
