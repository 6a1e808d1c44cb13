/*
 * Fires onClick for a left click on an enabled, interactable button.
 */
#include "engine/ui/Button.h"

namespace eng {

void Button::OnPointerClick(const PointerEventData& e) {
  if (e.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace eng
