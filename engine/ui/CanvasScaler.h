#pragma once
// Scale of a root canvas. With a constant pixel size one canvas unit is `scaleFactor` pixels.
// Scaling with the screen size, the factor is
//   2 ^ lerp(log2(width / refWidth), log2(height / refHeight), matchWidthOrHeight)
// so 0 fits the reference width, 1 the reference height, and values between blend the two.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;
  float scaleFactor = 1;  // constant pixel size

  float ScaleFactorFor(float screenWidth, float screenHeight) const;
};

}  // namespace eng
