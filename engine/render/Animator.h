#pragma once
// Plays an AnimatorController on its object, by the game's time, once per frame. Triggers stay
// set until a transition takes them; triggers and states the controller does not know are
// ignored. Events of the playing state are sent to the components of the object that implement
// IAnimationEventReceiver. Enabling the animator (again) starts the default state with no trigger
// set; a disabled animator does nothing and leaves the object as it is.
// A frame with no trigger set and nothing to show (a state without clip or events that loops or
// has no end transition) costs next to nothing: transitions are looked up by state and trigger
// number, never by name.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/AnimatorController.h"

namespace eng {

class IAnimationEventReceiver {
 public:
  virtual ~IAnimationEventReceiver() = default;
  virtual void OnAnimationEvent(std::string_view name) = 0;
};

class Animator : public Component {
 public:
  void SetController(std::shared_ptr<const AnimatorController> c);
  // By registered name; false (and the controller unchanged) when none has that name.
  bool SetController(std::string_view name);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;
  // Starts the state at once (from `normalizedTime`).
  void Play(std::string_view state, float normalizedTime = 0);

  const std::string& currentStateName() const;
  bool IsInState(std::string_view name) const { return state_ && currentStateName() == name; }
  float normalizedTime() const;  // of the current state; counts past 1 for loops

  float speed = 1;
  bool useUnscaledTime = false;

  // Advances by dt seconds (Update does it by the frame's time).
  void Step(float dt);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Enter(const AnimatorController::State* s, float normalizedTime);
  bool TakeTransition();
  void Fire(const std::string& event);
  void Apply(float normalized);

  std::shared_ptr<const AnimatorController> controller_;
  const AnimatorController::State* state_ = nullptr;
  int stateIndex_ = -1;
  float time_ = 0;  // seconds in the current state
  std::vector<int> triggers_;  // numbers of the triggers set, in the controller's numbering
  bool running_ = false;  // between OnEnable and OnDisable
};

}  // namespace eng
