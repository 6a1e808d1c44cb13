#include "engine/services/AnalyticsLog.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/core/Log.h"

namespace eng {

std::string AnalyticsLog::Event::Param(const std::string& key) const {
  for (auto& [k, v] : params)
    if (k == key) return v;
  return {};
}

AnalyticsLog& AnalyticsLog::Get() {
  static AnalyticsLog log;
  return log;
}

void AnalyticsLog::Record(std::string name, std::vector<std::pair<std::string, std::string>> params) {
  if (!dir_.empty()) {
    nlohmann::json line = {{"event", name}};
    for (auto& [k, v] : params) line[k] = v;
    std::ofstream out(dir_ + "/analytics.log", std::ios::app);
    if (out)
      out << line.dump() << '\n';
    else
      log::Warn("analytics: cannot write {}/analytics.log", dir_);
  }
  events_.push_back({std::move(name), std::move(params)});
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
