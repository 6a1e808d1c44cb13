#pragma once
// One row of the season-pass popup's step list: the step's free and premium rewards, its label
// (the number of steps cleared before it), the marks shown once it is cleared, its part of the
// frame around the step in progress (the top border; the bottom one closes the frame under the
// last row) and the glow on the step in progress.

#include <vector>

#include "board/model/ConfigRecords.h"
#include "engine/core/Component.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/SeasonPassRewardIcon.h"

class SeasonPassLevelPanel : public eng::Component {
 public:
  static constexpr float kBorderTime = 0.8f;

  eng::Ref<SeasonPassRewardIcon> freeReward;
  eng::Ref<SeasonPassRewardIcon> passReward;
  // The first one's image is the cleared mask the progress animation fills.
  std::vector<eng::Ref<eng::GameObject>> clearedMarks;
  eng::Ref<eng::Text> levelNumber;
  eng::Ref<eng::Image> topBreakActive;
  eng::Ref<eng::Image> bottomBreakActive;
  eng::Ref<eng::GameObject> glow;

  void SetInfo(const SeasonPassStepConfiguration& step, int index);
  void TurnBorderOn();
  void TurnBorderOff();
  // Fill the top border in, the bottom border in, or the top border out, over 0.8 s, from the left
  // edge towards the right (`toRight`) or from the right edge towards the left.
  eng::Task<void> AnimateFillingBorder(bool toRight);
  eng::Task<void> AnimateFillingBottomBorder(bool toRight);
  eng::Task<void> AnimateFillingOutBorder(bool toRight);
  eng::Image* GetClearedMask() const;

  eng::GameObject* GetFreeRewardButton() const { return freeReward ? freeReward->gameObject() : nullptr; }
  eng::GameObject* GetPaidRewardButton() const { return passReward ? passReward->gameObject() : nullptr; }
  eng::GameObject* GetFreeRewardButtonTutorialArrow() const { return freeReward ? freeReward->GetTutorialArrow() : nullptr; }
  eng::GameObject* GetPaidRewardButtonTutorialArrow() const { return passReward ? passReward->GetTutorialArrow() : nullptr; }
  int index() const { return index_; }

 private:
  eng::Task<void> AnimateBorder(eng::Ref<eng::Image> image, float from, float to, bool toRight);

  SeasonPassStepConfiguration step_;
  int index_ = 0;
};
