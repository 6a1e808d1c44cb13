#pragma once
// The monthly season pass: the stars gathered in the season, the steps they clear, the rewards of
// both tracks claimed so far, the premium flag and the season's end on the local calendar (00:00 on
// the first day of the next month). One process-wide component that keeps the first copy and
// survives scene loads; its start-up (at its first frame) sets up, loads or clears the season.
//
// Everything it stores is saved at once; a season's end writes the next season together with the
// grant of the leftover rewards, and a step's claim together with its grant, so a process killed at
// any moment neither pays twice nor loses what was earned.

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "board/model/ConfigRecords.h"
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/tasks/Task.h"

class BaseScene;

// Step numbers in claim order. Adding tells the subscribers; clearing tells nobody.
class ReactiveIntList {
 public:
  void Add(int value);
  void Clear() { values_.clear(); }
  void Assign(std::vector<int> values) { values_ = std::move(values); }
  bool Contains(int value) const;
  int Count() const { return static_cast<int>(values_.size()); }
  const std::vector<int>& Values() const { return values_; }
  size_t ObserverCount() const { return added_.ObserverCount(); }
  eng::Subscription SubscribeAdded(std::function<void(const int&)> onAdded) { return added_.Subscribe(std::move(onAdded)); }

 private:
  std::vector<int> values_;
  eng::Subject<int> added_;
};

class SeasonPassManager : public eng::Component {
 public:
  static eng::Ref<SeasonPassManager> Instance;
  static bool Inited;

  // Forgets the registered manager: the next one created registers and reads the store anew (after
  // a cloud profile replaced the stored keys).
  static void TotalReset();
  // The stored season progress, read from the store.
  static int GetCurrentProgress();
  // 00:00 on the first day of the month of `now`, and of the month after it (a new season's end).
  static eng::DateTime StartOfMonth(eng::DateTime now);
  static eng::DateTime EndOfNewSeason(eng::DateTime now);
  // "[1,2,3]"; a text that is not a JSON list of integers reads as empty (logged with `key`).
  static std::string ListText(const std::vector<int>& list);
  static std::vector<int> ParseList(const std::string& text, const char* key);

  eng::ReactiveProperty<int> Progress{0};
  eng::ReactiveProperty<int> SeasonNumber{0};
  eng::ReactiveProperty<bool> IsPassActivated{false};
  ReactiveIntList ReceivedFreeRewards;
  ReactiveIntList ReceivedPassRewards;
  // Derived from the values above once the start-up has run; they follow every change.
  eng::ReactiveProperty<int> ClearedLevels{0};
  eng::ReactiveProperty<int> CurrentLevelProgress{0};
  eng::ReactiveProperty<int> CurrentLevelProgressMax{0};
  eng::ReactiveProperty<int> CountOfAvailableFreeRewards{0};
  eng::ReactiveProperty<int> CountOfAvailablePassRewards{0};
  eng::ReactiveProperty<int> CountOfAvailableRewards{0};
  // The last change of Progress: stars inside the current step and the step's stars before it, the
  // same after it, and the change itself.
  std::array<int, 5> LastProgressChanges{};

  // The season's local end; none while no season exists.
  std::optional<eng::DateTime> EndDate() const { return endDate_; }
  // The stars of every step together.
  int MaxProgress() const;
  const std::vector<SeasonPassStepConfiguration>& Steps() const;

  // The player passed the start level and the configuration has steps.
  bool CanSeasonStart() const;
  bool IsSeasonStarted() const { return CanSeasonStart() && endDate_.has_value(); }
  // A season ending on the first day of next month, numbered 1; progress, premium flag and claims stay.
  void StartFirstSeason();
  // Starts the first season when due; once the season has ended, pays the unclaimed rewards of its
  // cleared steps through the reward popup and starts the next season. `parentScene` is not used:
  // the rewards show on the in-level scene when it is active, else on the map.
  eng::Task<void> CheckEndOfSeason(BaseScene* parentScene = nullptr);
  void SetCurrentProgress(int value);

  int GetClearedLevelsCountForProgress(int progress) const;
  int GetCurrentLevelProgressForProgress(int progress) const;
  int GetCurrentLevelMaxProgressForProgress(int progress) const;
  bool NeedMoreStars(int progress) const { return progress < MaxProgress(); }

  void SetEndDate(eng::DateTime date);
  void SetSeasonNumber(int number);
  void SetIsSeasonPassActivated(bool value);
  void SetReceivedFreeRewards(const std::vector<int>& list);
  void SetReceivedPassRewards(const std::vector<int>& list);
  bool IsRewardFreeReceived(int step) const { return ReceivedFreeRewards.Contains(step); }
  bool IsRewardPassReceived(int step) const { return ReceivedPassRewards.Contains(step); }

  // A cleared step's reward of one track, granted through the reward popup with its claim recorded
  // in the same save; false (and nothing granted) for a step not cleared, already claimed, or a
  // premium reward without the pass.
  eng::Task<bool> ClaimStepReward(int step, bool premium);
  // Once the premium pass has been taken: step 1's premium rewards, recorded as claimed with them.
  eng::Task<bool> ClaimFirstStepPremium();
  // Shows and grants `rewards` (the in-level scene when active, else the map); `mark` is written
  // with the grant.
  static eng::Task<void> ClaimRewards(std::vector<RewardItem> rewards, std::function<void()> mark = {});

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void StartUp();
  void BuildDerivedValues();
  void OnProgressChanged(int progress);
  void RecountFree();
  void RecountPass();
  eng::DateTime GetEndDate() const;
  void WriteNextSeason(eng::DateTime now);

  std::optional<eng::DateTime> endDate_;
  bool derived_ = false;
  bool ending_ = false;  // a season's end is being paid
};
