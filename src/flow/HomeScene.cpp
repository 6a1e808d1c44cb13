/*
 * Takes the game from launch to its first view. Start runs the coroutine Loading, which settles
 * consent and then awaits StartGame; that one prepares the stored progress, loads the level scene
 * behind the curtain and picks one of three openings. Both coroutines are static and hold the
 * component through a Ref, which they test again after waiting because the object may be gone by
 * then. SetDirectLevel and SetLimitLog write values read during this run, so they must be called
 * before the scene starts.
 */
#include "flow/HomeScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/tasks/Waits.h"
#include "framework/FrameworkAnimations.h"
#include "framework/StateLoader.h"
#include "framework/StateManager.h"
#include "board/hud/HudBuilder.h"
#include "framework/TranslatedText.h"
#include "framework/UiBuilder.h"
#include "flow/LevelScene.h"
#include "game/AdsLifecycleManager.h"
#include "game/LumoraAnalytics.h"
#include "game/Screens.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"

namespace {

std::optional<int> g_directLevel;
bool g_limitLog = true;

}  // namespace

void HomeScene::SetDirectLevel(std::optional<int> level) { g_directLevel = level; }
void HomeScene::SetLimitLog(bool limit) { g_limitLog = limit; }

void HomeScene::Start() { Loading(eng::Ref<HomeScene>(this)).Forget(); }

eng::Task<void> HomeScene::Loading(eng::Ref<HomeScene> self) {
  if (!self) co_return;
  // The terminal keeps to warnings and errors; the log file keeps every line.
  if (g_limitLog) eng::log::SetTerminalLevel(eng::log::Level::Warn);
  // Keeps this object across the LoadScene call in StartGame, whose later steps still test self
  // and wait on its DestroyToken.
  eng::GameObject::DontDestroyOnLoad(self->gameObject());
  LumoraAnalytics::SendStart();
  // Only the key's presence counts. A refusal stores nothing, so the start-up goes on and the
  // question returns at the next launch.
  if (!StoredKeys::AgreeWithPrivacyPolicy.Has()) {
    bool agreed = false;
    if (eng::Engine::Get().templates().Has(screens::kConsentPopup)) {
      agreed = co_await screens::OpenAndWait(self.get(), screens::kConsentPopup);
    } else {
      // A build without the popup has no consent to store: it is asked at a later launch.
      eng::log::Info("no consent popup in this build: the start-up goes on without asking");
    }
    if (!self) co_return;
    if (agreed) StoredKeys::AgreeWithPrivacyPolicy.Set(1);
  }
  if (!self) co_return;
  co_await StartGame(self);
}

eng::Task<void> HomeScene::StartGame(eng::Ref<HomeScene> self) {
  if (AdsLifecycleManager* ads = eng::Engine::Get().scenes().FindObjectOfType<AdsLifecycleManager>(true)) ads->Init();
  // A stored 0 marks a first run. Writing 1 makes this block run once, and the starting coins are
  // reported as 0 when there is no configuration.
  if (StoredKeys::StoredNextLevel() == 0) {
    StoredKeys::SetNextLevel(1);
    const GameConfiguration* config = ZiraziRoravManager::Configuration();
    LumoraAnalytics::ItemAcquired(false, DailyBonusType::Coins1, config ? config->initialCoins : 0, "GameInit");
  }
  StoredKeys::Save();
  // The curtain hides the level scene while it comes up.
  StateLoader* closing = StateLoader::Instance.get();
  if (closing) co_await closing->RunLoadingAnimation();
  if (!self) co_return;
  eng::SceneManager& scenes = eng::Engine::Get().scenes();
  scenes.LoadScene("LevelScene");
  auto loaded = [] { return eng::Engine::Get().scenes().FindObjectOfType<LevelScene>(true) != nullptr; };
  co_await eng::WaitUntil(loaded, self->DestroyToken());
  co_await eng::WaitSeconds(0.1, self->DestroyToken());
  if (!self) co_return;
  // Looked up after the waits: the map did not exist before the load, and pointers taken earlier
  // could have gone stale.
  ZiraziRoravManager* manager = ZiraziRoravManager::instance.get();
  StateManager* states = StateManager::Instance.get();
  LevelScene* map = scenes.FindObjectOfType<LevelScene>(true);
  StateLoader* curtain = StateLoader::Instance.get();
  // The order matters: a direct level of 7 wins even when the last selected level is 1. Without a
  // state manager it falls through to the other two openings. Only the last branch lifts the
  // curtain here.
  if (g_directLevel && states) {
    eng::log::Info("the game opens level {}", *g_directLevel);
    if (manager) manager->SetLastSelectedLevel(*g_directLevel);
    co_await states->ChangeState("gameplay");
  } else if (manager && manager->lastSelectedLevel() == 1 && map) {
    eng::log::Info("the game opens level 1");
    co_await map->StartFirstLevel();
  } else if (curtain) {
    eng::log::Info("the game opens the level map");
    co_await curtain->CompleteLoadingAnimation();
  }
}

void RegisterHomeScene() {
  eng::Engine::Get().scenes().Register("HomeScene", [](eng::Scene&) {
    eng::GameObject* camObject = eng::GameObject::Create("HomeCamera");
    camObject->transform()->SetPosition({0, 0, -10});
    camObject->AddComponent<eng::Camera>()->backgroundColor = eng::Color::Rgb(52, 34, 92);
    eng::GameObject* canvas = ui::Canvas("HomeCanvas", nullptr, 10);
    FitCanvasToScreen(canvas);
    ui::Text("Title", canvas, "Gem Cascade", 130, {1000, 200}, {0, 360}, eng::Color::Rgb(255, 236, 170), true)
        ->shadowOffset = {0, -6};
    ui::Image("Gem", canvas, "Gem/Purple", {320, 320}, {0, 40});
    ui::Text("Loading", canvas, TranslatedText::GetLoadingText(), 56, {1000, 100}, {0, -300}, eng::Color::White(), true);
    auto* home = eng::GameObject::Create("HomeScene")->AddComponent<HomeScene>();
    home->canvas = canvas;
    // An existing curtain is kept, so building this scene again does not add a second one.
    if (!StateLoader::Instance) BuildLoadingCurtain();
  });
}
