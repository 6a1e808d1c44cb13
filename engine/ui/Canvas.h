#pragma once
// A screen-space overlay canvas: the root of a user-interface tree, drawn over the world. A root
// canvas (one with no canvas above it) covers the screen: its size in canvas units is the screen
// size divided by the scale factor of its CanvasScaler, and it places its Transform so that canvas
// units map to screen pixels. Canvases draw in order of sorting layer, then sorting order, then
// creation order; a canvas nested in another draws inside it unless it overrides the sorting.
// A root canvas takes pointer events; a nested canvas with its own sorting takes them only when it
// carries a GraphicRaycaster (so a lifted element can be drawn over a cover without taking taps).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Registry.h"

namespace eng {

class Canvas : public Component {
 public:
  Canvas();
  ~Canvas() override;

  bool overrideSorting = false;  // nested canvases only: sort on their own
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // Size in canvas units (a root canvas: the screen's).
  Vec2 size() const;
  // Canvas units from the root canvas's lower-left corner <-> screen pixels.
  Vec2 ScreenToCanvasPoint(Vec2 screen) const;
  Vec2 CanvasToScreenPoint(Vec2 canvasPoint) const;

  // Places a root canvas over the current screen (done every frame before input and drawing).
  void UpdateRootTransform();
  // Lays out every canvas now: root placement, anchors, layout groups.
  static void ForceUpdateCanvases();

  uint64_t serial() const { return serial_; }

 protected:
  void Awake() override;

 private:
  uint64_t serial_;
  Registry<Canvas>::Slot slot_;
};

// Lets a nested canvas with overriding sorting take pointer events.
class GraphicRaycaster : public Component {};

}  // namespace eng
