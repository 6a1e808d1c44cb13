#pragma once
// Rows and columns of widgets: the active children with a RectTransform are placed one after the
// other (in sibling order) with `spacing` between them, inside the padding, the block aligned by
// `childAlignment`. Children keep their own sizes; with `childForceExpand` the free space is shared
// out between their slots. The canvases re-arrange a group when its children, their sizes or the
// group's own size change, so tweens on a child's position are not undone every frame.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/TextLayout.h"

namespace eng {

class LayoutGroup : public Component {
 public:
  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
  };
  Padding padding;
  float spacing = 0;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool childForceExpand = false;
  bool reverseArrangement = false;

  // Arranges the children now.
  void Apply();
  // Arranges them when something changed since the last time (called by the canvases).
  void ApplyIfChanged();

 protected:
  virtual bool horizontal() const = 0;

 private:
  uint64_t signature_ = 0;
};

class HorizontalLayoutGroup : public LayoutGroup {
 protected:
  bool horizontal() const override { return true; }
};

class VerticalLayoutGroup : public LayoutGroup {
 protected:
  bool horizontal() const override { return false; }
};

}  // namespace eng
