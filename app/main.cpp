// Starts the game: options, the data folder and its lock, the log, the engine and its systems, the
// checks that the game can start at all, the scenes and the frame loop; then quits as a player's
// quit does, also on SIGINT and SIGTERM.

#include <SDL.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "AutoPlayer.h"
#include "GameOptions.h"
#include "InputScript.h"
#include "flow/HomeScene.h"
#include "flow/LevelScene.h"
#include "board/model/GameConfiguration.h"
#include "board/model/Level.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipCatalogue.h"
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
#include "engine/storage/InstanceLock.h"
#include "engine/tween/TweenSystem.h"
#include "framework/BackgroundMusic.h"
#include "framework/SoundManager.h"
#include "game/AdsLifecycleManager.h"
#include "game/GameRestart.h"
#include "game/GameServices.h"
#include "game/LumoraAnalytics.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"
#include "events/CompetitionService.h"
#include "events/LiveEvents.h"
#include "tutorials/TutorialManager.h"

namespace {

constexpr int kCannotStart = 1;
constexpr int kBadOption = 2;

volatile std::sig_atomic_t g_signal = 0;

extern "C" void OnStopSignal(int signal) { g_signal = signal; }

// SIGINT (Ctrl-C) and SIGTERM (timeout, a service manager, a test runner) end the game as a quit
// does. The game owns them: the video library's own handlers are turned off.
void CatchStopSignals() {
  setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

// Says on one line why the game cannot start; the log file keeps the details.
int CannotStart(const std::string& why) {
  eng::log::Error("the game cannot start: {}", why);
  eng::log::ReleaseTerminal(false);
  std::fprintf(stderr, "match3: %s\n", why.c_str());
  return kCannotStart;
}

// The objects that live for the whole run besides the game manager: the sounds and the music.
void BuildSoundObjects() {
  eng::BuildScope scope;
  eng::GameObject* soundObject = eng::GameObject::Create("SoundManager");
  auto* sound = soundObject->AddComponent<SoundManager>();
  for (const auto& name : eng::AudioClipNames())
    if (name != "BackgroundMusic")
      if (auto clip = eng::FindAudioClip(name)) sound->sounds.push_back(clip);
  eng::GameObject* music = eng::GameObject::Create("BackgroundMusic");
  music->AddComponent<BackgroundMusic>();
  eng::GameObject::DontDestroyOnLoad(music);
}

// The game manager with its coins, cloud and advertising services.
ZiraziRoravManager* BuildGameManager() {
  eng::BuildScope scope;
  eng::GameObject* object = BuildGameManagerObject();
  return object ? object->GetComponent<ZiraziRoravManager>() : nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  std::optional<GameOptions> parsed = ParseGameOptions(args, error);
  if (!parsed) {
    std::fprintf(stderr, "%s\n%s", error.c_str(), GameOptionsHelp().c_str());
    return kBadOption;
  }
  const GameOptions& options = *parsed;
  if (options.help) {
    std::fputs(GameOptionsHelp().c_str(), stdout);
    return 0;
  }
  CatchStopSignals();
  if (options.headless) {
    // No window and no sound card needed.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }

  // The terminal shows warnings and errors (everything with --verbose), and nothing until the game
  // is sure to start: a start that fails says why on one line.
  eng::log::SetTerminalLevel(options.verbose ? eng::log::Level::Debug : eng::log::Level::Warn);
  eng::log::HoldTerminal();

  // The data folder: --data-dir, else MATCH3_DATA_DIR, else the user's data folder.
  const std::string settingsFile = options.dataDir.empty() ? eng::Settings::DefaultPath()
                                                           : eng::Settings::PathInDirectory(options.dataDir);
  const bool inMemory = settingsFile == eng::KeyValueStore::kInMemory;
  const std::string dataDir = inMemory ? std::string() : std::filesystem::path(settingsFile).parent_path().string();
  // One copy of the game per data folder: two would put each other's progress back.
  eng::InstanceLock instanceLock;
  if (!inMemory) {
    std::string holder;
    switch (instanceLock.Acquire(dataDir, holder)) {
      case eng::InstanceLock::Result::Acquired: break;
      case eng::InstanceLock::Result::HeldByAnother:
        return CannotStart("another copy of the game is running on the data folder " + dataDir +
                           (holder.empty() ? "" : " (" + holder + ")"));
      case eng::InstanceLock::Result::Unavailable:
        eng::log::Warn("the data folder cannot be locked against a second copy of the game ({})", holder);
        break;
    }
    eng::log::SetFile((std::filesystem::path(dataDir) / "game.log").string());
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

  if (!engine.resources().Exists("game_configuration"))
    return CannotStart("no game resources in '" + engine.resources().root() +
                       "' (game_configuration.json is missing); --resources names the folder");

  auto& settings = engine.System<eng::Settings>();
  settings.Open(settingsFile);
  eng::AnalyticsLog::Get().SetDirectory(dataDir);
  auto& services = engine.System<eng::Services>();
  if (!dataDir.empty()) services.SetDataDirectory(dataDir);
  if (options.testStore) services.SetStore(std::make_unique<eng::ConfirmingStore>());
  if (!options.ads.empty()) services.ads().SetProvider(eng::MakeAdProvider(options.ads));
  eng::log::Info("services: {} store, {} advertising network, texts in {}", options.testStore ? "test" : "shipped",
                 services.ads().provider().name(), eng::LanguageCode(eng::SystemLanguage()));

  // The configuration and the levels: a game that cannot read them cannot be played.
  ZiraziRoravManager* gm = BuildGameManager();
  if (!gm || !gm->config) return CannotStart("the game manager did not start");
  // The live events and the competition server they talk to.
  CompetitionConnection::Settings competition;
  competition.serverUrl = options.serverUrl;
  competition.trustedCertificates = options.serverCert;
  CompetitionConnection::Get().Configure(competition);
  eng::log::Info("competition server: {}", options.serverUrl.empty() ? std::string("none") : options.serverUrl);
  BuildLiveEventsObject();
  if (!gm->configError.empty()) return CannotStart("the configuration cannot be read: " + gm->configError);
  const int levelCount = Level::Count();
  if (levelCount == 0) return CannotStart("no levels in '" + engine.resources().root() + "' (Levels/1.json is missing)");
  // A level asked for by number may lie past a gap in the numbering (levels still being made).
  if (options.level && (*options.level < 1 || !Level::Exists(*options.level))) {
    eng::log::ReleaseTerminal(false);
    std::fprintf(stderr, "--level %d: the game has levels 1 to %d\n", *options.level, levelCount);
    return kBadOption;
  }
  // The level the board opens first: the one asked for, else the stored next level (level 1 on a
  // first run); past the last level the game opens on the map. A level that cannot be played stops
  // the start here.
  const int next = std::max(1, StoredKeys::NextLevel());
  if (options.level || next <= levelCount) {
    const int first = options.level ? *options.level : next;
    try {
      Level::Load(first, gm->config->maxFieldSize);
    } catch (const std::exception& e) {
      return CannotStart(std::string("the first level cannot be played: ") + e.what());
    }
  }

  auto& render = engine.AddSystem<eng::RenderSystem>();
  if (!options.headless) {
    // Without a display the video library falls back to drivers that draw nowhere: a window nobody
    // can see would run forever.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    if (!render.hasWindow() || name == "offscreen" || name == "dummy")
      return CannotStart("no window can be opened (no display" + (name.empty() ? "" : ", video driver '" + name + "'") +
                         "); --headless runs the game without one");
  }
  engine.System<eng::TweenSystem>();
  auto& audio = engine.System<eng::AudioSystem>();
  // A headless run is silent: no device, so no sound is ever made.
  if (options.headless) audio.StayMuted("headless run");
  BuildSoundObjects();
  settings.Save();

  if (!options.inputScript.empty()) {
    auto& script = engine.AddSystem<InputScript>();
    if (!script.Load(options.inputScript, error)) {
      eng::log::ReleaseTerminal(false);
      std::fprintf(stderr, "%s\n", error.c_str());
      return kBadOption;
    }
  }
  if (options.autoplay) engine.AddSystem<AutoPlayer>().then = options.autoplayThen;

  RegisterTutorialTemplates();
  RegisterLevelScene({levelCount, false});
  RegisterHomeScene();
  HomeScene::SetDirectLevel(options.level);
  HomeScene::SetLimitLog(!options.verbose);
  // A restored cloud save starts the game again from its start-up scene, on the restored progress.
  game_restart::SetStartUp([] {
    HomeScene::SetDirectLevel(std::nullopt);
    BuildGameManager();
    BuildLiveEventsObject();
    BuildSoundObjects();
    eng::Engine::Get().scenes().LoadScene("HomeScene");
  });
  eng::log::ReleaseTerminal(true);
  engine.scenes().LoadScene("HomeScene");

  using Clock = std::chrono::steady_clock;
  const bool paced = !options.headless || options.realtime;
  int frames = 0;
  // With --after-log the frames of --frames count from the frame that wrote the awaited line, so a
  // slow start (a loaded machine, sanitizers) reaches the same state of the game.
  // A state the run never reaches (a popup in the way, a wrong text) ends it after two minutes.
  std::optional<eng::log::LogCapture> awaited;
  if (!options.afterLog.empty()) awaited.emplace();
  constexpr auto kAwaitLimit = std::chrono::minutes(2);
  const auto awaitSince = Clock::now();
  bool neverCame = false;
  int counted = 0;
  while (!engine.quitRequested() && !g_signal) {
    const auto start = Clock::now();
    engine.Frame();
    ++frames;
    if (awaited) {
      const bool seen = awaited->Contains(options.afterLog);
      awaited->Clear();
      if (seen) {
        awaited.reset();
        eng::log::Info("frame {} wrote \"{}\": {} more frames", frames, options.afterLog, *options.frames);
      } else if (Clock::now() - awaitSince > kAwaitLimit) {
        neverCame = true;
        break;
      }
    } else {
      ++counted;
    }
    if (options.frames && !awaited && counted >= *options.frames) break;
    if (paced) {
      // Vsync paces the window; this keeps a window without it (or a real-time headless run) from spinning.
      const auto budget = std::chrono::microseconds(1'000'000 / std::max(1, engine.time().targetFrameRate()));
      const auto spent = Clock::now() - start;
      if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
  }
  const int stopSignal = g_signal;
  if (stopSignal) eng::log::Info("{} received: the game quits", stopSignal == SIGINT ? "SIGINT" : "SIGTERM");

  // A quit: the level being played ends as a leave does, so nothing of it is half-recorded; then
  // the stored settings are saved (and closed with the engine).
  LeaveRunningLevel();
  int rc = 0;
  if (neverCame) {
    eng::log::Error("--after-log: no line of the log held \"{}\" within two minutes", options.afterLog);
    rc = kCannotStart;
  }
  if (!options.screenshot.empty() && !render.SaveScreenshot(options.screenshot)) rc = kCannotStart;
  settings.Save();
  eng::log::Info("the game ended after {} frames", frames);
  return stopSignal ? 128 + stopSignal : rc;
}
