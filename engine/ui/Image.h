#pragma once
// A sprite drawn in a rectangle (a plain colour rectangle without a sprite). Simple stretches the
// sprite over the rectangle; Sliced keeps the sprite's nine-slice borders at their size (panels
// and buttons of any size); Filled shows a part of it by `fillAmount`: horizontally (origin 0 left,
// 1 right), vertically (0 bottom, 1 top) or radially (origin 0 bottom, 1 right, 2 top, 3 left;
// clockwise or not). One sprite pixel is one canvas unit at 100 pixels per unit.

#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  const SpritePtr& sprite() const { return sprite_; }
  void SetSprite(SpritePtr s) { sprite_ = std::move(s); }
  void SetSprite(std::string_view name);

  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f) { fillAmount_ = Clamp01(f); }

  // Sizes the rectangle to the sprite's pixels.
  void SetNativeSize();

  void Draw(Painter& painter, const UiDrawContext& ctx) const override;

 private:
  SpritePtr sprite_;
  float fillAmount_ = 1;
};

}  // namespace eng
