#pragma once
// Runs every tween once per frame at the engine's after-update step, then resumes the coroutines
// awaiting tweens that ended. Reached with Engine::Get().System<TweenSystem>(); the creation
// functions of Tween.h add to it.

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenCore.h"

namespace eng {

class TweenSystem final : public EngineSystem {
 public:
  TweenSystem();
  ~TweenSystem() override;

  void AfterUpdate() override;
  // Kills what is left and lets its awaiters go, before the scenes are destroyed.
  void Shutdown() override;

  // Starts a tween; gives it a unique id and the time already elapsed of the current frame.
  void Add(std::shared_ptr<detail::TweenCore> tween);

  int Kill(const Object* target, bool complete);
  int KillById(int id, bool complete);
  void KillAll(bool complete = false);
  bool IsTweening(const Object* target) const;
  bool IsTweeningId(int id) const;
  // Tweens not yet ended.
  size_t ActiveCount() const;

  // Lets an awaiting coroutine go after the current (or next) step.
  void QueueResume(std::shared_ptr<detail::TweenAwaitState> s);

 private:
  void RunResumes();
  template <class Pred>
  int KillWhere(Pred pred, bool complete);

  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
  std::vector<std::shared_ptr<detail::TweenAwaitState>> resumes_;
  long lastStepFrame_ = -1;
  int nextId_ = 1 << 24;
  bool resuming_ = false;
};

}  // namespace eng
