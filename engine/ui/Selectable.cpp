/*
 * Tracks the left-button press and turns it, with the interactable state, into a tint on the
 * target graphic. Pointer events refresh the tint at once, and Update repeats it each frame, which
 * picks up changes in the CanvasGroups above.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace eng {

void Selectable::SetInteractable(bool on) {
  interactable_ = on;
  if (!on) pressed_ = false;
  RefreshTint();
}

bool Selectable::IsInteractable() const {
  if (!interactable_) return false;
  for (const GameObject* g = gameObject(); g; g = g->parent()) {
    const auto* group = g->GetComponent<CanvasGroup>();
    if (group && group->enabled()) {
      if (!group->interactable) return false;
      // This group's own switch has already been tested; only the groups further up are skipped.
      if (group->ignoreParentGroups) break;
    }
  }
  return true;
}

void Selectable::OnPointerDown(const PointerEventData& e) {
  if (e.button != PointerButton::Left || !IsInteractable()) return;
  pressed_ = true;
  RefreshTint();
}

void Selectable::OnPointerUp(const PointerEventData& e) {
  // Interactability is not asked here, so a widget switched off during a press still lets go of
  // it.
  if (e.button != PointerButton::Left) return;
  pressed_ = false;
  RefreshTint();
}

void Selectable::OnEnable() { RefreshTint(); }

void Selectable::OnDisable() {
  pressed_ = false;
  if (Graphic* g = targetGraphic ? targetGraphic.get() : GetComponent<Graphic>()) g->SetTint(Color::White());
}

void Selectable::Update() { RefreshTint(); }

void Selectable::RefreshTint() {
  Graphic* g = targetGraphic ? targetGraphic.get() : GetComponent<Graphic>();
  if (!g) return;
  // Disabled takes precedence over pressed.
  g->SetTint(!IsInteractable() ? colors.disabled : pressed_ ? colors.pressed : colors.normal);
}

}  // namespace eng
