#pragma once
// Easing curves: map the linear progress of a tween (0..1) to the progress of its value. Every curve
// gives exactly 0 at 0 and exactly 1 at 1; Back and Elastic overshoot in between.

namespace eng {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The easing every tween starts with unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress for a linear progress t; t is held between 0 and 1.
float EvaluateEase(Ease ease, float t);

}  // namespace eng
