#pragma once
// Text resources shipped with the game, found by path without extension under the resources
// folder ("Levels/3" is resources/Levels/3.json). Tests can add resources in memory.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

class Resources {
 public:
  explicit Resources(std::string root = {}) : root_(std::move(root)) {}

  const std::string& root() const { return root_; }
  void SetRoot(std::string root) { root_ = std::move(root); }

  // The resource's text, or nothing when it does not exist. In-memory entries win over files.
  std::optional<std::string> LoadText(std::string_view path) const;
  bool Exists(std::string_view path) const;

  // In-memory resource (tests, tools). An empty optional removes the override.
  void SetText(std::string path, std::string text) { overrides_[std::move(path)] = std::move(text); }
  void Remove(const std::string& path) { overrides_.erase(path); }

 private:
  std::string FileFor(std::string_view path) const;
  std::string root_;
  std::unordered_map<std::string, std::string> overrides_;
};

}  // namespace eng
