// The levels of the 2x2 blocks and the colour boxes (47 to 56), played by the real executable:
// each is won by the auto-player, through the pointer input a person gives.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/KeyValueStore.h"

#include "TestSupport.h"

namespace {

// Won with one of the first seeds: the levels are tuned to be lost now and then.
class Block2x2Level : public ::testing::TestWithParam<int> {};

TEST_P(Block2x2Level, TheAutoPlayerWinsIt) {
  const int level = GetParam();
  const std::filesystem::path dir = test::OutputDir();
  const std::filesystem::path data = dir / "data";
  std::string log;
  bool won = false;
  for (int seed = 1; seed <= 6 && !won; ++seed) {
    std::filesystem::remove_all(data);
    {
      // Agreed at an earlier launch: no consent popup before the level.
      std::filesystem::create_directories(data);
      eng::KeyValueStore store;
      ASSERT_TRUE(store.Open((data / "settings.db").string()));
      store.SetInt("AgreeWithPrivacyPolicy", 1);
    }
    const std::string cmd = "env SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy '" + test::GameExecutable().string() +
                            "' --headless --level " + std::to_string(level) + " --seed " + std::to_string(seed) +
                            " --data-dir '" + data.string() + "' --frames 80000 --autoplay > '" +
                            (dir / "out.log").string() + "' 2>&1";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
    std::ifstream in(data / "game.log");
    log.assign(std::istreambuf_iterator<char>(in), {});
    won = log.find("autoplay: level " + std::to_string(level) + " won") != std::string::npos;
  }
  EXPECT_TRUE(won) << log;
}

INSTANTIATE_TEST_SUITE_P(Levels, Block2x2Level, ::testing::Range(47, 57),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
