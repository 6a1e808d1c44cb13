#pragma once
// The game's button: a click plays the "Pressed" animation, fires onClick a moment later and
// ignores further clicks for half a second.

#include "engine/core/Component.h"
#include "engine/render/Animator.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

class AnimatedButton : public eng::Component, public eng::IPointerClickHandler {
 public:
  using ButtonClickedEvent = eng::UiEvent<>;

  bool interactable = true;
  ButtonClickedEvent onClick;
  eng::Ref<eng::Animator> animator;
  bool blockInput = false;

  void OnPointerClick(const eng::PointerEventData& e) override;

 protected:
  void Start() override;
};
