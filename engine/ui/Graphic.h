#pragma once
// Base of what a canvas draws (images, texts). A graphic needs a RectTransform on its object
// (added when missing) and draws inside its rectangle. With `raycastTarget` it catches the pointer,
// whatever its alpha (a transparent panel still blocks the taps behind it).

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class Canvas;
class Painter;
class RectTransform;

struct UiDrawContext {
  float alpha = 1;        // product of the canvas groups above
  float scaleFactor = 1;  // screen pixels per canvas unit
};

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool raycastTarget = true;

  // Multiplied into the colour when drawn: the pressed and disabled tints of buttons, kept apart
  // from the colour so that colour tweens and tints do not fight.
  Color tint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }

  RectTransform* rectTransform() const;
  Canvas* canvas() const;
  // Whether the screen point falls inside the graphic's rectangle (as last laid out).
  virtual bool Raycast(Vec2 screen) const;
  virtual void Draw(Painter& painter, const UiDrawContext& ctx) const = 0;

 protected:
  void Awake() override;
  // Colour to draw with: colour x tint, alpha x the groups' alpha.
  Color DrawColor(const UiDrawContext& ctx) const;

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  mutable Ref<RectTransform> rect_;
};

}  // namespace eng
