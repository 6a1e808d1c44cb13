/*
 * Runs a controller's state machine on the game object. Each Update passes its frame time to Step,
 * which either takes a transition for a pending trigger or advances the clock, fires the events
 * passed, poses the object and leaves a finished state. States are started through Enter, which
 * also shows their first pose. Event receivers may change the state or destroy the animator, so
 * both methods check for that after each event.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
// Keeps the divisions by duration finite for a state of zero length.
float Duration(const AnimatorController::State* s) { return std::max(s->duration, 1e-6f); }
}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
  controller_ = std::move(c);
  // Pending triggers are ids looked up in the old controller, so they mean nothing in the new one.
  triggers_.clear();
  state_ = nullptr;
  stateIndex_ = -1;
  if (controller_ && running_) Enter(controller_->defaultState(), 0);
}

bool Animator::SetController(std::string_view name) {
  auto c = AnimatorController::Find(name);
  if (!c) {
    log::Error("no animator controller named '{}'", name);
    return false;
  }
  SetController(std::move(c));
  return true;
}

void Animator::SetTrigger(std::string_view name) {
  if (!controller_) return;
  const int id = controller_->TriggerId(name);
  // A trigger is held once however often it is set, so two calls before a step cause one
  // transition. Unknown names are ignored.
  if (id < 0 || std::find(triggers_.begin(), triggers_.end(), id) != triggers_.end()) return;
  triggers_.push_back(id);
}

void Animator::ResetTrigger(std::string_view name) {
  if (!controller_ || triggers_.empty()) return;
  const int id = controller_->TriggerId(name);
  triggers_.erase(std::remove(triggers_.begin(), triggers_.end(), id), triggers_.end());
}

bool Animator::IsTriggerSet(std::string_view name) const {
  if (!controller_ || triggers_.empty()) return false;
  const int id = controller_->TriggerId(name);
  return std::find(triggers_.begin(), triggers_.end(), id) != triggers_.end();
}

void Animator::Play(std::string_view state, float normalizedTime) {
  if (!running_) return;  // enabling starts from the default state anyway
  const AnimatorController::State* s = controller_ ? controller_->FindState(state) : nullptr;
  if (!s) {
    log::Debug("animator on {} has no state '{}'", name(), state);
    return;
  }
  Enter(s, normalizedTime);
}

const std::string& Animator::currentStateName() const {
  static const std::string none;
  return state_ ? state_->name : none;
}

// Goes on past 1, as the clock is not wrapped: 2.5 in a looped state is halfway through the third
// pass.
float Animator::normalizedTime() const { return state_ ? time_ / Duration(state_) : 0.f; }

void Animator::OnEnable() {
  running_ = true;
  // Drops triggers set while disabled; enabling is a fresh start, not a resume.
  triggers_.clear();
  state_ = nullptr;
  stateIndex_ = -1;
  if (controller_) Enter(controller_->defaultState(), 0);
}

void Animator::OnDisable() { running_ = false; }

void Animator::Update() {
  const Time& t = Engine::Get().time();
  Step(useUnscaledTime ? t.unscaledDeltaTime() : t.deltaTime());
}

void Animator::Apply(float n) {
  if (state_ && state_->clip && gameObject()) state_->clip(*gameObject(), n);
}

void Animator::Fire(const std::string& event) {
  // Gathered first, because a receiver may add or remove components while it runs; the references
  // then show which are still there.
  std::vector<Ref<Component>> receivers;
  for (const auto& c : gameObject()->components())
    if (dynamic_cast<IAnimationEventReceiver*>(c.get()) && c->isActiveAndEnabled()) receivers.emplace_back(c.get());
  for (auto& r : receivers)
    if (Component* c = r.get()) {
      try {
        dynamic_cast<IAnimationEventReceiver*>(c)->OnAnimationEvent(event);
      } catch (const std::exception& e) {
        log::Error("animation event {} on {} failed: {}", event, name(), e.what());
      }
    }
}

void Animator::Enter(const AnimatorController::State* s, float normalizedTime) {
  state_ = s;
  stateIndex_ = controller_ ? controller_->StateIndex(s) : -1;
  if (!s) return;
  time_ = std::max(normalizedTime, 0.f) * Duration(s);
  Ref<Animator> self(this);
  // Step fires only events later than its starting time, so those at time 0 must be fired here on
  // the first pass. Starting further in, say at 0.5, skips the earlier events.
  if (normalizedTime <= 0)
    for (const auto& e : s->events)
      if (e.time <= 0) {
        Fire(e.name);
        if (!self || state_ != s) return;
      }
  Apply(s->loop ? normalizedTime - std::floor(normalizedTime) : std::min(normalizedTime, 1.f));
}

bool Animator::TakeTransition() {
  // The controller's order decides between several pending triggers, not the order they were set
  // in. The others stay pending for a later step.
  for (const AnimatorController::TriggerStep& t : controller_->StepsOf(stateIndex_).onTrigger) {
    const auto set = std::find(triggers_.begin(), triggers_.end(), t.trigger);
    if (set == triggers_.end()) continue;
    // Consumed before Enter, whose events may set the same trigger anew.
    triggers_.erase(set);
    Enter(&controller_->StateAt(t.to), 0);
    return true;
  }
  return false;
}

void Animator::Step(float dt) {
  if (!running_ || !controller_ || !state_ || !gameObject()) return;
  // A transition uses up the whole step: the new state stays at time 0 until the next one.
  if (!triggers_.empty() && TakeTransition()) return;
  const AnimatorController::State* s = state_;
  const int onEnd = controller_->StepsOf(stateIndex_).onEnd;
  const float dur = Duration(s);
  const float before = time_ / dur;
  // The clock can stop but not run backwards, so a negative speed holds the pose.
  time_ += std::max(dt * speed, 0.f);
  // Nothing to show, fire or leave by: only the clock moves.
  if (!s->clip && s->events.empty() && (s->loop || onEnd < 0)) return;
  const float after = time_ / dur;
  Ref<Animator> self(this);
  // Events passed in this step; a looped state passes each of them once per loop.
  const float last = s->loop ? after : std::min(after, 1.f);
  const int firstLoop = s->loop ? static_cast<int>(std::floor(before)) : 0;
  // From 0.9 to 2.1 the loops are 0 to 2, and an event at time 0 fires twice, at 1.0 and 2.0. The
  // cap bounds the work when a step spans a huge number of very short loops.
  const int lastLoop = s->loop ? std::min(static_cast<int>(std::floor(last)), firstLoop + 64) : 0;
  for (int k = firstLoop; k <= lastLoop; ++k)
    for (const auto& e : s->events) {
      const float at = static_cast<float>(k) + e.time;
      // Open at the start and closed at the end, so an event exactly on the border of two steps
      // fires in the first only.
      if (at > before && at <= last) {
        Fire(e.name);
        if (!self || state_ != s) return;
      }
    }
  Apply(s->loop ? after - std::floor(after) : std::min(after, 1.f));
  if (s->loop || after < 1 || onEnd < 0) return;
  // The time past the end is dropped: a state left at 1.3 starts its successor at 0, after its own
  // final pose was applied.
  Enter(&controller_->StateAt(onEnd), 0);
}

}  // namespace eng
