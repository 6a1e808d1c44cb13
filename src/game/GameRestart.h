#pragma once
// A restart of the game inside the running process, as after a restored cloud save: every object
// of the loaded scenes goes (the platform services' own overlays stay), the stored settings are
// saved, and the launch's start-up runs again, so that every manager wakes anew on the stored
// values (the cloud start-up and the sign-in included).

#include <functional>

namespace game_restart {

// The launch's start-up: the long-lived objects and the first scene. The game sets it at launch;
// without one a restart builds the game manager's object and loads the level scene.
void SetStartUp(std::function<void()> startUp);
void Restart();
// Restarts so far in this process (for the log and tests).
int Restarts();

}  // namespace game_restart
