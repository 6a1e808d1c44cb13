#pragma once
// The score bar of the heads-up display: a slider filled in steps of 1 % of the third star's
// threshold, and three star markers placed along the bar at their thresholds that turn on while
// the score is at or above them.

#include "board/hud/ProgressStar.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

class ProgressBar : public eng::Component {
 public:
  eng::Ref<eng::Image> progressBarImage;  // the bar; its pivot is its left end
  eng::Ref<eng::Slider> progressSlider;
  eng::Ref<ProgressStar> star1Image;
  eng::Ref<ProgressStar> star2Image;
  eng::Ref<ProgressStar> star3Image;
  int star1 = 0;
  int star2 = 0;
  int star3 = 0;
  bool star1Achieved = false;
  bool star2Achieved = false;
  bool star3Achieved = false;

  // Thresholds of a new level: the bar empty, every star off.
  void Fill(int score1, int score2, int score3);
  void UpdateProgressBar(int score);
  // The value in percent of the third threshold, rounded down; 0 while that threshold is not
  // positive (a level without one keeps an empty bar rather than dividing by it).
  int GetProgressValue(int value) const;
};
