/*
 * Answers what the win streak has configured and stored, asking the game manager afresh on each
 * call and giving zero or an empty list when it has nothing to offer.
 */
#include "events/WinStreak.h"

#include "game/ZiraziRoravManager.h"

namespace WinStreak {

int StepCount() {
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  return config ? static_cast<int>(config->WinStreakItems.size()) : 0;
}

int StoredStep() {
  ZiraziRoravManager* manager = ZiraziRoravManager::instance.get();
  return manager ? manager->GetWinStreakStep() : 0;
}

std::vector<DailyBonusType> PiecesForStep(int step) {
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  std::vector<DailyBonusType> pieces;
  // Steps count from 1: step 1 reads entry 0, while step 0 or one past the last gives no pieces.
  if (!config || step < 1 || step > static_cast<int>(config->WinStreakItems.size())) return pieces;
  for (const RewardItem& r : config->WinStreakItems[static_cast<size_t>(step - 1)].Rewards) pieces.push_back(r.type);
  return pieces;
}

}  // namespace WinStreak
