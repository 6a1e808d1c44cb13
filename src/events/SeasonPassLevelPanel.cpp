/*
 * Fills one row of the season pass step list and plays its border animations. SetInfo must come
 * first: it keeps the step and its number, which the subscriptions use to redraw the premium
 * reward and the cleared marks when the manager's values change. The three public border
 * animations share AnimateBorder.
 */
#include "events/SeasonPassLevelPanel.h"

#include "engine/tasks/Waits.h"
#include "engine/tween/Tween.h"
#include "events/SeasonPassManager.h"

namespace {

// The borders fill horizontally: origin 0 grows from the left edge, 1 from the right.
constexpr int kFromLeft = 0;
constexpr int kFromRight = 1;

}  // namespace

void SeasonPassLevelPanel::SetInfo(const SeasonPassStepConfiguration& step, int index) {
  step_ = step;
  index_ = index;
  SeasonPassManager* pass = SeasonPassManager::Instance.get();
  if (freeReward) freeReward->SetInfo(step, index, true);
  if (passReward) passReward->SetInfo(step, index, false);
  // Step numbers start at 1, so the first row is labelled 0.
  if (levelNumber) levelNumber->SetText(std::to_string(index - 1));
  const int cleared = pass ? pass->ClearedLevels.Value() : 0;
  // With 3 steps cleared, row 4 is in progress: the top borders of rows 4 and 5 light up, the
  // second closing the frame below row 4, and only row 4 glows.
  if (topBreakActive) topBreakActive->SetFillAmount(index == cleared + 1 || index == cleared + 2 ? 1.f : 0.f);
  if (glow) glow->SetActive(index == cleared + 1);
  if (!pass) return;
  eng::Ref<SeasonPassLevelPanel> self(this);
  pass->IsPassActivated.Subscribe([self](const bool&) {
    if (self && self->passReward) self->passReward->SetInfo(self->step_, self->index_, false);
  }).AddTo(this);
  // A row counts as cleared once the number of cleared steps reaches its own: 4 cleared marks rows
  // 1 to 4.
  pass->ClearedLevels.Subscribe([self](const int& c) {
    if (!self) return;
    for (const auto& mark : self->clearedMarks)
      if (mark) mark->SetActive(c >= self->index_);
  }).AddTo(this);
}

void SeasonPassLevelPanel::TurnBorderOn() {
  if (topBreakActive) topBreakActive->SetFillAmount(1);
}

void SeasonPassLevelPanel::TurnBorderOff() {
  if (topBreakActive) topBreakActive->SetFillAmount(0);
}

eng::Image* SeasonPassLevelPanel::GetClearedMask() const {
  if (clearedMarks.empty() || !clearedMarks.front()) return nullptr;
  return clearedMarks.front()->GetComponent<eng::Image>();
}

eng::Task<void> SeasonPassLevelPanel::AnimateBorder(eng::Ref<eng::Image> image, float from, float to, bool toRight) {
  if (image) {
    image->fillOrigin = toRight ? kFromLeft : kFromRight;
    image->SetFillAmount(from);
    eng::FillTo(image.get(), to, kBorderTime);
  }
  // The wait runs even without an image, so a sequence of animations keeps its timing. The token
  // ends it when the panel is destroyed.
  co_await eng::WaitSeconds(kBorderTime, DestroyToken());
}

eng::Task<void> SeasonPassLevelPanel::AnimateFillingBorder(bool toRight) { return AnimateBorder(topBreakActive, 0, 1, toRight); }
eng::Task<void> SeasonPassLevelPanel::AnimateFillingBottomBorder(bool toRight) {
  return AnimateBorder(bottomBreakActive, 0, 1, toRight);
}
eng::Task<void> SeasonPassLevelPanel::AnimateFillingOutBorder(bool toRight) {
  return AnimateBorder(topBreakActive, 1, 0, toRight);
}
