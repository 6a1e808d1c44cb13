/*
 * Checks where the settings file is placed and when it is written, by driving the process
 * environment. Each test sets the variables through ScopedEnv, then asks for the path directly or
 * creates an Engine and works through Prefs(). The variables must be set before Prefs() is first
 * used, as that is when the default file is opened. A second Engine or a separate KeyValueStore
 * then reads back what the first Engine left on disk.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/Settings.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
 public:
  void Set(const char* name, const char* value) {
    const char* old = getenv(name);
    // The old value is copied, because the setenv below may invalidate the pointer from getenv.
    // nullopt marks a name that was not set, which is not the same as one set to "".
    saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    // Undone last to first, so a name set twice ends with the value it had before the first Set.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second)
        setenv(it->first.c_str(), it->second->c_str(), 1);
      else
        unsetenv(it->first.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

std::string MakeTempDir() {
  // mkdtemp writes the final name over the X's, so it needs a buffer it may change.
  std::string tmpl = (fs::temp_directory_path() / "settings-XXXXXX").string();
  return mkdtemp(tmpl.data());
}

TEST(Settings, DefaultPathFollowsTheDataFolderRules) {
  struct Case {
    const char* dataDir;
    const char* xdg;
    const char* home;
    std::string expected;
  };
  // MATCH3_DATA_DIR wins over XDG_DATA_HOME, which wins over HOME. An empty XDG_DATA_HOME counts
  // as unset, and ":memory:" passes through without a file name added.
  const Case cases[] = {
      {nullptr, "/xdg", "/home/p", "/xdg/match3/settings.db"},
      {nullptr, nullptr, "/home/p", "/home/p/.local/share/match3/settings.db"},
      {nullptr, "", "/home/p", "/home/p/.local/share/match3/settings.db"},
      {"/data", "/xdg", "/home/p", "/data/settings.db"},
      {":memory:", "/xdg", "/home/p", ":memory:"},
  };
  for (const Case& c : cases) {
    ScopedEnv env;
    env.Set("MATCH3_DATA_DIR", c.dataDir);
    env.Set("XDG_DATA_HOME", c.xdg);
    env.Set("HOME", c.home);
    EXPECT_EQ(Settings::DefaultPath(), c.expected);
  }
}

TEST(Settings, FirstUseOpensTheDefaultFileAndShutdownSavesWhatIsPending) {
  const std::string dir = MakeTempDir();
  ScopedEnv env;
  env.Set("MATCH3_DATA_DIR", (fs::path(dir) / "data").c_str());
  {
    Engine engine;
    Prefs().SetInt("num_coins", 250);
    // No Save() follows: the values reach the disk when the engine is destroyed at the end of the
    // block.
    Prefs().SetString("last_day", "2024-05-01");
    EXPECT_TRUE(fs::exists(fs::path(dir) / "data" / "settings.db"));
  }
  {
    Engine engine;
    EXPECT_EQ(Prefs().GetInt("num_coins"), 250);
    EXPECT_EQ(Prefs().GetString("last_day"), "2024-05-01");
  }
  fs::remove_all(dir);
}

TEST(Settings, ExplicitOpenBeforeFirstUseLeavesTheDefaultAlone) {
  const std::string dir = MakeTempDir();
  ScopedEnv env;
  env.Set("MATCH3_DATA_DIR", (fs::path(dir) / "default").c_str());
  {
    Engine engine;
    ASSERT_TRUE(Prefs().OpenDataDirectory((fs::path(dir) / "chosen").string()));
    Prefs().SetInt("next_level", 4);
    EXPECT_TRUE(Prefs().Save());
  }
  // Neither the writes nor the engine's shutdown may create the default folder once another one
  // has been opened.
  EXPECT_FALSE(fs::exists(fs::path(dir) / "default"));
  KeyValueStore s;
  ASSERT_TRUE(s.Open((fs::path(dir) / "chosen" / "settings.db").string()));
  EXPECT_EQ(s.GetInt("next_level"), 4);
  fs::remove_all(dir);
}

}  // namespace
