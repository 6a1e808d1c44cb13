#pragma once
// The rectangle of a user-interface element, laid out in its parent's rectangle.
//
// How it relates to the object's Transform: the Transform's local position is the element's
// pivot relative to its parent's pivot (in canvas units), and its local rotation and scale turn
// and scale the element about its pivot. So move, scale and rotate tweens on the Transform work
// on UI elements as they do on world objects, and an element's world position is its pivot in
// screen pixels (the root canvas maps canvas units to pixels). The anchored position is the
// pivot's offset from the anchor reference point (the point of the anchor rectangle at the pivot's
// fraction); the two are kept in step lazily: when the Transform was moved since the last look, the
// anchored position follows it; otherwise the Transform follows the anchored position, so an
// element keeps its place at its anchors when its parent's rectangle changes (a window resize, a
// move under another parent without keeping the world position).
//
// Size = parent size x (anchorMax - anchorMin) + sizeDelta; with anchors (0,0)-(1,1) and sizeDelta 0
// an element fills its parent.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Canvas;

class RectTransform : public Component {
 public:
  // The object's RectTransform, added when it has none.
  static RectTransform* Of(GameObject* go);

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 p);
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 d) { sizeDelta_ = d; }
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);

  // Width and height in canvas units.
  Vec2 size() const;
  // Sets sizeDelta so that the size becomes `size` with the current anchors.
  void SetSize(Vec2 size);
  // Fills the parent: anchors (0,0)-(1,1), no offsets.
  void Stretch();
  // The rectangle in the element's own space: the pivot is the origin.
  Rect rect() const;
  // The rectangle in canvas units from the canvas's lower-left corner (the box around it when
  // rotated).
  Rect canvasRect() const;
  // Corners in world space (screen pixels on an overlay canvas): lower left, lower right, upper
  // right, upper left.
  void GetWorldCorners(Vec2 out[4]) const;
  bool ContainsScreenPoint(Vec2 screen) const;
  // The screen point in the element's own space (pivot at the origin); false when the element is
  // scaled to nothing.
  bool ScreenPointToLocal(Vec2 screen, Vec2& local) const;

  // The nearest canvas above (or on) this element.
  Canvas* canvas() const;
  // Brings the Transform and the anchored position in step (the canvases do it every frame).
  void Sync() const;
  // Sync of every element from the root canvas down to this one (world positions are then exact).
  void SyncFromRoot() const;

 private:
  Vec2 ParentSize() const;
  Vec2 AnchorReference() const;

  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  mutable Vec2 anchored_{};
  mutable Vec2 lastRef_{}, lastLocal_{};
  mutable bool synced_ = false;
};

}  // namespace eng
