#pragma once
// Position, rotation (degrees about z; the game is 2D) and scale of an object, relative to its
// parent. World values follow the parent chain. Every GameObject has exactly one, created with it.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Transform final : public Component {
 public:
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) { localRotation_ = degrees; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }

  Vec3 position() const;  // world position
  void SetPosition(Vec3 world);
  float rotation() const;  // world rotation in degrees
  void SetRotation(float worldDegrees);
  Vec3 lossyScale() const;

  Affine LocalMatrix() const { return Affine::Trs(localPosition_, localRotation_, localScale_); }
  Affine WorldMatrix() const;

  Transform* parent() const;
  // Moves the object under `parent` (null: scene root). With worldPositionStays the world
  // position, rotation and scale are kept; otherwise the local values are.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int i) const;
  // Child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int i);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  bool IsChildOf(const Transform* ancestor) const;

 private:
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
};

}  // namespace eng
