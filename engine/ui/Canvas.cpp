/*
 * Finds the root of a canvas tree, takes the scale from the screen size and the root's
 * CanvasScaler, and writes the root's transform so that canvas units land on screen pixels. Size
 * and point conversion go through scaleFactor, which walks up to the root again on each call. A
 * canvas is in the registry from construction to destruction, which is how the layout and drawing
 * passes find it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRender.h"

namespace eng {

Canvas::Canvas() : serial_(NextCreationSerial()) { Registry<Canvas>::Add(this, slot_); }
Canvas::~Canvas() { Registry<Canvas>::Remove(this, slot_); }

void Canvas::Awake() {
  RectTransform::Of(gameObject());
  Engine::Get().System<EventSystem>();
  UpdateRootTransform();
}

bool Canvas::isRootCanvas() const {
  for (const GameObject* g = gameObject() ? gameObject()->parent() : nullptr; g; g = g->parent())
    if (g->GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  // Overwritten at every canvas met on the way up, so the outermost one wins, enabled or not.
  Canvas* root = const_cast<Canvas*>(this);
  for (const GameObject* g = gameObject() ? gameObject()->parent() : nullptr; g; g = g->parent())
    if (auto* c = g->GetComponent<Canvas>()) root = c;
  return root;
}

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  const auto* scaler = root->GetComponent<CanvasScaler>();
  if (!scaler || !scaler->enabled()) return 1.f;
  const Vec2 s = ScreenSize();
  return scaler->ScaleFactorFor(s.x, s.y);
}

Vec2 Canvas::size() const {
  if (isRootCanvas()) return ScreenSize() / scaleFactor();
  const auto* rt = GetComponent<RectTransform>();
  return rt ? rt->size() : Vec2{};
}

Vec2 Canvas::ScreenToCanvasPoint(Vec2 screen) const { return screen / scaleFactor(); }

Vec2 Canvas::CanvasToScreenPoint(Vec2 p) const { return p * scaleFactor(); }

void Canvas::UpdateRootTransform() {
  if (!gameObject() || !isRootCanvas()) return;
  auto* rt = GetComponent<RectTransform>();
  if (!rt) return;
  const Vec2 screen = ScreenSize();
  const float s = scaleFactor();
  if (rt->anchorMin() != Vec2{} || rt->anchorMax() != Vec2{}) rt->SetAnchors({}, {});
  // The pivot is centred because the matrix below puts the origin at half the screen. At 1000x2000
  // pixels and scale 4 the canvas is 250x500 units with its origin at pixel (500, 1000).
  if (rt->pivot() != Vec2{0.5f, 0.5f}) rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta(screen / s);
  // The canvas's world matrix maps canvas units to screen pixels, whatever its parents are.
  const Affine want = Affine::Trs({screen.x / 2, screen.y / 2, 0}, 0, {s, s, 1});
  Transform* t = transform();
  const Transform* parent = t->parent();
  // World is parent times local, so the parent's inverse cancels whatever the parents add.
  const Affine local = parent ? parent->WorldMatrix().Inverse() * want : want;
  t->SetLocalPosition({local.tx, local.ty, t->localPosition().z});
  t->SetLocalRotation(local.RotationDegrees());
  t->SetLocalScale({local.ScaleX(), local.ScaleY(), 1});
}

void Canvas::ForceUpdateCanvases() { detail::LayoutCanvases(); }

}  // namespace eng
