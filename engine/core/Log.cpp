#include "engine/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <exception>

#include "engine/tasks/Task.h"

namespace eng::log {
namespace {
LogCapture* g_capture = nullptr;
Level g_min = Level::Info;

std::shared_ptr<spdlog::logger>& Logger() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto l = std::make_shared<spdlog::logger>("game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    l->set_level(spdlog::level::trace);
    return l;
  }();
  return logger;
}

spdlog::level::level_enum ToSpd(Level l) {
  switch (l) {
    case Level::Debug: return spdlog::level::debug;
    case Level::Info: return spdlog::level::info;
    case Level::Warn: return spdlog::level::warn;
    case Level::Error: return spdlog::level::err;
  }
  return spdlog::level::info;
}
}  // namespace

void Write(Level level, std::string_view line) {
  if (g_capture) g_capture->lines_.emplace_back(line);
  if (level < g_min) return;
  Logger()->log(ToSpd(level), "{}", line);
}

void SetMinimumLevel(Level level) { g_min = level; }

void SetFile(const std::string& path) {
  auto& l = Logger();
  auto& sinks = l->sinks();
  while (sinks.size() > 1) sinks.pop_back();
  if (!path.empty()) {
    try {
      sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true));
    } catch (const std::exception& e) {
      l->error("cannot open log file {}: {}", path, e.what());
    }
  }
}

LogCapture::LogCapture() : previous_(g_capture) { g_capture = this; }
LogCapture::~LogCapture() { g_capture = previous_; }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

int LogCapture::Count(std::string_view text) const {
  int n = 0;
  for (auto& l : lines_)
    if (l.find(text) != std::string::npos) ++n;
  return n;
}

}  // namespace eng::log

namespace eng::detail {
void ReportUnobservedTaskError(std::exception_ptr e) noexcept {
  try {
    std::rethrow_exception(e);
  } catch (const OperationCanceledException&) {
    log::Debug("task cancelled");
  } catch (const std::exception& ex) {
    log::Error("Unobserved task error: {}", ex.what());
  } catch (...) {
    log::Error("Unobserved task error: unknown exception");
  }
}
}  // namespace eng::detail
