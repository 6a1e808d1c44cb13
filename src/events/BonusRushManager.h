#pragma once
// The bonus rush: a timed event that counts the striped gems exploded in won levels and pours them
// into a ladder of steps, each of which hands out rewards. A rush runs for a number of days on the
// local clock from its start, ends early once every step is filled, and starts again from the first
// step when its days and a pause, both counted from its start, are over. It keeps no timer: the
// level map runs its schedule each time it shows.
//
// One process-wide component that keeps the first copy and survives scene loads; its values are
// read from the store at its first frame. Every write but the start date's is saved at once.

#include <functional>
#include <vector>

#include "board/model/ConfigRecords.h"
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/tasks/Task.h"

// One fill of the ladder by an earned amount: inside `step`, from one amount to another;
// `completes` when it fills the step. The commit pours these and the map's animation plays them.
struct BonusRushFill {
  int step = 0;
  int from = 0;
  int to = 0;
  bool completes = false;
  bool operator==(const BonusRushFill&) const = default;
};

class BonusRushManager : public eng::Component {
 public:
  static eng::Ref<BonusRushManager> Instance;

  // The amount inside the step being filled, the amount of the last won level not yet poured in,
  // the step being filled (the number of steps once all are filled) and whether the rush runs.
  eng::ReactiveProperty<int> Progress{0};
  eng::ReactiveProperty<int> EarnedProgress{0};
  eng::ReactiveProperty<int> CurrentStep{0};
  eng::ReactiveProperty<bool> IsBonusRushActive{false};

  const std::vector<BonusRushStepConfiguration>& Steps() const;
  int StepCount() const { return static_cast<int>(Steps().size()); }
  // The amounts of every step together.
  int MaxProgress() const;

  // The start of the current rush; when none (or an unreadable one) is stored, now, which is stored
  // without a save.
  eng::DateTime BonusRushStartTime();
  void SetBonusRushStartTime(eng::DateTime start);

  // The schedule: starts, ends, counts a completed rush and restarts it.
  void UpdateBonusRushState();
  // Reads the four values from the store.
  void LoadData();
  void SetBonusRushActiveState(bool active);
  // A won level's count replaces the earned amount while the rush runs.
  void EarnProgress(int progress);
  void SaveEarnedBonusesAmount(int earned);
  void SaveCurrentProgress(int progress);
  void SaveCurrentStep(int step);
  // The earned amount fills the step being filled; false once every step is filled.
  bool EarnedEnoughForNextStep() const;
  // How `earned` pours into the ladder from `step` holding `progress`, the overflow of a filled step
  // into the next, until it is used up or every step is filled.
  static std::vector<BonusRushFill> Fills(const std::vector<BonusRushStepConfiguration>& steps, int step,
                                          int progress, int earned);
  // Pours the earned amount into the steps, the overflow of a filled step into the next.
  void CommitBonusRushProgress();
  // A copy of each reward of every step the earned amount would fill, in step order.
  std::vector<RewardItem> RewardsOfCommit() const;
  // Commits and grants what the filled steps hand out in one save, then shows it; the map's rush
  // step without its animation.
  eng::Task<void> CommitAndClaim();
  void ResetBonusRushAfterExpiring();
  void SetCompleteAllSteps();
  int GetCompletedRushesAmount() const;
  bool IsBonusRushFirstTimeAvailable() const;
  void BonusRushFirstTimeShown();
  // Shows and grants the rewards (unmerged) under the bonus-rush title, on the in-level scene when
  // active, else on the map; `mark` is written with the grant.
  static eng::Task<void> ClaimRewards(std::vector<RewardItem> rewards, std::function<void()> mark = {});

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  int StepAmount(int step) const;
};
