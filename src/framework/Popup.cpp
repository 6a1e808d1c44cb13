/*
 * Runs a dialog's end: Close tells the scene, plays the closing state and leaves the removal to
 * DestroyPopup, while ExecuteDialog waits until executing drops or the popup is gone.
 */
#include "framework/Popup.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Waits.h"
#include "framework/BaseScene.h"

void Popup::Awake() { animator = GetComponent<eng::Animator>(); }

void Popup::Close() {
  if (closing_) return;
  closing_ = true;
  if (BaseScene* scene = parentScene.get()) scene->ClosePopup(this).Forget();
  if (animator) {
    animator->Play("Close");
    DestroyPopup().Forget();
  } else {
    executing = false;
    eng::GameObject::Destroy(gameObject());
  }
}

eng::Task<void> Popup::DestroyPopup() {
  // The popup can be destroyed during the wait, so the Ref is tested afterwards before a member is
  // touched.
  eng::Ref<Popup> self(this);
  const bool waited = co_await eng::WaitSecondsQuiet(0.5, gameObject()->DestroyToken());
  if (!waited || !self) co_return;
  self->executing = false;
  eng::GameObject::Destroy(self->gameObject());
}

eng::Task<void> Popup::ExecuteDialog() {
  if (closing_ || !IsAlive()) co_return;
  executing = true;
  eng::Ref<Popup> self(this);
  auto closed = [self] { return !self || !self->executing; };
  co_await eng::WaitUntil(closed);
}
