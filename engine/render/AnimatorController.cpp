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
  for (State& s : states_)
    if (s.name == name) {
      s = {std::move(name), duration, loop, std::move(clip), {}};
      return *this;
    }
  states_.push_back({std::move(name), duration, loop, std::move(clip), {}});
  return *this;
}

AnimatorController& AnimatorController::AddEvent(std::string_view state, float t, std::string name) {
  for (State& s : states_)
    if (s.name == state) s.events.push_back({t, std::move(name)});
  return *this;
}

AnimatorController& AnimatorController::AddTransition(std::string from, std::string trigger, std::string to) {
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
  if (!default_.empty())
    if (const State* s = FindState(default_)) return s;
  return states_.empty() ? nullptr : &states_.front();
}

bool AnimatorController::HasTrigger(std::string_view trigger) const {
  if (trigger.empty()) return false;
  for (const Transition& t : transitions_)
    if (t.trigger == trigger) return true;
  return false;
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
