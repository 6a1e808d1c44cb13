#pragma once
// 2D colliders for point queries (taps on board pieces). They follow their object's transform:
// a box turns and stretches with it; a circle stays round, its radius scaled by the larger of the
// two world scales.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Bounds.h"
#include "engine/render/Registry.h"

namespace eng {

class Collider2D : public Component {
 public:
  Collider2D();
  ~Collider2D() override;

  Vec2 offset;  // centre in the object's local space

  virtual bool OverlapPoint(Vec2 world) const = 0;
  virtual Bounds bounds() const = 0;
  uint64_t serial() const { return serial_; }

 private:
  uint64_t serial_;
  Registry<Collider2D>::Slot slot_;
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};  // local units
  bool OverlapPoint(Vec2 world) const override;
  Bounds bounds() const override;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;  // local units
  bool OverlapPoint(Vec2 world) const override;
  Bounds bounds() const override;
  float worldRadius() const;
};

}  // namespace eng
