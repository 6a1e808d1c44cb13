#pragma once
// Pictures and sprites. A Picture is the source of pixels: drawn by code (rasterised lazily, at
// whatever resolution the screen needs, and cached) or taken from a bitmap. A Sprite is a picture
// with a pivot, a pixels-per-unit density and optional nine-slice borders; its world size is its
// pixel size divided by pixels per unit (a 100 px gem at 100 ppu is one board cell wide).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Raster.h"

namespace eng {

class Picture {
 public:
  using DrawFn = std::function<void(Raster&)>;

  Picture(std::string name, int width, int height, DrawFn draw);
  Picture(std::string name, Bitmap pixels);

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  uint64_t id() const { return id_; }
  bool procedural() const { return static_cast<bool>(draw_); }

  // Pixels at `scale` times the picture's size (a power of two between 1/8 and 4 for pictures
  // drawn by code; a bitmap picture always answers with its own pixels).
  const Bitmap& Pixels(float scale = 1) const;
  // The resolution level that keeps `screenPixelsPerPicturePixel` sharp.
  static float LevelFor(float screenPixelsPerPicturePixel);

 private:
  std::string name_;
  int width_, height_;
  uint64_t id_;
  DrawFn draw_;
  mutable std::map<float, Bitmap> levels_;
};

// Nine-slice borders in picture pixels.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

class Sprite {
 public:
  // A sprite over the whole picture. Pivot (0.5, 0.5) is the centre, (0, 0) the lower-left corner.
  static SpritePtr Create(std::shared_ptr<const Picture> picture, Vec2 pivot = {0.5f, 0.5f},
                          float pixelsPerUnit = 100, SpriteBorder border = {});

  const std::string& name() const { return picture_->name(); }
  const Picture& picture() const { return *picture_; }
  const std::shared_ptr<const Picture>& picturePtr() const { return picture_; }
  Vec2 pixelSize() const {
    return {static_cast<float>(picture_->width()), static_cast<float>(picture_->height())};
  }
  float pixelsPerUnit() const { return ppu_; }
  Vec2 pivot() const { return pivot_; }
  const SpriteBorder& border() const { return border_; }
  Vec2 worldSize() const { return pixelSize() / ppu_; }

 private:
  Sprite() = default;
  std::shared_ptr<const Picture> picture_;
  Vec2 pivot_{0.5f, 0.5f};
  float ppu_ = 100;
  SpriteBorder border_;
};

}  // namespace eng
