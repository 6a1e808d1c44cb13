#pragma once
// Delivers the pointer to the user interface, at the start of every frame after Input. Each
// press, move and release of the frame, in order, is raycast against the graphics that are
// raycast targets (topmost first: the canvas drawn last, then the graphic drawn last; graphics
// under a CanvasGroup that does not block raycasts, and inactive objects, are passed over). The
// hit object and then its parents are searched for the first handler of each event:
//   press    -> IPointerDownHandler
//   release  -> IPointerUpHandler of the object that took the press
//   click    -> IPointerClickHandler, when press and release found the same one
//   drag     -> IBeginDragHandler / IDragHandler / IEndDragHandler once the pointer has moved
//               `dragThreshold` pixels while pressed; a drag taken by another object than the
//               pressed one cancels the press (and its click).

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"

namespace eng {

class GameObject;

class EventSystem : public EngineSystem {
 public:
  EventSystem();

  void BeginFrame() override;

  bool enabled = true;      // false: the interface takes no pointer input
  float dragThreshold = 10;  // pixels

  // The topmost object hit at the screen point, or null.
  GameObject* RaycastTop(Vec2 screen) const;
  // Every object hit, topmost first.
  std::vector<GameObject*> RaycastAll(Vec2 screen) const;
  // Whether the pointer is over a graphic that catches it.
  bool IsPointerOverUi() const;

 private:
  void Press(const PointerEvent& e);
  void Move(const PointerEvent& e);
  void Release(const PointerEvent& e);

  struct ButtonState {
    bool held = false;
    bool dragging = false;
    bool eligibleForClick = false;
    Vec2 pressPosition, lastPosition;
    Ref<GameObject> press;  // took the press (or would take the click)
    Ref<GameObject> click;  // click handler found at the press
    Ref<GameObject> drag;   // drag handler found at the press
    Ref<GameObject> pressRaycast;
  };
  ButtonState buttons_[Input::kButtons];
};

// The event system's answer for the current pointer (false when there is none).
bool IsPointerOverUi();

}  // namespace eng
