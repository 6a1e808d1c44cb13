/*
 * Keeps the game's session-wide state: start-up, booster and bonus counts, the win streak, the
 * timing of offers and sales, and what a purchase grants. Awake puts one manager in charge,
 * refreshes the offer flags, loads the configuration and registers the manager; Init then waits
 * for the cloud services before it announces the configuration and migrates old data. Lasting
 * values go through StoredKeys, while the object itself holds the configuration, the streak step
 * of the level being played and the level's start time. Many methods read config without a check,
 * so they may run only after Awake has assigned it. Setters differ in whether they save, so a
 * caller has to know which ones leave that to it.
 */
#include "game/ZiraziRoravManager.h"

#include <algorithm>
#include <string>

#include "board/api/LiveEventsApi.h"
#include "board/hud/BoosterBar.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/CrashReporter.h"
#include "engine/services/Services.h"
#include "framework/BaseScene.h"
#include "framework/FileUtils.h"
#include "framework/SoundManager.h"
#include "framework/TranslatedText.h"
#include "game/AlertPopup.h"
#include "game/CloudServiceManager.h"
#include "game/CoinsSystem.h"
#include "game/LumoraAnalytics.h"
#include "game/ProfileManager.h"
#include "game/RewardedAds.h"
#include "game/Screens.h"
#include "game/StoredKeys.h"

eng::Ref<ZiraziRoravManager> ZiraziRoravManager::instance;

// Gives null while no manager is in charge or before Awake has assigned config. The pointer is
// borrowed from the manager's shared record, so callers must not delete it.
const GameConfiguration* ZiraziRoravManager::Configuration() {
  ZiraziRoravManager* m = instance.get();
  return m && m->config ? m->config.get() : nullptr;
}

namespace {

// Local time from the engine's clock. The offer, sales and level-time code below measures with it,
// and the season offers take their month from it.
eng::DateTime Now() { return eng::Engine::Get().clock().LocalNow(); }

}  // namespace

// ---------------------------------------------------------------- start-up

void ZiraziRoravManager::Awake() {
  // A second manager (a scene loaded again) leaves the first in charge and does nothing more.
  if (ZiraziRoravManager* other = instance.get(); other && other != this) {
    eng::GameObject::Destroy(gameObject());
    return;
  }
  instance = this;
  eng::GameObject::DontDestroyOnLoad(gameObject());
  eng::Services::Get().crashReporter().SetCollectionEnabled(true);
  LumoraAnalytics::Register();
  coinsSystem = gameObject()->GetComponent<CoinsSystem>();
  // The rest of the session can then count on coinsSystem being set, even when the scene's object
  // lacks the component.
  if (!coinsSystem) {
    eng::log::Warn("the game manager's object carries no coins service; one is added");
    coinsSystem = gameObject()->AddComponent<CoinsSystem>();
  }
  // config is not assigned yet at this point. The refresh works from stored keys and the clock; a
  // line added to it that reads config would meet a null pointer here.
  UpdateOfferAndAdsLogic();
  // The one copy of the configuration: the board and every popup read this one. An unreadable
  // resource leaves the record's defaults (the reader has logged the field at fault).
  config = std::make_shared<const GameConfiguration>(GameConfiguration::LoadOrDefaults("game_configuration", configError));
  if (!configError.empty()) eng::log::Error("the configuration's defaults are used");
  // First-run values, not saved here. Should the file only open later in the session (another
  // program held it), the player's progress in it is never put back by this session's, and these
  // first-run values never replace what it holds.
  StoredKeys::KeepProgressLarger();
  // Has to follow the load above, because the starting lives and coins come from the
  // configuration.
  StoredKeys::SetFirstRunDefaults(config->maxLives, config->initialCoins);
  SoundManager::StoreFirstRunSwitches();
  // Registration waits until config is assigned, so code that reaches the manager through
  // IGameManager finds its config-reading methods usable.
  IGameManager::Register(this);
  // Not awaited: Awake returns while Init may still be waiting for the cloud services, so the
  // migration can happen well after the first frame.
  Init().Forget();
}

// Second half of start-up, run as a task since the cloud services take time to initialise. The
// configuration can already be read meanwhile; only its announcement and the migration wait.
eng::Task<void> ZiraziRoravManager::Init() {
  eng::Ref<ZiraziRoravManager> self(this);
  CloudServiceManager* cloud = screens::Find<CloudServiceManager>();
  if (!cloud) {
    eng::log::Error("the game manager finds no cloud services manager: the configuration is not announced and "
                    "stored data is not migrated");
    co_return;
  }
  co_await cloud->WaitInitialization();
  // The manager may have been destroyed during the wait. Touching a member after that would use a
  // dead object, so the reference is tested first.
  if (!self) co_return;
  configLoaded.Invoke();
  MigrateData();
}

// A duplicate that Awake turned away also ends up here. Comparing the pointers keeps it from
// clearing the instance that is still in charge.
void ZiraziRoravManager::OnDestroy() {
  IGameManager::Unregister(this);
  if (instance.get() == this) instance = nullptr;
}

// Runs at each start that gets through Init, so both fixes must be harmless when repeated: the
// first is closed by the tutorial key it sets, the second by emptying the booster count it moves.
void ZiraziRoravManager::MigrateData() {
  // Both fixes change counts that must not be applied twice: their writes reach the disk together.
  StoredKeys::SaveTogether together;
  // Players past the Cross booster's start level who never saw its tutorial get one pack of it;
  // a larger count they already hold stays.
  auto crossStart = config->boosterStartLevel.find(BoosterType::Cross);
  // The comparison is strict: with a start level of 20, a player whose next level is 21 qualifies
  // and one whose next level is 20 does not, since that player can still meet the tutorial.
  if (crossStart != config->boosterStartLevel.end() && crossStart->second < StoredKeys::NextLevel() &&
      !StoredKeys::CrossHelperTutorial.Has()) {
    // A configuration without a pack size for this booster still grants one.
    auto pack = config->ingameBoosterAmount.find(BoosterType::Cross);
    const int amount = pack == config->ingameBoosterAmount.end() ? 1 : pack->second;
    // Takes the larger count rather than the sum: with a pack of 3, a player holding 1 ends with 3
    // and a player holding 5 keeps 5.
    SetBoosterCount(BoosterType::Cross, std::max(GetBoosterCount(BoosterType::Cross), amount));
    // Setting the key that the condition above tests is what stops a second grant at the next
    // start.
    StoredKeys::CrossHelperTutorial.Set("completed");
  }
  // Colour-bomb boosters became the colour-bomb pre-level bonus: they join the bonuses held.
  auto bonusPack = config->ingameBonusAmount.find(BonusType::ColorBomb);
  const int pack = bonusPack == config->ingameBonusAmount.end() ? 0 : bonusPack->second;
  const int boosters = GetBoosterCount(BoosterType::ColorBomb);
  // Only a count above the pack size is moved, and then all of it. With a pack of 3, 5 boosters
  // and 2 bonuses become 0 boosters and 7 bonuses, while 3 boosters stay where they are. A missing
  // pack size counts as 0, so any booster held is moved.
  if (pack < boosters) {
    SetBonusCount(BonusType::ColorBomb, GetBonusesCount(BonusType::ColorBomb) + boosters);
    SetBoosterCount(BoosterType::ColorBomb, 0);
  }
}

// ---------------------------------------------------------------- counters

int ZiraziRoravManager::GetBoosterCount(BoosterType t) { return StoredKeys::Boosters(t); }

// Writes the count and refreshes the booster bar if one is present. It does not call Save, unlike
// SetBonusCount, so a caller that needs the count on disk must save it.
void ZiraziRoravManager::SetBoosterCount(BoosterType t, int count) {
  StoredKeys::SetBoosters(t, count);
  if (BoosterBar* bar = screens::Find<BoosterBar>()) bar->UpdateAmount();
}

int ZiraziRoravManager::GetBonusesCount(BonusType t) { return StoredKeys::Bonuses(t); }

void ZiraziRoravManager::SetBonusCount(BonusType t, int count) {
  StoredKeys::SetBonuses(t, count);
  StoredKeys::Save();
}

// Steps run from 0 to the number of configured items, both included, so the result can be one past
// the last index of WinStreakItems. With 3 items a stored 5 reads as 3 and a stored -1 as 0; the
// stored value itself is not corrected.
int ZiraziRoravManager::GetWinStreakStep() {
  // A configuration with fewer steps than before leaves the streak at its last step.
  const int stored = StoredKeys::WinStreakStep();
  const int steps = static_cast<int>(config->WinStreakItems.size());
  const int step = std::clamp(stored, 0, steps);
  if (step != stored) eng::log::Warn("stored \"win_streak_step_key\" {} is outside the {} steps; it reads as {}", stored, steps, step);
  return step;
}

// Moves the streak from storage into memory for the length of a level. The step must be read
// before the reset, which stores 0; a level abandoned or cut short therefore leaves the streak
// lost unless one of the two methods below writes it back.
void ZiraziRoravManager::SetupWinStreakForLevel() {
  runtimeWinStreakStep_ = GetWinStreakStep();
  UpdateWinStreakStep(true);
}

// With reset the stored step becomes 0. Otherwise the new step is built from the one remembered at
// level start, since the stored one is 0 by then: with 3 items, 1 becomes 2 and 3 stays 3. Below
// the streak's start level the remembered step is written back without an increase.
void ZiraziRoravManager::UpdateWinStreakStep(bool reset) {
  if (reset) {
    StoredKeys::SetWinStreakStep(0);
  } else {
    int step = runtimeWinStreakStep_;
    if (StoredKeys::NextLevel() >= config->winStreakStartLevel &&
        step < static_cast<int>(config->WinStreakItems.size()))
      ++step;
    StoredKeys::SetWinStreakStep(step);
  }
  StoredKeys::Save();
}

// Puts back the step that SetupWinStreakForLevel remembered, neither raised nor lost, so that
// method must have run for this level first.
void ZiraziRoravManager::RestoreWinStreakIfReplayedOldLevel() {
  StoredKeys::SetWinStreakStep(runtimeWinStreakStep_);
  StoredKeys::Save();
}

// Opens when the next level lies beyond the last configured one and the finished levels lack more
// than two stars in total. With one level at 1 star and the rest at 3, 2 are missing and the
// answer is false; another level at 2 stars makes it 3 and true.
bool ZiraziRoravManager::IsStarsLeagueAvailable() {
  const int next = StoredKeys::NextLevel();
  if (next < 2 || next <= config->levelsCount) return false;
  int missing = 0;
  // Stops counting as soon as the third missing star is found, so a long list of levels is walked
  // to its end only when few stars are missing.
  for (int level = 1; level < next && missing <= 2; ++level) missing += 3 - StoredKeys::LevelStars(level);
  return missing > 2;
}

// This and the level accessors below pass straight through to the stored keys. The setters do not
// call Save themselves; SaveSettings does that for their callers.
int ZiraziRoravManager::NextLevel() { return StoredKeys::NextLevel(); }
void ZiraziRoravManager::SetNextLevel(int level) { StoredKeys::SetNextLevel(level); }
int ZiraziRoravManager::LastPlayedLevel() { return StoredKeys::LastPlayedLevel(); }
void ZiraziRoravManager::SetLastPlayedLevel(int level) { StoredKeys::SetLastPlayedLevel(level); }
int ZiraziRoravManager::LevelStars(int level) { return StoredKeys::LevelStars(level); }
void ZiraziRoravManager::SetLevelStars(int level, int stars) { StoredKeys::SetLevelStars(level, stars); }
int ZiraziRoravManager::LevelScore(int level) { return StoredKeys::LevelScore(level); }
void ZiraziRoravManager::SetLevelScore(int level, int score) { StoredKeys::SetLevelScore(level, score); }

// Open from the configured level onward, that level included, until the box is bought.
bool ZiraziRoravManager::IsMoneboxAvailable() {
  return StoredKeys::NextLevel() >= config->moneyBoxStartLevel && !StoredKeys::MoneyBoxBought();
}

int ZiraziRoravManager::MoneyBoxCoins() { return StoredKeys::MoneyBoxCoins(); }

void ZiraziRoravManager::SaveSettings() { StoredKeys::Save(); }

// Starts the profile's own save and does not wait for it, so the progress may not be saved yet
// when this returns. Without a profile manager nothing happens.
void ZiraziRoravManager::SaveCurrentProgress() {
  if (ProfileManager* profile = screens::Find<ProfileManager>()) profile->SaveCurrentProgress().Forget();
}

// ---------------------------------------------------------------- stars league

void ZiraziRoravManager::StarsLeagueWelcomePopupShowed() { StoredKeys::StarsLeagueWelcomePopupShowed.Set(1); }
void ZiraziRoravManager::StarsLeagueWelcomePopupShowReset() { StoredKeys::StarsLeagueWelcomePopupShowed.Set(0); }
bool ZiraziRoravManager::StarsLeagueWelcomePopupWasShow() { return StoredKeys::StarsLeagueWelcomePopupShowed.Get() == 1; }
int ZiraziRoravManager::StarsLeagueCups() { return StoredKeys::StarsLeagueCups.Get(); }

void ZiraziRoravManager::SetStarsLeagueCups(int cups) {
  StoredKeys::StarsLeagueCups.Set(cups);
  StoredKeys::Save();
}

// ---------------------------------------------------------------- level time

void ZiraziRoravManager::SetLevelStartTime(std::optional<eng::DateTime>) { _levelStartTime = Now(); }

// Whole seconds, cut rather than rounded: 59.9 reads as 59. Gives 0 when no start has been
// recorded.
int ZiraziRoravManager::GetLevelTime() const {
  if (!_levelStartTime) return 0;
  return static_cast<int>(eng::TotalSeconds(Now() - *_levelStartTime));
}

// ---------------------------------------------------------------- offers

const OfferItem* ZiraziRoravManager::FindOffer(std::string_view name) {
  // The result points into the configuration's own list, so it is valid only as long as that
  // configuration lives.
  for (const OfferItem& offer : config->specialOffers)
    if (offer.name == name) return &offer;
  // The insert succeeds only the first time a name is missing, so availability checks that run
  // again and again log one error per name.
  if (missingOffers_.insert(std::string(name)).second)
    eng::log::Error("the configuration has no offer \"{}\" in specialOffers: it is not offered", name);
  return nullptr;
}

// Strictly later than the start level: an offer with start level 10 opens when the next level is
// 11. An offer missing from the configuration counts as not started.
bool ZiraziRoravManager::OfferStartedBefore(std::string_view name) {
  const OfferItem* offer = FindOffer(name);
  return offer && offer->startLevel < StoredKeys::NextLevel();
}

bool ZiraziRoravManager::IsInitOfferAvailable() {
  return StoredKeys::InitOffer.Get() == 0 && OfferStartedBefore("InitOffer");
}

// The first offer must have been obtained already, so this one and the first are not available at
// the same time.
bool ZiraziRoravManager::IsAdvancedInitOfferAvailable() {
  return StoredKeys::InitOffer.Get() != 0 && StoredKeys::AdvancedOffer.Get() == 0 && OfferStartedBefore("AdvancedOffer");
}

bool ZiraziRoravManager::IsDontGiveUpOfferAvailable() {
  return StoredKeys::InitOffer.Get() != 0 && StoredKeys::DontGiveUpOffer.Get() == 0 &&
         OfferStartedBefore("DontGiveUpOffer");
}

// Needs three things: not obtained yet, the current local month in the season's list, and the
// start level passed. Unlike the advanced offer it does not depend on the first offer.
bool ZiraziRoravManager::IsWinterOfferAvailable() {
  const int month = Now().month();
  return StoredKeys::WinterOffer.Get() == 0 && std::ranges::find(winterMonthes, month) != winterMonthes.end() &&
         OfferStartedBefore("WinterOffer");
}

bool ZiraziRoravManager::IsSpringOfferAvailable() {
  const int month = Now().month();
  return StoredKeys::SpringOffer.Get() == 0 && std::ranges::find(springMonthes, month) != springMonthes.end() &&
         OfferStartedBefore("SpringOffer");
}

// Looks at the first and the advanced offer only; the season offers and the don't-give-up offer do
// not count.
bool ZiraziRoravManager::AllOfferBought() { return StoredKeys::InitOffer.Get() > 0 && StoredKeys::AdvancedOffer.Get() > 0; }

// The today flag is set by OfferWasShowed and cleared by UpdateOfferAndAdsLogic after more than 30
// minutes, so an expired pause ends at the next refresh and not in this check.
bool ZiraziRoravManager::CouldShowOfferAfterFail() {
  return (IsInitOfferAvailable() || IsAdvancedInitOfferAvailable()) && StoredKeys::AutoShowOfferTodayMode.Get() == 0 &&
         AutoShowOfferLevel < StoredKeys::NextLevel();
}

bool ZiraziRoravManager::CouldShowDontGiveUpOfferAfterFail() {
  return IsDontGiveUpOfferAvailable() && StoredKeys::AutoShowDontGiveUpOfferTodayMode.Get() == 0;
}

// Answers for a repeating cycle of sale and pause, and starts the next cycle itself, so it is not
// a pure query. With a duration of 3 days and a pause of 4, day 2 gives true, day 5 false, and day
// 7.5 resets the cycle and gives true. On the very first call SalesStartTime stores the current
// time, which opens the sale at day 0.
bool ZiraziRoravManager::IsSalesAvailable() {
  if (StoredKeys::NextLevel() < config->SalesStartLevel) return false;
  const double days = eng::TotalDays(Now() - SalesStartTime());
  if (days <= config->SalesDuration) return true;
  if (days <= config->SalesDuration + config->SalesRestartDays) return false;
  // The pause is over: a new cycle starts from the first item.
  SetSalesShown(false);
  SetSalesStartTime(Now());
  SetSalesItemCurrentIndex(0);
  return true;
}

// True for the 30-day period of an offer, for the lasting switch set by DisableAd, or for an
// activated pass. The 30-day flag is read as last written, so its expiry shows only after
// UpdateOfferAndAdsLogic has run.
bool ZiraziRoravManager::IsAdsFreeMode() {
  if (StoredKeys::AdsFreeMode.Get() == 1 || StoredKeys::DisableAd.Get() == 1) return true;
  ILiveEvents* events = ILiveEvents::Get();
  return events && events->IsPassActivated();
}

bool ZiraziRoravManager::IsSpecialEffectApplied(std::string_view effect) {
  return effect == "disableAd" && StoredKeys::DisableAd.Get() == 1;
}

bool ZiraziRoravManager::IsInitOfferWasShowed() { return StoredKeys::InitOfferShowed.Get() > 0; }
void ZiraziRoravManager::SetInitOfferWasShowed() { StoredKeys::InitOfferShowed.Set(1); }
bool ZiraziRoravManager::IsAdvancedInitOfferWasShowed() { return StoredKeys::AdvancedInitOfferShowed.Get() > 0; }
void ZiraziRoravManager::SetAdvancedInitOfferWasShowed() { StoredKeys::AdvancedInitOfferShowed.Set(1); }

// Flag and time belong together: the refresh measures from this time to decide when the flag may
// be cleared.
void ZiraziRoravManager::OfferWasShowed() {
  StoredKeys::AutoShowOfferTodayMode.Set(1);
  SetOfferAutoShowTime();
}

void ZiraziRoravManager::DontGiveUpOfferWasShowed() {
  StoredKeys::AutoShowDontGiveUpOfferTodayMode.Set(1);
  SetDontGiveUpOfferAutoShowTime();
}

// A missing time reads as now and is not stored, so the elapsed time comes out as about zero on
// each such read. StoredOrNow below differs by keeping the time it makes up.
eng::DateTime ZiraziRoravManager::OfferAutoShowTime() { return StoredKeys::OfferAutoShowTime.Get().value_or(Now()); }
void ZiraziRoravManager::SetOfferAutoShowTime(std::optional<eng::DateTime>) { StoredKeys::OfferAutoShowTime.Set(Now()); }
// The don't-give-up offer's window shares the stored time of the other auto-show.
eng::DateTime ZiraziRoravManager::DontGiveUpOfferAutoShowTime() { return OfferAutoShowTime(); }
void ZiraziRoravManager::SetDontGiveUpOfferAutoShowTime(std::optional<eng::DateTime>) {
  StoredKeys::OfferAutoShowTime.Set(Now());
}
eng::DateTime ZiraziRoravManager::OfferBoughtTime() { return StoredKeys::OfferBoughtTime.Get().value_or(Now()); }
void ZiraziRoravManager::SetOfferBoughtTime(std::optional<eng::DateTime>) { StoredKeys::OfferBoughtTime.Set(Now()); }
eng::DateTime ZiraziRoravManager::AdvancedOfferBoughtTime() {
  return StoredKeys::AdvancedOfferBoughtTime.Get().value_or(Now());
}
void ZiraziRoravManager::SetAdvancedOfferBoughtTime(std::optional<eng::DateTime>) {
  StoredKeys::AdvancedOfferBoughtTime.Set(Now());
}
// Stays empty when nothing is stored, so that UpdateOfferAndAdsLogic can tell "never granted" from
// "granted just now".
std::optional<eng::DateTime> ZiraziRoravManager::TemporaryTimeFreeBoughtTime() {
  return StoredKeys::TemporaryTimeFreeBoughtTime.Get();
}
void ZiraziRoravManager::SetTemporaryTimeFreeBoughtTime(std::optional<eng::DateTime>) {
  StoredKeys::TemporaryTimeFreeBoughtTime.Set(Now());
}

namespace {
// A time read as now, and stored, when none is kept.
eng::DateTime StoredOrNow(const StoredKeys::TimeKey& key) {
  if (std::optional<eng::DateTime> t = key.Get()) return *t;
  const eng::DateTime now = Now();
  // Storing the first answer gives later reads a fixed point to measure from. Without it the start
  // would move along with the clock and the elapsed time would never grow.
  key.Set(now);
  return now;
}
}  // namespace

eng::DateTime ZiraziRoravManager::InitOfferInMainMenuAutoShowTime() {
  return StoredOrNow(StoredKeys::InitOfferInMainMenuAutoShowTime);
}
void ZiraziRoravManager::SetInitOfferInMainMenuAutoShowTime(eng::DateTime t) {
  StoredKeys::InitOfferInMainMenuAutoShowTime.Set(t);
}
eng::DateTime ZiraziRoravManager::SalesStartTime() { return StoredOrNow(StoredKeys::SalesStartTime); }
void ZiraziRoravManager::SetSalesStartTime(eng::DateTime t) { StoredKeys::SalesStartTime.Set(t); }

int ZiraziRoravManager::WinterOfferCheckShowCounter() { return StoredKeys::WinterOfferCheckShowCounter.Get(); }
void ZiraziRoravManager::SetWinterOfferCheckShowCounter(int n) { StoredKeys::WinterOfferCheckShowCounter.Set(n); }
int ZiraziRoravManager::SpringOfferCheckShowCounter() { return StoredKeys::SpringOfferCheckShowCounter.Get(); }
void ZiraziRoravManager::SetSpringOfferCheckShowCounter(int n) { StoredKeys::SpringOfferCheckShowCounter.Set(n); }
bool ZiraziRoravManager::IsNewGamePopupShown() { return StoredKeys::NewGamePopupShown.Get() == 1; }
void ZiraziRoravManager::SetNewGamePopupShown(bool shown) { StoredKeys::NewGamePopupShown.Set(shown ? 1 : 0); }
bool ZiraziRoravManager::IsSalesShown() { return StoredKeys::SalesShown.Get() == 1; }
void ZiraziRoravManager::SetSalesShown(bool shown) { StoredKeys::SalesShown.Set(shown ? 1 : 0); }
int ZiraziRoravManager::SalesItemCurrentIndex() { return StoredKeys::SalesCurrentIndex.Get(); }

void ZiraziRoravManager::SetSalesItemCurrentIndex(int index) {
  const int count = static_cast<int>(config->SaleItems.size());
  // An empty list must leave here, because the remainder below would divide by zero.
  if (count == 0) {
    eng::log::Error("the configuration has no sales items; the sales chain stays at its first place");
    StoredKeys::SalesCurrentIndex.Set(0);
    return;
  }
  // Wraps round at the end of the chain: with 5 items, index 4 stays 4 and index 5 becomes 0, so a
  // caller can pass the current index plus one.
  StoredKeys::SalesCurrentIndex.Set(index % count);
}

// Brings the time-dependent flags up to date: it reopens the automatic offers whose pause is over,
// works out the ad-free flag again, and saves once at the end. Between two calls the flags keep
// their old values, however much time passes.
void ZiraziRoravManager::UpdateOfferAndAdsLogic() {
  const eng::DateTime now = Now();
  if (StoredKeys::AutoShowOfferTodayMode.Get() == 1 && eng::TotalMinutes(now - OfferAutoShowTime()) > 30)
    StoredKeys::AutoShowOfferTodayMode.Set(0);

  // An offer obtained without its bought time would read that time as now at every refresh and
  // keep the game free of interstitials for ever: the time is stored once, so the 30 days run.
  auto boughtTime = [&](const StoredKeys::IntKey& flag, const StoredKeys::TimeKey& time) -> std::optional<eng::DateTime> {
    // A flag of 0 means the offer was not obtained, so it adds no ad-free time, even if a time is
    // stored for it.
    if (flag.Get() <= 0) return std::nullopt;
    if (std::optional<eng::DateTime> t = time.Get()) return t;
    eng::log::Warn("\"{}\" was obtained without its time \"{}\"; its 30 days without interstitials start now",
                   flag.key, time.key);
    time.Set(now);
    return now;
  };
  // Worked out afresh from the three purchase times, where a single one younger than 30 days is
  // enough: a first offer from 40 days ago and a temporary period from 10 days ago still give
  // true.
  bool adsFree = false;
  for (std::optional<eng::DateTime> since :
       {boughtTime(StoredKeys::InitOffer, StoredKeys::OfferBoughtTime),
        boughtTime(StoredKeys::AdvancedOffer, StoredKeys::AdvancedOfferBoughtTime), TemporaryTimeFreeBoughtTime()})
    if (since && eng::TotalDays(now - *since) < 30) adsFree = true;
  // Overwrites whatever was there. Code that switches the flag on must also store one of the times
  // above, or the next refresh takes it away again.
  StoredKeys::AdsFreeMode.Set(adsFree ? 1 : 0);

  if (StoredKeys::AutoShowDontGiveUpOfferTodayMode.Get() == 1 &&
      eng::TotalHours(now - DontGiveUpOfferAutoShowTime()) > 24)
    StoredKeys::AutoShowDontGiveUpOfferTodayMode.Set(0);

  RewardedAdsSystem::ResetOnNewDay();
  StoredKeys::Save();
}

// ---------------------------------------------------------------- grants

eng::Task<void> ZiraziRoravManager::ShowRewardsPopup(std::vector<RewardPopupItem> items, std::function<void()> mark) {
  co_await ShowRewardPopup(screens::GrantScene(), std::move(items), std::move(mark));
}

// Grants an offer's contents: it picks the analytics context, prepares the record of the purchase,
// shows the rewards, then reports them and refreshes the screens. The offer is taken by value
// because the task goes on after its caller has moved on.
eng::Task<void> ZiraziRoravManager::CommitSpecialOffer(OfferItem offer, DailyBonusType offerType) {
  eng::Ref<ZiraziRoravManager> self(this);
  const char* context = LumoraAnalytics::TCInitOffer;
  switch (offerType) {
    case DailyBonusType::DontGiveUpOffer: context = LumoraAnalytics::TCDontGiveUpOffer; break;
    case DailyBonusType::AdvancedOffer: context = LumoraAnalytics::TCAdvancedOffer; break;
    case DailyBonusType::WinterOffer: context = LumoraAnalytics::TCWinterOffer; break;
    case DailyBonusType::SpringOffer: context = LumoraAnalytics::TCSpringOffer; break;
    case DailyBonusType::Offer: break;
    default: context = LumoraAnalytics::TCShopBundle; break;
  }
  // The offer's flag and times are recorded with its contents: both or neither.
  auto mark = [offerType] {
    switch (offerType) {
      case DailyBonusType::Offer:
        StoredKeys::InitOffer.Set(1);
        StoredKeys::OfferBoughtTime.Set(Now());
        break;
      case DailyBonusType::DontGiveUpOffer: StoredKeys::DontGiveUpOffer.Set(1); break;
      case DailyBonusType::AdvancedOffer:
        StoredKeys::AdvancedOffer.Set(1);
        StoredKeys::AdvancedOfferBoughtTime.Set(Now());
        break;
      case DailyBonusType::WinterOffer: StoredKeys::WinterOffer.Set(1); break;
      case DailyBonusType::SpringOffer: StoredKeys::SpringOffer.Set(1); break;
      default: break;
    }
    // The ad-free period is given by exclusion: a type added to the enum later gets it too unless
    // it is named here.
    if (offerType != DailyBonusType::DontGiveUpOffer && offerType != DailyBonusType::BundleBasic &&
        offerType != DailyBonusType::BundlePrestige) {
      // The flag acts at once, and the time is what lets the next refresh keep it for 30 days.
      StoredKeys::AdsFreeMode.Set(1);
      StoredKeys::TemporaryTimeFreeBoughtTime.Set(Now());
    }
  };
  std::vector<RewardPopupItem> items;
  auto add = [&items](RewardPopupItemType type, int amount) {
    // Contents the offer does not have are left out of the popup's list.
    if (amount > 0) items.emplace_back(type, amount);
  };
  add(RewardPopupItemType::Lollipop, offer.numLollipop);
  add(RewardPopupItemType::Bomb, offer.numBomb);
  add(RewardPopupItemType::ColorBomb, offer.numColorBomb);
  add(RewardPopupItemType::Cross, offer.numCross);
  add(RewardPopupItemType::BombBonus, offer.numBombBonus);
  add(RewardPopupItemType::LineBonus, offer.numLineBonus);
  add(RewardPopupItemType::Coins, offer.numCoins);
  // The reports and screen updates below wait for this task to finish.
  co_await ShowRewardsPopup(std::move(items), mark);

  // Coins are reported under the offer's own type, and each other item under the type of that
  // item.
  const std::pair<DailyBonusType, int> reports[] = {
      {offerType, offer.numCoins},          {DailyBonusType::Bomb, offer.numBomb},
      {DailyBonusType::ColorBomb, offer.numColorBomb}, {DailyBonusType::Lollipop, offer.numLollipop},
      {DailyBonusType::Cross, offer.numCross},         {DailyBonusType::LineBonus, offer.numLineBonus},
      {DailyBonusType::BombBonus, offer.numBombBonus}};
  for (const auto& [type, amount] : reports) LumoraAnalytics::ItemAcquired(true, type, amount, context);
  // Either view may be absent, depending on the screen the purchase was made from, so each is
  // refreshed only if found.
  if (BoosterBar* bar = screens::Find<BoosterBar>()) bar->UpdateAmount();
  if (ILevelMapView* map = screens::Find<ILevelMapView>()) map->UpdateAdsAndOfferState();
}

// The box is marked as bought before the map's button is refreshed, so IsMoneboxAvailable already
// answers false when the map looks.
void ZiraziRoravManager::CommitMoneyBox(const std::string& context) {
  StoredKeys::SetMoneyBoxBought();
  LumoraAnalytics::ItemAcquired(true, DailyBonusType::CoinBox, StoredKeys::MoneyBoxCoins(), context);
  if (ILevelMapView* map = screens::Find<ILevelMapView>()) map->UpdateMoneyboxButtonState();
}

// The sales popup hands out the item itself; salesItemIndex must already hold the place of the
// item bought.
void ZiraziRoravManager::CommitSalesItem() {
  if (ISalesPopup* sales = screens::Find<ISalesPopup>()) sales->GetReward(salesItemIndex).Forget();
}

// Turns an effect's name into its action. Names it does not know are ignored, and a name added
// here needs its counterpart in IsSpecialEffectApplied.
void ZiraziRoravManager::ProcessSpecialEffect(std::string_view effect) {
  if (effect == "disableAd") DisableAd().Forget();
}

// Switches ads off for good and tells the player once. The flag is set before the alert is
// awaited, so a second call, even while the alert is open, leaves at the first line and shows
// nothing.
eng::Task<void> ZiraziRoravManager::DisableAd() {
  if (StoredKeys::DisableAd.Has() && StoredKeys::DisableAd.Get() == 1) co_return;
  StoredKeys::DisableAd.Set(1);
  co_await AlertPopup::Show(screens::GrantScene(), TranslatedText::GetDisableAdDescriptionTitleText(),
                            TranslatedText::GetDisableAdDescriptionText());
}
