#pragma once
// The crash reporter: nothing is collected or sent from this machine. The game still switches
// collection on and reports what it would report, so the calls stay where a phone needs them.

#include <string_view>

namespace eng {

class CrashReporter {
 public:
  void SetCollectionEnabled(bool on) { enabled_ = on; }
  bool collectionEnabled() const { return enabled_; }
  void Log(std::string_view message) { (void)message; }
  void RecordError(std::string_view message) { (void)message; }

 private:
  bool enabled_ = false;
};

}  // namespace eng
