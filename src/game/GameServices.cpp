#include "game/GameServices.h"

#include "engine/core/Templates.h"
#include "game/AdsLifecycleManager.h"
#include "game/CloudServiceManager.h"
#include "game/CoinsSystem.h"
#include "game/NotificationManager.h"
#include "game/ProfileManager.h"
#include "game/SmallPopups.h"
#include "game/UserProfile.h"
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
  // Schedules the reminders once per start-up (again after a restart, which builds this anew).
  go->AddComponent<NotificationManager>();
#ifndef NDEBUG
  go->AddComponent<DebugToolsPlacer>();
#endif
  eng::GameObject::Create("UserProfileManager")->AddComponent<UserProfileManager>();
  return go;
}
