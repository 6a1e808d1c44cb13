#pragma once
// The art catalogue: every sprite name the game uses, mapped to a picture drawn by code. Pictures
// are rasterised the first time they are drawn, so runs that never draw pay nothing.
//
// Names drawn here (sizes in picture pixels; 100 ppu unless noted):
//   Gem/Blue  Gem/Green  Gem/Orange  Gem/Purple  Gem/Red  Gem/Yellow        100 x 100
//     drop, square, hexagon, diamond, circle and star, each in its own colour
//   Gem/<Colour>CandyHorizontalStriped  Gem/<Colour>CandyVerticalStriped  Gem/<Colour>CandyWrapped
//   Gem/ColorBomb                                                          100 x 100
//   Game/<Colour>         the gem of that colour (goal icons of the heads-up display)
//   Board/CellLight  Board/CellDark                                         100 x 100
//   UI/Panel (nine-slice, 200 x 200, borders 56)  UI/Button (nine-slice, 240 x 110, borders 48)
//   UI/White (8 x 8, nine-slice borders 0: stretches to any rectangle)
//   UI/StarOn  UI/StarOff  UI/SoundOn  UI/SoundOff  UI/MusicOn  UI/MusicOff  UI/Close   128 x 128
//   UI/Curtain (the loading curtain, 540 x 960)  App/Icon (the window icon, 128 x 128)
//   Fx/Circle (soft round particle, 64 x 64)  Fx/Spark (four-pointed sparkle, 64 x 64)
// Any other name asked through Sprites::Get gets a labelled grey placeholder tile.
//
// Adding a picture: Art::Register("Block/Chocolate", 100, 100, 100, [](Raster& r) { ... });

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace eng {

class Art {
 public:
  // Adds (or replaces) a picture drawn by code and the sprite over it.
  static void Register(std::string name, int width, int height, float pixelsPerUnit, Picture::DrawFn draw,
                       Vec2 pivot = {0.5f, 0.5f}, SpriteBorder border = {});
  // Adds a ready sprite under a name.
  static void Register(std::string name, SpritePtr sprite);
  // Makes `alias` name the same sprite as `target`.
  static void Alias(std::string alias, std::string target);
  static bool Has(std::string_view name);
  // Every registered name and alias, sorted.
  static std::vector<std::string> Names();
};

class Sprites {
 public:
  // The sprite of that name, or null.
  static SpritePtr Find(std::string_view name);
  // The sprite of that name, or a labelled placeholder for a name not drawn yet.
  static SpritePtr Get(std::string_view name);
  // A texture resource by path: a catalogue picture or resources/<path>.png; null when neither
  // exists (or the path is unsafe).
  static SpritePtr Load(std::string_view path);
  // A grey tile labelled with the last part of `name`.
  static SpritePtr Placeholder(std::string_view name);
};

}  // namespace eng
