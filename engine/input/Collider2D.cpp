/*
 * Tests points against box and circle colliders and computes their world bounds from the object's
 * world matrix. Colliders join a shared registry on construction and leave it on destruction; a
 * point query scans that registry, filters by state and layer, and sorts the hits by serial so
 * their order does not depend on the registry's.
 */
#include "engine/input/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Physics2D.h"

namespace eng {

Collider2D::Collider2D() : serial_(NextCreationSerial()) { Registry<Collider2D>::Add(this, slot_); }
Collider2D::~Collider2D() { Registry<Collider2D>::Remove(this, slot_); }

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
  const Affine m = transform()->WorldMatrix();
  // A zero determinant means the matrix has no inverse, so such a box contains no point.
  if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;  // scaled to nothing
  // In local space a turned or stretched box is an upright rectangle again. At scale 2 with size
  // 1, a world point 0.9 from the centre becomes 0.45, within the half size of 0.5.
  const Vec3 local = m.Inverse().Apply(Vec3(world));
  const Vec2 d = local.xy() - offset;
  // A tiny tolerance keeps points exactly on a shared edge inside both neighbours.
  const float eps = 1e-5f;
  return std::fabs(d.x) <= std::fabs(size.x) / 2 + eps && std::fabs(d.y) <= std::fabs(size.y) / 2 + eps;
}

Bounds BoxCollider2D::bounds() const {
  const Affine m = transform()->WorldMatrix();
  const Vec2 h = size * 0.5f;
  const Vec2 c[4] = {m.Apply(Vec3(offset + Vec2{-h.x, -h.y})).xy(), m.Apply(Vec3(offset + Vec2{h.x, -h.y})).xy(),
                     m.Apply(Vec3(offset + Vec2{h.x, h.y})).xy(), m.Apply(Vec3(offset + Vec2{-h.x, h.y})).xy()};
  // An upright box around the turned corners: a unit square at 45 degrees gets bounds about 1.41
  // wide.
  return Bounds::Around(c, 4, transform()->position().z);
}

float CircleCollider2D::worldRadius() const {
  const Affine m = transform()->WorldMatrix();
  return radius * std::max(m.ScaleX(), m.ScaleY());
}

bool CircleCollider2D::OverlapPoint(Vec2 world) const {
  const Vec2 centre = transform()->WorldMatrix().Apply(Vec3(offset)).xy();
  const float r = worldRadius();
  return (world - centre).Length() <= r + 1e-5f;
}

Bounds CircleCollider2D::bounds() const {
  const Vec3 c = transform()->WorldMatrix().Apply(Vec3(offset));
  const float r = worldRadius();
  // The second value is the full size, hence the diameter; the circle is flat in z.
  return {c, {2 * r, 2 * r, 0}};
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 world, uint32_t layerMask) {
  std::vector<Collider2D*> out;
  for (Collider2D* c : Registry<Collider2D>::All()) {
    if (!c->isActiveAndEnabled()) continue;
    // Masking with 31 keeps the shift below the mask's 32 bits, so layer 35 would test the same
    // bit as layer 3.
    if (!((layerMask >> (c->gameObject()->layer() & 31)) & 1u)) continue;
    if (c->OverlapPoint(world)) out.push_back(c);
  }
  std::sort(out.begin(), out.end(), [](const Collider2D* a, const Collider2D* b) { return a->serial() < b->serial(); });
  return out;
}

Collider2D* Physics2D::OverlapPoint(Vec2 world, uint32_t layerMask) {
  auto all = OverlapPointAll(world, layerMask);
  return all.empty() ? nullptr : all.front();
}

}  // namespace eng
