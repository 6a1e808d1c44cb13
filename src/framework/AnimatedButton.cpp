/*
 * One accepted click sets blockInput and starts two separate waits: one fires onClick, the other
 * clears the flag. Both waits hold a reference and the destroy token, so a button destroyed
 * meanwhile is not touched.
 */
#include "framework/AnimatedButton.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Waits.h"

namespace {
eng::Task<void> InvokeLater(eng::Ref<AnimatedButton> button, eng::CancellationToken token) {
  const bool waited = co_await eng::WaitSecondsQuiet(0.01, token);
  if (!waited || !button) co_return;
  button->onClick.Invoke();
}

eng::Task<void> UnblockLater(eng::Ref<AnimatedButton> button, eng::CancellationToken token) {
  const bool waited = co_await eng::WaitSecondsQuiet(0.5, token);
  if (!waited || !button) co_return;
  button->blockInput = false;
}
}  // namespace

void AnimatedButton::Start() { animator = GetComponent<eng::Animator>(); }

void AnimatedButton::OnPointerClick(const eng::PointerEventData& e) {
  if (e.button != eng::PointerButton::Left || !interactable || blockInput) return;
  blockInput = true;
  if (gameObject()->activeInHierarchy()) {
    if (animator) animator->SetTrigger("Pressed");
    InvokeLater(eng::Ref<AnimatedButton>(this), DestroyToken()).Forget();
  }
  // Started outside the active check: an inactive button fires no onClick, but its blockInput must
  // still be cleared.
  UnblockLater(eng::Ref<AnimatedButton>(this), DestroyToken()).Forget();
}
