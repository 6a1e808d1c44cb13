/*
 * Pins EvaluateEase as a plain function of curve and time. The curves in kAll must hit 0 and 1
 * exactly, since tweens are expected to land exactly on their end values, while samples in between
 * may differ by a small rounding error. Two further tests check shape: a slow start for InQuad,
 * and how far the back and elastic curves leave the range 0 to 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

using namespace eng;

namespace {

// Kept by hand: a curve left out of this list gets no check of its ends.
constexpr Ease kAll[] = {Ease::Linear,    Ease::InSine,     Ease::OutSine,     Ease::InOutSine, Ease::InQuad,
                         Ease::OutQuad,   Ease::InOutQuad,  Ease::InCubic,     Ease::OutCubic,  Ease::InOutCubic,
                         Ease::InQuart,   Ease::OutQuart,   Ease::InOutQuart,  Ease::InExpo,    Ease::OutExpo,
                         Ease::InOutExpo, Ease::InBack,     Ease::OutBack,     Ease::InOutBack, Ease::InElastic,
                         Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce, Ease::InOutBounce};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
  for (Ease e : kAll) {
    SCOPED_TRACE(static_cast<int>(e));
    EXPECT_EQ(EvaluateEase(e, 0), 0.f);
    EXPECT_EQ(EvaluateEase(e, 1), 1.f);
    EXPECT_EQ(EvaluateEase(e, -0.5f), 0.f);  // held inside 0..1
    EXPECT_EQ(EvaluateEase(e, 1.5f), 1.f);
    // Comparisons with NaN are false, so it needs its own expectation: it counts as the start.
    EXPECT_EQ(EvaluateEase(e, std::nanf("")), 0.f);
  }
}

TEST(Ease, ShapesAtSamplePoints) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  // Worked values: InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, and at 0.75 it is 1 - 0.125 = 0.875.
  // The In and Out forms mirror each other, as with InBounce 1 - 0.765625 = 0.234375.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InOutSine, 0.5f, 0.5f},    {Ease::InSine, 0.5f, 0.29289f},
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::OutExpo, 0.5f, 0.96875f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-4f);
  }
}

TEST(Ease, InQuadStartsSlowAndEndsFast) {
  // The falls of pieces: the second half covers three quarters of the way.
  EXPECT_LT(EvaluateEase(Ease::InQuad, 0.1f), 0.1f);
  // InQuad is t * t, so this is 1 - 0.25 = 0.75.
  EXPECT_GT(EvaluateEase(Ease::InQuad, 1) - EvaluateEase(Ease::InQuad, 0.5f), 0.7f);
}

TEST(Ease, BackAndElasticOvershoot) {
  float minInBack = 1, maxOutBack = 0, maxOutElastic = 0;
  // The extremes must be searched for: InBack at 0.5 is only about -0.088, which does not reach
  // the limit of -0.09 below.
  for (int i = 1; i < 100; ++i) {
    const float t = i / 100.f;
    minInBack = std::min(minInBack, EvaluateEase(Ease::InBack, t));
    maxOutBack = std::max(maxOutBack, EvaluateEase(Ease::OutBack, t));
    maxOutElastic = std::max(maxOutElastic, EvaluateEase(Ease::OutElastic, t));
  }
  EXPECT_LT(minInBack, -0.09f);  // pulls back first
  EXPECT_GT(maxOutBack, 1.09f);
  EXPECT_GT(maxOutElastic, 1.3f);
}

}  // namespace
