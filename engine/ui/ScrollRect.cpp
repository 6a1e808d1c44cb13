/*
 * Scrolls content by changing its anchored y between 0 and MaxOffset. Drags, glides and positions
 * set by code all pass through Settle, which clamps the content and raises the event. Drags also
 * build up the velocity that Update uses once the drag ends.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// Content 500 high in a view of 300 can move 200; content that fits gives 0.
float ScrollRect::MaxOffset() const {
  if (!content) return 0;
  const float view = RectTransform::Of(const_cast<GameObject*>(gameObject()))->size().y;
  return std::max(0.f, content->size().y - view);
}

// Turns pointer pixels into canvas units: at scale 2 a drag of 10 pixels moves 5 units. The
// fallback of 1 keeps the division valid.
float ScrollRect::PixelsPerUnit() const {
  const Canvas* c = RectTransform::Of(const_cast<GameObject*>(gameObject()))->canvas();
  const Canvas* root = c ? c->rootCanvas() : nullptr;
  const float s = root ? root->scaleFactor() : 1.f;
  return s > 0 ? s : 1.f;
}

Vec2 ScrollRect::normalizedPosition() const {
  const float max = MaxOffset();
  if (!content || max <= 0) return {0, 1};
  // Anchored y grows as the view moves down, hence the flip: 50 of 200 gives 0.75.
  return {0, 1 - std::clamp(content->anchoredPosition().y / max, 0.f, 1.f)};
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  if (!content) return;
  const Vec2 a = content->anchoredPosition();
  content->SetAnchoredPosition({a.x, (1 - std::clamp(p.y, 0.f, 1.f)) * MaxOffset()});
  velocity_ = 0;
  Settle();
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
  dragging_ = true;
  velocity_ = 0;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  if (!content) return;
  const float dy = e.delta.y / PixelsPerUnit();
  const Vec2 a = content->anchoredPosition();
  content->SetAnchoredPosition({a.x, a.y + dy});
  const float dt = static_cast<float>(Engine::Get().time().unscaledDeltaTime());
  // Averages with the earlier speed to smooth uneven drag events; a zero frame time would divide
  // by zero.
  if (dt > 0) velocity_ = Lerp(velocity_, dy / dt, 0.5f);
  Settle();
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::Update() {
  if (!content) return;
  if (!dragging_ && velocity_ != 0) {
    const float dt = static_cast<float>(Engine::Get().time().unscaledDeltaTime());
    const Vec2 a = content->anchoredPosition();
    content->SetAnchoredPosition({a.x, a.y + velocity_ * dt});
    // The power of dt makes the slowdown independent of frame rate: at 0.135, half a second keeps
    // about 0.37 of the speed.
    velocity_ *= std::pow(decelerationRate, dt);
    // The decay alone would approach zero without a clear end.
    if (std::abs(velocity_) < 1) velocity_ = 0;
  }
  Settle();
}

void ScrollRect::Settle() {
  const Vec2 a = content->anchoredPosition();
  const float y = std::clamp(a.y, 0.f, MaxOffset());
  if (y != a.y) {
    content->SetAnchoredPosition({a.x, y});
    // Reaching an edge ends the glide.
    velocity_ = 0;
  }
  const float n = normalizedPosition().y;
  if (!reported_ || n != lastReported_) {
    reported_ = true;
    // Stored before the event, so a handler that scrolls again compares with the current value.
    lastReported_ = n;
    onValueChanged.Invoke(normalizedPosition());
  }
}

}  // namespace eng
