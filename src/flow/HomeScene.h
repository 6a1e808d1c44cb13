#pragma once
// The first scene ("HomeScene"): once per launch it asks for the player's consent (until it was
// given once), starts the advertising service, prepares a first run, loads the level scene and
// then starts level 1 at once (while it is the next level) or lifts the loading curtain over the
// level map. A level asked for on the command line opens on its board instead.

#include <optional>

#include "engine/tasks/Task.h"
#include "framework/BaseScene.h"

class HomeScene : public BaseScene {
 public:
  // What this launch opens besides the start-up's own rule: a level's board (the command line's).
  static void SetDirectLevel(std::optional<int> level);
  // Whether the start-up keeps info lines off the terminal (not with --verbose).
  static void SetLimitLog(bool limit);

 protected:
  void Start() override;

 private:
  static eng::Task<void> Loading(eng::Ref<HomeScene> self);
  static eng::Task<void> StartGame(eng::Ref<HomeScene> self);
};

// Registers the scene "HomeScene": the start-up's splash and its controller, and the loading
// curtain that stays for the whole run.
void RegisterHomeScene();
