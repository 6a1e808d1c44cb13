/*
 * Holds the step of a 2x2 block and switches its markers to match. Every change of step goes
 * through SetStep, so the counter and the markers stay together.
 */
#include "mechanics/BigBomb.h"

#include <algorithm>

#include "engine/core/GameObject.h"

void BigBomb::SetStep(int step) {
  _step = step;
  for (size_t i = 0; i < ActivationPoints.size(); ++i) {
    eng::GameObject* marker = ActivationPoints[i].get();
    if (!marker) continue;
    const int n = static_cast<int>(i);
    switch (ShowMode) {
      case BigBombShowMode::GreaterOrEqual: marker->SetActive(n >= step); break;
      case BigBombShowMode::Less: marker->SetActive(n < step); break;
      case BigBombShowMode::Equal: marker->SetActive(n == step); break;
    }
  }
}

eng::Vec3 BigBomb::CurrentStepPosition() const {
  // Step 1 belongs to marker 0, hence the minus one. A step past the end stays on the last marker:
  // with 3 markers, step 5 gives index 2.
  const int n = std::min(_step, static_cast<int>(ActivationPoints.size())) - 1;
  if (n < 0 || !ActivationPoints[static_cast<size_t>(n)]) return transform()->position();
  return ActivationPoints[static_cast<size_t>(n)]->transform()->position();
}

void BigBomb::OnEnable() {
  Tiles.clear();
  SetStep(0);
}

void LampGenerator::SetStep(int step) {
  _step = step;
  for (size_t i = 0; i < ActivationPoints.size(); ++i)
    if (eng::GameObject* marker = ActivationPoints[i].get()) marker->SetActive(static_cast<int>(i) == step);
}
