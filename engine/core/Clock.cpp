#include "engine/core/Clock.h"

namespace eng {

double Clock::SteadySeconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::chrono::system_clock::time_point Clock::UtcNow() const { return std::chrono::system_clock::now(); }

}  // namespace eng
