// Starts the game: options, the engine and its systems, the scenes, the frame loop.


#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "GameOptions.h"
#include "AutoPlayer.h"
#include "InputScript.h"
#include "flow/LevelScene.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/Settings.h"
#include "engine/audio/ClipCatalogue.h"
#include "engine/services/AdProviders.h"
#include "engine/services/Ads.h"
#include "engine/services/AnalyticsLog.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"
#include "engine/tween/TweenSystem.h"
#include "framework/BackgroundMusic.h"
#include "framework/SoundManager.h"
#include "game/AdsLifecycleManager.h"
#include "game/GameServices.h"
#include "game/LumoraAnalytics.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"

#include <filesystem>

namespace {
// The objects that live for the whole run: the game manager and its services, the sounds and the
// music.
void BuildPersistentObjects(std::optional<int> level) {
  eng::BuildScope scope;
  BuildGameManagerObject();
  eng::GameObject* soundObject = eng::GameObject::Create("SoundManager");
  auto* sound = soundObject->AddComponent<SoundManager>();
  for (const auto& name : eng::AudioClipNames())
    if (name != "BackgroundMusic")
      if (auto clip = eng::FindAudioClip(name)) sound->sounds.push_back(clip);
  eng::GameObject* music = eng::GameObject::Create("BackgroundMusic");
  music->AddComponent<BackgroundMusic>();
  eng::GameObject::DontDestroyOnLoad(music);
  (void)level;
}
}  // namespace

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
  if (options.now) engineOptions.clock = std::make_shared<eng::ShiftedClock>(*options.now);
  if (options.lang) eng::OverrideSystemLanguage(*options.lang);
  eng::Engine engine(engineOptions);
  eng::log::Info("random seed {}", engine.random().seed());
  if (options.now) eng::log::Info("the clock starts at {} local time", options.now->ToString());

  auto& settings = engine.System<eng::Settings>();
  if (!options.dataDir.empty()) settings.OpenDataDirectory(options.dataDir);
  const std::string settingsFile = options.dataDir.empty() ? eng::Settings::DefaultPath()
                                                           : eng::Settings::PathInDirectory(options.dataDir);
  eng::AnalyticsLog::Get().SetDirectory(std::filesystem::path(settingsFile).parent_path().string());
  auto& services = engine.System<eng::Services>();
  if (!options.dataDir.empty()) services.SetDataDirectory(options.dataDir);
  if (options.testStore) services.SetStore(std::make_unique<eng::ConfirmingStore>());
  if (!options.ads.empty()) services.ads().SetProvider(eng::MakeAdProvider(options.ads));
  eng::log::Info("services: {} store, {} advertising network, texts in {}", options.testStore ? "test" : "shipped",
                 services.ads().provider().name(), eng::LanguageCode(eng::SystemLanguage()));
  engine.AddSystem<eng::RenderSystem>();
  engine.System<eng::TweenSystem>();
  engine.System<eng::AudioSystem>();
  LumoraAnalytics::SendStart();
  BuildPersistentObjects(options.level);
  // The start-up starts the advertising service once the game manager is there.
  if (AdsLifecycleManager* ads = AdsLifecycleManager::instance.get()) ads->Init();
  // The level to open: the one asked for, else the stored next level (level 1 on a first run).
  if (ZiraziRoravManager* gm = ZiraziRoravManager::instance.get())
    gm->SetLastSelectedLevel(options.level ? *options.level : StoredKeys::NextLevel());
  settings.Save();

  if (!options.inputScript.empty()) {
    auto& script = engine.AddSystem<InputScript>();
    if (!script.Load(options.inputScript, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 2;
    }
  }

  if (options.autoplay) engine.AddSystem<AutoPlayer>();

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
