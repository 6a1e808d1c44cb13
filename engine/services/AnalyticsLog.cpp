/*
 * Writes each event to the log file, if a folder is set, and to a bounded queue in memory that
 * Last and Count search.
 */
#include "engine/services/AnalyticsLog.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/core/Log.h"

namespace eng {

// The first match wins; an absent key and an empty value both give an empty string.
std::string AnalyticsLog::Event::Param(const std::string& key) const {
  for (auto& [k, v] : params)
    if (k == key) return v;
  return {};
}

AnalyticsLog& AnalyticsLog::Get() {
  static AnalyticsLog log;
  return log;
}

void AnalyticsLog::Record(std::string name, std::vector<std::pair<std::string, std::string>> params,
                          std::string backend) {
  if (!dir_.empty()) {
    // An ordered object keeps the parameters in the order they were sent.
    nlohmann::ordered_json line = {{"backend", backend}, {"event", name}};
    for (auto& [k, v] : params) line[k] = v;
    // Opened for each event in append mode, so earlier lines stay and each line is flushed when
    // the stream closes.
    std::ofstream out(dir_ + "/analytics.log", std::ios::app);
    if (out)
      out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    else
      log::Warn("analytics: cannot write {}/analytics.log", dir_);
  }
  events_.push_back({std::move(name), std::move(params), std::move(backend)});
  // The 501st event pushes out the oldest, which ends the life of a pointer that Last gave to it.
  if (events_.size() > 500) events_.pop_front();
}

const AnalyticsLog::Event* AnalyticsLog::Last(const std::string& name) const {
  for (auto it = events_.rbegin(); it != events_.rend(); ++it)
    if (it->name == name) return &*it;
  return nullptr;
}

int AnalyticsLog::Count(const std::string& name) const {
  int n = 0;
  for (auto& e : events_) n += e.name == name;
  return n;
}

}  // namespace eng
