#pragma once
// Between the user interface and the world. A UI element's world position is its pivot in
// screen pixels; a camera turns screen pixels into world points and back.

#include "engine/core/Math.h"

namespace eng {

class Camera;
class RectTransform;
class Transform;

// The world point (z = 0) that `camera` shows under the element's pivot: the target of a piece
// flying to the heads-up display.
Vec3 UiToWorld(const Transform& uiElement, const Camera& camera);
// Screen pixels of a world point seen by `camera`.
Vec2 WorldToScreen(Vec3 world, const Camera& camera);
// The local position under `parent` (canvas units from its pivot) that sits over a world point.
Vec2 WorldToUiLocal(Vec3 world, const Camera& camera, const RectTransform& parent);

}  // namespace eng
