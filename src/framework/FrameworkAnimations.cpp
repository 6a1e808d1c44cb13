/*
 * Builds the state machines for popups, buttons and the loading curtain in code, registers them by
 * name, and assembles the curtain object that plays one of them. An animator picks its controller
 * by name, so registration comes before SetController. The curtain's states change only its
 * CanvasGroup: two hold it hidden or opaque, two fade between those, and an event at the end of
 * each fade reports that it is done.
 */
#include "framework/FrameworkAnimations.h"

#include <memory>

#include "engine/core/Templates.h"
#include "engine/render/AnimationClips.h"
#include "engine/render/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/StateLoader.h"

namespace {
// The curtain's look: its group's alpha, catching taps only while it shows.
eng::AnimatorController::Clip CurtainAlpha(float from, float to) {
  // Smoothstep easing: t = 0.25 gives s = 0.0625 * 2.5, about 0.16, so the fade starts and ends
  // gently. Equal ends hold the alpha constant, as the resting states need.
  return [from, to](eng::GameObject& go, float t) {
    auto* group = go.GetComponent<eng::CanvasGroup>();
    if (!group) return;
    const float s = t * t * (3 - 2 * t);
    group->alpha = eng::Lerp(from, to, s);
    group->blocksRaycasts = group->alpha > 0.01f;
  };
}
}  // namespace

void RegisterFrameworkAnimations() {
  using eng::AnimatorController;
  namespace clips = eng::clips;

  auto popup = std::make_shared<AnimatorController>();
  // No transition leads to "Close"; Popup plays it directly. Its 0.3 s fit inside the 0.5 s that
  // Popup waits before destroying the object.
  popup->AddState("Open", 0.25f, clips::PopIn(0.08f))
      .AddState("Idle", 1, {}, true)
      .AddState("Close", 0.3f, clips::Combine({clips::ScaleTo(1, 0.6f), clips::Fade(1, 0)}))
      .AddExitTransition("Open", "Idle");
  AnimatorController::Register("Popup", popup);

  auto button = std::make_shared<AnimatorController>();
  button->AddState("Idle", 1, {}, true)
      .AddState("Pressed", 0.18f, clips::ScalePunch(-0.1f))
      .AddAnyStateTransition("Pressed", "Pressed")
      .AddExitTransition("Pressed", "Idle");
  AnimatorController::Register("Button", button);

  auto curtain = std::make_shared<AnimatorController>();
  curtain->AddState("Open", 1, CurtainAlpha(0, 0), true)
      .AddState("Closing", 0.35f, CurtainAlpha(0, 1))
      .AddState("Closed", 1, CurtainAlpha(1, 1), true)
      .AddState("Opening", 0.35f, CurtainAlpha(1, 0))
      .AddEvent("Closing", 1, "OnLoadingStart")
      .AddEvent("Opening", 1, "OnLoadingEnd")
      .AddAnyStateTransition("loading", "Closing")
      .AddAnyStateTransition("complete-loading", "Opening")
      .AddExitTransition("Closing", "Closed")
      .AddExitTransition("Opening", "Open");
  AnimatorController::Register("Curtain", curtain);
}

eng::GameObject* BuildLoadingCurtain(eng::GameObject* parent) {
  RegisterFrameworkAnimations();
  // The scope lasts until the return, so the components wake with the whole tree built and
  // configured.
  eng::BuildScope scope;
  eng::GameObject* root = eng::GameObject::Create("LoadingCurtainCanvas", parent);
  root->AddComponent<eng::CanvasScaler>();
  root->AddComponent<eng::Canvas>()->sortingOrder = 1000;
  eng::GameObject* curtain = eng::GameObject::Create("LoadingCurtain", root);
  eng::RectTransform::Of(curtain)->Stretch();
  curtain->AddComponent<eng::Image>()->SetSprite("UI/Curtain");
  auto* group = curtain->AddComponent<eng::CanvasGroup>();
  // Matches the "Open" state from the start, so the curtain neither shows nor catches taps before
  // the animator first runs.
  group->alpha = 0;
  group->blocksRaycasts = false;
  curtain->AddComponent<eng::Animator>()->SetController("Curtain");
  curtain->AddComponent<StateLoader>();
  return root;
}
