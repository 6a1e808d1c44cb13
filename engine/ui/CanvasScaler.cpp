/*
 * Turns a screen size into pixels per canvas unit, falling back to 1 for sizes that are not
 * positive.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace eng {

float CanvasScaler::ScaleFactorFor(float w, float h) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.f;
  if (w <= 0 || h <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.f;
  const float m = Clamp01(matchWidthOrHeight);
  // Logarithms make opposite ratios cancel: twice the width and half the height at 0.5 give (1 -
  // 1) / 2 = 0, so factor 1.
  const float lw = std::log2(w / referenceResolution.x), lh = std::log2(h / referenceResolution.y);
  return std::exp2(Lerp(lw, lh, m));
}

}  // namespace eng
