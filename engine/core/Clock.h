#pragma once
// Where real time comes from. The engine reads frame times and the wall clock through a Clock so
// that tests can inject their own. The game's timers, stored times, months and midnights read the
// local time: the wall clock of the system's time zone.

#include <chrono>

#include "engine/core/DateTime.h"

namespace eng {

class Clock {
 public:
  virtual ~Clock() = default;
  // Monotonic seconds since an arbitrary origin.
  virtual double SteadySeconds() const;
  // Current UTC time.
  virtual std::chrono::system_clock::time_point UtcNow() const;
  // Current local time (the system's zone, daylight saving included).
  virtual DateTime LocalNow() const;
};

// The system zone's wall-clock time at a UTC time point.
DateTime LocalCalendar(std::chrono::system_clock::time_point utc);
// The UTC time point at which the system zone's wall clock shows `local`. A wall-clock time that a
// daylight-saving change skips or repeats is resolved as the C library's mktime does.
std::chrono::system_clock::time_point FromLocalCalendar(DateTime local);

// The system clock moved so that it starts at a chosen local time and runs on from there.
class ShiftedClock final : public Clock {
 public:
  explicit ShiftedClock(DateTime localStart);
  std::chrono::system_clock::time_point UtcNow() const override;
  DateTime LocalNow() const override { return LocalCalendar(UtcNow()); }

 private:
  std::chrono::system_clock::duration shift_;
};

// A clock that only moves when told to. The local time is the UTC time plus a zone offset (zero
// unless set), so a test chooses both and can change the offset as a daylight-saving switch would.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(std::chrono::system_clock::time_point utc = std::chrono::system_clock::time_point{})
      : utc_(utc) {}
  double SteadySeconds() const override { return steady_; }
  std::chrono::system_clock::time_point UtcNow() const override {
    return utc_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                      std::chrono::duration<double>(steady_));
  }
  DateTime LocalNow() const override { return UtcCalendar(UtcNow()) + offset_; }

  void Advance(double seconds) { steady_ += seconds; }
  // Sets the UTC time; the zone offset stays.
  void SetUtc(std::chrono::system_clock::time_point utc) {
    utc_ = utc;
    steady_ = 0;
  }
  // Sets the local time; the zone offset stays, so the UTC time moves with it.
  void SetLocal(DateTime local) { SetUtc(FromUtcCalendar(local - offset_)); }
  // Sets both; the zone offset becomes their difference.
  void Set(std::chrono::system_clock::time_point utc, DateTime local) {
    SetUtc(utc);
    offset_ = local - UtcCalendar(utc);
  }
  // Changes the zone (local = UTC + offset) without moving the UTC time.
  void SetZoneOffset(TimeSpan offset) { offset_ = offset; }
  TimeSpan zoneOffset() const { return offset_; }

 private:
  std::chrono::system_clock::time_point utc_;
  double steady_ = 0;
  TimeSpan offset_{0};
};

}  // namespace eng
