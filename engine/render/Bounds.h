#pragma once
// An axis-aligned box in world space: centre and full size.

#include <algorithm>

#include "engine/core/Math.h"

namespace eng {

struct Bounds {
  Vec3 center;
  Vec3 size;

  Vec3 min() const { return center - size * 0.5f; }
  Vec3 max() const { return center + size * 0.5f; }
  Vec3 extents() const { return size * 0.5f; }
  bool Contains(Vec2 p) const {
    const Vec3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
  }
  // The box around the given corners (z of the first).
  static Bounds Around(const Vec2* pts, int n, float z = 0) {
    float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (int i = 1; i < n; ++i) {
      x0 = std::min(x0, pts[i].x);
      x1 = std::max(x1, pts[i].x);
      y0 = std::min(y0, pts[i].y);
      y1 = std::max(y1, pts[i].y);
    }
    return {{(x0 + x1) / 2, (y0 + y1) / 2, z}, {x1 - x0, y1 - y0, 0}};
  }
};

}  // namespace eng
