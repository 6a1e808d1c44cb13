/*
 * Builds a controller from chained Add calls and turns its name-based transitions into index
 * tables for the animator. AddState and AddTransition only mark those tables stale; the next
 * TriggerId, triggerCount or StepsOf call compiles them again through Index(). Finished
 * controllers are shared by name through one map that lives as long as the program.
 */
#include "engine/render/AnimatorController.h"

#include <unordered_map>

namespace eng {

namespace {
std::unordered_map<std::string, std::shared_ptr<const AnimatorController>>& Controllers() {
  static std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> c;
  return c;
}
}  // namespace

AnimatorController& AnimatorController::AddState(std::string name, float duration, Clip clip, bool loop) {
  index_.valid = false;
  for (State& s : states_)
    if (s.name == name) {
      // A state added again keeps its slot, and so its index, but loses its events; call AddEvent
      // after the last AddState of that name.
      s = {std::move(name), duration, loop, std::move(clip), {}};
      return *this;
    }
  // Growing the vector can move the states, so State pointers taken earlier must not be used after
  // this.
  states_.push_back({std::move(name), duration, loop, std::move(clip), {}});
  return *this;
}

AnimatorController& AnimatorController::AddEvent(std::string_view state, float t, std::string name) {
  // Events are not part of the compiled tables, so index_ stays valid here.
  for (State& s : states_)
    if (s.name == state) s.events.push_back({t, std::move(name)});
  return *this;
}

AnimatorController& AnimatorController::AddTransition(std::string from, std::string trigger, std::string to) {
  index_.valid = false;
  transitions_.push_back({std::move(from), std::move(trigger), std::move(to)});
  return *this;
}

AnimatorController& AnimatorController::AddAnyStateTransition(std::string trigger, std::string to) {
  return AddTransition({}, std::move(trigger), std::move(to));
}

AnimatorController& AnimatorController::AddExitTransition(std::string from, std::string to) {
  return AddTransition(std::move(from), {}, std::move(to));
}

AnimatorController& AnimatorController::SetDefaultState(std::string name) {
  default_ = std::move(name);
  return *this;
}

const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
  for (const State& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

const AnimatorController::State* AnimatorController::defaultState() const {
  // A default name that matches no state falls back to the first state; null comes back only when
  // there are no states.
  if (!default_.empty())
    if (const State* s = FindState(default_)) return s;
  return states_.empty() ? nullptr : &states_.front();
}

int AnimatorController::TriggerId(std::string_view trigger) const {
  if (trigger.empty()) return -1;
  const auto& names = Index().triggers;
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == trigger) return static_cast<int>(i);
  return -1;
}

// Must not call TriggerId or StepsOf: index_ is still stale here, so Index() would call Compile
// again without end.
void AnimatorController::Compile() const {
  Compiled c;
  auto stateIndex = [this](std::string_view name) {
    const State* s = FindState(name);
    return s ? StateIndex(s) : -1;
  };
  auto triggerIndex = [&c](const std::string& name) {
    for (size_t i = 0; i < c.triggers.size(); ++i)
      if (c.triggers[i] == name) return static_cast<int>(i);
    c.triggers.push_back(name);
    return static_cast<int>(c.triggers.size() - 1);
  };
  // Every trigger a transition names counts, even one whose target is missing.
  for (const Transition& t : transitions_)
    if (!t.trigger.empty()) triggerIndex(t.trigger);
  c.steps.resize(states_.size());
  for (size_t si = 0; si < states_.size(); ++si) {
    StateSteps& steps = c.steps[si];
    // Pass 0 takes the any-state transitions, pass 1 the state's own. With the header's example,
    // Pressed is trigger 0 and Kill 1, so Idle lists {1, 2} before {0, 1}.
    for (int pass = 0; pass < 2; ++pass)
      for (const Transition& t : transitions_) {
        if (t.trigger.empty() || t.from.empty() != (pass == 0)) continue;
        if (!t.from.empty() && t.from != states_[si].name) continue;
        if (const int to = stateIndex(t.to); to >= 0) steps.onTrigger.push_back({triggerIndex(t.trigger), to});
      }
    for (const Transition& t : transitions_)
      if (t.trigger.empty() && t.from == states_[si].name)
        if (const int to = stateIndex(t.to); to >= 0) {
          steps.onEnd = to;
          break;
        }
  }
  c.valid = true;
  index_ = std::move(c);
}

void AnimatorController::Register(std::string name, std::shared_ptr<const AnimatorController> c) {
  Controllers()[std::move(name)] = std::move(c);
}

std::shared_ptr<const AnimatorController> AnimatorController::Find(std::string_view name) {
  auto& all = Controllers();
  auto it = all.find(std::string(name));
  return it == all.end() ? nullptr : it->second;
}

}  // namespace eng
