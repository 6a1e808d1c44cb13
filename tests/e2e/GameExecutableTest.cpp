// Runs the real game executable headless, as a player's machine would, and checks what it leaves
// behind: exit codes, what the terminal and the log file say, screenshots and the stored settings.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "TestSupport.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/render/Png.h"
#include "engine/storage/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

// The level map is on screen, its curtain lifted: the gold coin of its coins bar in the top bar.
bool MapShows(const eng::Bitmap& b) {
  const eng::Color c = b.At(175, 65);
  return c.r > 0.85f && c.g > 0.6f && c.b < 0.5f;
}

// Green, as the game's buttons are.
bool GreenAt(const eng::Bitmap& b, int x, int y) {
  const eng::Color c = b.At(x, y);
  return c.g > c.r + 0.25f && c.g > c.b + 0.25f;
}
// A gold star.
bool GoldAt(const eng::Bitmap& b, int x, int y) {
  const eng::Color c = b.At(x, y);
  return c.r > 0.85f && c.g > 0.6f && c.b < 0.5f;
}

// The video library's drivers that draw (X, GL, offscreen) keep a few allocations until exit, which
// the leak checker of a sanitizer build would report; the headless runs check the game's own memory.
std::string WithoutLeakCheck() {
  const char* asan = std::getenv("ASAN_OPTIONS");
  return std::string("ASAN_OPTIONS='") + (asan ? asan : "") + (asan && *asan ? ":" : "") + "detect_leaks=0'";
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class GameExecutable : public ::testing::Test {
 protected:
  // The test's own folder holds the data folder, the output and the screenshots, kept to look at.
  GameExecutable() : dir(test::OutputDir()), data(dir / "data"), exe(test::GameExecutable().string()) {}

  std::string Command(const std::string& args, const std::string& env = "SDL_VIDEODRIVER=dummy") const {
    return "env SDL_AUDIODRIVER=dummy " + env + " '" + exe + "' " + args + " > '" + (dir / "out.log").string() +
           "' 2>&1";
  }
  // Runs the game with `args`; returns its exit code. The terminal's output goes to out.log.
  int Run(const std::string& args, const std::string& env = "SDL_VIDEODRIVER=dummy") {
    const int status = std::system(Command(args, env).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // A game started in the background (its process is `pid`); one still running when the test ends,
  // say after a failed assertion, is killed then.
  struct Background {
    explicit Background(pid_t p) : pid(p) {}
    Background(const Background&) = delete;
    ~Background() {
      if (pid <= 0) return;
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    // The exit code, or -1 when the game did not exit by itself.
    int Wait() {
      int status = 0;
      waitpid(pid, &status, 0);
      pid = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    pid_t pid;
  };
  Background Spawn(const std::string& args) {
    const std::string cmd = "exec " + Command(args);
    const pid_t pid = fork();
    if (pid == 0) {
      execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    return Background{pid};
  }
  // Waits (up to a minute, for the sanitizer build) until the game's log holds the text.
  bool WaitForLog(const std::string& text) {
    for (int i = 0; i < 6000; ++i) {
      if (Log().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  std::string Script(const std::string& name, const std::string& text) {
    const fs::path p = dir / name;
    std::ofstream(p) << text;
    return p.string();
  }
  std::string Output() const { return ReadFile(dir / "out.log"); }
  std::string Log() const { return ReadFile(data / "game.log"); }
  std::string Headless(int frames) const {
    return "--headless --seed 7 --data-dir '" + data.string() + "' --frames " + std::to_string(frames);
  }
  // A copy of the shipped resources to change; returns its folder.
  fs::path Resources() {
    const fs::path res = dir / "resources";
    fs::copy(test::SourceDir() / "resources", res, fs::copy_options::recursive);
    return res;
  }
  static int ShippedLevels() {
    int n = 0;
    while (fs::exists(test::SourceDir() / "resources" / "Levels" / (std::to_string(n + 1) + ".json"))) ++n;
    return n;
  }
  // A copy of the shipped resources whose level 1 has the given moves limit and goal amount
  // (texts such as "\"limit\": 2" in place of the level's own) and no end-of-level bonus.
  fs::path LevelOneWith(const std::string& limit, const std::string& amount) {
    const fs::path res = Resources();
    std::string level = ReadFile(res / "Levels" / "1.json");
    auto put = [&level](const std::string& key, const std::string& with) {
      const size_t at = level.find(key);
      level.replace(at, level.find_first_of(",\n}", at) - at, with);
    };
    put("\"limit\":", limit);
    put("\"amount\":", amount);
    put("\"awardSpecialCandies\":", "\"awardSpecialCandies\": false");  // straight to the popup
    std::ofstream(res / "Levels" / "1.json") << level;
    return res;
  }
  // Runs the game under a virtual X display; false (with the test skipped) when there is none.
  int RunUnderAWindow(const std::string& args) {
    const std::string cmd = "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy " + WithoutLeakCheck() +
                            " xvfb-run -a -s '-screen 0 1280x1024x24' '" + exe + "' " + args + " > '" +
                            (dir / "out.log").string() + "' 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  static bool HasXvfb() { return std::system("command -v xvfb-run > /dev/null 2>&1") == 0; }
  void StoreInt(const std::string& key, int value) {
    eng::KeyValueStore store;
    ASSERT_TRUE(store.Open((data / "settings.db").string()));
    store.SetInt(key, value);
  }
  // The player agreed to the privacy policy at an earlier launch: the game starts without the
  // consent popup. A test of a first run from nothing removes the data folder first.
  void SetUp() override { Consented(); }
  void Consented() {
    fs::create_directories(data);
    StoreInt("AgreeWithPrivacyPolicy", 1);
    // Today's daily bonus was taken: the map opens without it.
    eng::KeyValueStore store;
    ASSERT_TRUE(store.Open((data / "settings.db").string()));
    store.SetString("date_last_played", eng::ToDateText(eng::LocalCalendar(std::chrono::system_clock::now()).Date()));
  }

  fs::path dir;
  fs::path data;
  std::string exe;
};

TEST_F(GameExecutable, HelpListsTheOptionsAndBadOptionsAreRefused) {
  EXPECT_EQ(Run("--help"), 0);
  for (const char* opt : {"--level", "--seed", "--data-dir", "--headless", "--realtime", "--frames", "--after-log", "--screenshot",
                          "--input", "--verbose", "game.log", "--now", "--test-store", "--ads", "--lang"})
    EXPECT_NE(Output().find(opt), std::string::npos) << opt;
  EXPECT_EQ(Run("--frames lots"), 2);
  EXPECT_NE(Output().find("--frames"), std::string::npos);
  EXPECT_EQ(Run("--bogus"), 2);
  for (const char* bad : {"--now '2025-02-30 10:00'", "--now 2025-01-05", "--ads=sometimes", "--ads", "--lang it",
                          "--after-log 'tutorial StartTutorial starts'"}) {
    EXPECT_EQ(Run(bad), 2) << bad;
    EXPECT_NE(Output().find(std::string(bad).substr(0, 5)), std::string::npos) << bad;
  }
  EXPECT_EQ(Run("--level 0"), 2);
  // A level past the last one is refused like level 0, without starting anything.
  const int last = ShippedLevels();
  EXPECT_EQ(Run(Headless(10) + " --level " + std::to_string(last + 1)), 2);
  EXPECT_EQ(Output(), "--level " + std::to_string(last + 1) + ": the game has levels 1 to " + std::to_string(last) + "\n");
  EXPECT_EQ(Run(Headless(10) + " --level " + std::to_string(last)), 0) << Output();
}

TEST_F(GameExecutable, StartsWithTheClockLanguageStoreAndAdvertisingItIsGiven) {
  ASSERT_EQ(Run(Headless(20) + " --verbose --now '2031-05-20 08:30' --lang de --ads=instant --test-store"), 0) << Output();
  EXPECT_NE(Output().find("the clock starts at 2031-05-20 08:30:00 local time"), std::string::npos) << Output();
  EXPECT_NE(Output().find("services: test store, instant advertising network, texts in de"), std::string::npos)
      << Output();
  ASSERT_EQ(Run(Headless(20) + " --verbose --ads none --lang=ru"), 0) << Output();
  EXPECT_NE(Output().find("services: shipped store, none advertising network, texts in ru"), std::string::npos)
      << Output();
}

TEST_F(GameExecutable, RunsHeadlessQuietlyAndSavesAScreenshotOfTheFrame) {
  const fs::path shot = dir / "start.png";
  ASSERT_EQ(Run(Headless(60) + " --screenshot '" + shot.string() + "'"), 0) << Output();
  const eng::Bitmap b = eng::LoadPng(shot.string());
  EXPECT_EQ(b.width, 540);
  EXPECT_EQ(b.height, 960);
  // The terminal stays quiet; the whole log, the game's own lines included, is in the data folder.
  EXPECT_EQ(Output(), "");
  EXPECT_NE(Log().find("the game opens level 1"), std::string::npos);
  EXPECT_NE(Log().find("LoadLevel"), std::string::npos);
  ASSERT_EQ(Run(Headless(30) + " --verbose"), 0);
  EXPECT_NE(Output().find("the game opens level 1"), std::string::npos);
}

TEST_F(GameExecutable, AtStartTheLevelOpensWithoutTheMapShowingFirst) {
  for (int frames : {1, 10}) {
    const fs::path shot = dir / ("frame" + std::to_string(frames) + ".png");
    ASSERT_EQ(Run(Headless(frames) + " --screenshot '" + shot.string() + "'"), 0) << Output();
    const eng::Bitmap b = eng::LoadPng(shot.string());
    EXPECT_FALSE(MapShows(b)) << "frame " << frames;
  }
}

TEST_F(GameExecutable, AFirstRunPlaysLevelOneToAWinAndARestartOpensTheMapWithTheProgressKept) {
  // From nothing: the consent popup comes first; the player ticks "I agree" and continues.
  fs::remove_all(data);
  const std::string agree = Script("agree.txt", "60 click 105 565\n90 click 270 680\n");
  const fs::path shot = dir / "won.png";
  ASSERT_EQ(Run(Headless(20000) + " --autoplay --input '" + agree + "' --screenshot '" + shot.string() + "'"), 0)
      << Output();
  EXPECT_NE(Log().find("autoplay: level 1 won"), std::string::npos) << Log();
  {
    eng::KeyValueStore store;
    ASSERT_TRUE(store.Open((data / "settings.db").string()));
    EXPECT_EQ(store.GetInt("AgreeWithPrivacyPolicy"), 1);
    EXPECT_EQ(store.GetInt("next_level"), 2);
    EXPECT_EQ(store.GetInt("last_played_level"), 2);
    EXPECT_GE(store.GetInt("level_stars_1"), 1);
    EXPECT_GT(store.GetInt("level_score_1"), 0);
  }
  // The analytics records went to the local log beside the settings.
  const std::string records = ReadFile(data / "analytics.log");
  EXPECT_NE(records.find("\"level_start\""), std::string::npos);
  EXPECT_NE(records.find("\"level_up\""), std::string::npos);

  // Once: the first run's starting coins.
  EXPECT_NE(records.find("\"GameInit\""), std::string::npos) << records;

  // A restart opens the level map over the progress kept: no board, level 1 played, the coins.
  // (Today's daily bonus counts as taken, so that no popup covers the map.)
  Consented();
  const fs::path map = dir / "map.png";
  ASSERT_EQ(Run(Headless(120) + " --screenshot '" + map.string() + "'"), 0) << Output();
  EXPECT_NE(Log().find("the game opens the level map"), std::string::npos) << Log();
  EXPECT_EQ(Log().find("LoadLevel"), std::string::npos) << "no board was set up";
  EXPECT_TRUE(MapShows(eng::LoadPng(map.string())));
  const std::string after = ReadFile(data / "analytics.log");
  EXPECT_EQ(after.find("\"GameInit\""), after.rfind("\"GameInit\"")) << "a restart is no first run";
  eng::KeyValueStore store;
  ASSERT_TRUE(store.Open((data / "settings.db").string()));
  EXPECT_EQ(store.GetInt("next_level"), 2);
  EXPECT_GE(store.GetInt("level_stars_1"), 1);
}

TEST_F(GameExecutable, TheDataFolderKeepsTheFirstRunValuesAndThePlayerAcrossRuns) {
  ASSERT_EQ(Run(Headless(60)), 0) << Output();
  std::string id, token;
  {
    eng::KeyValueStore store;
    ASSERT_TRUE(store.Open((dir / "data" / "settings.db").string()));
    EXPECT_EQ(store.GetInt("num_coins", -1), 500);
    EXPECT_EQ(store.GetInt("num_lives", -1), 5);
    id = store.GetString("cloud_player_id");
    token = store.GetString("cloud_access_token");
  }
  ASSERT_FALSE(id.empty());
  EXPECT_EQ(token.rfind(id + ".", 0), 0u) << "the token names its player";
  EXPECT_EQ(Output().find(id), std::string::npos) << "the player id is never logged";
  ASSERT_EQ(Run(Headless(60)), 0) << Output();
  EXPECT_EQ(Output().find(token), std::string::npos);
  eng::KeyValueStore store;
  ASSERT_TRUE(store.Open((dir / "data" / "settings.db").string()));
  EXPECT_EQ(store.GetString("cloud_player_id"), id);
  EXPECT_EQ(store.GetString("cloud_access_token"), token);
  // Each event is one line with its parameters: the start of the game and of the level, twice.
  std::ifstream log(dir / "data" / "analytics.log");
  std::vector<std::string> lines;
  for (std::string line; std::getline(log, line);) lines.push_back(line);
  const std::vector<std::string> once = {R"({"backend":"standard","event":"game_start"})",
                                         R"({"backend":"standard","event":"level_start","level_index":"1"})",
                                         R"({"backend":"events","event":"level_start","level_name":"1"})"};
  // The first run reports its starting coins once, after the game start.
  std::vector<std::string> want = once;
  want.insert(want.begin() + 1, R"({"backend":"events","event":"earn_virtual_currency","value":"500",)"
                                R"("virtual_currency_name":"Coins1","level_id":"1","location":"GameInit",)"
                                R"("source_type":"Soft","stars_league":"0"})");
  want.insert(want.end(), once.begin(), once.end());
  EXPECT_EQ(lines, want);
}

TEST_F(GameExecutable, TheSoundSwitchOfThePausePopupPersistsAcrossRestarts) {
  // Once the goals have shown, the pause button in the lower left corner, then the sound switch
  // of the pause popup.
  const std::string input = Script("sound.txt", "200 click 42 892\n250 click 195 460\n");
  ASSERT_EQ(Run(Headless(310) + " --input '" + input + "'"), 0) << Output();
  ASSERT_EQ(Run(Headless(10)), 0) << Output();  // a second start keeps what the first stored
  eng::KeyValueStore store;
  ASSERT_TRUE(store.Open((data / "settings.db").string()));
  EXPECT_EQ(store.GetInt("sound_enabled", -1), 0);
  EXPECT_EQ(store.GetInt("music_enabled", -1), 1);
}

TEST_F(GameExecutable, PastTheLastLevelTheGameOpensTheMap) {
  const int last = ShippedLevels();
  StoreInt("next_level", last + 1);
  const fs::path shot = dir / "map.png";
  ASSERT_EQ(Run(Headless(90) + " --screenshot '" + shot.string() + "'"), 0) << Output();
  EXPECT_NE(Log().find("the game opens the level map"), std::string::npos) << Log();
  EXPECT_EQ(Log().find("LoadLevel"), std::string::npos) << "no board was set up";
  // Past the last level the map's own popups (money box, sales, gift, the league) open over it.
  eng::KeyValueStore store;
  ASSERT_TRUE(store.Open((data / "settings.db").string()));
  EXPECT_EQ(store.GetInt("next_level"), last + 1);
}

TEST_F(GameExecutable, ALevelThatFailsToLoadLaterShowsANoticeAndReturnsToTheMap) {
  const fs::path res = Resources();
  std::ofstream(res / "Levels" / "2.json") << R"({"id": 2, "width": 1, "height": 1, "tiles": [{}],
    "availableColors": ["Red", "Blue"], "limit": 5, "score1": 1, "score2": 2, "score3": 3,
    "goals": [{"$type": "Quorvane.Game.Common.ReachScoreGoal", "score": 3}]})";
  for (int n = 3; fs::exists(res / "Levels" / (std::to_string(n) + ".json")); ++n)
    fs::remove(res / "Levels" / (std::to_string(n) + ".json"));
  StoreInt("next_level", 3);  // past the last of these two levels: the map, scrolled to level 3
  // Level 2's button, then the Play of its start popup.
  const std::string play = Script("play.txt", "100 click 372 655\n160 click 270 678\n");
  const fs::path shot = dir / "back.png";
  ASSERT_EQ(Run(Headless(400) + " --resources '" + res.string() + "' --input '" + play + "' --screenshot '" +
                shot.string() + "'"),
            0)
      << Output();
  EXPECT_NE(Log().find("back to the level map: Levels/2: tiles: the board can never hold a move"), std::string::npos)
      << Log();
  EXPECT_NE(Output().find("back to the level map"), std::string::npos) << "a warning the terminal shows";
  EXPECT_TRUE(MapShows(eng::LoadPng(shot.string()))) << "the map is back";
  eng::KeyValueStore store;
  ASSERT_TRUE(store.Open((data / "settings.db").string()));
  EXPECT_EQ(store.GetInt("next_level"), 3);
  EXPECT_EQ(store.GetInt("last_played_level"), 2);
}

TEST_F(GameExecutable, AStartThatCannotWorkSaysWhyOnOneLineAndExitsNonZero) {
  const fs::path res = Resources();
  const fs::path empty = dir / "empty";
  fs::create_directories(empty);
  const fs::path badConfig = dir / "bad-config";
  fs::copy(res, badConfig, fs::copy_options::recursive);
  std::ofstream(badConfig / "game_configuration.json") << R"({"maxFieldSize": "nine"})";
  const fs::path badLevel = dir / "bad-level";
  fs::copy(res, badLevel, fs::copy_options::recursive);
  std::ofstream(badLevel / "Levels" / "1.json") << R"({"id": 1, "width": 3, "height": 1,
    "tiles": [{}, {}, {}], "availableColors": ["Red", "Blue"], "limit": 0})";
  const fs::path noLevels = dir / "no-levels";
  fs::create_directories(noLevels);
  fs::copy_file(res / "game_configuration.json", noLevels / "game_configuration.json");

  const struct {
    std::string args;
    std::string env;
    std::string line;
  } cases[] = {
      {"--resources '" + (dir / "missing").string() + "'", "", "match3: no game resources in"},
      {"--resources '" + empty.string() + "'", "", "match3: no game resources in"},
      {"--resources '" + badConfig.string() + "'", "",
       "match3: the configuration cannot be read: game_configuration: maxFieldSize: expected an integer"},
      {"--resources '" + badLevel.string() + "'", "",
       "match3: the first level cannot be played: Levels/1: limit: a moves level needs at least one move, got 0"},
      {"--resources '" + noLevels.string() + "'", "", "match3: no levels in"},
      // Without --headless and without a display, the video library would draw nowhere, for ever.
      {"--frames 10 --data-dir '" + data.string() + "'", "SDL_VIDEODRIVER=offscreen " + WithoutLeakCheck(),
       "match3: no window can be opened (no display, video driver 'offscreen'); --headless runs the game without one"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const std::string args = c.env.empty() ? Headless(10) + " " + c.args : c.args;
    EXPECT_EQ(Run(args, c.env.empty() ? "SDL_VIDEODRIVER=dummy" : c.env), 1);
    const std::string out = Output();
    EXPECT_EQ(out.rfind(c.line, 0), 0u) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  }
}

TEST_F(GameExecutable, ASecondCopyOnTheSameDataFolderSaysWhyAndExits) {
  Background first = Spawn(Headless(100000) + " --realtime");
  ASSERT_TRUE(WaitForLog("the game opens level 1"));
  const std::string firstLog = Log();
  const std::string out = (dir / "second.log").string();
  const int status = std::system(("env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + exe + "' " + Headless(10) +
                                  " > '" + out + "' 2>&1")
                                     .c_str());
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
  EXPECT_EQ(ReadFile(out), "match3: another copy of the game is running on the data folder " + data.string() +
                               " (process " + std::to_string(first.pid) + ")\n");
  EXPECT_EQ(Log().rfind(firstLog, 0), 0u) << "the running copy's log is left alone";
  // Another folder is another player: that copy starts.
  EXPECT_EQ(Run("--headless --frames 10 --data-dir '" + (dir / "other").string() + "'"), 0) << Output();
  kill(first.pid, SIGTERM);
  EXPECT_EQ(first.Wait(), 128 + SIGTERM);
}

// Ctrl-C, `timeout`, a test runner or a service manager stop the game as a quit does, in the
// middle of a cascade: the level is left, nothing of it is recorded, the store is saved and closed.
TEST_F(GameExecutable, SigintAndSigtermEndTheGameAsAQuitMidCascade) {
  for (int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    fs::remove_all(data);
    Consented();
    Background game = Spawn(Headless(100000) + " --realtime --autoplay");
    ASSERT_TRUE(WaitForLog("Clear suggestions")) << Log();  // the first move has started
    kill(game.pid, signal);
    EXPECT_EQ(game.Wait(), 128 + signal);
    EXPECT_NE(Log().find(signal == SIGINT ? "SIGINT received" : "SIGTERM received"), std::string::npos);
    EXPECT_FALSE(fs::exists(data / "settings.db-wal")) << "the store was closed";
    eng::KeyValueStore store;
    ASSERT_TRUE(store.Open((data / "settings.db").string()));
    EXPECT_TRUE(store.movedAsidePath().empty());
    EXPECT_EQ(store.GetInt("sound_enabled", -1), 1);
    EXPECT_EQ(store.GetInt("next_level"), 1) << "the start-up's first run";
    EXPECT_FALSE(store.HasKey("level_score_1"));
  }
}

TEST_F(GameExecutable, TheAutoPlayerPlaysAColourBombWhenNoLineCanBeMade) {
  const fs::path res = Resources();
  // Four colours in a pattern where no swap lines up three, and a colour bomb.
  std::string cells;
  const char* rows[] = {"BGRY", "RYBG", "GBYR", "YRG*"};
  for (const char* row : rows)
    for (const char* c = row; *c; ++c) {
      const std::string colour = *c == 'B' ? "Blue" : *c == 'G' ? "Green" : *c == 'R' ? "Red" : "Yellow";
      cells += std::string(cells.empty() ? "" : ",") +
               (*c == '*' ? R"({"$type": "Quorvane.Game.Common.SpecialCandyTile", "type": "ColorBomb"})"
                          : R"({"$type": "Quorvane.Game.Common.CandyTile", "type": ")" + colour + R"(Candy"})");
    }
  std::ofstream(res / "Levels" / "1.json")
      << R"({"id": 1, "width": 4, "height": 4, "limit": 5, "availableColors": ["Blue", "Green", "Red", "Yellow"],
             "score1": 10, "score2": 20, "score3": 30,
             "goals": [{"$type": "Quorvane.Game.Common.ReachScoreGoal", "score": 10}], "tiles": [)"
      << cells << "]}";
  ASSERT_EQ(Run(Headless(3000) + " --autoplay --resources '" + res.string() + "'"), 0) << Output();
  EXPECT_NE(Log().find("autoplay: level 1 won"), std::string::npos) << Log();
}

TEST_F(GameExecutable, UnderAWindowItSavesAScreenshotOfTheBoard) {
  if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  const fs::path shot = dir / "window.png";
  const std::string cmd = "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy " + WithoutLeakCheck() +
                          " xvfb-run -a -s '-screen 0 1280x1024x24' '" + exe + "' --seed 7 --data-dir '" +
                          data.string() + "' --frames 200 --screenshot '" + shot.string() + "' > '" +
                          (dir / "out.log").string() + "' 2>&1";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Output();
  const eng::Bitmap b = eng::LoadPng(shot.string());
  ASSERT_EQ(b.width, 540);
  // A board cell in the middle of the screen: not the plain background colour.
  const eng::Color c = b.At(270, 480);
  EXPECT_FALSE(std::fabs(c.r - 38 / 255.f) < 0.02f && std::fabs(c.g - 28 / 255.f) < 0.02f);
}

TEST_F(GameExecutable, UnderAWindowARestartAfterAWinShowsTheMap) {
  if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  StoreInt("next_level", 2);
  StoreInt("level_stars_1", 3);
  const fs::path shot = dir / "window-map.png";
  const std::string cmd = "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy " + WithoutLeakCheck() +
                          " xvfb-run -a -s '-screen 0 1280x1024x24' '" + exe + "' --seed 7 --data-dir '" +
                          data.string() + "' --frames 120 --screenshot '" + shot.string() + "' > '" +
                          (dir / "out.log").string() + "' 2>&1";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Output();
  const eng::Bitmap b = eng::LoadPng(shot.string());
  ASSERT_EQ(b.width, 540);
  EXPECT_TRUE(MapShows(b)) << "the curtain has lifted over the map";
  EXPECT_NE(Log().find("the game opens the level map"), std::string::npos) << Log();
}

// Each mechanic level (floor elements, layered blocks and collectables, chocolate, bomb gems, syrup,
// water lilies; lamps, generators and chains; group and ordered obstacles, moving pieces and drops),
// played by the real executable's auto-player through the pointer input a person gives: won with one
// of the first seeds (the levels are tuned to be lost now and then, so a seed may lose).
class MechanicLevel : public GameExecutable, public ::testing::WithParamInterface<int> {};

TEST_P(MechanicLevel, TheAutoPlayerWinsIt) {
  const int level = GetParam();
  bool won = false;
  for (int seed = 1; seed <= 6 && !won; ++seed) {
    fs::remove_all(data);
    Consented();
    const std::string args = "--headless --level " + std::to_string(level) + " --seed " + std::to_string(seed) +
                             " --data-dir '" + data.string() + "' --frames 60000 --autoplay";
    ASSERT_EQ(Run(args), 0) << Output();
    won = Log().find("autoplay: level " + std::to_string(level) + " won") != std::string::npos;
  }
  EXPECT_TRUE(won) << Log();
}

std::vector<int> MechanicLevels() {
  std::vector<int> levels;
  for (int level = 25; level <= 46; ++level) levels.push_back(level);
  for (int level = 57; level <= 80; ++level) levels.push_back(level);
  return levels;
}

INSTANTIATE_TEST_SUITE_P(Levels, MechanicLevel, ::testing::ValuesIn(MechanicLevels()),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

// The end of a level in a real run, the end popups' buttons pressed as a player presses them.
TEST_F(GameExecutable, AWonLevelShowsTheWinPopupWhoseMenuButtonLeadsToTheMap) {
  const fs::path won = dir / "win-popup.png";
  ASSERT_EQ(Run(Headless(20000) + " --autoplay --screenshot '" + won.string() + "'"), 0) << Output();
  const eng::Bitmap popup = eng::LoadPng(won.string());
  EXPECT_TRUE(GreenAt(popup, 200, 630)) << "the Next button";
  EXPECT_TRUE(GoldAt(popup, 165, 290)) << "the first star";

  fs::remove_all(data);

  Consented();
  const fs::path map = dir / "map.png";
  ASSERT_EQ(Run(Headless(20000) + " --autoplay=menu --screenshot '" + map.string() + "'"), 0) << Output();
  EXPECT_NE(Log().find("autoplay: level 1 won"), std::string::npos) << Log();
  EXPECT_NE(Log().find("autoplay: presses MenuButton"), std::string::npos) << Log();
  EXPECT_NE(Log().find("autoplay: on the level map"), std::string::npos) << Log();
  EXPECT_TRUE(MapShows(eng::LoadPng(map.string())));

}

TEST_F(GameExecutable, ALostLevelOffersMovesThenTheLosePopupWhoseCloseLeadsToTheMap) {
  // Level 1 with two moves and a goal no two moves can reach.
  const std::string resources = " --resources '" + LevelOneWith("\"limit\": 2", "\"amount\": 999").string() + "'";

  const fs::path moves = dir / "out-of-moves.png";
  ASSERT_EQ(Run(Headless(20000) + resources + " --autoplay --screenshot '" + moves.string() + "'"), 0) << Output();
  EXPECT_NE(Log().find("autoplay: level 1 lost"), std::string::npos) << Log();
  EXPECT_TRUE(GreenAt(eng::LoadPng(moves.string()), 230, 545)) << "the extra moves for coins";

  fs::remove_all(data);

  Consented();
  const fs::path lose = dir / "lose-popup.png";
  ASSERT_EQ(Run(Headless(20000) + resources + " --autoplay=giveup --screenshot '" + lose.string() + "'"), 0)
      << Output();
  EXPECT_NE(Log().find("autoplay: presses ExitButton"), std::string::npos) << Log();
  EXPECT_TRUE(GreenAt(eng::LoadPng(lose.string()), 150, 715)) << "the lose popup's Try again";

  fs::remove_all(data);

  Consented();
  const fs::path map = dir / "map.png";
  ASSERT_EQ(Run(Headless(20000) + resources + " --autoplay=menu --screenshot '" + map.string() + "'"), 0) << Output();
  EXPECT_NE(Log().find("autoplay: presses CloseButton"), std::string::npos) << Log();
  EXPECT_NE(Log().find("autoplay: on the level map"), std::string::npos) << Log();
  EXPECT_TRUE(MapShows(eng::LoadPng(map.string())));
  eng::KeyValueStore store;
  ASSERT_TRUE(store.Open((data / "settings.db").string()));
  EXPECT_LE(store.GetInt("next_level"), 1);
}

// Under a window the end popups look as they do headless: a level won at its first move, one whose
// moves run out at once, and the lose popup past it.
TEST_F(GameExecutable, UnderAWindowTheWinOutOfMovesAndLosePopupsShow) {
  if (!HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  const struct {
    const char* name;
    std::string limit, amount, autoplay;
    int x, y;  // a point of the popup's green button
  } cases[] = {{"win", "\"limit\": 30", "\"amount\": 1", "--autoplay", 200, 630},
               {"out-of-moves", "\"limit\": 1", "\"amount\": 999", "--autoplay", 230, 545},
               {"lose", "\"limit\": 1", "\"amount\": 999", "--autoplay=giveup", 150, 715}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(data);
    Consented();
    const fs::path res = LevelOneWith(c.limit, c.amount);
    const fs::path shot = dir / (std::string(c.name) + "-window.png");
    ASSERT_EQ(RunUnderAWindow("--seed 7 --data-dir '" + data.string() + "' --resources '" + res.string() +
                              "' " + c.autoplay + " --frames 1500 --screenshot '" + shot.string() + "'"),
              0)
        << Output();
    const eng::Bitmap b = eng::LoadPng(shot.string());
    ASSERT_EQ(b.width, 540);
    EXPECT_TRUE(GreenAt(b, c.x, c.y));
    fs::remove_all(dir / "resources");
  }
}

// The daily bonus moves on with its grant only. Killed with the bonus popup open, the game offers
// the same day at the next start; killed while the granted reward shows, it keeps the reward once
// and offers nothing more that day.
TEST_F(GameExecutable, AKillAroundADailyBonusGrantKeepsTheRewardOnceOrOffersItAgain) {
  ASSERT_EQ(Run(Headless(5)), 0) << Output();  // the first run's coins
  StoreInt("next_level", 2);                    // the game opens the map
  StoreInt("daily_bonus_day", 1);
  const std::string yesterday = eng::ToDateText(*eng::DateTime::FromParts(2031, 5, 19, 0, 0));
  {
    eng::KeyValueStore store;
    ASSERT_TRUE(store.Open((data / "settings.db").string()));
    store.SetString("date_last_played", yesterday);
  }
  struct Stored {
    int coins, day;
    std::string date;
  };
  auto stored = [&] {
    eng::KeyValueStore store;
    EXPECT_TRUE(store.Open((data / "settings.db").string()));
    return Stored{store.GetInt("num_coins"), store.GetInt("daily_bonus_day"), store.GetString("date_last_played")};
  };
  const Stored before = stored();
  const std::string clock = " --realtime --now '2031-05-20 08:30'";
  {
    Background game = Spawn(Headless(100000) + clock);
    ASSERT_TRUE(WaitForLog("daily bonus: day 1 offered")) << Log();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(game.pid, SIGKILL);
    EXPECT_EQ(game.Wait(), -1);
  }
  Stored now = stored();
  EXPECT_EQ(now.coins, before.coins);
  EXPECT_EQ(now.day, 1);
  EXPECT_EQ(now.date, yesterday);

  // Offered again; Collect pressed, and the game killed while the reward popup shows.
  const std::string collect = Script("collect.txt", "200 click 270 697\n");
  {
    Background game = Spawn(Headless(100000) + clock + " --input '" + collect + "'");
    ASSERT_TRUE(WaitForLog("daily bonus: day 1 granted")) << Log();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    kill(game.pid, SIGKILL);
    EXPECT_EQ(game.Wait(), -1);
  }
  now = stored();
  EXPECT_EQ(now.coins, before.coins + 50);  // the shipped second day's coins
  EXPECT_EQ(now.day, 2);
  EXPECT_EQ(now.date, eng::ToDateText(*eng::DateTime::FromParts(2031, 5, 20, 0, 0)));

  // Later that day: nothing is offered, the coins stay.
  ASSERT_EQ(Run(Headless(400) + " --now '2031-05-20 09:00' --input '" + collect + "'"), 0) << Output();
  EXPECT_NE(Log().find("the game opens the level map"), std::string::npos) << Log();
  EXPECT_EQ(Log().find("daily bonus: day"), std::string::npos) << Log();
  EXPECT_EQ(stored().coins, before.coins + 50);
}

#ifndef NDEBUG
// The season pass's popup opens from the events' overlay of a Debug build: its tab, then "pass". The
// first step's free reward is claimed and the game is killed while the reward popup shows: the claim
// and its coins were saved together, and a restart pays nothing again.
TEST_F(GameExecutable, AKillWhileAClaimedPassRewardShowsKeepsTheClaimAndItsCoinsOnce) {
  ASSERT_EQ(Run(Headless(30)), 0) << Output();
  StoreInt("next_level", 10);
  ASSERT_EQ(Run(Headless(30)), 0) << Output();  // the season is set up at this start
  StoreInt("SeasonPass_Progress", 3);             // the first step is cleared
  int coins = 0;
  {
    eng::KeyValueStore store;
    ASSERT_TRUE(store.Open((data / "settings.db").string()));
    coins = store.GetInt("num_coins");
  }
  const std::string clicks = Script("claim.txt", "120 click 45 940\n150 click 155 867\n260 click 120 390\n");
  {
    Background game = Spawn(Headless(100000) + " --realtime --input '" + clicks + "'");
    ASSERT_TRUE(WaitForLog("season pass: step 1 free reward claimed")) << Log();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    kill(game.pid, SIGKILL);
    EXPECT_EQ(game.Wait(), -1);
  }
  auto stored = [&](int& nowCoins, std::string& claims) {
    eng::KeyValueStore store;
    ASSERT_TRUE(store.Open((data / "settings.db").string()));
    nowCoins = store.GetInt("num_coins");
    claims = store.GetString("SeasonPass_ReceivedFreeReward");
  };
  int after = 0;
  std::string claims;
  stored(after, claims);
  EXPECT_EQ(claims, "[1]");
  EXPECT_EQ(after, coins + 50);  // the shipped first step's free reward

  // The same taps after the restart find the reward claimed.
  ASSERT_EQ(Run(Headless(400) + " --input '" + clicks + "'"), 0) << Output();
  EXPECT_NE(Log().find("season pass: the popup shows 8 steps, 1 cleared, at step 2"), std::string::npos) << Log();
  EXPECT_EQ(Log().find("reward claimed"), std::string::npos) << Log();
  stored(after, claims);
  EXPECT_EQ(claims, "[1]");
  EXPECT_EQ(after, coins + 50);
}

// Under a window: the pass popup over the level, its header and its step list drawn.
TEST_F(GameExecutable, UnderAWindowTheSeasonPassPopupShows) {
  if (!HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  ASSERT_EQ(Run(Headless(30)), 0) << Output();
  StoreInt("next_level", 10);
  // The map's own popups ran before: the rewarded-video and season-pass spotlights, the race's
  // invitation.
  StoreInt("competition_popup_shown", 1);
  StoreInt("RewardedAdTutorial_on_start_after", 1);
  StoreInt("RewardedAdTutorial_has_not_booster", 1);
  StoreInt("SeasonPass_Tutorial_Completed", 1);
  const std::string clicks = Script("open.txt", "120 click 45 940\n150 click 155 867\n");
  const fs::path shot = dir / "season-pass-window.png";
  ASSERT_EQ(RunUnderAWindow("--seed 7 --data-dir '" + data.string() + "' --frames 300 --input '" + clicks +
                            "' --screenshot '" + shot.string() + "'"),
            0)
      << Output();
  const eng::Bitmap b = eng::LoadPng(shot.string());
  ASSERT_EQ(b.width, 540);
  EXPECT_TRUE(GreenAt(b, 200, 248)) << "the buy button";
  const eng::Color list = b.At(20, 600);  // the list's light backing
  EXPECT_GT(list.r, 0.85f);
  EXPECT_GT(list.b, 0.9f);
  const eng::Color header = b.At(20, 280);  // the purple header
  EXPECT_LT(header.g, 0.3f);
  EXPECT_GT(header.b, 0.4f);
}
#endif

}  // namespace

// A first run from a fresh data folder: level 1 opens with its tutorial, played through by the
// pointer (the demonstrated swap), which then stays done.
TEST_F(GameExecutable, AFirstRunPlaysTheFirstLevelsTutorialThroughAndItStaysDone) {
  // The cells (5,4) and (5,3) of level 1 on the 540 x 960 screen.
  const std::string swap = Script("swap.txt", "260 down 382 557\n262 move 382 500\n264 up 382 500\n");
  ASSERT_EQ(Run(Headless(700) + " --input '" + swap + "'"), 0) << Output();
  EXPECT_NE(Log().find("tutorial StartTutorial starts"), std::string::npos) << Log();
  EXPECT_EQ(Log().find("ended early"), std::string::npos) << Log();
  {
    eng::KeyValueStore store;
    ASSERT_TRUE(store.Open((data / "settings.db").string()));
    EXPECT_EQ(store.GetString("Tutorial_StartTutorial"), "completed");
  }
  ASSERT_EQ(Run(Headless(300)), 0) << Output();
  const std::string second = Log();
  EXPECT_EQ(second.find("tutorial StartTutorial starts"), std::string::npos) << "not shown twice";
}

TEST_F(GameExecutable, UnderAWindowTheFirstLevelsTutorialDimsTheBoardAroundItsSpotlight) {
  if (!HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  const fs::path shot = dir / "tutorial.png";
  // Ninety frames after the lesson has put its cover up, however long the start took.
  ASSERT_EQ(RunUnderAWindow("--seed 7 --data-dir '" + data.string() +
                            "' --after-log 'tutorial StartTutorial starts' --frames 90 --screenshot '" +
                            shot.string() + "'"),
            0)
      << Output();
  EXPECT_NE(Log().find("tutorial StartTutorial starts"), std::string::npos);
  const eng::Bitmap b = eng::LoadPng(shot.string());
  ASSERT_EQ(b.width, 540);
  // The red gem of (5,3) is spotlighted, that of (0,3) lies under the cover.
  const eng::Color lit = b.At(382, 500), dimmed = b.At(100, 500);
  EXPECT_GT(lit.r, 0.6f);
  EXPECT_LT(dimmed.r, lit.r * 0.6f);
  // The hand, over the cover, somewhere on its glide beside the swap of (5,4) onto (5,3).
  int skin = 0;
  for (int y = 440; y < 620; ++y)
    for (int x = 330; x < 490; ++x) {
      const eng::Color c = b.At(x, y);
      if (c.r > 0.88f && c.g > 0.68f && c.g < 0.95f && c.b > 0.5f && c.b < 0.88f) ++skin;
    }
  EXPECT_GT(skin, 400) << "the hand's skin-coloured pixels";
}
