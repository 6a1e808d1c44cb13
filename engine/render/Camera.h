#pragma once
// An orthographic camera looking down the z axis at its object's x and y. `orthographicSize` is
// half the height of the view in world units; the width follows the screen's aspect. Screen
// points are in pixels with the origin at the bottom left of the screen (Engine::screen()).
// Enabled cameras on active objects draw in order of `depth`, lowest first.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Registry.h"

namespace eng {

class Camera : public Component {
 public:
  enum class ClearFlags { SolidColor, Nothing };

  Camera();
  ~Camera() override;

  float orthographicSize = 5;
  Color backgroundColor = Color::Rgb(25, 20, 45);
  ClearFlags clearFlags = ClearFlags::SolidColor;
  float depth = 0;
  uint32_t cullingMask = 0xffffffffu;  // bit n draws objects of layer n

  float aspect() const;               // screen width / height
  Vec2 viewSize() const;              // world width and height of the view
  float pixelsPerUnit() const;        // screen pixels per world unit
  // z of a screen point is the distance in front of the camera; the world point keeps it.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;

  // The first enabled camera tagged "MainCamera" on an active object, else the first one.
  static Camera* main();
  // Enabled cameras on active objects, by depth (creation order among equals).
  static std::vector<Camera*> allCameras();

  uint64_t serial() const { return serial_; }

 private:
  uint64_t serial_;
  Registry<Camera>::Slot slot_;
};

}  // namespace eng
