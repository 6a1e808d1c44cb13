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
  bool HasTrigger(std::string_view trigger) const { return TriggerId(trigger) >= 0; }

  // The transitions by state, for the animator's frame: triggers are numbered 0 .. triggerCount()-1,
  // and each state lists the transitions it may take on a trigger (those from any state first,
  // each group in the order added) and the state its end leads to. Targets that name no state
  // are left out. Rebuilt after the controller changes.
  struct TriggerStep {
    int trigger;
    int to;  // state index
  };
  struct StateSteps {
    std::vector<TriggerStep> onTrigger;
    int onEnd = -1;  // state index, or -1
  };
  int TriggerId(std::string_view trigger) const;  // -1 when no transition names it
  int triggerCount() const { return static_cast<int>(Index().triggers.size()); }
  int StateIndex(const State* s) const { return s ? static_cast<int>(s - states_.data()) : -1; }
  const State& StateAt(int index) const { return states_[static_cast<size_t>(index)]; }
  const StateSteps& StepsOf(int stateIndex) const { return Index().steps[static_cast<size_t>(stateIndex)]; }

  static void Register(std::string name, std::shared_ptr<const AnimatorController> controller);
  static std::shared_ptr<const AnimatorController> Find(std::string_view name);

 private:
  struct Compiled {
    bool valid = false;
    std::vector<std::string> triggers;
    std::vector<StateSteps> steps;
  };
  const Compiled& Index() const {
    if (!index_.valid) Compile();
    return index_;
  }
  void Compile() const;

  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::string default_;
  mutable Compiled index_;
};

}  // namespace eng
