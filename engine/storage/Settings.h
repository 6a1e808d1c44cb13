#pragma once
// The game's stored settings, reached through the engine: eng::Prefs().SetInt("num_coins", 10).
// The first use opens the default file unless a file was opened explicitly before: the folder in
// MATCH3_DATA_DIR when that is set (":memory:" keeps nothing on disk, for test runs), else
// $XDG_DATA_HOME/match3 (or ~/.local/share/match3), file "settings.db". What is still unsaved is
// saved when the engine shuts down.

#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/storage/KeyValueStore.h"

namespace eng {

class Settings final : public EngineSystem {
 public:
  static constexpr const char* kFileName = "settings.db";

  // The default file as described above.
  static std::string DefaultPath();
  static std::string PathInDirectory(const std::string& dir);

  // Opens a file (empty or ":memory:": memory only). Saves and closes what was open before.
  bool Open(const std::string& path);
  bool OpenDataDirectory(const std::string& dir) { return Open(PathInDirectory(dir)); }
  bool IsOpen() const { return store_.IsOpen(); }

  int GetInt(std::string_view key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
  void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
  // A first-run value, set only when the key is missing (see KeyValueStore::SetDefaultInt).
  void SetDefaultInt(std::string_view key, int value) { Store().SetDefaultInt(key, value); }
  std::string GetString(std::string_view key, std::string_view defaultValue = "") {
    return Store().GetString(key, defaultValue);
  }
  void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
  bool HasKey(std::string_view key) { return Store().HasKey(key); }
  void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
  void DeleteAll() { Store().DeleteAll(); }
  bool Save() { return Store().Save(); }

  KeyValueStore& Store();
  void Shutdown() override;

 private:
  KeyValueStore store_;
};

// The running engine's stored settings.
inline Settings& Prefs() { return Engine::Get().System<Settings>(); }

}  // namespace eng
