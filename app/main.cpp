// Starts the game: options, the engine and its systems, the scenes, the frame loop.


#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "GameOptions.h"
#include "InputScript.h"
#include "LevelScene.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/Settings.h"
#include "engine/tween/TweenSystem.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  std::optional<GameOptions> parsed = ParseGameOptions(args, error);
  if (!parsed) {
    std::fprintf(stderr, "%s\n%s", error.c_str(), GameOptionsHelp().c_str());
    return 2;
  }
  const GameOptions& options = *parsed;
  if (options.help) {
    std::fputs(GameOptionsHelp().c_str(), stdout);
    return 0;
  }
  if (options.headless) {
    // No window and no sound card needed.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }

  eng::EngineOptions engineOptions;
  engineOptions.headless = options.headless;
  engineOptions.resourcesDir = options.resourcesDir;
  engineOptions.seed = options.seed ? *options.seed
                                    : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  eng::Engine engine(engineOptions);
  eng::log::Info("random seed {}", engine.random().seed());

  auto& settings = engine.System<eng::Settings>();
  if (!options.dataDir.empty()) settings.OpenDataDirectory(options.dataDir);
  engine.AddSystem<eng::RenderSystem>();
  engine.System<eng::TweenSystem>();
  engine.System<eng::AudioSystem>();
  if (!settings.HasKey("sound_enabled")) settings.SetInt("sound_enabled", 1);
  if (!settings.HasKey("music_enabled")) settings.SetInt("music_enabled", 1);
  settings.Save();

  if (!options.inputScript.empty()) {
    auto& script = engine.AddSystem<InputScript>();
    if (!script.Load(options.inputScript, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 2;
    }
  }

  RegisterLevelScene();
  engine.scenes().LoadScene("LevelScene");

  using Clock = std::chrono::steady_clock;
  int frames = 0;
  while (!engine.quitRequested()) {
    const auto start = Clock::now();
    engine.Frame();
    ++frames;
    if (options.frames && frames >= *options.frames) break;
    if (!options.headless) {
      // Vsync paces the window; this keeps a window without it from spinning.
      const auto budget = std::chrono::microseconds(1'000'000 / std::max(1, engine.time().targetFrameRate()));
      const auto spent = Clock::now() - start;
      if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
  }
  int rc = 0;
  if (!options.screenshot.empty() && !engine.System<eng::RenderSystem>().SaveScreenshot(options.screenshot)) rc = 1;
  settings.Save();
  return rc;
}
