#pragma once
// The six gems as the art catalogue draws them, for other pictures that show a gem (a wrapped or a
// bomb gem, a generator's window): one drawing, so that every picture of a gem matches.

#include "engine/render/Raster.h"

namespace eng {

// In the order of the game's candy colours.
enum class GemKind { Blue, Green, Orange, Purple, Red, Yellow };

struct GemPalette {
  Color light, base, dark;
};
GemPalette GemPaletteOf(GemKind g);

// A gem's outline in the 100 x 100 picture, `s` times its normal size, centred at `at`.
Shape GemShape(GemKind g, float s = 1, Vec2 at = {50, 50});

// The whole gem: shadow, rim, lit body, top face and gleam.
void DrawGem(Raster& r, GemKind g, float s = 1, Vec2 centre = {50, 50});

}  // namespace eng
