/*
 * Turns game moments into named records with text parameters and hands them to the analytics log.
 * The public methods gather context from the game manager, StoredKeys and the live events, then
 * pass through Standard or Event, which choose the back-end. Board code takes the same path
 * through BoardAnalytics once Register has run. The stored counters at the end feed later records,
 * so they have to be updated before the event that should show them.
 */
#include "game/LumoraAnalytics.h"

#include <fmt/format.h>

#include "board/api/AnalyticsApi.h"
#include "board/api/LiveEventsApi.h"
#include "engine/core/Engine.h"
#include "engine/json/EnumNames.h"
#include "engine/services/AnalyticsLog.h"
#include "engine/services/Cloud.h"
#include "engine/services/Services.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"

namespace {

using Params = std::vector<std::pair<std::string, std::string>>;

// The event back-end's predefined events and parameters, by their role.
constexpr const char* kEarnVirtualCurrency = "earn_virtual_currency";
constexpr const char* kSpendVirtualCurrency = "spend_virtual_currency";
constexpr const char* kLevelStartEvent = "level_start";
constexpr const char* kLevelUp = "level_up";
constexpr const char* kLevelEnd = "level_end";
constexpr const char* kValue = "value";
constexpr const char* kVirtualCurrencyName = "virtual_currency_name";
constexpr const char* kItemName = "item_name";
constexpr const char* kLevel = "level";
constexpr const char* kLevelName = "level_name";
constexpr const char* kSuccess = "success";

// Standard and Event differ only in the back-end argument: this one names kStandard, while Event
// leaves it to Record's default. Both take their arguments by value and move them on, so callers
// can hand over a finished list without a copy.
void Standard(std::string name, Params params) {
  eng::AnalyticsLog::Get().Record(std::move(name), std::move(params), eng::AnalyticsLog::kStandard);
}
void Event(std::string name, Params params) { eng::AnalyticsLog::Get().Record(std::move(name), std::move(params)); }

std::string Int(long long v) { return std::to_string(v); }

// The selected level, as text.
std::string Level() {
  ZiraziRoravManager* m = ZiraziRoravManager::instance.get();
  // Without a game manager the level is reported as 0, so a record can still be sent early in the
  // start-up or during a restart. StreakStep and LevelTime fall back the same way.
  return Int(m ? m->lastSelectedLevel() : 0);
}

// A lookup with find leaves the map unchanged, and a booster that was not used counts as 0.
int Count(const std::map<BoosterType, int>& m, BoosterType t) {
  auto it = m.find(t);
  return it == m.end() ? 0 : it->second;
}

// Bomb, Lollipop, Cross: the uses the level records report.
void AddBoosters(Params& p, const std::map<BoosterType, int>& using_) {
  // All three parameters are sent in this fixed order, used or not: a map holding only Bomb with 2
  // gives 2, 0 and 0. Other booster types in the map are not reported.
  for (BoosterType t : {BoosterType::Bomb, BoosterType::Lollipop, BoosterType::Cross})
    p.emplace_back(fmt::format("boosters_{}", eng::NameOf(t)), Int(Count(using_, t)));
}

std::string StreakStep() {
  ZiraziRoravManager* m = ZiraziRoravManager::instance.get();
  return Int(m ? m->GetWinStreakStep() : 0);
}

std::string LevelTime() {
  ZiraziRoravManager* m = ZiraziRoravManager::instance.get();
  return Int(m ? m->GetLevelTime() : 0);
}

// The shared parameter list of the three advertisement events, which keeps their names and order
// identical. The flag goes out as the text "True" or "False", and the level is the one selected at
// the moment of the call.
Params AdParams(bool isRewarded, const std::string& network, const std::string& placement,
                const std::string& location) {
  return {{"rewarded", isRewarded ? "True" : "False"},
          {"network", network},
          {"placement", placement},
          {"from_place", location},
          {"level_id", Level()}};
}

// The board layer's way to the facade.
class BoardAnalytics final : public IAnalytics {
 public:
  // The adapter holds no state; each override forwards to the static method of the same name, so
  // board events and direct calls produce the same records.
  void LevelStart() override { LumoraAnalytics::LevelStart(); }
  void IncLevelAttempts() override { LumoraAnalytics::IncLevelAttempts(); }
  void LevelPassed(int moves, int stars, const std::map<BoosterType, int>& b) override {
    LumoraAnalytics::LevelPassed(moves, stars, b);
  }
  void LevelFailed(const std::map<BoosterType, int>& b) override { LumoraAnalytics::LevelFailed(b); }
  void StarsLeagueNonThreeStarsLevelScore(int score) override { LumoraAnalytics::StarsLeagueNonThreeStarsLevelScore(score); }
  void ItemSpent(SinkResourceType id, int amount, const std::string& context) override {
    LumoraAnalytics::ItemSpent(id, amount, context);
  }
  void SendBackToMenu(const std::string& location) override { LumoraAnalytics::SendBackToMenu(location); }
};

}  // namespace

void LumoraAnalytics::Register() {
  // The static object is created on the first call and lasts until the process ends, so the
  // registered pointer stays valid. A further call registers the same object again.
  static BoardAnalytics board;
  IAnalytics::Register(&board);
}

// ---------------------------------------------------------------- standard events

void LumoraAnalytics::SendStart() { Standard("game_start", {}); }

void LumoraAnalytics::AdStart(bool r, const std::string& n, const std::string& p, const std::string& l) {
  Standard("ad_start", AdParams(r, n, p, l));
}

void LumoraAnalytics::AdComplete(bool r, const std::string& n, const std::string& p, const std::string& l) {
  Standard("ad_complete", AdParams(r, n, p, l));
}

void LumoraAnalytics::AdSkip(bool r, const std::string& n, const std::string& p, const std::string& l) {
  Standard("ad_skip", AdParams(r, n, p, l));
}

// ---------------------------------------------------------------- the event back-end

std::string LumoraAnalytics::CurrencyName(DailyBonusType item) {
  switch (item) {
    case DailyBonusType::Lives:
    case DailyBonusType::Switch: return "Coins";
    case DailyBonusType::Lollipop: return "Mallet";
    default: break;
  }
  const int n = static_cast<int>(item);
  // The upper bound relies on ColorBombBonus being the highest value. An enumerator added after it
  // would be reported as "Coins" until this check is moved, unless the switch above names it.
  if (n < 0 || n > static_cast<int>(DailyBonusType::ColorBombBonus)) return "Coins";
  return eng::NameOf(item);
}

// Reports something the player received. The source is "Premium" when either this item was bought
// or the stored purchase mark is set, so a free bonus also counts as "Premium" while that mark
// stands; "Soft" needs both to be false.
void LumoraAnalytics::ItemAcquired(bool isPurchased, DailyBonusType item, int itemAmount, const std::string& context) {
  const bool purchased = GetPurchasedState();
  const std::string level = Level();
  const std::string currency = CurrencyName(item);
  ZiraziRoravManager* m = ZiraziRoravManager::instance.get();
  const bool starsLeague = m && m->IsStarsLeagueAvailable();
  Params p{{kValue, Int(itemAmount)},
           {kVirtualCurrencyName, currency},
           {"level_id", level},
           {"location", context},
           {"source_type", purchased || isPurchased ? "Premium" : "Soft"},
           {"stars_league", starsLeague ? "1" : "0"}};
  ILiveEvents* events = ILiveEvents::Get();
  // The player's place is added only while a competition is both running and started, the cloud
  // knows the player and the competition has a place for them. Otherwise "event_race" is left out
  // of the record altogether, not sent as 0.
  if (events && events->IsCompetitionRunning() && events->IsCompetitionStarted()) {
    const std::string player = eng::Services::Get().cloud().PlayerId();
    if (!player.empty())
      if (std::optional<int> place = events->CompetitionPlaceOf(player)) p.emplace_back("event_race", Int(*place));
  }
  Event(kEarnVirtualCurrency, std::move(p));
}

// The currency here names how the spending is classed, not the item: bundles and ExtraMoves give
// "Currency", ExtraAdMoves gives "Ad" and everything else "Booster". The item itself goes out
// under its enumeration name.
void LumoraAnalytics::ItemSpent(SinkResourceType itemId, int itemAmount, const std::string& context) {
  const char* currency = "Booster";
  if (itemId == SinkResourceType::BoosterBundle || itemId == SinkResourceType::ExtraMoves ||
      itemId == SinkResourceType::BonusBundle)
    currency = "Currency";
  else if (itemId == SinkResourceType::ExtraAdMoves)
    currency = "Ad";
  Event(kSpendVirtualCurrency, {{kItemName, eng::NameOf(itemId)},
                                {kValue, Int(itemAmount)},
                                {kVirtualCurrencyName, currency},
                                {"level_id", Level()},
                                {"location", context},
                                {"sink_type", GetPurchasedState() ? "Premium" : "Soft"}});
}

// One level start makes two records, one for each back-end, with the level under "level_index" in
// the first and "level_name" in the second. The level is read once, so both carry the same number.
void LumoraAnalytics::LevelStart() {
  const std::string level = Level();
  Standard("level_start", {{"level_index", level}});
  if (ZiraziRoravManager* m = ZiraziRoravManager::instance.get())
    m->SetLevelStartTime(eng::Engine::Get().clock().LocalNow());
  Event(kLevelStartEvent, {{kLevelName, level}});
}

// A passed level is sent as "level_up" and a failed one as "level_end". Only this record carries
// moves and stars. Streak step and time are read from the manager during the call, so it has to
// come before anything changes them for the next level.
void LumoraAnalytics::LevelPassed(int moves, int stars, const std::map<BoosterType, int>& boosterUsing) {
  Params p{{kLevel, Level()},
           {"purchased", GetPurchasedState() ? "purchased" : "none"},
           {"streak_step", StreakStep()},
           {"moves", Int(moves)},
           {"stars", Int(stars)},
           {"time", LevelTime()}};
  AddBoosters(p, boosterUsing);
  Event(kLevelUp, std::move(p));
}

void LumoraAnalytics::LevelFailed(const std::map<BoosterType, int>& boosterUsing) {
  // This event carries an outcome field, and it is always "Fail" because passed levels do not come
  // this way. The remaining fields match those of LevelPassed, apart from moves and stars.
  Params p{{kLevel, Level()},
           {kSuccess, "Fail"},
           {"purchased", GetPurchasedState() ? "purchased" : "none"},
           {"streak_step", StreakStep()},
           {"time", LevelTime()}};
  AddBoosters(p, boosterUsing);
  Event(kLevelEnd, std::move(p));
}

void LumoraAnalytics::PassStepPassed(int passStep, int passIndex, bool activated) {
  Event("pass_step_passed", {{kLevel, Level()},
                             {"pass_step", Int(passStep)},
                             {"pass_index", Int(passIndex)},
                             {"pass_activated", activated ? "True" : "False"}});
}

// Sends the same parameters as PassStepPassed under another event name, so reaching a step and
// claiming its reward can be told apart.
void LumoraAnalytics::PassStepClaimed(int passStep, int passIndex, bool activated) {
  Event("pass_step_claimed", {{kLevel, Level()},
                              {"pass_step", Int(passStep)},
                              {"pass_index", Int(passIndex)},
                              {"pass_activated", activated ? "True" : "False"}});
}

void LumoraAnalytics::BonusRushStepPassed(int rushStep) {
  Event("bonus_rush_step_passed", {{kLevel, Level()}, {"rush_step", Int(rushStep)}});
}

void LumoraAnalytics::StarsLeagueNonThreeStarsLevelScore(int score) {
  Event("elite_stars_league", {{kLevel, Level()}, {"score", Int(score)}});
}

void LumoraAnalytics::StarsLeaguePassedStage(int stage) { Event("elite_stars_league_stage", {{"stage", Int(stage)}}); }

void LumoraAnalytics::SaveProgress(int level) { Event("saveprogress", {{"current_level", Int(level)}}); }

void LumoraAnalytics::LoadProgress(int level, int loadedLevel) {
  Event("loadprogress", {{"current_level", Int(level)}, {"loaded_level", Int(loadedLevel)}});
}

// The caller gives only the step; start level and stage come from the stored settings. A change
// made through SetCompetitionStartLevel or IncreaseCompetitionStage therefore shows up only if it
// happens before this call.
void LumoraAnalytics::CompetitionProgress(int step) {
  const int startLevel = StoredKeys::CompetitionStartLevel.Get();
  const int stage = StoredKeys::CompetitionStage.Get();
  Event("event_race", {{"step", Int(step)}, {"start_level", Int(startLevel)}, {"stage", Int(stage)}});
}

void LumoraAnalytics::CompetitionCompleted(int place, int playersCount) {
  Event("event_race_finished", {{"position", Int(place)}, {"players", Int(playersCount)}});
}

// Sends the name and parameters unchanged to the event back-end, adding neither level nor purchase
// state; a caller who wants those must include them.
void LumoraAnalytics::LogEvent(const std::string& name, std::vector<std::pair<std::string, std::string>> params) {
  Event(name, std::move(params));
}

// ---------------------------------------------------------------- stored counters

void LumoraAnalytics::SetPurchasedState() { StoredKeys::SetCoinsPurchased(true); }
// Clears the mark that GetPurchasedState reads. From then on, spent items and level records are no
// longer reported as those of a buyer.
void LumoraAnalytics::ResetPurchasedState() { StoredKeys::SetCoinsPurchased(false); }
bool LumoraAnalytics::GetPurchasedState() { return StoredKeys::CoinsPurchased(); }
void LumoraAnalytics::IncLevelAttempts() { StoredKeys::SetLevelAttempts(StoredKeys::LevelAttempts() + 1); }
void LumoraAnalytics::ResetLevelAttempts() { StoredKeys::SetLevelAttempts(0); }
// The check separates a missing value from a stored 0: with nothing stored the answer is 1, while
// a stored 0 is returned as 0.
int LumoraAnalytics::GetLevelAttempts() { return StoredKeys::HasLevelAttempts() ? StoredKeys::LevelAttempts() : 1; }
void LumoraAnalytics::SetCompetitionStartLevel(int level) { StoredKeys::CompetitionStartLevel.Set(level); }
void LumoraAnalytics::ResetCompetitionStage() { StoredKeys::CompetitionStage.Set(0); }
// Counts on from the stored stage, so a stored 2 becomes 3; ResetCompetitionStage starts the count
// again at 0.
void LumoraAnalytics::IncreaseCompetitionStage() { StoredKeys::CompetitionStage.Set(StoredKeys::CompetitionStage.Get() + 1); }
void LumoraAnalytics::SetPurchaseLocation(const std::string& pLocation) { StoredKeys::PurchaseInitLocation.Set(pLocation); }
