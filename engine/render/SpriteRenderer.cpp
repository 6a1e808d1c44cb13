/*
 * Keeps each renderer registered for exactly its lifetime and works out where its sprite lies in
 * the world, bounds() being the box around the corners.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Art.h"
#include "engine/render/SortingLayers.h"

namespace eng {

SpriteRenderer::SpriteRenderer() : serial_(NextCreationSerial()) { Registry<SpriteRenderer>::Add(this, slot_); }

SpriteRenderer::~SpriteRenderer() { Registry<SpriteRenderer>::Remove(this, slot_); }

void SpriteRenderer::SetSprite(std::string_view name) { sprite_ = Sprites::Get(name); }

void SpriteRenderer::SetSortingLayerName(std::string_view name) {
  layerName_ = std::string(name);
  // Resolved once, here: a layer added later under this name takes effect only when the name is
  // set again.
  layerIndex_ = SortingLayers::IndexOf(name);
}

bool SpriteRenderer::WorldCorners(Vec2 out[4]) const {
  if (!sprite_ || !transform()) return false;
  const Vec2 size = sprite_->worldSize();
  // Puts the pivot at the local origin: a 2 x 1 sprite with pivot (0.5, 0) spans x -1 to 1 and y 0
  // to 1.
  const Vec2 lo{-sprite_->pivot().x * size.x, -sprite_->pivot().y * size.y};
  const Vec2 hi = lo + size;
  const Affine m = transform()->WorldMatrix();
  const Vec2 local[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
  for (int i = 0; i < 4; ++i) out[i] = m.Apply(Vec3(local[i])).xy();
  return true;
}

Bounds SpriteRenderer::bounds() const {
  Vec2 c[4];
  const Vec3 pos = transform() ? transform()->position() : Vec3{};
  if (!WorldCorners(c)) return {pos, {}};
  return Bounds::Around(c, 4, pos.z);
}

}  // namespace eng
