#pragma once
// Draws a sprite at its object's transform in the world, tinted by a colour, in the order of its
// sorting layer and sorting order (ties keep creation order).

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Registry.h"
#include "engine/render/Sprite.h"

namespace eng {

class SpriteRenderer : public Component {
 public:
  SpriteRenderer();
  ~SpriteRenderer() override;

  const SpritePtr& sprite() const { return sprite_; }
  void SetSprite(SpritePtr s) { sprite_ = std::move(s); }
  // Looks the sprite up in the art catalogue (a placeholder when it is not drawn yet).
  void SetSprite(std::string_view name);

  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }

  const std::string& sortingLayerName() const { return layerName_; }
  void SetSortingLayerName(std::string_view name);
  int sortingLayerIndex() const { return layerIndex_; }
  int sortingOrder() const { return order_; }
  void SetSortingOrder(int order) { order_ = order; }

  bool flipX() const { return flipX_; }
  void SetFlipX(bool f) { flipX_ = f; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool f) { flipY_ = f; }

  // World-space box around the drawn sprite (after the transform's scale and rotation); centred
  // on the object with no size when there is no sprite.
  Bounds bounds() const;
  // The sprite's corners in world space: lower left, lower right, upper right, upper left.
  bool WorldCorners(Vec2 out[4]) const;

  uint64_t serial() const { return serial_; }

 private:
  SpritePtr sprite_;
  Color color_ = Color::White();
  std::string layerName_ = "Default";
  int layerIndex_ = 1;
  int order_ = 0;
  bool flipX_ = false, flipY_ = false;
  uint64_t serial_;
  Registry<SpriteRenderer>::Slot slot_;
};

}  // namespace eng
