/*
 * Start sets the scaler's match once, and Update does so again only when the screen size differs
 * from the one recorded at the last successful Apply.
 */
#include "framework/AdjustCanvasToResolution.h"

#include "engine/core/Engine.h"

float AdjustCanvasToResolution::MatchFor(float defaultMatch, const std::vector<ResolutionOverride>& overrides,
                                         int width, int height) {
  return CanvasMatchFor(defaultMatch, overrides, width, height);
}

void AdjustCanvasToResolution::Apply() {
  if (!canvasScaler) canvasScaler = GetComponent<eng::CanvasScaler>();
  eng::CanvasScaler* scaler = canvasScaler.get();
  // Leaving before appliedTo_ is recorded lets Update try again on the next frame.
  if (!scaler) return;
  const eng::Screen& screen = eng::Engine::Get().screen();
  scaler->matchWidthOrHeight = MatchFor(defaultCanvasScalingMatch, resolutionOverrides, screen.width, screen.height);
  appliedTo_ = eng::ScreenSize();
}

void AdjustCanvasToResolution::Start() { Apply(); }

void AdjustCanvasToResolution::Update() {
  if (eng::ScreenSize() != appliedTo_) Apply();
}
