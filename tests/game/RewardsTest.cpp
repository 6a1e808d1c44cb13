// The grant of a reward list: what each kind adds to, in list order, with the caller's mark saved
// together with it (also across a killed process), and the plain reward popup that grants once.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "GameFixture.h"
#include "engine/json/EnumNames.h"
#include "engine/storage/KeyValueStore.h"
#include "flow/RewardPopup.h"
#include "game/CoinsSystem.h"
#include "game/StoredKeys.h"

namespace {

using test::GameFixture;

// The 100 coins set here are the base of the balances expected below, such as 110 and 115, 125 or
// 140. A test that needs another start sets its own.
class Rewards : public GameFixture {
 protected:
  Rewards() {
    StartGame();
    StoredKeys::SetCoins(100);
  }
};

TEST_F(Rewards, EachKindIsGrantedWhereItBelongsAndOtherKindsAreCoins) {
  const struct {
    // Each row grants 5 of one kind and lists every counter, so an amount that lands in a second
    // place fails as well. The last row is a number outside the enumeration, which must also end
    // up as coins.
    DailyBonusType type;
    int coins, lollipop, bomb, cross, colorBombBooster, line, bombBonus, colorBombBonus;
  } cases[] = {
      {DailyBonusType::Coins1, 5, 0, 0, 0, 0, 0, 0, 0},
      {DailyBonusType::Coins6, 5, 0, 0, 0, 0, 0, 0, 0},
      {DailyBonusType::Lollipop, 0, 5, 0, 0, 0, 0, 0, 0},
      {DailyBonusType::Bomb, 0, 0, 5, 0, 0, 0, 0, 0},
      {DailyBonusType::Cross, 0, 0, 0, 5, 0, 0, 0, 0},
      // The colour-bomb item raises the pre-level bonus, never the booster.
      {DailyBonusType::ColorBomb, 0, 0, 0, 0, 0, 0, 0, 5},
      {DailyBonusType::LineBonus, 0, 0, 0, 0, 0, 5, 0, 0},
      {DailyBonusType::BombBonus, 0, 0, 0, 0, 0, 0, 5, 0},
      {DailyBonusType::ColorBombBonus, 0, 0, 0, 0, 0, 0, 0, 5},
      {DailyBonusType::Lives, 5, 0, 0, 0, 0, 0, 0, 0},
      {DailyBonusType::Switch, 5, 0, 0, 0, 0, 0, 0, 0},
      {DailyBonusType::Offer, 5, 0, 0, 0, 0, 0, 0, 0},
      {DailyBonusType::BundleExtra, 5, 0, 0, 0, 0, 0, 0, 0},
      {DailyBonusType::Pass, 5, 0, 0, 0, 0, 0, 0, 0},
      {DailyBonusType::Sales2, 5, 0, 0, 0, 0, 0, 0, 0},
      {static_cast<DailyBonusType>(99), 5, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // Wipes what the case before has granted, since the expected numbers are totals and not
    // differences.
    eng::Prefs().DeleteAll();
    StoredKeys::SetCoins(0);
    GrantRewards({RewardPopupItem(c.type, 5)});
    // The kind is named by its number in a failure, which also works for 99, a value without a
    // name.
    const std::string name = std::to_string(static_cast<int>(c.type));
    EXPECT_EQ(StoredKeys::Coins(), c.coins) << name;
    EXPECT_EQ(StoredKeys::Boosters(BoosterType::Lollipop), c.lollipop) << name;
    EXPECT_EQ(StoredKeys::Boosters(BoosterType::Bomb), c.bomb) << name;
    EXPECT_EQ(StoredKeys::Boosters(BoosterType::Cross), c.cross) << name;
    // Zero in every row: this is the check that the colour-bomb item does not reach the booster of
    // the same name.
    EXPECT_EQ(StoredKeys::Boosters(BoosterType::ColorBomb), c.colorBombBooster) << name;
    EXPECT_EQ(StoredKeys::Bonuses(BonusType::Line), c.line) << name;
    EXPECT_EQ(StoredKeys::Bonuses(BonusType::Bomb), c.bombBonus) << name;
    EXPECT_EQ(StoredKeys::Bonuses(BonusType::ColorBomb), c.colorBombBonus) << name;
  }
  // Ads-free shows but grants nothing.
  eng::Prefs().DeleteAll();
  GrantRewards({RewardPopupItem(RewardPopupItemType::AdsFree, 30)});
  EXPECT_EQ(StoredKeys::Coins(), 0);
}

TEST_F(Rewards, ItemsAreGrantedSeparatelyInListOrderThenTheMarkAndOneSave) {
  std::vector<int> balances;
  eng::Subscription s = CoinsSystem::Get()->CoinsChanged().Subscribe([&](const int& n) { balances.push_back(n); });
  // Starts at a value no balance has, so a mark that did not run cannot pass for one that did.
  int coinsAtMark = -1;
  GrantRewards({{RewardPopupItemType::Coins, 10}, {RewardPopupItemType::LineBonus, 1}, {RewardPopupItemType::Coins, 5}},
               [&] { coinsAtMark = StoredKeys::Coins(); });
  // Two coin items give two changes, 100 + 10 = 110 and then 115. A grant that summed them first
  // would report 115 once.
  EXPECT_EQ(balances, (std::vector<int>{110, 115}));
  EXPECT_EQ(coinsAtMark, 115) << "the mark comes after every item";
  // Nothing may be left to write after the call, the mark included, so the caller needs no save of
  // its own.
  EXPECT_FALSE(eng::Prefs().Store().HasPendingChanges());
}

// The child grants coins and a bonus (whose count alone would save at once) with a mark, and is
// killed in the middle of the grant, just before the mark, or right after the step.
TEST(RewardsKilled, AChildKilledDuringTheGrantKeepsGrantAndMarkTogetherOrNeither) {
  // The process id keeps test runs at the same time from sharing one file.
  const std::string path = ::testing::TempDir() + "/rewards-killed-" + std::to_string(::getpid()) + ".db";
  for (int killAt : {0, 1, 2}) {
    std::filesystem::remove(path);
    {
      // The inner block ends the store's life before the fork, so the child does not inherit an
      // open one and opens the file for itself.
      eng::KeyValueStore store;
      ASSERT_TRUE(store.Open(path));
      store.SetInt("num_coins", 100);
      ASSERT_TRUE(store.Save());
    }
    // A separate process is needed because SIGKILL cannot be caught: no destructor or exit handler
    // gets to write what is still pending, and the test itself survives.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      eng::Engine engine;
      eng::Prefs().Open(path);
      {
        // Builds just the two components, without a scene or a popup. The scope ends before the
        // grant begins.
        eng::BuildScope scope;
        eng::GameObject* go = eng::GameObject::Create("GameManager");
        go->AddComponent<CoinsSystem>();
        go->AddComponent<ZiraziRoravManager>();
      }
      // The order is part of the test: the bonus comes first, so a kill on the first change of the
      // coins falls between the two items.
      const std::vector<RewardPopupItem> items = {{RewardPopupItemType::LineBonus, 2}, {RewardPopupItemType::Coins, 50}};
      if (killAt == 0) {
        // Killed once the bonus has been counted, before the coins.
        eng::Subscription s = CoinsSystem::Get()->CoinsChanged().Subscribe([](const int&) { ::kill(::getpid(), SIGKILL); });
        GrantRewards(items, [] { StoredKeys::DailyBonusDay.Set(3); });
      } else {
        // With 1 the child dies inside the mark, before the day is set. With 2 the mark completes,
        // GrantRewards returns, and the kill follows at once.
        GrantRewards(items, [killAt] {
          if (killAt == 1) ::kill(::getpid(), SIGKILL);
          StoredKeys::DailyBonusDay.Set(3);
        });
        ::kill(::getpid(), SIGKILL);
      }
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that missed its kill point would end through _exit with status 0. Insisting on the
    // signal keeps such a run from passing as a test of the kill.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << killAt;
    // A new store reads what reached the file, not what the child had in memory.
    eng::KeyValueStore store;
    ASSERT_TRUE(store.Open(path));
    // Both items must be there: 100 + 50 = 150 coins and 2 bonuses. A bonus with the coins still
    // at 100 is neither granted nor untouched, so the check below fails.
    const bool granted = store.GetInt("num_coins") == 150 && store.GetInt("num_bonuses_0") == 2;
    const bool untouched = store.GetInt("num_coins") == 100 && !store.HasKey("num_bonuses_0");
    const bool marked = store.GetInt("daily_bonus_day") == 3;
    EXPECT_TRUE((granted && marked) || (untouched && !marked))
        << "killed at " << killAt << ": coins " << store.GetInt("num_coins") << ", bonuses "
        << store.GetInt("num_bonuses_0") << ", day " << store.GetInt("daily_bonus_day");
    // Rules out a grant that keeps nothing at all: in the last case the kill comes right after the
    // call, so everything must be saved by the time it returns.
    EXPECT_EQ(granted, killAt == 2) << killAt;
  }
  std::filesystem::remove(path);
  // The store may leave these companion files next to the database. Removing one that does not
  // exist is not an error.
  std::filesystem::remove(path + "-wal");
  std::filesystem::remove(path + "-shm");
}

TEST_F(Rewards, ThePopupGrantsOnceShowsEachItemAndClosesAfterItsReveal) {
  // The task stands for the whole showing and ends when the popup has closed, so it is kept and
  // checked further down.
  eng::Task<void> shown = ShowRewardPopup(scene, {{RewardPopupItemType::Coins, 25}, {RewardPopupItemType::Bomb, 2},
                                                  {RewardPopupItemType::ColorBombBonus, 1}});
  ASSERT_TRUE(WaitFor([&] { return Shown<RewardPopup>() != nullptr; }));
  RewardPopup* popup = Shown<RewardPopup>();
  EXPECT_EQ(StoredKeys::Coins(), 125) << "granted when handed over";
  EXPECT_EQ(StoredKeys::Boosters(BoosterType::Bomb), 2);
  int visible = 0;
  // Adds 1 for each active slot. The popup has more slots than the three items, and the spare ones
  // must stay hidden.
  for (auto& r : popup->rewards) visible += r->gameObject()->activeSelf();
  EXPECT_EQ(visible, 3);
  EXPECT_EQ(popup->rewardCountLabels[1]->text(), "2");
  popup->OnClick();  // during the reveal: the rest shows at once
  ASSERT_TRUE(WaitFor([&] { return popup->revealed(); }, 120));
  EXPECT_FLOAT_EQ(popup->rewards[2]->color().a, 1);
  engine.RunSeconds(0.3);
  Screenshot("reward-popup.png");
  // The end of the reveal is not the end of the task: the popup still waits for a tap.
  EXPECT_FALSE(shown.IsCompleted());
  // The same call as before, but with the reveal over it now closes the popup.
  popup->OnClick();
  ASSERT_TRUE(WaitFor([&] { return shown.IsCompleted(); }));
  EXPECT_EQ(StoredKeys::Coins(), 125) << "granted once";
}

TEST_F(Rewards, WithoutASceneToShowThemTheRewardsAreStillGranted) {
  int marks = 0;
  // Without a scene there is nothing to wait for, so the task is complete on return. The grant and
  // its mark must still happen, once each: 100 + 40 = 140.
  eng::Task<void> t = ShowRewardPopup(nullptr, {{RewardPopupItemType::Coins, 40}}, [&] { ++marks; });
  EXPECT_TRUE(t.IsCompleted());
  EXPECT_EQ(StoredKeys::Coins(), 140);
  EXPECT_EQ(marks, 1);
}

}  // namespace
