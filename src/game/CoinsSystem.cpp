/*
 * Keeps the balance in StoredKeys rather than in a member; every gain and spend ends in Store,
 * which saves the new balance before publishing it, so a subscriber that reads it back finds it
 * already stored.
 */
#include "game/CoinsSystem.h"

#include <algorithm>

#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"

CoinsSystem* CoinsSystem::Get() {
  ZiraziRoravManager* manager = ZiraziRoravManager::instance.get();
  return manager ? manager->coinsSystem.get() : nullptr;
}

int CoinsSystem::Coins() const { return StoredKeys::Coins(); }

void CoinsSystem::BuyCoins(int amount) { Store(Coins() + amount); }

void CoinsSystem::SpendCoins(int amount) { Store(std::max(0, Coins() - amount)); }

bool CoinsSystem::TrySpendCoins(int amount) {
  if (Coins() < amount) return false;
  SpendCoins(amount);
  return true;
}

void CoinsSystem::Store(int balance) {
  StoredKeys::SetCoins(balance);
  coinsChanged_.OnNext(balance);
}
