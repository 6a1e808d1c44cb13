/*
 * Finds the scene controller that is on screen, opens popups on it by template name, and passes
 * tutorial parts to hooks installed by another layer. The scene lookups return null when nothing
 * fits, and OpenAndWait accepts that null and reports false. The hooks start empty, so attaching
 * does nothing until SetFeatureTutorialHooks has run.
 */
#include "game/Screens.h"

#include "board/scene/GameScene.h"
#include "engine/core/Log.h"
#include "framework/BaseScene.h"

namespace screens {

GameScene* ActiveGameScene() {
  GameScene* scene = Find<GameScene>();
  return scene && scene->IsCanvasActive() ? scene : nullptr;
}

BaseScene* GrantScene() {
  if (GameScene* game = ActiveGameScene()) return game;
  // The in-level scene is skipped here because its case was settled above.
  for (BaseScene* scene : eng::Engine::Get().scenes().FindObjectsOfType<BaseScene>())
    if (!dynamic_cast<GameScene*>(scene) && scene->IsCanvasActive()) return scene;
  return nullptr;
}

BaseScene* FirstActiveScene() {
  for (BaseScene* scene : eng::Engine::Get().scenes().FindObjectsOfType<BaseScene>())
    if (scene->IsCanvasActive()) return scene;
  return nullptr;
}

// `name` is taken by value: the task outlives the call, and a reference could dangle once it
// suspends.
eng::Task<bool> OpenAndWait(BaseScene* scene, std::string name) {
  if (!scene) {
    eng::log::Warn("{}: no scene is on screen to open it on", name);
    co_return false;
  }
  // Checked beforehand so that a popup this build lacks is only a warning, while a failed opening
  // is logged as an error.
  if (!eng::Engine::Get().templates().Has(name)) {
    eng::log::Warn("{}: this game has no such popup", name);
    co_return false;
  }
  Popup* popup = nullptr;
  try {
    popup = co_await scene->OpenPopupAsync<Popup>(name, true);
  } catch (const std::exception& e) {
    eng::log::Error("{} could not open: {}", name, e.what());
    co_return false;
  }
  if (popup) co_await popup->ExecuteDialog();
  co_return popup != nullptr;
}

namespace {
// A function-local static is built on first use, so the hook can be set or read at any point of
// start-up.
std::function<void(const LevelStartTutorialParts&)>& LevelStartHook() {
  static std::function<void(const LevelStartTutorialParts&)> hook;
  return hook;
}
std::function<void(const LevelMapTutorialParts&)>& LevelMapHook() {
  static std::function<void(const LevelMapTutorialParts&)> hook;
  return hook;
}
}  // namespace

// Parts passed while no hook is set are dropped, not kept for a later one.
void AttachLevelStartTutorials(const LevelStartTutorialParts& parts) {
  if (LevelStartHook()) LevelStartHook()(parts);
}
void AttachLevelMapTutorials(const LevelMapTutorialParts& parts) {
  if (LevelMapHook()) LevelMapHook()(parts);
}
void SetFeatureTutorialHooks(std::function<void(const LevelStartTutorialParts&)> levelStart,
                             std::function<void(const LevelMapTutorialParts&)> levelMap) {
  // Replaces both hooks together; an empty function switches that one off.
  LevelStartHook() = std::move(levelStart);
  LevelMapHook() = std::move(levelMap);
}

}  // namespace screens
