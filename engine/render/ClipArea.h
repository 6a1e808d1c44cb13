#pragma once
// Keeps what the cameras draw of one sorting layer inside a region of the world, a union of
// axis-aligned rectangles that must not overlap: the parts of sprites outside it are cut away, and
// texts whose anchor lies outside it are not drawn. The rectangles of every clip area of a layer
// together make its region. The board keeps its pieces under the tops of its columns with it, so
// that pieces falling in appear at the board's edge.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Painter.h"
#include "engine/render/Registry.h"

namespace eng {

class ClipArea : public Component {
 public:
  ClipArea();
  ~ClipArea() override;

  std::string sortingLayerName = "Pieces";
  std::vector<Rect> areas;  // world units: x, y the lower-left corner

  // Cuts a convex polygon (at most 4 corners) to an axis-aligned rectangle, interpolating the
  // picture coordinates and colours along the cut edges. Returns the corners left (0 when the
  // polygon lies outside), at most 8, in `out`.
  static int ClipPolygon(const Painter::Vertex* in, int count, Rect rect, Painter::Vertex* out);

 private:
  Registry<ClipArea>::Slot slot_;
};

}  // namespace eng
