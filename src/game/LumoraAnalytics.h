#pragma once
// The analytics facade: level, item and event records, sent to the analytics back-ends (recorded
// locally on this machine).

#include <map>
#include <string>

#include "board/api/AnalyticsApi.h"

class LumoraAnalytics : public IAnalytics {
 public:
  static constexpr const char* TCDuringGameplay = IAnalytics::TCDuringGameplay;

  // The one facade, registered for the board layer on first use.
  static LumoraAnalytics& Instance();

  void LevelStart() override;
  void IncLevelAttempts() override;
  void LevelPassed(int moves, int stars, const std::map<BoosterType, int>& boosterUsing) override;
  void LevelFailed(const std::map<BoosterType, int>& boosterUsing) override;
  void StarsLeagueNonThreeStarsLevelScore(int score) override;
  void ItemSpent(SinkResourceType itemId, int itemAmount, const std::string& transactionContext) override;
  void SendBackToMenu(const std::string&) override {}
};
