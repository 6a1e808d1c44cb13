#pragma once
// What the board and the in-level scene report to the analytics facade. The game's facade
// registers itself here; without one nothing is reported.

#include <map>
#include <string>

#include "board/model/Enums.h"

class IAnalytics {
 public:
  // The context of items spent during a level, and of leaving a level.
  static constexpr const char* TCDuringGameplay = "DuringGameplay";

  virtual ~IAnalytics() = default;
  virtual void LevelStart() = 0;
  virtual void IncLevelAttempts() = 0;
  virtual void LevelPassed(int moves, int stars, const std::map<BoosterType, int>& boosterUsing) = 0;
  virtual void LevelFailed(const std::map<BoosterType, int>& boosterUsing) = 0;
  virtual void StarsLeagueNonThreeStarsLevelScore(int score) = 0;
  virtual void ItemSpent(SinkResourceType itemId, int itemAmount, const std::string& transactionContext) = 0;
  virtual void SendBackToMenu(const std::string& location) = 0;

  static IAnalytics* Get() { return instance_; }
  static void Register(IAnalytics* a) { instance_ = a; }
  static void Unregister(IAnalytics* a) {
    if (instance_ == a) instance_ = nullptr;
  }

 private:
  static inline IAnalytics* instance_ = nullptr;
};
