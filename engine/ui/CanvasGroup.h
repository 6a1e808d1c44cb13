#pragma once
// Settings shared by an element and everything under it: `alpha` multiplies the drawn alpha of
// the subtree; `blocksRaycasts` false lets the pointer pass through it; `interactable` false turns
// its buttons, toggles and sliders off. Nested groups combine unless `ignoreParentGroups`.

#include "engine/core/Component.h"

namespace eng {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

}  // namespace eng
