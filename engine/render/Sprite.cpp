/*
 * Rasterises code-drawn pictures on demand, keeps each resolution it has drawn, and builds the
 * sprites that share them.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace eng {

namespace {
std::atomic<uint64_t> g_nextPictureId{1};
}

Picture::Picture(std::string name, int width, int height, DrawFn draw)
    : name_(std::move(name)),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      id_(g_nextPictureId++),
      draw_(std::move(draw)) {}

Picture::Picture(std::string name, Bitmap pixels)
    : name_(std::move(name)),
      width_(std::max(pixels.width, 1)),
      height_(std::max(pixels.height, 1)),
      id_(g_nextPictureId++) {
  levels_.emplace(1.f, std::move(pixels));
}

float Picture::LevelFor(float density) {
  // Doubles up from 1/8: 0.6 gives 1, 3 gives 4, and 10 still gives 4. The 0.999 keeps a density
  // just over a level, such as 1.0005, from doubling it.
  float level = 0.125f;
  while (level < 4 && level < density * 0.999f) level *= 2;
  return level;
}

const Bitmap& Picture::Pixels(float scale) const {
  if (!draw_) return levels_.begin()->second;
  scale = LevelFor(scale);
  auto it = levels_.find(scale);
  if (it != levels_.end()) return it->second;
  Raster r(width_, height_, scale);
  draw_(r);
  // A std::map never moves its entries, so references returned earlier survive the adding of
  // further levels.
  return levels_.emplace(scale, r.Finish()).first->second;
}

SpritePtr Sprite::Create(std::shared_ptr<const Picture> picture, Vec2 pivot, float pixelsPerUnit,
                         SpriteBorder border) {
  if (!picture) return nullptr;
  auto s = std::shared_ptr<Sprite>(new Sprite());
  s->picture_ = std::move(picture);
  s->pivot_ = pivot;
  s->ppu_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  s->border_ = border;
  return s;
}

}  // namespace eng
