/*
 * Finds text first among in-memory overrides, then on disk under the root, where the path is
 * screened and tried with a list of extensions.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <sstream>

namespace eng {

namespace {
// Resource paths are names chosen by the code ("Levels/12"); anything that could leave the
// resources folder is refused.
bool SafePath(std::string_view p) {
  if (p.empty() || p.front() == '/' || p.front() == '\\') return false;
  if (p.find("..") != std::string_view::npos) return false;
  // An embedded NUL would end the file name early when it is opened, cutting off the extension.
  if (p.find('\0') != std::string_view::npos) return false;
  return true;
}
}  // namespace

std::string Resources::FileFor(std::string_view path) const {
  if (!SafePath(path) || root_.empty()) return {};
  // The first file that opens wins, so Levels/3.json hides Levels/3.txt.
  for (const char* ext : {".json", ".txt", ""}) {
    std::string f = root_ + "/" + std::string(path) + ext;
    std::ifstream in(f, std::ios::binary);
    if (in.good()) return f;
  }
  return {};
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
  auto it = overrides_.find(std::string(path));
  // Overrides match by exact name, before SafePath is consulted; empty text still counts as found.
  if (it != overrides_.end()) return it->second;
  const std::string f = FileFor(path);
  if (f.empty()) return std::nullopt;
  std::ifstream in(f, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool Resources::Exists(std::string_view path) const {
  return overrides_.count(std::string(path)) > 0 || !FileFor(path).empty();
}

}  // namespace eng
