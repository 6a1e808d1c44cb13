/*
 * Holds a value within a range and shows it by moving the anchors of the fill and handle. Pointer
 * input becomes a fraction of the track, then a value, and goes through Set like values from code.
 * Set clamps, stores and redraws before it raises the event, so handlers see the finished state.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

float Slider::Clamped(float v) const {
  // The limits may be given in reverse, while std::clamp needs the lower one first.
  const float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
  v = Clamped(v);
  const bool changed = v != value_;
  value_ = v;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(v);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetMinValue(float v) {
  min_ = v;
  // Fits the current value to the new range and reports it if it moved: 0.2 becomes 0.5 when the
  // minimum rises to 0.5.
  Set(value_, true);
}

void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
}

float Slider::normalizedValue() const {
  // Equal limits would divide by zero. A reversed range works too: minimum 10, maximum 0 and value
  // 8 give 0.2.
  return max_ == min_ ? 0.f : Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float n) { SetValue(Lerp(min_, max_, Clamp01(n))); }

void Slider::Start() { UpdateVisuals(); }

void Slider::Update() {
  Selectable::Update();
  // Repeated each frame because `direction` and the two rectangles can be changed without going
  // through Set.
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  const int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
  auto setAxis = [axis](Vec2 v, float x) {
    (axis == 0 ? v.x : v.y) = x;
    return v;
  };
  if (RectTransform* fill = fillRect.get()) {
    Vec2 lo = fill->anchorMin(), hi = fill->anchorMax();
    // At n 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed; the cross axis keeps its
    // anchors.
    lo = setAxis(lo, reverse ? 1 - n : 0);
    hi = setAxis(hi, reverse ? 1 : n);
    if (lo != fill->anchorMin() || hi != fill->anchorMax()) fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handleRect.get()) {
    const float at = reverse ? 1 - n : n;
    // Both anchors meet at one point on the axis, so the handle's length there comes from its
    // sizeDelta alone.
    Vec2 lo = setAxis(handle->anchorMin(), at), hi = setAxis(handle->anchorMax(), at);
    if (lo != handle->anchorMin() || hi != handle->anchorMax()) handle->SetAnchors(lo, hi);
  }
}

void Slider::SetFromPointer(Vec2 screen) {
  RectTransform* area = nullptr;
  // Measures against the fill's parent because the fill itself changes size with the value; the
  // slider's own rectangle is the fallback.
  if (RectTransform* fill = fillRect.get())
    if (GameObject* p = fill->gameObject()->parent()) area = p->GetComponent<RectTransform>();
  if (!area) area = GetComponent<RectTransform>();
  Vec2 local;
  if (!area || !area->ScreenPointToLocal(screen, local)) return;
  const Rect r = area->rect();
  const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  const float len = horizontal ? r.w : r.h;
  if (len <= 0) return;
  // r.x is the left edge relative to the pivot. For width 200 and a centred pivot it is -100, so
  // local x 50 gives 0.75, or 0.25 from right to left.
  float n = horizontal ? (local.x - r.x) / r.w : (local.y - r.y) / r.h;
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(const PointerEventData& e) {
  Selectable::OnPointerDown(e);
  // A press on the track jumps to that point straight away, without waiting for a drag.
  if (e.button == PointerButton::Left && IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
  if (e.button == PointerButton::Left && IsInteractable()) SetFromPointer(e.position);
}

}  // namespace eng
