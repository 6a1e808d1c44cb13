/*
 * Restart resets the live events, destroys the loaded scenes' root objects, saves the stored keys
 * and then runs the start-up. SetStartUp must come first for its function to be used; otherwise
 * DefaultStartUp runs.
 */
#include "game/GameRestart.h"

#include <string_view>
#include <vector>

#include "board/api/LiveEventsApi.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/AdsLifecycleManager.h"
#include "game/GameServices.h"
#include "game/StoredKeys.h"

namespace game_restart {

namespace {

std::function<void()> g_startUp;
int g_restarts = 0;

// The platform services' own overlays (an advertisement on screen, the test store's question).
bool Survives(std::string_view name) { return name == "AdvertisementCard" || name == "TestStorePopup"; }

void DefaultStartUp() {
  BuildGameManagerObject();
  // The manager's object is built first, because the advertising manager found here is one of its
  // components.
  if (AdsLifecycleManager* ads = AdsLifecycleManager::instance.get()) ads->Init();
  eng::SceneManager& scenes = eng::Engine::Get().scenes();
  if (scenes.IsRegistered("LevelScene")) scenes.LoadScene("LevelScene");
}

}  // namespace

// Passing an empty function brings DefaultStartUp back into use.
void SetStartUp(std::function<void()> startUp) { g_startUp = std::move(startUp); }

int Restarts() { return g_restarts; }

void Restart() {
  ++g_restarts;
  eng::log::Info("the game restarts from its start-up with the stored progress");
  if (ILiveEvents* events = ILiveEvents::Get()) events->TotalReset();
  eng::SceneManager& scenes = eng::Engine::Get().scenes();
  // Roots are collected before the first is destroyed, so no scene's list can change while it is
  // being walked.
  std::vector<eng::GameObject*> doomed;
  for (eng::Scene* scene : scenes.LoadedScenes())
    for (const auto& root : scene->roots())
      if (!root->IsDestroyed() && !Survives(root->name())) doomed.push_back(root.get());
  for (eng::GameObject* go : doomed) eng::GameObject::Destroy(go);
  StoredKeys::Save();
  if (g_startUp)
    g_startUp();
  else
    DefaultStartUp();
}

}  // namespace game_restart
