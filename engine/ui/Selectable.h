#pragma once
// Base of the widgets the player presses (Button, Toggle, Slider): the interactable switch and the
// tint of the target graphic while pressed or switched off. A widget is interactable when its own
// flag is on and no CanvasGroup above it says otherwise.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  struct Colors {
    Color normal = Color::White();
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  Ref<Graphic> targetGraphic;  // null: the graphic on this object
  Colors colors;

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void RefreshTint();

 private:
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace eng
