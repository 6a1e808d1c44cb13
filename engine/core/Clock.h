#pragma once
// Where real time comes from. The engine reads frame times and the wall clock through a Clock so
// that tests can inject their own.

#include <chrono>

namespace eng {

class Clock {
 public:
  virtual ~Clock() = default;
  // Monotonic seconds since an arbitrary origin.
  virtual double SteadySeconds() const;
  // Current UTC time.
  virtual std::chrono::system_clock::time_point UtcNow() const;
};

// A clock that only moves when told to.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(std::chrono::system_clock::time_point utc = std::chrono::system_clock::time_point{})
      : utc_(utc) {}
  double SteadySeconds() const override { return steady_; }
  std::chrono::system_clock::time_point UtcNow() const override {
    return utc_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                      std::chrono::duration<double>(steady_));
  }
  void Advance(double seconds) { steady_ += seconds; }
  void SetUtc(std::chrono::system_clock::time_point utc) {
    utc_ = utc;
    steady_ = 0;
  }

 private:
  std::chrono::system_clock::time_point utc_;
  double steady_ = 0;
};

}  // namespace eng
