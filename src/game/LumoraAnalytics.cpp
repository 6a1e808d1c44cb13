#include "game/LumoraAnalytics.h"

#include "engine/json/EnumNames.h"
#include "engine/services/AnalyticsLog.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"

namespace {
std::string Level() {
  ZiraziRoravManager* m = ZiraziRoravManager::instance.get();
  return std::to_string(m ? m->lastSelectedLevel() : 0);
}
std::string Purchased() { return StoredKeys::CoinsPurchased() ? "purchased" : "none"; }
int Count(const std::map<BoosterType, int>& m, BoosterType t) {
  auto it = m.find(t);
  return it == m.end() ? 0 : it->second;
}
std::string Streak() {
  ZiraziRoravManager* m = ZiraziRoravManager::instance.get();
  return std::to_string(m ? m->GetWinStreakStep() : 0);
}
std::string Time() {
  ZiraziRoravManager* m = ZiraziRoravManager::instance.get();
  return std::to_string(m ? m->GetLevelTime() : 0);
}
}  // namespace

LumoraAnalytics& LumoraAnalytics::Instance() {
  static LumoraAnalytics facade;
  static bool registered = false;
  if (!registered) {
    IAnalytics::Register(&facade);
    registered = true;
  }
  return facade;
}

void LumoraAnalytics::LevelStart() {
  if (ZiraziRoravManager* m = ZiraziRoravManager::instance.get()) m->MarkLevelStart();
  eng::AnalyticsLog::Get().Record("level_start", {{"level", Level()}});
}

void LumoraAnalytics::IncLevelAttempts() {
  StoredKeys::SetLevelAttempts(StoredKeys::LevelAttempts() + 1);
}

void LumoraAnalytics::LevelPassed(int moves, int stars, const std::map<BoosterType, int>& b) {
  eng::AnalyticsLog::Get().Record(
      "level_up", {{"level", Level()},
                   {"purchased", Purchased()},
                   {"streak_step", Streak()},
                   {"moves", std::to_string(moves)},
                   {"stars", std::to_string(stars)},
                   {"time", Time()},
                   {"bomb", std::to_string(Count(b, BoosterType::Bomb))},
                   {"lollipop", std::to_string(Count(b, BoosterType::Lollipop))},
                   {"cross", std::to_string(Count(b, BoosterType::Cross))}});
}

void LumoraAnalytics::LevelFailed(const std::map<BoosterType, int>& b) {
  eng::AnalyticsLog::Get().Record("level_end", {{"level", Level()},
                                                {"success", "Fail"},
                                                {"purchased", Purchased()},
                                                {"streak_step", Streak()},
                                                {"time", Time()},
                                                {"bomb", std::to_string(Count(b, BoosterType::Bomb))},
                                                {"lollipop", std::to_string(Count(b, BoosterType::Lollipop))},
                                                {"cross", std::to_string(Count(b, BoosterType::Cross))}});
}

void LumoraAnalytics::StarsLeagueNonThreeStarsLevelScore(int score) {
  eng::AnalyticsLog::Get().Record("elite_stars_league", {{"level", Level()}, {"score", std::to_string(score)}});
}

void LumoraAnalytics::ItemSpent(SinkResourceType itemId, int itemAmount, const std::string& context) {
  const std::string name = eng::NameOf(itemId);
  const char* currency = "Booster";
  if (itemId == SinkResourceType::BoosterBundle || itemId == SinkResourceType::ExtraMoves ||
      itemId == SinkResourceType::BonusBundle)
    currency = "Currency";
  if (itemId == SinkResourceType::ExtraAdMoves) currency = "Ad";
  eng::AnalyticsLog::Get().Record("spend_virtual_currency", {{"item", name},
                                                             {"amount", std::to_string(itemAmount)},
                                                             {"currency", currency},
                                                             {"level_id", Level()},
                                                             {"location", context},
                                                             {"purchased", Purchased()}});
}
