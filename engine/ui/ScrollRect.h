#pragma once
// A vertical scroll view: dragging on it moves its content (a child rectangle taller than the
// view) up and down, kept inside the view's bounds; a released drag glides on and slows down.
// Every change of the content's place reports the normalised position (x 0, y 0 at the bottom of
// the content, 1 at its top) through onValueChanged.

#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class RectTransform;

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  // The moving content: anchored and pivoted at the view's top.
  Ref<RectTransform> content;
  // How fast a glide slows down (the share of its speed kept after one second).
  float decelerationRate = 0.135f;
  UiEvent<Vec2> onValueChanged;

  // y: 0 with the content's bottom at the view's bottom, 1 with its top at the view's top.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);
  // Stops a glide (a scroll set by code).
  void StopMovement() { velocity_ = 0; }
  // Brings content placed by code back inside the view at once (and reports the move).
  void Clamp() { Settle(); }

  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;

 protected:
  void Update() override;

 private:
  // The highest anchored y the content may take (0 is its top at the view's top).
  float MaxOffset() const;
  float PixelsPerUnit() const;
  // Keeps the content inside and reports a move.
  void Settle();

  bool dragging_ = false;
  float velocity_ = 0;  // canvas units a second
  float lastReported_ = -1;
  bool reported_ = false;
};

}  // namespace eng
