#pragma once
// The tutorials' pictures: the pointing hand (its fingertip one world unit left of its pivot, so
// that the hand placed at a piece's right neighbour points at the piece) and the arrow.

#include <cmath>
#include <numbers>

#include "engine/core/Math.h"

namespace tutorial_art {
inline constexpr const char* kHand = "Tutorial/Hand";
inline constexpr const char* kArrow = "Tutorial/Arrow";

// Where the hand's fingertip lies from its pivot, in world units, the hand turned by `degrees`
// (anticlockwise).
inline eng::Vec2 Fingertip(float degrees) {
  const float r = degrees * std::numbers::pi_v<float> / 180.f;
  return {-std::cos(r), -std::sin(r)};
}
}  // namespace tutorial_art

void RegisterTutorialArt();
