/*
 * Converts positions between user interface pixels and world points through a camera.
 */
#include "engine/ui/UiSpace.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace eng {

Vec3 UiToWorld(const Transform& ui, const Camera& camera) {
  if (const auto* rt = ui.GetComponent<RectTransform>()) rt->SyncFromRoot();
  const Vec3 w = camera.ScreenToWorldPoint(Vec3(ui.position().xy()));
  return {w.x, w.y, 0};
}

Vec2 WorldToScreen(Vec3 world, const Camera& camera) { return camera.WorldToScreenPoint(world).xy(); }

Vec2 WorldToUiLocal(Vec3 world, const Camera& camera, const RectTransform& parent) {
  Vec2 local;
  // A failed conversion yields (0, 0), which the caller cannot tell from a point exactly at the
  // parent's pivot.
  if (!parent.ScreenPointToLocal(WorldToScreen(world, camera), local)) return {};
  return local;
}

}  // namespace eng
