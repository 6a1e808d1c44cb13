// The coins service: every change of the balance goes through it and is published to the
// balance's listeners; the balance never falls below 0.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "board/hud/BuyBoosterButton.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Text.h"
#include "flow/LevelPopups.h"
#include "game/CoinsSystem.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"

namespace {

class Coins : public ::testing::Test {
 protected:
  Coins() {
    eng::Prefs().Open(":memory:");
    StoredKeys::SetCoins(100);
    eng::GameObject::Create("GameManager")->AddComponent<ZiraziRoravManager>();
    coins = CoinsSystem::Get();
    subscription = coins->CoinsChanged().Subscribe([this](const int& n) { heard.push_back(n); });
  }
  eng::Engine engine;
  CoinsSystem* coins = nullptr;
  eng::Subscription subscription;
  std::vector<int> heard;
};

TEST_F(Coins, TheServiceSitsOnTheGameManagerAndKeepsTheStoredBalance) {
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->gameObject(), ZiraziRoravManager::instance->gameObject());
  EXPECT_EQ(coins->Coins(), 100);  // a stored balance survives the first-run defaults
}

TEST_F(Coins, EveryChangeIsStoredAndPublished) {
  coins->BuyCoins(50);
  coins->SpendCoins(30);
  coins->BuyCoins(0);  // an unchanged balance is still published
  coins->SpendCoins(500);  // never below 0
  EXPECT_EQ(heard, (std::vector<int>{150, 120, 120, 0}));
  EXPECT_EQ(StoredKeys::Coins(), 0);
}

TEST_F(Coins, ASpendTheBalanceCannotCoverChangesNothing) {
  EXPECT_FALSE(coins->TrySpendCoins(101));
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(coins->TrySpendCoins(100));
  EXPECT_EQ(heard, (std::vector<int>{0}));
}

TEST_F(Coins, ALateListenerHearsOnlyLaterChanges) {
  coins->BuyCoins(1);
  std::vector<int> late;
  eng::Subscription s = coins->CoinsChanged().Subscribe([&](const int& n) { late.push_back(n); });
  coins->BuyCoins(2);
  EXPECT_EQ(late, (std::vector<int>{103}));
}

}  // namespace
