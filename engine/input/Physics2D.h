#pragma once
// Point queries against the 2D colliders of the loaded scenes.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Collider2D;

class Physics2D {
 public:
  // Enabled colliders on active objects that contain the world point, in creation order.
  // `layerMask` bit n admits objects of layer n.
  static std::vector<Collider2D*> OverlapPointAll(Vec2 world, uint32_t layerMask = 0xffffffffu);
  // The first of those, or null.
  static Collider2D* OverlapPoint(Vec2 world, uint32_t layerMask = 0xffffffffu);
};

}  // namespace eng
