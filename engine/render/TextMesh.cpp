#include "engine/render/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace eng {

TextMesh::TextMesh() : serial_(NextCreationSerial()) { Registry<TextMesh>::Add(this, slot_); }
TextMesh::~TextMesh() { Registry<TextMesh>::Remove(this, slot_); }

void TextMesh::Draw(Painter& painter, const Camera& camera) const {
  if (text_.empty() || color_.a <= 0 || characterSize <= 0) return;
  const Affine world = transform()->WorldMatrix();
  // Font pixels for the size the text has on the screen.
  const float screenScale = camera.pixelsPerUnit() * std::max(world.ScaleY(), 1e-6f);
  const int px = std::clamp(static_cast<int>(std::lround(characterSize * screenScale)), 1, 400);
  const float u = characterSize / static_cast<float>(px);  // local units per font pixel
  if (cache_.px != px || cache_.text != text_ || cache_.rich != richText || cache_.bold != bold)
    cache_ = {text_, px, richText, bold, LayoutText(ParseRichText(text_, richText, bold), px, 0)};
  // World to screen: the camera's mapping after the object's own.
  const Vec3 c = camera.transform()->position();
  const float ppu = camera.pixelsPerUnit();
  const Vec2 half = camera.viewSize() * 0.5f;
  const Affine toScreen = Affine::Trs({(half.x - c.x) * ppu, (half.y - c.y) * ppu, 0}, 0, {ppu, ppu, 1}) * world;
  const Rect r{-size.x / 2, -size.y / 2, size.x, size.y};
  DrawTextLayout(painter, cache_.layout, px, u, r, alignment, toScreen, color_);
}

}  // namespace eng
