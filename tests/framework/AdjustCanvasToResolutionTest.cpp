#include "framework/AdjustCanvasToResolution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "engine/ui/Canvas.h"

namespace {

// An override by its exact size, or with a size of 0 by the bounds of the height/width ratio.
ResolutionOverride BySize(int w, int h, float match) { return {"", w, h, 0, match, 0, 0}; }
ResolutionOverride ByRatio(float min, float max, float match) { return {"", 0, 0, 0, match, max, min}; }

TEST(CanvasScalingRule, TheFirstOverrideThatFitsTheScreenWins) {
  struct Case {
    const char* name;
    std::vector<ResolutionOverride> overrides;
    int w, h;
    float match;
  };
  const Case cases[] = {
      {"a tall phone inside the ratio bounds", {ByRatio(2.0f, 2.5f, 0.2f)}, 1080, 2340, 0.2f},
      {"16:9 outside them keeps the default", {ByRatio(2.0f, 2.5f, 0.2f)}, 1080, 1920, 0.5f},
      {"a ratio on the lower bound", {ByRatio(2.0f, 2.5f, 0.2f)}, 1000, 2000, 0.5f},
      {"a ratio on the upper bound", {ByRatio(2.0f, 2.5f, 0.2f)}, 1000, 2500, 0.5f},
      {"an exact size", {BySize(1536, 2048, 1)}, 1536, 2048, 1},
      {"another size", {BySize(1536, 2048, 1)}, 1536, 2047, 0.5f},
      {"a ratio entry before an exact one", {ByRatio(1.7f, 1.8f, 0.3f), BySize(1080, 1920, 0.9f)}, 1080, 1920, 0.3f},
      {"an exact entry before a ratio one", {BySize(1080, 1920, 0.9f), ByRatio(1.7f, 1.8f, 0.3f)}, 1080, 1920, 0.9f},
      {"no screen yet", {ByRatio(0, 10, 0.3f)}, 0, 0, 0.5f},
      {"no overrides", {}, 1080, 2340, 0.5f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(AdjustCanvasToResolution::MatchFor(0.5f, c.overrides, c.w, c.h), c.match) << c.name;
}

class CanvasFit : public test::FrameworkFixture {};

// A window that turns from 16:9 into a tall phone and back: the canvas's match follows, and with
// it the canvas's size in reference units.
TEST_F(CanvasFit, TheMatchIsSetWhenItFirstRunsAndFollowsTheScreen) {
  engine.screen().width = 540;
  engine.screen().height = 960;
  auto* fit = canvasObject->AddComponent<AdjustCanvasToResolution>();
  fit->defaultCanvasScalingMatch = 0.5f;
  fit->resolutionOverrides = {ByRatio(1.9f, 3.0f, 0), ByRatio(1.0f, 1.6f, 1)};
  auto* scaler = canvasObject->GetComponent<eng::CanvasScaler>();
  scaler->matchWidthOrHeight = 0.75f;
  engine.Frame();
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.5f);

  struct Step {
    int w, h;
    float match;
  };
  const Step steps[] = {{540, 1170, 0}, {768, 1024, 1}, {600, 960, 0.5f}};
  for (const Step& s : steps) {
    engine.screen().width = s.w;
    engine.screen().height = s.h;
    engine.Frame();
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, s.match) << s.w << " x " << s.h;
  }
  // Width fitted on the tall phone: the canvas keeps the reference width.
  engine.screen().width = 540;
  engine.screen().height = 1170;
  engine.Frame();
  EXPECT_NEAR(canvasObject->GetComponent<eng::Canvas>()->size().x, 1080, 0.5f);
}

}  // namespace
