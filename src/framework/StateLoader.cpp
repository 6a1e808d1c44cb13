/*
 * Turns two animation events into tasks that can be awaited. Both run methods set a trigger and
 * raise a flag, then wait until the event at the end of the animation clears it. The closing event
 * also sets closed_, so a repeated closing returns at once.
 */
#include "framework/StateLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"

eng::Ref<StateLoader> StateLoader::Instance;

void StateLoader::Awake() {
  if (StateLoader* old = Instance.get(); old && old != this) eng::GameObject::Destroy(old);
  Instance = this;
  animator = GetComponent<eng::Animator>();
  // Keeps the immediate parent when there is one, since this object lives and dies with it.
  eng::GameObject* keep = gameObject()->parent() ? gameObject()->parent() : gameObject();
  eng::GameObject::DontDestroyOnLoad(keep);
}

void StateLoader::OnAnimationEvent(std::string_view name) {
  if (name == "OnLoadingStart") {
    OnLoadingStart();
    closed_ = true;
  }
  if (name == "OnLoadingEnd") OnLoadingEnd();
}

eng::Task<void> StateLoader::RunLoadingAnimation() {
  eng::log::Info("RunLoadingAnimation");
  // Already closed (the start-up closed it over the level scene): nothing to show again.
  if (closed_) co_return;
  loadingStarting = true;
  covering_ = true;
  if (animator) {
    animator->ResetTrigger("complete-loading");
    animator->SetTrigger("loading");
  }
  eng::Ref<StateLoader> self(this);
  // A destroyed curtain also ends the wait, so the flag is not read through a dead reference.
  auto closed = [self] { return !self || !self->loadingStarting; };
  co_await eng::WaitUntil(closed, DestroyToken());
}

eng::Task<void> StateLoader::CompleteLoadingAnimation() {
  eng::log::Info("CompleteLoadingAnimation");
  closed_ = false;
  if (animator) {
    animator->ResetTrigger("loading");
    animator->SetTrigger("complete-loading");
  }
  loadingEnding = true;
  eng::Ref<StateLoader> self(this);
  auto open = [self] { return !self || !self->loadingEnding; };
  co_await eng::WaitUntil(open, DestroyToken());
  if (self) self->covering_ = false;
}
