#pragma once
// Pointer events of the user interface and the interfaces that receive them. A component that
// implements one of these on an object hit by the pointer (or on one of its parents: the event
// goes to the nearest) receives the event while it is active and enabled.

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace eng {

class GameObject;

struct PointerEventData {
  PointerButton button = PointerButton::Left;
  Vec2 position;       // screen pixels, origin bottom left
  Vec2 delta;          // movement since the previous event of this pointer
  Vec2 pressPosition;  // where the button went down
  GameObject* pointerCurrentRaycast = nullptr;  // the object under the pointer now (may be null)
  GameObject* pointerPressRaycast = nullptr;    // the object under the pointer at the press
  bool dragging = false;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& e) = 0;
};

// Sent to the object that took the press, wherever the pointer is released.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& e) = 0;
};

// A press and a release over the same handler.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& e) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& e) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& e) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& e) = 0;
};

}  // namespace eng
