#include "game/GameServices.h"

#include "engine/core/Templates.h"
#include "game/AdsLifecycleManager.h"
#include "game/CloudServiceManager.h"
#include "game/CoinsSystem.h"
#include "game/ProfileManager.h"
#include "game/ZiraziRoravManager.h"

eng::GameObject* BuildGameManagerObject() {
  eng::BuildScope scope;
  eng::GameObject* go = eng::GameObject::Create("GameManager");
  // They wake in this order when the scope ends: the cloud start-up is under way (or over) by the
  // time the game manager waits for it.
  go->AddComponent<CoinsSystem>();
  go->AddComponent<CloudServiceManager>();
  go->AddComponent<ZiraziRoravManager>();
  go->AddComponent<ProfileManager>();
  go->AddComponent<AdsLifecycleManager>();
  return go;
}
