/*
 * Filters log lines by level and passes them to a test capture, a file and the terminal. Write
 * makes every routing decision from the file-level settings here, while the spdlog loggers accept
 * whatever reaches them. Terminal lines may be parked in g_held until ReleaseTerminal prints or
 * drops them. Task errors that nobody observed also end up here as log lines.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <exception>
#include <utility>
#include <vector>

#include "engine/tasks/Task.h"

namespace eng::log {
namespace {
// The innermost living LogCapture, or null. Each capture remembers the previous one, so they must
// end in reverse order of creation.
LogCapture* g_capture = nullptr;
Level g_min = Level::Info;
Level g_terminalMin = Level::Debug;
bool g_hold = false;
std::vector<std::pair<Level, std::string>> g_held;

std::shared_ptr<spdlog::logger> MakeLogger(spdlog::sink_ptr sink) {
  auto l = std::make_shared<spdlog::logger>("game", std::move(sink));
  l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
  // Lets everything through, leaving Write as the only place that filters.
  l->set_level(spdlog::level::trace);
  return l;
}

std::shared_ptr<spdlog::logger>& Terminal() {
  static std::shared_ptr<spdlog::logger> logger = MakeLogger(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
  return logger;
}

// Stays null until SetFile opens a file, which is how Write knows to skip it.
std::shared_ptr<spdlog::logger>& File() {
  static std::shared_ptr<spdlog::logger> logger;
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

// The order matters: captures come before any filter, the file obeys only the minimum level, and
// the terminal obeys both. With a minimum of Info and a terminal level of Warn, an Info line
// reaches the file but not the terminal.
void Write(Level level, std::string_view line) {
  if (g_capture) g_capture->lines_.emplace_back(line);
  if (level < g_min) return;
  // The line goes in as an argument, not as the format, so braces in it are printed as they are.
  if (auto& file = File()) file->log(ToSpd(level), "{}", line);
  if (level < g_terminalMin) return;
  if (g_hold)
    g_held.emplace_back(level, std::string(line));
  else
    Terminal()->log(ToSpd(level), "{}", line);
}

void SetMinimumLevel(Level level) { g_min = level; }
void SetTerminalLevel(Level level) { g_terminalMin = level; }

bool SetFile(const std::string& path) {
  auto& file = File();
  if (file) file->flush();
  // Drops the old logger before opening, so after a failure no file is in use.
  file.reset();
  if (path.empty()) return true;
  try {
    file = MakeLogger(std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true));
    // Each line reaches the file at once: a log read while the game runs, or after a crash, is whole.
    file->flush_on(spdlog::level::trace);
    return true;
  } catch (const std::exception& e) {
    Terminal()->error("cannot open the log file {}: {}", path, e.what());
    return false;
  }
}

void HoldTerminal() { g_hold = true; }

void ReleaseTerminal(bool show) {
  g_hold = false;
  // Emptied even when show is false, so dropped lines cannot appear at a later release.
  auto held = std::move(g_held);
  g_held.clear();
  if (show)
    for (const auto& [level, line] : held) Terminal()->log(ToSpd(level), "{}", line);
}

// A nested capture takes over completely: the outer one receives nothing until the inner one ends.
LogCapture::LogCapture() : previous_(g_capture) { g_capture = this; }
LogCapture::~LogCapture() { g_capture = previous_; }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts matching lines, not occurrences: a line containing the text twice adds one.
int LogCapture::Count(std::string_view text) const {
  int n = 0;
  for (auto& l : lines_)
    if (l.find(text) != std::string::npos) ++n;
  return n;
}

}  // namespace eng::log

namespace eng::detail {
// Rethrows to learn the exception's type, so e must not be null. Cancellation is logged at Debug,
// which the default minimum hides.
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
