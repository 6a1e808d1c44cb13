/*
 * Converts points between screen pixels and the world, and picks the cameras that draw. Both
 * conversions measure from the middle of the screen and scale by pixelsPerUnit, so one undoes the
 * other. Cameras enter a registry when constructed and leave it when destroyed; allCameras filters
 * and sorts that registry, and main chooses from the sorted list.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

Camera::Camera() : serial_(NextCreationSerial()) { Registry<Camera>::Add(this, slot_); }
Camera::~Camera() { Registry<Camera>::Remove(this, slot_); }

float Camera::aspect() const {
  const Vec2 s = ScreenSize();
  return s.x / s.y;
}

Vec2 Camera::viewSize() const { return {2 * orthographicSize * aspect(), 2 * orthographicSize}; }

float Camera::pixelsPerUnit() const {
  return orthographicSize > 0 ? ScreenSize().y / (2 * orthographicSize) : 1.f;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 p) const {
  const Vec2 s = ScreenSize();
  const Vec3 c = transform()->position();
  // On a screen 1000 pixels high with size 5 a unit is 100 pixels, so a point 200 pixels right of
  // the middle lies 2 units right of the camera.
  const float upp = 1 / pixelsPerUnit();
  return {c.x + (p.x - s.x / 2) * upp, c.y + (p.y - s.y / 2) * upp, c.z + p.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
  const Vec2 s = ScreenSize();
  const Vec3 c = transform()->position();
  const float ppu = pixelsPerUnit();
  return {s.x / 2 + (w.x - c.x) * ppu, s.y / 2 + (w.y - c.y) * ppu, w.z - c.z};
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : Registry<Camera>::All())
    if (c->isActiveAndEnabled()) out.push_back(c);
  // std::sort is not stable, so the serial settles the order of equal depths.
  std::sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
    return a->depth != b->depth ? a->depth < b->depth : a->serial_ < b->serial_;
  });
  return out;
}

Camera* Camera::main() {
  auto all = allCameras();
  for (Camera* c : all)
    if (c->gameObject()->CompareTag("MainCamera")) return c;
  return all.empty() ? nullptr : all.front();
}

}  // namespace eng
