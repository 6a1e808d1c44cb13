/*
 * Gives lives back over time and sells a full refill. The count lives in StoredKeys, while
 * lifeStartedAt_ is kept only in memory; Update and Refill move it and SecondsToNextLife reads it.
 */
#include "game/LivesSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/CoinsSystem.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"

namespace {

double ClockSeconds() { return eng::Engine::Get().clock().SteadySeconds(); }

}  // namespace

int LivesSystem::Lives() const { return StoredKeys::Lives(); }

void LivesSystem::Start() { lifeStartedAt_ = ClockSeconds(); }

void LivesSystem::Update() {
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  if (!config || config->timeToNextLife <= 0) return;
  const double now = ClockSeconds();
  if (Lives() >= config->maxLives) {
    // At the maximum the start keeps following the clock, so the first life lost waits a full
    // period.
    lifeStartedAt_ = now;
    return;
  }
  // Every whole period since the running life started brings one back, up to the maximum.
  const double period = config->timeToNextLife;
  const int earned = static_cast<int>((now - lifeStartedAt_) / period);
  if (earned <= 0) return;
  const int lives = std::min(config->maxLives, Lives() + earned);
  StoredKeys::SetLives(lives);
  // Moving the start by whole periods keeps the remainder: with a period of 1800, a start of 100
  // and now at 3800, 2 lives are earned and the start becomes 3700, leaving 100 seconds counted.
  lifeStartedAt_ = lives >= config->maxLives ? now : lifeStartedAt_ + earned * period;
}

double LivesSystem::SecondsToNextLife() const {
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  if (!config || Lives() >= config->maxLives) return 0;
  return std::max(0.0, config->timeToNextLife - (ClockSeconds() - lifeStartedAt_));
}

bool LivesSystem::Refill() {
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  CoinsSystem* coins = CoinsSystem::Get();
  if (!config || !coins) return false;
  // The coins and the lives change, and are saved, together.
  StoredKeys::SaveTogether together;
  // Payment comes first, so a failed one leaves lives and timer untouched.
  if (!coins->TrySpendCoins(config->livesRefillCost)) return false;
  StoredKeys::SetLives(config->maxLives);
  StoredKeys::Save();
  lifeStartedAt_ = ClockSeconds();
  return true;
}
