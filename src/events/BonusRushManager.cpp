/*
 * Keeps the bonus rush's progress in four reactive values and mirrors each in StoredKeys, so that
 * a restart picks up where the player left off. LoadData fills the values, and the schedule in
 * UpdateBonusRushState switches the rush on and off. A won level's count waits in EarnedProgress
 * until a commit pours it into the ladder. Fills holds the arithmetic of that pouring and changes
 * nothing itself; the reward list and the commit both go through it, so what is granted matches
 * the steps that are filled.
 */
#include "events/BonusRushManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/TranslatedText.h"
#include "game/LumoraAnalytics.h"
#include "game/Rewards.h"
#include "game/Screens.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"

eng::Ref<BonusRushManager> BonusRushManager::Instance;

namespace {

eng::DateTime LocalNow() { return eng::Engine::Get().clock().LocalNow(); }

// A static empty ladder lets Steps return a reference even when there is no configuration.
const std::vector<BonusRushStepConfiguration>& NoSteps() {
  static const std::vector<BonusRushStepConfiguration> none;
  return none;
}

int StartLevel() {
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  return config ? config->BonusRushStartLevel : 0;
}

}  // namespace

void BonusRushManager::Awake() {
  eng::GameObject::DontDestroyOnLoad(gameObject());
  if (BonusRushManager* other = Instance.get(); other && other != this) {
    eng::GameObject::Destroy(gameObject());
    return;
  }
  Instance = this;
}

void BonusRushManager::Start() {
  // A duplicate that Awake turned away must not load values or warn a second time.
  if (Instance.get() != this) return;
  if (Steps().empty()) eng::log::Warn("bonus rush: the configuration has no steps; no rush starts");
  LoadData();
}

void BonusRushManager::OnDestroy() {
  // A rejected duplicate is destroyed too, and without this check it would clear the pointer to
  // the live copy.
  if (Instance.get() == this) Instance = nullptr;
}

const std::vector<BonusRushStepConfiguration>& BonusRushManager::Steps() const {
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  return config ? config->BonusRushConfiguration : NoSteps();
}

int BonusRushManager::MaxProgress() const {
  int total = 0;
  for (const BonusRushStepConfiguration& s : Steps()) total += s.RequiredAmount;
  return total;
}

// There is no range check here: the caller must pass 0 to StepCount() - 1.
int BonusRushManager::StepAmount(int step) const { return Steps()[static_cast<size_t>(step)].RequiredAmount; }

void BonusRushManager::LoadData() {
  Progress.SetValue(StoredKeys::BonusRushStepProgress.Get());
  EarnedProgress.SetValue(StoredKeys::BonusRushEarned.Get());
  int step = StoredKeys::BonusRushStep.Get();
  // A ladder shorter than the stored step (a new configuration) leaves every step filled.
  if (step < 0 || step > StepCount()) {
    eng::log::Warn("bonus rush: stored step {} is outside the ladder of {} steps", step, StepCount());
    // Only the value in memory is corrected; the stored one stays until the next SaveCurrentStep.
    // A stored 7 with a ladder of 5 becomes 5, which means every step is filled.
    step = std::clamp(step, 0, StepCount());
  }
  CurrentStep.SetValue(step);
  IsBonusRushActive.SetValue(StoredKeys::BonusRushActive.Get() == 1);
}

eng::DateTime BonusRushManager::BonusRushStartTime() {
  if (std::optional<eng::DateTime> start = StoredKeys::BonusRushStartDate.Get()) return *start;
  const eng::DateTime now = LocalNow();
  StoredKeys::BonusRushStartDate.Set(now);
  return now;
}

void BonusRushManager::SetBonusRushStartTime(eng::DateTime start) { StoredKeys::BonusRushStartDate.Set(start); }

void BonusRushManager::UpdateBonusRushState() {
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  // Leaving before BonusRushStartTime matters, because that call stores a start date when there is
  // none and the rush's days would begin to count too early.
  if (!config || StoredKeys::NextLevel() < config->BonusRushStartLevel) return;
  // An empty ladder has to leave here: step 0 would equal StepCount() below and pass for a
  // completed rush.
  if (Steps().empty()) {
    if (IsBonusRushActive.Value()) SetBonusRushActiveState(false);
    return;
  }
  const eng::DateTime now = LocalNow();
  const eng::DateTime start = BonusRushStartTime();
  const double days = eng::TotalDays(now - start);
  const bool over = days > config->BonusRushDuration || CurrentStep.Value() == StepCount();
  // With a duration of 3 days and a pause of 2, a ladder filled on day 1 ends at once, but the
  // next rush waits until more than 5 days have passed since the start.
  if (over && days > config->BonusRushDuration + config->BonusRushRestartDays) {
    SetBonusRushStartTime(now);
    SetBonusRushActiveState(true);
    ResetBonusRushAfterExpiring();
    // The reset writes the step and its progress to the store alone, so the reactive values keep
    // the old rush until this reload, which must come after it.
    LoadData();
    eng::log::Info("bonus rush: a new rush starts, {} days", config->BonusRushDuration);
    return;
  }
  if (over) {
    // A rush that has already ended stops here, so a completed ladder is counted once and not on
    // each later call.
    if (!IsBonusRushActive.Value()) return;
    if (CurrentStep.Value() == StepCount()) SetCompleteAllSteps();
    SetBonusRushActiveState(false);
    eng::log::Info("bonus rush: the rush is over ({} of {} steps filled)", CurrentStep.Value(), StepCount());
    return;
  }
  if (!IsBonusRushActive.Value()) {
    SetBonusRushActiveState(true);
    eng::log::Info("bonus rush: the rush runs, started {}", start.ToString());
  }
}

void BonusRushManager::SetBonusRushActiveState(bool active) {
  IsBonusRushActive.SetValue(active);
  StoredKeys::BonusRushActive.Set(active ? 1 : 0);
  StoredKeys::Save();
}

void BonusRushManager::EarnProgress(int progress) {
  if (!IsBonusRushActive.Value()) return;
  if (progress != EarnedProgress.Value()) eng::log::Info("bonus rush: {} striped gems earned in the level", progress);
  SaveEarnedBonusesAmount(progress);
}

void BonusRushManager::SaveEarnedBonusesAmount(int earned) {
  EarnedProgress.SetValue(earned);
  StoredKeys::BonusRushEarned.Set(earned);
  StoredKeys::Save();
}

void BonusRushManager::SaveCurrentProgress(int progress) {
  StoredKeys::BonusRushStepProgress.Set(progress);
  StoredKeys::Save();
}

void BonusRushManager::SaveCurrentStep(int step) {
  StoredKeys::BonusRushStep.Set(step);
  StoredKeys::Save();
}

bool BonusRushManager::EarnedEnoughForNextStep() const {
  const int step = CurrentStep.Value();
  if (step < 0 || step >= StepCount()) return false;
  return Progress.Value() + EarnedProgress.Value() >= StepAmount(step);
}

std::vector<BonusRushFill> BonusRushManager::Fills(const std::vector<BonusRushStepConfiguration>& steps, int step,
                                                   int progress, int earned) {
  std::vector<BonusRushFill> fills;
  const int n = static_cast<int>(steps.size());
  while (earned > 0 && step >= 0 && step < n) {
    const int required = steps[static_cast<size_t>(step)].RequiredAmount;
    // Reaching the amount exactly takes the completing path below and leaves earned at 0, so no
    // empty fill follows for the next step.
    if (earned + progress < required) {
      fills.push_back({step, progress, progress + earned, false});
      break;
    }
    // With steps of 5 and 10, progress 3 and earned 9, step 0 fills from 3 to 5, 9 + 3 - 5 = 7 is
    // left over, and step 1 goes from 0 to 7 without completing.
    fills.push_back({step, progress, required, true});
    earned = earned + progress - required;
    progress = 0;
    ++step;
  }
  return fills;
}

std::vector<RewardItem> BonusRushManager::RewardsOfCommit() const {
  std::vector<RewardItem> out;
  // Call this before the commit, which moves the step and clears the earned amount that this
  // reads.
  for (const BonusRushFill& fill : Fills(Steps(), CurrentStep.Value(), Progress.Value(), EarnedProgress.Value()))
    if (fill.completes)
      for (const RewardItem& r : Steps()[static_cast<size_t>(fill.step)].Rewards) out.push_back(r);
  return out;
}

void BonusRushManager::CommitBonusRushProgress() {
  StoredKeys::SaveTogether together;
  // The fills are worked out before the first pass, so changing CurrentStep and Progress inside
  // the loop does not disturb them.
  for (const BonusRushFill& fill : Fills(Steps(), CurrentStep.Value(), Progress.Value(), EarnedProgress.Value())) {
    if (!fill.completes) {
      Progress.SetValue(fill.to);
      break;
    }
    LumoraAnalytics::BonusRushStepPassed(fill.step);
    eng::log::Info("bonus rush: step {} filled", fill.step + 1);
    CurrentStep.SetValue(fill.step + 1);
    Progress.SetValue(0);
  }
  SaveCurrentProgress(Progress.Value());
  SaveCurrentStep(CurrentStep.Value());
  // Whatever is left after the last step is dropped: 9 earned on a final step that stands at 3 of
  // 5 loses 7.
  SaveEarnedBonusesAmount(0);
}

eng::Task<void> BonusRushManager::CommitAndClaim() {
  std::vector<RewardItem> rewards = RewardsOfCommit();
  eng::Ref<BonusRushManager> self(this);
  // The reference is checked when the callback runs, since the component may be gone by then.
  auto commit = [self] {
    if (self) self->CommitBonusRushProgress();
  };
  if (rewards.empty()) {
    // An amount that only partly fills a step brings no rewards but must still be poured in,
    // without a popup.
    commit();
    co_return;
  }
  co_await ClaimRewards(std::move(rewards), commit);
}

void BonusRushManager::ResetBonusRushAfterExpiring() {
  SaveEarnedBonusesAmount(0);
  SaveCurrentProgress(0);
  SaveCurrentStep(0);
}

void BonusRushManager::SetCompleteAllSteps() {
  StoredKeys::BonusRushWonAmount.Set(GetCompletedRushesAmount() + 1);
  StoredKeys::Save();
}

int BonusRushManager::GetCompletedRushesAmount() const { return StoredKeys::BonusRushWonAmount.Get(); }

bool BonusRushManager::IsBonusRushFirstTimeAvailable() const {
  return !Steps().empty() && StoredKeys::BonusRushFirstTime.Get() == 0 && StoredKeys::NextLevel() >= StartLevel();
}

void BonusRushManager::BonusRushFirstTimeShown() {
  StoredKeys::BonusRushFirstTime.Set(1);
  StoredKeys::Save();
}

eng::Task<void> BonusRushManager::ClaimRewards(std::vector<RewardItem> rewards, std::function<void()> mark) {
  co_await ShowRewardPopup(screens::GrantScene(), ToRewardPopupItems(rewards), std::move(mark),
                           TranslatedText::GetBonusRushRewardsTitle());
}
