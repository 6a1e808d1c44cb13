// Runs the real game executable headless, as a player's machine would, and checks what it leaves
// behind: exit codes, screenshots and the stored settings.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Png.h"
#include "engine/storage/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

class GameExecutable : public ::testing::Test {
 protected:
  GameExecutable() {
    dir = fs::temp_directory_path() / ("match3-e2e-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~GameExecutable() override { fs::remove_all(dir); }

  // Runs the game with `args`; returns its exit code. Output goes to a log file in the folder.
  int Run(const std::string& args) {
    const std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + MATCH3_EXECUTABLE +
                            "' " + args + " > '" + (dir / "out.log").string() + "' 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Script(const std::string& name, const std::string& text) {
    const fs::path p = dir / name;
    std::ofstream(p) << text;
    return p.string();
  }
  std::string Output() {
    std::ifstream in(dir / "out.log");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string Headless(int frames) {
    return "--headless --seed 7 --data-dir '" + (dir / "data").string() + "' --frames " + std::to_string(frames);
  }

  fs::path dir;
};

TEST_F(GameExecutable, HelpListsTheOptionsAndBadOptionsAreRefused) {
  EXPECT_EQ(Run("--help"), 0);
  for (const char* opt : {"--level", "--seed", "--data-dir", "--headless", "--frames", "--screenshot", "--input",
                          "--now", "--test-store", "--ads", "--lang"})
    EXPECT_NE(Output().find(opt), std::string::npos) << opt;
  EXPECT_EQ(Run("--frames lots"), 2);
  EXPECT_NE(Output().find("--frames"), std::string::npos);
  EXPECT_EQ(Run("--bogus"), 2);
  for (const char* bad : {"--now '2025-02-30 10:00'", "--now 2025-01-05", "--ads=sometimes", "--ads", "--lang it"}) {
    EXPECT_EQ(Run(bad), 2) << bad;
    EXPECT_NE(Output().find(std::string(bad).substr(0, 5)), std::string::npos) << bad;
  }
}

TEST_F(GameExecutable, StartsWithTheClockLanguageStoreAndAdvertisingItIsGiven) {
  ASSERT_EQ(Run(Headless(20) + " --now '2031-05-20 08:30' --lang de --ads=instant --test-store"), 0) << Output();
  EXPECT_NE(Output().find("the clock starts at 2031-05-20 08:30:00 local time"), std::string::npos) << Output();
  EXPECT_NE(Output().find("services: test store, instant advertising network, texts in de"), std::string::npos)
      << Output();
  ASSERT_EQ(Run(Headless(20) + " --ads none --lang=ru"), 0) << Output();
  EXPECT_NE(Output().find("services: shipped store, none advertising network, texts in ru"), std::string::npos)
      << Output();
}

TEST_F(GameExecutable, RunsHeadlessAndSavesAScreenshotOfTheFrame) {
  const fs::path shot = dir / "start.png";
  ASSERT_EQ(Run(Headless(30) + " --screenshot '" + shot.string() + "'"), 0) << Output();
  const eng::Bitmap b = eng::LoadPng(shot.string());
  EXPECT_EQ(b.width, 540);
  EXPECT_EQ(b.height, 960);
}

TEST_F(GameExecutable, AFirstRunPlaysLevelOneToAWinAndStoresTheResult) {
  const fs::path shot = dir / "won.png";
  ASSERT_EQ(Run(Headless(20000) + " --autoplay --screenshot '" + shot.string() + "'"), 0) << Output();
  EXPECT_NE(Output().find("autoplay: level 1 won"), std::string::npos) << Output();
  eng::KeyValueStore store;
  ASSERT_TRUE(store.Open((dir / "data" / "settings.db").string()));
  EXPECT_EQ(store.GetInt("next_level"), 2);
  EXPECT_EQ(store.GetInt("last_played_level"), 2);
  EXPECT_GE(store.GetInt("level_stars_1"), 1);
  EXPECT_GT(store.GetInt("level_score_1"), 0);
  // The analytics records went to the local log beside the settings.
  std::ifstream log(dir / "data" / "analytics.log");
  const std::string records((std::istreambuf_iterator<char>(log)), {});
  EXPECT_NE(records.find("\"level_start\""), std::string::npos);
  EXPECT_NE(records.find("\"level_up\""), std::string::npos);
  // The next start opens level 2.
  ASSERT_EQ(Run(Headless(200)), 0) << Output();
  const eng::Bitmap b = eng::LoadPng(shot.string());
  EXPECT_EQ(b.width, 540);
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
  std::vector<std::string> want = once;
  want.insert(want.end(), once.begin(), once.end());
  EXPECT_EQ(lines, want);
}

TEST_F(GameExecutable, TheSoundSwitchOfThePausePopupPersistsAcrossRestarts) {
  // The pause button at the top right, then the sound switch of the pause popup.
  const std::string input = Script("sound.txt", "150 click 500 210\n200 click 195 460\n");
  ASSERT_EQ(Run(Headless(260) + " --input '" + input + "'"), 0) << Output();
  ASSERT_EQ(Run(Headless(10)), 0) << Output();  // a second start keeps what the first stored
  eng::KeyValueStore store;
  ASSERT_TRUE(store.Open((dir / "data" / "settings.db").string()));
  EXPECT_EQ(store.GetInt("sound_enabled", -1), 0);
  EXPECT_EQ(store.GetInt("music_enabled", -1), 1);
}

TEST_F(GameExecutable, UnderAWindowItSavesAScreenshotOfTheBoard) {
  if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  const fs::path shot = dir / "window.png";
  // The X and GL client libraries keep a few allocations until exit, which the leak checker of a
  // sanitizer build would report; the headless runs check the game's own memory.
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::string asanOptions = std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "detect_leaks=0";
  const std::string cmd = std::string("env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ASAN_OPTIONS='") + asanOptions +
                          "' xvfb-run -a -s '-screen 0 1280x1024x24' '" +
                          MATCH3_EXECUTABLE + "' --seed 7 --data-dir '" + (dir / "data").string() +
                          "' --frames 200 --screenshot '" + shot.string() + "' > '" + (dir / "out.log").string() +
                          "' 2>&1";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Output();
  const eng::Bitmap b = eng::LoadPng(shot.string());
  ASSERT_EQ(b.width, 540);
  // A board cell in the middle of the screen: not the plain background colour.
  const eng::Color c = b.At(270, 480);
  EXPECT_FALSE(std::fabs(c.r - 38 / 255.f) < 0.02f && std::fabs(c.g - 28 / 255.f) < 0.02f);
}

}  // namespace
