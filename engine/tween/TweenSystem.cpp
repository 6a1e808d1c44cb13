#include "engine/tween/TweenSystem.h"

#include <climits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

namespace eng {

TweenSystem::TweenSystem() : nextId_(Tween::kFirstAutoId) {
  // Made between two frames: the frame just run has had its step (see Add).
  if (Engine* e = Engine::TryGet(); e && !e->inFrame()) lastStepFrame_ = e->time().frameCount();
}

TweenSystem::~TweenSystem() = default;

void TweenSystem::Add(std::shared_ptr<detail::TweenCore> tween) {
  tween->id_ = nextId_;
  nextId_ = nextId_ == INT_MAX ? Tween::kFirstAutoId : nextId_ + 1;
  // A tween counts from the start of its creating frame; made after this frame's step it takes the
  // frame's time along to its first step.
  Engine& engine = Engine::Get();
  const Time& time = engine.time();
  if (time.frameCount() == 0) {
    // Before the first frame, which is always one fixed step long.
    tween->creditScaled_ = engine.options().fixedStep * time.timeScale();
    tween->creditUnscaled_ = engine.options().fixedStep;
  } else if (lastStepFrame_ == time.frameCount()) {
    tween->creditScaled_ = time.deltaTime();
    tween->creditUnscaled_ = time.unscaledDeltaTime();
  }
  tweens_.push_back(std::move(tween));
}

void TweenSystem::AfterUpdate() {
  const Time& time = Engine::Get().time();
  lastStepFrame_ = time.frameCount();
  const double dt = time.deltaTime();
  const double udt = time.unscaledDeltaTime();
  // Tweens made by callbacks during this loop land past `n` and wait for the next frame.
  const size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    std::shared_ptr<detail::TweenCore> t = tweens_[i];  // callbacks may grow the list
    if (!t->IsActive()) continue;
    const double step = t->unscaled_ ? udt + t->creditUnscaled_ : dt + t->creditScaled_;
    t->creditScaled_ = t->creditUnscaled_ = 0;
    t->Advance(step);
  }
  std::erase_if(tweens_, [](const std::shared_ptr<detail::TweenCore>& t) { return !t->IsActive(); });
  RunResumes();
}

void TweenSystem::Shutdown() {
  for (int round = 0; round < 100 && (!tweens_.empty() || !resumes_.empty()); ++round) {
    auto all = std::move(tweens_);
    tweens_.clear();
    for (auto& t : all) t->Finish(false);
    RunResumes();
  }
  if (!tweens_.empty()) log::Error("{} tweens still made at shutdown", tweens_.size());
  tweens_.clear();
}

void TweenSystem::QueueResume(std::shared_ptr<detail::TweenAwaitState> s) {
  if (s->queued || s->resumed) return;
  s->queued = true;
  resumes_.push_back(std::move(s));
}

void TweenSystem::RunResumes() {
  if (resuming_) return;
  resuming_ = true;
  // Resumed coroutines may end more tweens; their awaiters go in the next round.
  while (!resumes_.empty()) {
    auto batch = std::move(resumes_);
    resumes_.clear();
    for (auto& s : batch) {
      if (s->resumed) continue;
      s->resumed = true;
      s->token.Unregister(s->registration);
      s->handle.resume();
    }
  }
  resuming_ = false;
}

template <class Pred>
int TweenSystem::KillWhere(Pred pred, bool complete) {
  // Completing runs callbacks that may add or end tweens, so pick first and end afterwards.
  std::vector<std::shared_ptr<detail::TweenCore>> picked;
  for (auto& t : tweens_)
    if (t->IsActive() && pred(*t)) picked.push_back(t);
  int ended = 0;
  for (auto& t : picked) {
    if (!t->IsActive()) continue;
    t->Finish(complete);
    ++ended;
  }
  return ended;
}

int TweenSystem::Kill(const Object* target, bool complete) {
  if (!target) return 0;
  const GameObject* go = dynamic_cast<const GameObject*>(target);
  return KillWhere([&](const detail::TweenCore& t) { return t.IsFiledUnder(target, go); }, complete);
}

int TweenSystem::KillById(int id, bool complete) {
  return KillWhere([id](const detail::TweenCore& t) { return t.id_ == id; }, complete);
}

void TweenSystem::KillAll(bool complete) {
  KillWhere([](const detail::TweenCore&) { return true; }, complete);
}

bool TweenSystem::IsTweening(const Object* target) const {
  if (!target) return false;
  const GameObject* go = dynamic_cast<const GameObject*>(target);
  for (auto& t : tweens_)
    if (t->IsFiledUnder(target, go)) return true;
  return false;
}

bool TweenSystem::IsTweeningId(int id) const {
  for (auto& t : tweens_)
    if (t->IsActive() && t->id_ == id) return true;
  return false;
}

size_t TweenSystem::ActiveCount() const {
  size_t n = 0;
  for (auto& t : tweens_)
    if (t->IsActive()) ++n;
  return n;
}

}  // namespace eng
