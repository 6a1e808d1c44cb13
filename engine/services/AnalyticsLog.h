#pragma once
// The analytics back-ends' stand-in: events are recorded on this machine instead of being sent.
// Each event is kept in memory (the last few hundred, for tests) and, once a folder is set, appended
// as one JSON line to analytics.log there: {"backend": ..., "event": ..., then its parameters in
// the order sent}. Two back-ends write here: the engine's standard events ("standard") and the
// event back-end with named parameters ("events").

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class AnalyticsLog {
 public:
  static constexpr const char* kStandard = "standard";
  static constexpr const char* kEvents = "events";

  struct Event {
    std::string name;
    std::vector<std::pair<std::string, std::string>> params;
    std::string backend = kEvents;
    std::string Param(const std::string& key) const;
  };

  static AnalyticsLog& Get();

  void SetDirectory(std::string dir) { dir_ = std::move(dir); }
  void Record(std::string name, std::vector<std::pair<std::string, std::string>> params = {},
              std::string backend = kEvents);
  const std::deque<Event>& events() const { return events_; }
  // The last recorded event of that name (of any back-end), or null.
  const Event* Last(const std::string& name) const;
  int Count(const std::string& name) const;
  void Clear() { events_.clear(); }

 private:
  std::string dir_;
  std::deque<Event> events_;
};

}  // namespace eng
