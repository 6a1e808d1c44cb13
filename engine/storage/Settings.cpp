/*
 * Chooses where the game's settings file lives and opens it on demand: Store opens the default
 * path on first use, so an explicit Open has to come before that.
 */
#include "engine/storage/Settings.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"

namespace eng {

namespace {
std::string EnvDir(const char* name) {
  const char* v = std::getenv(name);
  // A variable set to an empty string counts as unset, so the next choice is tried.
  return v && *v ? std::string(v) : std::string();
}
}  // namespace

std::string Settings::PathInDirectory(const std::string& dir) {
  return (std::filesystem::path(dir) / kFileName).string();
}

std::string Settings::DefaultPath() {
  namespace fs = std::filesystem;
  if (std::string dir = EnvDir("MATCH3_DATA_DIR"); !dir.empty())
    return dir == KeyValueStore::kInMemory ? dir : PathInDirectory(dir);
  fs::path base;
  if (std::string xdg = EnvDir("XDG_DATA_HOME"); !xdg.empty()) {
    base = xdg;
  } else {
    std::string home = EnvDir("HOME");
    if (home.empty())
      if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    if (home.empty()) return std::string(KeyValueStore::kInMemory);
    base = fs::path(home) / ".local" / "share";
  }
  // XDG_DATA_HOME=/data gives /data/match3/settings.db, while MATCH3_DATA_DIR=/data gives
  // /data/settings.db.
  return (base / "match3" / kFileName).string();
}

bool Settings::Open(const std::string& path) {
  const bool ok = store_.Open(path);
  log::Info("stored settings: {}", store_.HasFile() ? store_.path() : std::string("in memory only"));
  return ok;
}

KeyValueStore& Settings::Store() {
  if (!store_.IsOpen()) {
    const std::string path = DefaultPath();
    if (path == KeyValueStore::kInMemory) log::Error("stored settings: no home folder; settings are kept in memory only");
    Open(path);
  }
  return store_;
}

void Settings::Shutdown() {
  // Goes to store_ directly, since Store() would open the default file just to shut down.
  if (store_.IsOpen()) store_.Save();
}

}  // namespace eng
