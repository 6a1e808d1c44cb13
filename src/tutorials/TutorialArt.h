#pragma once
// The tutorials' pictures: the pointing hand (its fingertip one world unit left of its pivot, so
// that the hand placed at a piece's right neighbour points at the piece) and the arrow.

namespace tutorial_art {
inline constexpr const char* kHand = "Tutorial/Hand";
inline constexpr const char* kArrow = "Tutorial/Arrow";
}  // namespace tutorial_art

void RegisterTutorialArt();
