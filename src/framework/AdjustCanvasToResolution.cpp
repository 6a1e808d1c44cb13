#include "framework/AdjustCanvasToResolution.h"

#include "engine/core/Engine.h"

float AdjustCanvasToResolution::MatchFor(float defaultMatch, const std::vector<ResolutionOverride>& overrides,
                                         int width, int height) {
  if (width <= 0 || height <= 0) return defaultMatch;  // no screen yet: nothing to match
  for (const ResolutionOverride& o : overrides) {
    if (o.width == width && o.height == height) return o.canvasScalingMatch;
    if (o.width == 0 && o.height == 0) {
      const float r = static_cast<float>(height) / static_cast<float>(width);
      if (o.aspectRatioMin < r && r < o.aspectRatioMax) return o.canvasScalingMatch;
    }
  }
  return defaultMatch;
}

void AdjustCanvasToResolution::Apply() {
  if (!canvasScaler) canvasScaler = GetComponent<eng::CanvasScaler>();
  eng::CanvasScaler* scaler = canvasScaler.get();
  if (!scaler) return;
  const eng::Screen& screen = eng::Engine::Get().screen();
  scaler->matchWidthOrHeight = MatchFor(defaultCanvasScalingMatch, resolutionOverrides, screen.width, screen.height);
  appliedTo_ = eng::ScreenSize();
}

void AdjustCanvasToResolution::Start() { Apply(); }

void AdjustCanvasToResolution::Update() {
  if (eng::ScreenSize() != appliedTo_) Apply();
}
