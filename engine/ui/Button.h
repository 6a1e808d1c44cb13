#pragma once
// A push button: `onClick` runs when the left button is pressed and released over it while it is
// interactable.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;
  void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace eng
