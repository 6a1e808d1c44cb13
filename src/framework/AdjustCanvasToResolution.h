#pragma once
// Sets the width/height match of its canvas's scaler for the screen: the configuration's default,
// or the match of the first resolution override that fits the screen, either by its exact size or,
// with width and height 0, by a height/width ratio strictly between its two bounds. It applies
// the rule when it first runs and again whenever the screen changes size (a resized window).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/ResolutionOverride.h"

class AdjustCanvasToResolution : public eng::Component {
 public:
  eng::Ref<eng::CanvasScaler> canvasScaler;  // its own object's, taken when it first runs
  // From the configuration.
  float defaultCanvasScalingMatch = 0;
  std::vector<ResolutionOverride> resolutionOverrides;

  // The rule for a screen of that size in pixels.
  static float MatchFor(float defaultMatch, const std::vector<ResolutionOverride>& overrides, int width,
                        int height);
  // Sets the match for the current screen now.
  void Apply();

 protected:
  void Start() override;
  void Update() override;

 private:
  eng::Vec2 appliedTo_{};
};
