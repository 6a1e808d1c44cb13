#pragma once
// The loading curtain: closes ("loading") and opens ("complete-loading") by its animator, whose
// animation events at the ends of the two animations call OnLoadingStart and OnLoadingEnd.

#include "engine/core/Component.h"
#include "engine/render/Animator.h"
#include "engine/tasks/Task.h"

class StateLoader : public eng::Component, public eng::IAnimationEventReceiver {
 public:
  // The current curtain; a newer one replaces it.
  static eng::Ref<StateLoader> Instance;

  eng::Ref<eng::Animator> animator;
  bool loadingStarting = false;
  bool loadingEnding = false;

  // From the start of the closing until the curtain is open again: what is behind it is hidden
  // or fading in.
  bool IsCovering() const { return covering_; }

  // Closes the curtain; completes when it is closed (cancelled when the curtain is destroyed).
  eng::Task<void> RunLoadingAnimation();
  // Opens the curtain; completes when it is open.
  eng::Task<void> CompleteLoadingAnimation();
  void OnLoadingStart() { loadingStarting = false; }
  void OnLoadingEnd() { loadingEnding = false; }

  void OnAnimationEvent(std::string_view name) override;

 protected:
  void Awake() override;

 private:
  bool covering_ = false;
  bool closed_ = false;  // the closing has ended and no opening has started
};
