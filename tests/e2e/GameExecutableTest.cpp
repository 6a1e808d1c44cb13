// Runs the real game executable headless, as a player's machine would, and checks what it leaves
// behind: exit codes, screenshots and the stored settings.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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
  for (const char* opt : {"--level", "--seed", "--data-dir", "--headless", "--frames", "--screenshot", "--input"})
    EXPECT_NE(Output().find(opt), std::string::npos) << opt;
  EXPECT_EQ(Run("--frames lots"), 2);
  EXPECT_NE(Output().find("--frames"), std::string::npos);
  EXPECT_EQ(Run("--bogus"), 2);
}

TEST_F(GameExecutable, RunsHeadlessAndSavesAScreenshotOfTheFrame) {
  const fs::path shot = dir / "start.png";
  ASSERT_EQ(Run(Headless(30) + " --screenshot '" + shot.string() + "'"), 0) << Output();
  const eng::Bitmap b = eng::LoadPng(shot.string());
  EXPECT_EQ(b.width, 540);
  EXPECT_EQ(b.height, 960);
}

TEST_F(GameExecutable, PlaySwitchesToTheBoardBehindTheCurtain) {
  // The play button sits 150 px below the middle of the 540 x 960 window.
  const std::string input = Script("play.txt", "20 click 270 630\n");
  const fs::path shot = dir / "board.png";
  ASSERT_EQ(Run(Headless(150) + " --input '" + input + "' --screenshot '" + shot.string() + "'"), 0) << Output();
  EXPECT_NE(Output().find("CompleteLoadingAnimation"), std::string::npos);
  const eng::Bitmap b = eng::LoadPng(shot.string());
  ASSERT_FALSE(b.empty());
  // The board camera's background, above the board.
  const eng::Color c = b.At(10, 120);
  EXPECT_NEAR(c.r, 38 / 255.f, 0.02f);
  EXPECT_NEAR(c.g, 28 / 255.f, 0.02f);
  EXPECT_NEAR(c.b, 70 / 255.f, 0.02f);
}

TEST_F(GameExecutable, TheSoundSwitchPersistsAcrossRestarts) {
  // Settings, then the sound switch of the settings popup.
  const std::string input = Script("sound.txt", "20 click 270 738\n80 click 195 470\n");
  ASSERT_EQ(Run(Headless(120) + " --input '" + input + "'"), 0) << Output();
  ASSERT_EQ(Run(Headless(10)), 0) << Output();  // a second start keeps what the first stored
  eng::KeyValueStore store;
  ASSERT_TRUE(store.Open((dir / "data" / "settings.db").string()));
  EXPECT_EQ(store.GetInt("sound_enabled", -1), 0);
  EXPECT_EQ(store.GetInt("music_enabled", -1), 1);
}

}  // namespace
