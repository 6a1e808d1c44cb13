#pragma once
// What an Animator plays: named states and the transitions between them, described in code and
// registered by name so that templates share one description.
//   state       a duration in seconds, a loop flag and an optional clip: a function of the
//               normalised time 0..1 applied to the animated object every frame (scale pulse,
//               punch, fade, ...); events at normalised times (1 = the state's end)
//   transition  from a state (or from any state) to another when a trigger is set; or from a
//               state to another when it ends (a state that is not looped)
// The first state added is the default state unless another is named.
//
//   auto c = std::make_shared<AnimatorController>();
//   c->AddState("Idle", 1)
//       .AddState("Pressed", 0.15f, clips::ScaleTo(1, 0.9f))
//       .AddState("Kill", 0.3f, clips::ShrinkOut())
//       .AddEvent("Kill", 1, "OnKilled")
//       .AddTransition("Idle", "Pressed", "Pressed")
//       .AddAnyStateTransition("Kill", "Kill");
//   AnimatorController::Register("Piece", c);

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;

class AnimatorController {
 public:
  using Clip = std::function<void(GameObject& target, float normalizedTime)>;

  struct Event {
    float time;  // normalised, 0..1
    std::string name;
  };
  struct State {
    std::string name;
    float duration = 1;
    bool loop = false;
    Clip clip;
    std::vector<Event> events;
  };
  struct Transition {
    std::string from;     // empty: any state
    std::string trigger;  // empty: when `from` ends
    std::string to;
  };

  AnimatorController& AddState(std::string name, float duration, Clip clip = {}, bool loop = false);
  AnimatorController& AddEvent(std::string_view state, float normalizedTime, std::string name);
  AnimatorController& AddTransition(std::string from, std::string trigger, std::string to);
  AnimatorController& AddAnyStateTransition(std::string trigger, std::string to);
  AnimatorController& AddExitTransition(std::string from, std::string to);
  AnimatorController& SetDefaultState(std::string name);

  const State* FindState(std::string_view name) const;
  const State* defaultState() const;
  const std::vector<Transition>& transitions() const { return transitions_; }
  bool HasTrigger(std::string_view trigger) const;

  static void Register(std::string name, std::shared_ptr<const AnimatorController> controller);
  static std::shared_ptr<const AnimatorController> Find(std::string_view name);

 private:
  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::string default_;
};

}  // namespace eng
