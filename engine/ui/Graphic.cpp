/*
 * Ties a graphic to its RectTransform, tests screen points against that rectangle and mixes the
 * colour to draw with.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Graphic::Awake() { rectTransform(); }

RectTransform* Graphic::rectTransform() const {
  // The lookup is repeated only when the cached reference gives null.
  if (RectTransform* rt = rect_.get()) return rt;
  rect_ = RectTransform::Of(gameObject());
  return rect_.get();
}

Canvas* Graphic::canvas() const {
  RectTransform* rt = rectTransform();
  return rt ? rt->canvas() : nullptr;
}

bool Graphic::Raycast(Vec2 screen) const {
  // The event system lays the canvases out before it raycasts, so the transforms are current.
  const RectTransform* rt = rectTransform();
  if (!rt) return false;
  const Affine m = transform()->WorldMatrix();
  // A scale of 0 on one axis makes the determinant 0, and the matrix then has no inverse to bring
  // the point into local units.
  if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
  return rt->rect().Contains(m.Inverse().Apply(Vec3(screen)).xy());
}

Color Graphic::DrawColor(const UiDrawContext& ctx) const {
  return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * ctx.alpha};
}

}  // namespace eng
