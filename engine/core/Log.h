#pragma once
// The engine log. Lines go to the terminal (standard error) and to a file when one is set, through
// spdlog, which is kept out of this header. The terminal can show fewer lines than the file, and can
// hold its lines back while a program decides whether to show them. Tests can capture the lines
// written while a LogCapture lives.

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace eng::log {

enum class Level { Debug, Info, Warn, Error };

void Write(Level level, std::string_view line);
// Lines below this level are dropped everywhere (Info by default).
void SetMinimumLevel(Level level);
// Lines below this level stay off the terminal (Debug by default: whatever the minimum lets by).
void SetTerminalLevel(Level level);
// Also write every line to this file, emptied first (empty path: stop). False when it cannot be
// opened.
bool SetFile(const std::string& path);
// Keeps the terminal's lines back until ReleaseTerminal, which shows them or drops them (the file
// gets them at once either way).
void HoldTerminal();
void ReleaseTerminal(bool show);

template <class... A>
void Debug(fmt::format_string<A...> f, A&&... a) {
  Write(Level::Debug, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) {
  Write(Level::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Warn(fmt::format_string<A...> f, A&&... a) {
  Write(Level::Warn, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) {
  Write(Level::Error, fmt::format(f, std::forward<A>(a)...));
}

// Records every line written while it exists (all levels, whatever the minimum level).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  bool Contains(std::string_view text) const;
  int Count(std::string_view text) const;
  void Clear() { lines_.clear(); }

 private:
  friend void Write(Level, std::string_view);
  std::vector<std::string> lines_;
  LogCapture* previous_ = nullptr;
};

}  // namespace eng::log
