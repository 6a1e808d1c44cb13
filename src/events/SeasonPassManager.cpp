/*
 * Runs the monthly season pass: it counts stars into steps, pays the steps' rewards and starts the
 * next season when one has ended. Progress is the root value. Cleared steps, the place inside the
 * current step and the numbers of claimable rewards follow from it through the subscriptions made
 * in BuildDerivedValues, after StartUp has set or loaded the season. The stored keys keep the
 * lasting copy beside these live values, so a change has to reach both. Claims pass through a
 * reward popup that is given a callback to write the claim.
 */
#include "events/SeasonPassManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/LumoraAnalytics.h"
#include "game/Rewards.h"
#include "game/Screens.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"

eng::Ref<SeasonPassManager> SeasonPassManager::Instance;
// OnDestroy clears Instance but not this flag, so it can be true with no manager there. Readers
// need to check both.
bool SeasonPassManager::Inited = false;

namespace {

eng::DateTime LocalNow() { return eng::Engine::Get().clock().LocalNow(); }

// Steps() returns a reference, so the empty list must outlive the call. The static gives it the
// life of the program.
const std::vector<SeasonPassStepConfiguration>& NoSteps() {
  static const std::vector<SeasonPassStepConfiguration> none;
  return none;
}

// Rewards of one type become one item whose amount is their sum, in the order the types first
// appear; the configuration's own items stay as they are.
void Merge(std::vector<RewardItem>& into, const std::vector<RewardItem>& rewards) {
  // Two rewards of one type with amounts 50 and 30 end as one item of 80. New items are copies, so
  // adding to them leaves the configuration alone.
  for (const RewardItem& r : rewards) {
    auto same = std::ranges::find_if(into, [&](const RewardItem& i) { return i.type == r.type; });
    if (same != into.end())
      same->amount += r.amount;
    else
      into.push_back(RewardItem{r.type, r.amount});
  }
}

// A claim written with its grant; without a manager the stored list alone takes it.
void RecordClaim(int step, bool premium) {
  const StoredKeys::TextKey& key = premium ? StoredKeys::SeasonPassReceivedPass : StoredKeys::SeasonPassReceivedFree;
  if (SeasonPassManager* pass = SeasonPassManager::Instance.get()) {
    ReactiveIntList& list = premium ? pass->ReceivedPassRewards : pass->ReceivedFreeRewards;
    // Add tells the subscribers, which recount the claimable rewards. A step already listed is
    // skipped, because those counts subtract the list's length and a duplicate would be subtracted
    // twice.
    if (!list.Contains(step)) list.Add(step);
    key.Set(SeasonPassManager::ListText(list.Values()));
  } else {
    // The stored list is read back first so that the new step joins the earlier claims and does
    // not replace them.
    std::vector<int> list = SeasonPassManager::ParseList(key.Get(), key.key);
    if (std::ranges::find(list, step) == list.end()) list.push_back(step);
    key.Set(SeasonPassManager::ListText(list));
  }
  StoredKeys::Save();
}

}  // namespace

// ---------------------------------------------------------------- lists

void ReactiveIntList::Add(int value) {
  // The value goes in before the notice, since the recounts read the list's length as soon as they
  // are told.
  values_.push_back(value);
  added_.OnNext(value);
}

bool ReactiveIntList::Contains(int value) const { return std::ranges::find(values_, value) != values_.end(); }

std::string SeasonPassManager::ListText(const std::vector<int>& list) { return nlohmann::json(list).dump(); }

// The text "[1,2,5]" gives steps 1, 2 and 5. Empty text is an empty list without a warning. One
// element that is not an integer drops the whole list, as both throws below end in the catch.
std::vector<int> SeasonPassManager::ParseList(const std::string& text, const char* key) {
  if (text.empty()) return {};
  try {
    const nlohmann::json j = nlohmann::json::parse(text);
    std::vector<int> out;
    if (!j.is_array()) throw std::runtime_error("not a list");
    for (const nlohmann::json& e : j) {
      if (!e.is_number_integer()) throw std::runtime_error("not a list of integers");
      out.push_back(e.get<int>());
    }
    return out;
  } catch (const std::exception& e) {
    eng::log::Warn("season pass: stored \"{}\" is not a list of step numbers ({}: {}); it reads as []", key, e.what(),
                   text);
    return {};
  }
}

// ---------------------------------------------------------------- statics

void SeasonPassManager::TotalReset() {
  // The old object is not destroyed here. With Instance empty, the Awake of the next manager takes
  // the place instead of destroying its own object.
  Inited = false;
  Instance = nullptr;
}

// Reads the store and not the live value, so it also works without a manager.
int SeasonPassManager::GetCurrentProgress() { return StoredKeys::SeasonPassProgress.Get(); }

eng::DateTime SeasonPassManager::StartOfMonth(eng::DateTime now) {
  // Taken without a check, because the first day of the month of an existing date always exists.
  return *eng::DateTime::FromParts(now.year(), now.month(), 1);
}

// A season ends on the 1st of the following month, whatever day it began: any day in March gives 1
// April, and a day in December gives 1 January of the next year.
eng::DateTime SeasonPassManager::EndOfNewSeason(eng::DateTime now) {
  const int month = now.month() == 12 ? 1 : now.month() + 1;
  const int year = now.month() == 12 ? now.year() + 1 : now.year();
  if (std::optional<eng::DateTime> end = eng::DateTime::FromParts(year, month, 1)) return *end;
  return eng::DateTime::Max();  // past the calendar's last month
}

// ---------------------------------------------------------------- life

void SeasonPassManager::Awake() {
  eng::GameObject::DontDestroyOnLoad(gameObject());
  if (SeasonPassManager* other = Instance.get(); other && other != this) {
    // The whole object goes, along with the other components on it.
    eng::GameObject::Destroy(gameObject());
    return;
  }
  Instance = this;
  Inited = true;
}

void SeasonPassManager::Start() {
  // A copy turned away in Awake must not get to StartUp, which writes to the store.
  if (Instance.get() != this) return;
  StartUp();
}

void SeasonPassManager::OnDestroy() {
  // A rejected copy also comes through here and must leave the real manager in place.
  if (Instance.get() == this) Instance = nullptr;
}

const std::vector<SeasonPassStepConfiguration>& SeasonPassManager::Steps() const {
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  return config ? config->SeasonPassConfiguration : NoSteps();
}

int SeasonPassManager::MaxProgress() const {
  int total = 0;
  for (const SeasonPassStepConfiguration& s : Steps()) total += s.Stars;
  return total;
}

bool SeasonPassManager::CanSeasonStart() const {
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  // The comparison is strict: with a start level of 10, a season can start when the next level is
  // 11, not when it is 10.
  return config && !config->SeasonPassConfiguration.empty() && config->SeasonPassStartLevel < StoredKeys::NextLevel();
}

void SeasonPassManager::StartUp() {
  if (Steps().empty()) eng::log::Warn("season pass: the configuration has no steps; no season starts");
  const int stored = StoredKeys::SeasonPassSeasonNumber.Get();
  // Held for the whole method because the setters below each call Save themselves, while the
  // season's values belong together.
  StoredKeys::SaveTogether together;
  // Either missing value means there is no usable season: a stored season 4 without an end date
  // begins again as season 1, with its stars and claims cleared.
  if (CanSeasonStart() && (stored == 0 || !StoredKeys::SeasonPassEndDate.Get())) {
    // A new first season. The premium flag and the claims of an older one must not come back later.
    Progress.SetValue(0);
    endDate_ = EndOfNewSeason(LocalNow());
    SeasonNumber.SetValue(0);
    IsPassActivated.SetValue(false);
    ReceivedFreeRewards.Clear();
    ReceivedPassRewards.Clear();
    SetSeasonNumber(1);
    SetCurrentProgress(0);
    SetEndDate(*endDate_);
    StoredKeys::SeasonPassActivated.Set(0);
    SetReceivedFreeRewards({});
    SetReceivedPassRewards({});
    eng::log::Info("season pass: season 1 set up, it ends {}", endDate_->ToString());
  } else if (CanSeasonStart()) {
    Progress.SetValue(GetCurrentProgress());
    // The end date is present in this case, since a missing one took the branch above, so
    // GetEndDate does not have to make one up.
    endDate_ = GetEndDate();
    SeasonNumber.SetValue(stored);
    IsPassActivated.SetValue(StoredKeys::SeasonPassActivated.Get() > 0);
    ReceivedFreeRewards.Assign(ParseList(StoredKeys::SeasonPassReceivedFree.Get(), StoredKeys::SeasonPassReceivedFree.key));
    ReceivedPassRewards.Assign(ParseList(StoredKeys::SeasonPassReceivedPass.Get(), StoredKeys::SeasonPassReceivedPass.key));
    eng::log::Info("season pass: season {} loaded with {} stars, it ends {}", stored, Progress.Value(),
                   endDate_->ToString());
  } else {
    Progress.SetValue(0);
    SeasonNumber.SetValue(0);
    IsPassActivated.SetValue(false);
    ReceivedFreeRewards.Clear();
    ReceivedPassRewards.Clear();
    endDate_.reset();
    // A stored number of 0 sends a later start-up to the first case once a season can start. That
    // case also overwrites the stored flag and claims, which are left alone here.
    SetSeasonNumber(0);
    SetCurrentProgress(0);
  }
  BuildDerivedValues();
}

void SeasonPassManager::BuildDerivedValues() {
  // From here on SetCurrentProgress records and reports changes. Its calls during StartUp came
  // earlier and do not count as progress.
  derived_ = true;
  // This subscription is what fills ClearedLevels and the current step's values at start-up, so it
  // has to come before the recounts at the end, which read ClearedLevels.
  Progress.Subscribe([this](const int& p) { OnProgressChanged(p); }).AddTo(this);
  ClearedLevels.SubscribeChanges([this](const int&) {
    RecountFree();
    RecountPass();
  }).AddTo(this);
  ReceivedFreeRewards.SubscribeAdded([this](const int&) { RecountFree(); }).AddTo(this);
  ReceivedPassRewards.SubscribeAdded([this](const int&) { RecountPass(); }).AddTo(this);
  IsPassActivated.SubscribeChanges([this](const bool&) { RecountPass(); }).AddTo(this);
  // The argument is unused, as the sum is read from both counts. The direct call at the end sets
  // the total even if neither count has changed.
  auto total = [this](const int&) {
    CountOfAvailableRewards.SetValue(CountOfAvailableFreeRewards.Value() + CountOfAvailablePassRewards.Value());
  };
  CountOfAvailableFreeRewards.SubscribeChanges(total).AddTo(this);
  CountOfAvailablePassRewards.SubscribeChanges(total).AddTo(this);
  RecountFree();
  RecountPass();
  total(0);
}

void SeasonPassManager::OnProgressChanged(int progress) {
  // Setting this notifies at once, so a listener on ClearedLevels still sees the previous step's
  // values in the two lines below.
  ClearedLevels.SetValue(GetClearedLevelsCountForProgress(progress));
  CurrentLevelProgress.SetValue(GetCurrentLevelProgressForProgress(progress));
  CurrentLevelProgressMax.SetValue(GetCurrentLevelMaxProgressForProgress(progress));
}

void SeasonPassManager::RecountFree() {
  // Counts steps, not single items: 4 cleared and 3 claimed leaves 1.
  CountOfAvailableFreeRewards.SetValue(ClearedLevels.Value() - ReceivedFreeRewards.Count());
}

void SeasonPassManager::RecountPass() {
  // Without the premium pass nothing is claimable here. Activating it opens all the steps cleared
  // so far: 4 cleared and none claimed goes from 0 to 4.
  CountOfAvailablePassRewards.SetValue(IsPassActivated.Value() ? ClearedLevels.Value() - ReceivedPassRewards.Count() : 0);
}

// ---------------------------------------------------------------- arithmetic

int SeasonPassManager::GetClearedLevelsCountForProgress(int progress) const {
  const auto& steps = Steps();
  // With steps of 5, 10 and 10 stars, 4 stars clear none, 5 clear one, 14 still one, 15 two and 25
  // all three. The sum is wider than int so that large star counts cannot overflow it.
  long long sum = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    sum += steps[i].Stars;
    if (progress < sum) return static_cast<int>(i);
  }
  return static_cast<int>(steps.size());
}

int SeasonPassManager::GetCurrentLevelProgressForProgress(int progress) const {
  const auto& steps = Steps();
  const int cleared = GetClearedLevelsCountForProgress(progress);
  // With those steps, 8 stars clear one step and leave 8 - 5 = 3 in the next. Past the last step
  // the surplus is returned: 30 stars give 5.
  long long before = 0;
  for (int i = 0; i < cleared; ++i) before += steps[static_cast<size_t>(i)].Stars;
  return static_cast<int>(progress - before);
}

int SeasonPassManager::GetCurrentLevelMaxProgressForProgress(int progress) const {
  const auto& steps = Steps();
  if (steps.empty()) return 0;
  // When all steps are cleared the index would be one past the end, so it is held at the last
  // step.
  const int index = std::min(GetClearedLevelsCountForProgress(progress), static_cast<int>(steps.size()) - 1);
  return steps[static_cast<size_t>(index)].Stars;
}

void SeasonPassManager::SetCurrentProgress(int value) {
  // The old values have to be read first, because Progress.SetValue below recalculates them at
  // once. With steps of 5 and 10 stars, going from 4 to 8 leaves 4, 5, 3, 10 and 4 in
  // LastProgressChanges.
  const int oldCleared = derived_ ? ClearedLevels.Value() : 0;
  if (derived_ && value != Progress.Value()) {
    LastProgressChanges[0] = CurrentLevelProgress.Value();
    LastProgressChanges[1] = CurrentLevelProgressMax.Value();
  }
  const int old = Progress.Value();
  StoredKeys::SeasonPassProgress.Set(value);
  StoredKeys::Save();
  Progress.SetValue(value);
  // With no change, or during StartUp, slots 0 and 1 keep what they held and the 0 in slot 4 says
  // that no stars were added.
  if (!derived_ || value == old) {
    LastProgressChanges[2] = LastProgressChanges[3] = LastProgressChanges[4] = 0;
    return;
  }
  LastProgressChanges[2] = CurrentLevelProgress.Value();
  LastProgressChanges[3] = CurrentLevelProgressMax.Value();
  LastProgressChanges[4] = value - old;
  eng::log::Info("season pass: {} stars (was {}), {} of {} steps cleared", value, old, ClearedLevels.Value(),
                 Steps().size());
  // A jump over several steps reports once, with the new count. A reset to 0 reports nothing.
  if (ClearedLevels.Value() > oldCleared)
    LumoraAnalytics::PassStepPassed(ClearedLevels.Value(), SeasonNumber.Value(), IsPassActivated.Value());
}

// ---------------------------------------------------------------- stored values

eng::DateTime SeasonPassManager::GetEndDate() const {
  if (std::optional<eng::DateTime> end = StoredKeys::SeasonPassEndDate.Get()) return *end;
  // The substitute date is only returned, not stored.
  return EndOfNewSeason(LocalNow());
}

void SeasonPassManager::SetEndDate(eng::DateTime date) {
  StoredKeys::SeasonPassEndDate.Set(date);
  StoredKeys::Save();
}

void SeasonPassManager::SetSeasonNumber(int number) {
  StoredKeys::SeasonPassSeasonNumber.Set(number);
  StoredKeys::Save();
  SeasonNumber.SetValue(number);
}

void SeasonPassManager::SetIsSeasonPassActivated(bool value) {
  StoredKeys::SeasonPassActivated.Set(value ? 1 : 0);
  StoredKeys::Save();
  IsPassActivated.SetValue(value);
}

// Writes the store only. The live list has to be changed separately, as WriteNextSeason does.
void SeasonPassManager::SetReceivedFreeRewards(const std::vector<int>& list) {
  StoredKeys::SeasonPassReceivedFree.Set(ListText(list));
  StoredKeys::Save();
}

void SeasonPassManager::SetReceivedPassRewards(const std::vector<int>& list) {
  StoredKeys::SeasonPassReceivedPass.Set(ListText(list));
  StoredKeys::Save();
}

// ---------------------------------------------------------------- seasons

void SeasonPassManager::StartFirstSeason() {
  // Sets only the end date and the number. Stars and claims stay as they are, unlike in
  // WriteNextSeason.
  endDate_ = EndOfNewSeason(LocalNow());
  SetEndDate(*endDate_);
  SetSeasonNumber(1);
  eng::log::Info("season pass: season 1 started, it ends {}", endDate_->ToString());
}

void SeasonPassManager::WriteNextSeason(eng::DateTime now) {
  StoredKeys::SaveTogether together;
  SetSeasonNumber(SeasonNumber.Value() + 1);
  StoredKeys::SeasonPassSeenProgress.Set(0);
  endDate_ = EndOfNewSeason(now);
  SetEndDate(*endDate_);
  SetIsSeasonPassActivated(false);
  ReceivedFreeRewards.Clear();
  SetReceivedFreeRewards({});
  ReceivedPassRewards.Clear();
  SetReceivedPassRewards({});
  // Progress is reset after the claim lists, because the drop in ClearedLevels triggers both
  // recounts. With 3 steps cleared and claimed and the lists still full, they would come to 0 - 3
  // = -3.
  SetCurrentProgress(0);
  eng::log::Info("season pass: season {} started, it ends {}", SeasonNumber.Value(), endDate_->ToString());
}

eng::Task<void> SeasonPassManager::CheckEndOfSeason(BaseScene*) {
  // ending_ covers the time the popup is awaited, when another check could otherwise collect the
  // same rewards.
  if (!CanSeasonStart() || ending_) co_return;
  if (!IsSeasonStarted()) StartFirstSeason();
  const eng::DateTime now = LocalNow();
  // At the exact end time the season still counts as running.
  if (!(*endDate_ < now)) co_return;

  std::vector<RewardItem> leftovers;
  const auto& steps = Steps();
  for (size_t i = 0; i < steps.size() && static_cast<int>(i) < ClearedLevels.Value(); ++i) {
    // The list is indexed from 0 while claims are kept by step number from 1.
    const int step = static_cast<int>(i) + 1;
    if (IsPassActivated.Value() && !IsRewardPassReceived(step)) Merge(leftovers, steps[i].PassRewards);
    if (!IsRewardFreeReceived(step)) Merge(leftovers, steps[i].Rewards);
  }
  eng::log::Info("season pass: season {} ended {}; {} unclaimed rewards", SeasonNumber.Value(), endDate_->ToString(),
                 leftovers.size());
  if (leftovers.empty()) {
    WriteNextSeason(now);
    co_return;
  }
  // The next season is written with the grant: a second check while the popup opens pays nothing.
  ending_ = true;
  eng::Ref<SeasonPassManager> self(this);
  // Keeps the time of the check, so the new season's end is reckoned from it however long the
  // popup takes. The Ref covers a manager destroyed meanwhile.
  auto next = [self, now] {
    if (self) self->WriteNextSeason(now);
  };
  try {
    co_await ClaimRewards(std::move(leftovers), next);
  } catch (...) {
    // Cleared on failure too, or no later check could end the season.
    if (self) self->ending_ = false;
    throw;
  }
  if (self) self->ending_ = false;
}

// ---------------------------------------------------------------- claims

eng::Task<void> SeasonPassManager::ClaimRewards(std::vector<RewardItem> rewards, std::function<void()> mark) {
  co_await ShowRewardPopup(screens::GrantScene(), ToRewardPopupItems(rewards), std::move(mark));
}

eng::Task<bool> SeasonPassManager::ClaimStepReward(int step, bool premium) {
  const auto& steps = Steps();
  // Steps run from 1 to the number cleared, capped by the list. The premium side also needs an
  // active pass, and each side checks its own claims.
  if (step < 1 || step > ClearedLevels.Value() || step > static_cast<int>(steps.size()) ||
      (premium && !IsPassActivated.Value()) || (premium ? IsRewardPassReceived(step) : IsRewardFreeReceived(step))) {
    eng::log::Warn("season pass: step {} {} reward cannot be claimed", step, premium ? "premium" : "free");
    co_return false;
  }
  const SeasonPassStepConfiguration& s = steps[static_cast<size_t>(step - 1)];
  std::vector<RewardItem> rewards = premium ? s.PassRewards : s.Rewards;
  // Taken before the wait, because a new season may begin while the popup is open and the report
  // belongs to the season of the claim.
  const int season = SeasonNumber.Value();
  const bool activated = IsPassActivated.Value();
  // Holds only the step and the side, not this manager: RecordClaim looks the manager up when it
  // runs.
  auto mark = [step, premium] { RecordClaim(step, premium); };
  if (rewards.empty()) {
    // A step without rewards needs no popup, but its claim is still recorded so that it stops
    // counting as claimable.
    StoredKeys::SaveTogether together;
    mark();
  } else {
    co_await ClaimRewards(std::move(rewards), mark);
  }
  LumoraAnalytics::PassStepClaimed(step, season, activated);
  co_return true;
}

eng::Task<bool> SeasonPassManager::ClaimFirstStepPremium() {
  // Unlike ClaimStepReward, this does not ask that step 1 be cleared: an active pass and an
  // unclaimed reward are enough.
  if (!IsPassActivated.Value() || Steps().empty() || IsRewardPassReceived(1)) co_return false;
  std::vector<RewardItem> rewards = Steps().front().PassRewards;
  auto mark = [] { RecordClaim(1, true); };
  if (rewards.empty()) {
    StoredKeys::SaveTogether together;
    mark();
  } else {
    co_await ClaimRewards(std::move(rewards), mark);
  }
  co_return true;
}
