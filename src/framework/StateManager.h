#pragma once
// Switches the level scene between its states, "levels" (the map) and "gameplay" (the board),
// behind the loading curtain. The "gameplay" root is made from the "CoreGameplay" template the
// first time it is entered.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/tasks/Task.h"
#include "engine/ui/UiEvent.h"

class StateManager : public eng::Component {
 public:
  struct StateConfig {
    eng::Ref<eng::Camera> camera;
    std::string name;
    eng::UiEvent<> onDisable;
    eng::UiEvent<> onEnable;
    eng::Ref<eng::GameObject> root;
  };

  // The current manager; a newer one replaces it.
  static eng::Ref<StateManager> Instance;

  std::vector<StateConfig> States;
  eng::Ref<eng::GameObject> tempCamera;

  // Switches to `newState` behind the curtain. A switch asked for while one runs is ignored.
  eng::Task<void> ChangeState(std::string newState);
  StateConfig* GetByName(std::string_view state);
  // The entry that counts as active: the first with an enabled camera and a root.
  StateConfig* ActiveState();
  bool isSwitching() const { return switching_; }

 protected:
  void Awake() override;

 private:
  eng::Task<void> ActivateNewState(size_t index);
  bool switching_ = false;
};
