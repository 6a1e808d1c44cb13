/*
 * Draws the bonus rush: the scale with its countdown, the list of stages, and the sequence the map
 * plays when earned gems are waiting. The widgets take their step and amounts from
 * BonusRushManager, whose values may be ahead of or behind what is on screen only during that
 * sequence. HandleBonusRush works out the fills once, flies the icon to the scale, plays the fills
 * one after another and commits last, so the animation is a preview of a change not yet made. Its
 * coroutines hold references and check them again after each wait, because the scene can go away
 * meanwhile.
 */
#include "events/BonusRushScreens.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/AnimationClips.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/SystemLanguage.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "events/BonusRushManager.h"
#include "events/EventScreens.h"
#include "framework/AnimatedButton.h"
#include "framework/BaseScene.h"
#include "framework/TranslatedText.h"
#include "framework/UiBuilder.h"
#include "game/EconomyUi.h"
#include "game/MetaArt.h"
#include "game/ZiraziRoravManager.h"

namespace {

using namespace event_screens;

constexpr const char* kStageTemplate = "Events/BonusRushRewardStage";

BonusRushManager* Rush() { return BonusRushManager::Instance.get(); }

// Gives null without a manager and for a step outside the ladder, including the step equal to
// StepCount() that stands for a ladder filled to the end. Callers then leave the display as it
// was.
const BonusRushStepConfiguration* StepAt(int step) {
  BonusRushManager* rush = Rush();
  if (!rush || step < 0 || step >= rush->StepCount()) return nullptr;
  return &rush->Steps()[static_cast<size_t>(step)];
}

void SetActive(const eng::Ref<eng::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

std::string Fraction(int value, int max) { return std::to_string(value) + "/" + std::to_string(max); }

}  // namespace

// ---------------------------------------------------------------- reward pictures

const std::string& BonusRushRewardSprites::GetRewardSprite(DailyBonusType type) const {
  switch (type) {
    case DailyBonusType::Lollipop: return lollipopIcon;
    case DailyBonusType::Bomb: return bombIcon;
    case DailyBonusType::ColorBomb: return colorBombIcon;
    case DailyBonusType::Cross: return crossIcon;
    case DailyBonusType::LineBonus: return lineBonusIcon;
    case DailyBonusType::BombBonus: return bombBonusIcon;
    default: break;
  }
  // The coin types, and whatever else has no case above, get the coin picture.
  return coinsIcon;
}

BonusRushRewardSprites BonusRushRewardSprites::Default() {
  using economy_ui::RewardSprite;
  BonusRushRewardSprites s;
  s.chestIcon = meta_art::kChest;
  s.coinsIcon = economy_ui::kCoinSprite;
  s.lollipopIcon = RewardSprite(RewardPopupItemType::Lollipop);
  s.bombIcon = RewardSprite(RewardPopupItemType::Bomb);
  s.colorBombIcon = RewardSprite(RewardPopupItemType::ColorBomb);
  s.crossIcon = RewardSprite(RewardPopupItemType::Cross);
  s.lineBonusIcon = RewardSprite(RewardPopupItemType::LineBonus);
  s.bombBonusIcon = RewardSprite(RewardPopupItemType::BombBonus);
  return s;
}

bool BonusRushScalePanel::IsCoins(DailyBonusType type) {
  // The test relies on the coin types holding the enum values 0 to 5, so adding or reordering
  // values in DailyBonusType can change which rewards count as coins.
  const int n = static_cast<int>(type);
  return n >= 0 && n <= 5;
}

void BonusRushRewardView::Show(const BonusRushRewardSprites& sprites, int step) const {
  const BonusRushStepConfiguration* s = StepAt(step);
  if (!s) return;
  if (s->Rewards.size() != 1) {
    // Several rewards (or, against the ladder's rule, none): the chest without an amount.
    SetActive(rewardAmountBack, false);
    SetActive(roundRewardAmountBack, false);
    if (rewardIcon) rewardIcon->SetSprite(sprites.chestIcon);
    return;
  }
  const RewardItem& r = s->Rewards.front();
  const bool coins = BonusRushScalePanel::IsCoins(r.type);
  // Exactly one of the two plates is shown, and the amount must go to the text that belongs to it.
  SetActive(rewardAmountBack, coins);
  SetActive(roundRewardAmountBack, !coins);
  const eng::Ref<eng::Text>& amount = coins ? rewardAmountText : roundRewardAmountText;
  if (amount) amount->SetText(std::to_string(r.amount));
  if (rewardIcon) rewardIcon->SetSprite(sprites.GetRewardSprite(r.type));
}

// ---------------------------------------------------------------- the scale

void BonusRushScalePanel::Awake() {
  // The icon's resting place is kept because each flight leaves it at the target and the next has
  // to begin from here again.
  if (getBonusesIcon) iconStart_ = getBonusesIcon->transform()->localPosition();
}

void BonusRushScalePanel::SetupPanel() {
  BonusRushManager* rush = Rush();
  if (!rush) return;
  const int s = rush->CurrentStep.Value();
  const BonusRushStepConfiguration* step = StepAt(s);
  // Once every step is filled there is no step to show, and the panel keeps its last contents.
  if (!step) return;
  UpdateSliderValues(step->RequiredAmount, rush->Progress.Value(), s);
}

void BonusRushScalePanel::UpdateSliderValues(int max, int curValue, int step) {
  if (progressSlider) {
    // The range is set first so that the value is applied against the new step's limits and not
    // those of the step before.
    progressSlider->SetMinValue(0);
    progressSlider->SetMaxValue(static_cast<float>(max));
    progressSlider->SetValue(static_cast<float>(curValue));
  }
  if (progressText) progressText->SetText(Fraction(curValue, max));
  SetupRewardSprite(step);
}

void BonusRushScalePanel::SetupRewardSprite(int step) { reward.Show(sprites, step); }

std::string BonusRushScalePanel::TimerText(eng::TimeSpan left) { return TimerText(left, eng::SystemLanguagePart()); }

std::string BonusRushScalePanel::TimerText(eng::TimeSpan left, std::string_view lang) {
  if (left < eng::TimeSpan::zero()) left = eng::TimeSpan::zero();  // a rush past its end until the map's next check
  // With 29 and a half hours left this gives 1 day and 29 % 24 = 5 hours, shown as 1d 5h. Exactly
  // 24 hours is not more than one day and appears below as 24:00.
  if (eng::TotalDays(left) > 1) {
    const auto days = static_cast<long long>(std::floor(eng::TotalDays(left)));
    const auto hours = static_cast<long long>(std::floor(eng::TotalHours(left))) % 24;
    if (lang == "uk") return fmt::format("{}д {}г", days, hours);
    if (lang == "ru") return fmt::format("{}д {}ч", days, hours);
    return fmt::format("{}d {}h", days, hours);
  }
  // Seconds are cut off, not rounded: 90 minutes and 50 seconds reads 1:30, and the last 59
  // seconds read 0:00.
  const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(left).count();
  return fmt::format("{}:{:02}", minutes / 60, minutes % 60);
}

void BonusRushScalePanel::UpdateTimer() {
  BonusRushManager* rush = Rush();
  if (!rush || !rush->IsBonusRushActive.Value() || !timerText) return;
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  const int days = config ? config->BonusRushDuration : 0;
  // Days are taken as a fixed 24 hours from the stored start, so the end does not fall at
  // midnight.
  const eng::DateTime end = rush->BonusRushStartTime() + eng::TimeSpan(std::chrono::hours(24) * days);
  timerText->SetText(TimerText(end - eng::Engine::Get().clock().LocalNow()));
}

void BonusRushScalePanel::Update() { UpdateTimer(); }

namespace {

// Moves the slider and its label between two amounts of one step. The slider's maximum is not set
// here, so UpdateSliderValues must already have set it to that step's amount.
eng::Task<void> FillScale(eng::Ref<BonusRushScalePanel> panel, int from, int to) {
  if (BonusRushScalePanel* p = panel.get(); p && p->progressSlider) {
    eng::Ref<eng::Slider> slider = p->progressSlider;
    eng::Ref<eng::Text> label = p->progressText;
    eng::TweenValue(static_cast<float>(from), static_cast<float>(to), BonusRushScalePanel::kFillSeconds,
                    [slider, label](float v) {
                      // The callback holds references to the slider and the label instead of the
                      // panel, and does nothing once the slider is gone.
                      if (!slider) return;
                      slider->SetValue(v);
                      // The running value is cut to a whole number, so 6.9 of 10 still reads 6/10.
                      if (label) label->SetText(Fraction(static_cast<int>(v), static_cast<int>(slider->maxValue())));
                    })
        .SetEase(eng::Ease::Linear)
        .SetTarget(slider->gameObject());
  }
  // The fill's wait is not the panel's: it runs to its end.
  co_await eng::WaitSeconds(BonusRushScalePanel::kFillSeconds);
}

eng::Task<void> FlyIn(eng::Ref<BonusRushScalePanel> panel, eng::CancellationToken token) {
  BonusRushScalePanel* p = panel.get();
  if (!p || !p->getBonusesIcon || !p->targetIcon) co_return;
  // The raw pointers are used only up to the wait below; after it the panel is looked up again
  // through its reference.
  eng::GameObject* icon = p->getBonusesIcon.get();
  icon->transform()->SetLocalPosition(p->iconStartPosition());
  icon->SetActive(true);
  // The amount shown is read before the commit, which resets it to 0.
  if (p->earnedAmountText && Rush()) p->earnedAmountText->SetText(std::to_string(Rush()->EarnedProgress.Value()));
  eng::Ref<eng::GameObject> iconRef(icon);
  eng::Ref<eng::GameObject> target = p->targetIcon;
  eng::MoveTo(icon->transform(), target->transform()->position(), BonusRushScalePanel::kFlySeconds)
      .SetEase(eng::Ease::InBack)
      .OnComplete([iconRef, target] {
        // Both objects are checked because either may have been destroyed while the icon was in
        // flight.
        if (iconRef) iconRef->SetActive(false);
        if (target)
          if (auto* animator = target->GetComponent<eng::Animator>()) animator->SetTrigger("Pop");
      });
  // The wait lasts as long as the flight, so the particles follow the landing. Unlike the fill's
  // wait, it takes the panel's token and is cancelled with it.
  co_await eng::WaitSeconds(BonusRushScalePanel::kFlySeconds, token);
  if (BonusRushScalePanel* q = panel.get(); q && q->getBonusesParticles) {
    if (auto* ps = q->getBonusesParticles->GetComponent<eng::ParticleSystem>()) ps->Play(true);
  }
}

}  // namespace

// The second argument is the amount at which the fill ends, not the amount earned: a fill from 3
// to 5 passes 3 and 5.
eng::Task<void> BonusRushScalePanel::ShowAnimatedScale(int startProgress, int earnedProgress) {
  co_await FillScale(eng::Ref<BonusRushScalePanel>(this), startProgress, earnedProgress);
}

eng::Task<void> BonusRushScalePanel::AnimateFlyBonusesToScalePanel() {
  co_await FlyIn(eng::Ref<BonusRushScalePanel>(this), DestroyToken());
}

// ---------------------------------------------------------------- popups

void BonusRushPopup::Start() {
  if (bonusRushPanel) bonusRushPanel->SetupPanel();
}

void BonusRushRewardStage::SetupRewardSprite(int step) {
  reward.Show(sprites, step);
  // Step 0 is the bottom row, with no stage beneath it to connect to.
  if (step == 0) SetActive(connector, false);
}

// Each branch only hides the parts that do not fit the row's state and shows nothing again, so
// this expects a fresh copy of the template. With the current step at 2, rows 0 and 1 look
// completed, row 2 active and the rows above it locked.
void BonusRushRewardStage::SetupStage(int step) {
  SetupRewardSprite(step);
  const int current = Rush() ? Rush()->CurrentStep.Value() : 0;
  eng::GameObject* icon = reward.rewardIcon ? reward.rewardIcon->gameObject() : nullptr;
  if (step == current) {
    SetActive(lockedStageNumber, false);
    SetActive(completedStageNumber, false);
    SetActive(lockIcon, false);
    SetActive(stageCompletedIcon, false);
  } else if (step < current) {
    SetActive(lockedStageNumber, false);
    SetActive(activeStageNumber, false);
    SetActive(lockIcon, false);
    if (icon) icon->SetActive(false);
    SetActive(reward.rewardAmountBack, false);
    SetActive(reward.roundRewardAmountBack, false);
  } else {
    SetActive(activeStageNumber, false);
    SetActive(completedStageNumber, false);
    SetActive(stageCompletedIcon, false);
  }
  // Steps count from 0 in the code and from 1 on screen.
  if (stageNumberText) stageNumberText->SetText(std::to_string(step + 1));
}

void BonusRushRewardsPopup::Start() {
  if (bonusRushPanel) bonusRushPanel->SetupPanel();
  BonusRushRewardStage* row = rewardStageTemplate.get();
  BonusRushManager* rush = Rush();
  if (!row || !rush) return;
  row->gameObject()->SetActive(true);
  // The row placed in the scene only lends its parent and its height; the rows of the list are
  // copies of the named template, and this one is hidden again at the end.
  eng::GameObject* list = row->transform()->parent()->gameObject();
  const float height = eng::RectTransform::Of(row->gameObject())->size().y;
  const int n = rush->StepCount();
  // The highest step on top, step 0 at the bottom.
  for (int step = n - 1; step >= 0; --step) {
    eng::GameObject* copy = eng::Engine::Get().templates().Instantiate(kStageTemplate, list);
    auto* stage = copy ? copy->GetComponent<BonusRushRewardStage>() : nullptr;
    if (!stage) break;
    // Offsets run downwards to each row's middle. With 4 steps and a height of 100, step 3 lies at
    // -50 and step 0 at -350.
    eng::RectTransform::Of(copy)->SetAnchoredPosition({0, -height * (static_cast<float>(n - 1 - step) + 0.5f)});
    stage->SetupStage(step);
    _stages.emplace_back(stage);
  }
  row->gameObject()->SetActive(false);
  // The content grows to the height of all rows together so that the whole list can be scrolled;
  // its width is kept.
  if (eng::GameObject* c = content.get()) eng::RectTransform::Of(c)->SetSizeDelta({eng::RectTransform::Of(c)->sizeDelta().x, height * static_cast<float>(n)});
  if (rush->CurrentStep.Value() > 0) ScrollToCurrentStage();
}

void BonusRushRewardsPopup::ScrollToCurrentStage() {
  BonusRushManager* rush = Rush();
  if (!rush || !content || !rewardStageTemplate) return;
  // The list has just been resized, so the layout is brought up to date before its sizes and
  // position are used.
  eng::Canvas::ForceUpdateCanvases();
  const float height = eng::RectTransform::Of(rewardStageTemplate->gameObject())->size().y;
  eng::RectTransform* rt = eng::RectTransform::Of(content.get());
  // With 10 steps, the current step at 4 and a height of 100, the lower edge of the current row is
  // 600 below the top of the list, and the content moves to 600 - 200 = 400.
  rt->SetAnchoredPosition(
      {rt->anchoredPosition().x, height * static_cast<float>(rush->StepCount() - rush->CurrentStep.Value()) - 200});
}

void BonusRushRewardsPopup::InfoButtonPressed() {
  // The map is passed as a parameter and not captured: the lambda is a temporary that is gone
  // after this statement, while parameters live in the coroutine's own frame for as long as it
  // runs.
  [](eng::Ref<BaseScene> map) -> eng::Task<void> {
    if (!map) co_return;
    Popup* popup = co_await OpenPopup(map.get(), "Popups/BonusRushPopup");
    if (popup) co_await popup->ExecuteDialog();
  }(eng::Ref<BaseScene>(MapScene())).Forget();
}

void BonusRushRewardsPopup::Update() {
  // The list's window: rows whose middle lies outside it are not drawn.
  if (!viewport) return;
  eng::Vec2 v[4];
  eng::RectTransform::Of(viewport.get())->GetWorldCorners(v);
  for (const auto& stage : _stages) {
    if (!stage) continue;
    eng::Vec2 c[4];
    eng::RectTransform::Of(stage->gameObject())->GetWorldCorners(c);
    // Corners 0 and 2 are opposite each other, so their mean is the row's middle. A row is hidden
    // as soon as its middle leaves the window, even if part of it would still be visible.
    const float mid = (c[0].y + c[2].y) / 2;
    const bool inside = mid >= std::min(v[0].y, v[2].y) && mid <= std::max(v[0].y, v[2].y);
    // Hidden rows stay in _stages and are measured too, which is how they come back. The
    // comparison avoids switching rows whose state has not changed.
    if (stage->gameObject()->activeSelf() != inside) stage->gameObject()->SetActive(inside);
  }
}

// ---------------------------------------------------------------- the map's rush step

std::vector<BonusRushFill> BonusRushFills(const std::vector<BonusRushStepConfiguration>& steps, int step,
                                          int progress, int earned) {
  return BonusRushManager::Fills(steps, step, progress, earned);
}

// Runs the first-time introduction if it is due, then plays and commits the waiting amount. The
// manager is fetched again after the waits, since a pointer taken before them may no longer be
// valid.
eng::Task<void> HandleBonusRush(eng::Ref<eng::GameObject> scale) {
  BonusRushManager* rush = Rush();
  if (!rush) co_return;
  if (rush->IsBonusRushFirstTimeAvailable()) {
    Popup* popup = co_await OpenPopup(MapScene(), "Popups/BonusRushPopup");
    if (popup) co_await popup->ExecuteDialog();
    // The introduction is marked as shown after the popup has closed, and also when it could not
    // be opened, so it is not tried again.
    if (BonusRushManager* r = Rush()) r->BonusRushFirstTimeShown();
  }
  rush = Rush();
  if (!rush || !rush->IsBonusRushActive.Value() || rush->EarnedProgress.Value() < 1) co_return;
  eng::Ref<BonusRushScalePanel> panelRef(scale ? scale->GetComponentInChildren<BonusRushScalePanel>(true) : nullptr);
  if (!panelRef) {
    // Without a scale to animate, the amount is still poured in and the rewards are still granted.
    co_await rush->CommitAndClaim();
    co_return;
  }
  // What the animation shows is what the commit pours: the same steps, amounts and rewards.
  const std::vector<BonusRushStepConfiguration> steps = rush->Steps();
  const int n = static_cast<int>(steps.size());
  // The fills come from a copy of the steps made before the first wait, so a configuration that
  // changes during the animation cannot pull the data away.
  const std::vector<BonusRushFill> fills =
      BonusRushFills(steps, rush->CurrentStep.Value(), rush->Progress.Value(), rush->EarnedProgress.Value());
  co_await eng::WaitSeconds(0.65);
  if (panelRef) co_await panelRef->AnimateFlyBonusesToScalePanel();
  for (const BonusRushFill& fill : fills) {
    // Losing the panel ends only the animation; the commit after the loop still runs.
    if (!panelRef) break;
    co_await panelRef->ShowAnimatedScale(fill.from, fill.to);
    if (!panelRef) break;
    // With steps of 5 and 10, progress 3 and earned 9, the scale runs from 3 to 5, switches to
    // 0/10, runs from 0 to 7 and settles on 7/10. After the last step there is no next one, so the
    // full scale stays.
    const int next = fill.completes ? fill.step + 1 : fill.step;
    if (next < n)
      panelRef->UpdateSliderValues(steps[static_cast<size_t>(next)].RequiredAmount, fill.completes ? 0 : fill.to, next);
  }
  // The commit and the grant of the filled steps in one save, then the reward popup.
  if (BonusRushManager* r = Rush()) co_await r->CommitAndClaim();
}
