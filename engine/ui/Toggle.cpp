/*
 * Keeps a switch and its graphic in step: a left click goes through the notifying setter, which
 * ignores an unchanged state and refreshes the graphic before it tells the listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace eng {

void Toggle::Awake() { RefreshGraphic(); }
void Toggle::Start() { RefreshGraphic(); }

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  RefreshGraphic();
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEventData& e) {
  if (e.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::RefreshGraphic() {
  if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

}  // namespace eng
