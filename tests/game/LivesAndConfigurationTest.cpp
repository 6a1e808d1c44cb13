// The lives refill on the clock, and the economy's checks of the configuration at load.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/core/Log.h"
#include "engine/json/Context.h"
#include "game/LivesSystem.h"
#include "game/StoredKeys.h"

namespace {

using test::GameFixture;

class Lives : public GameFixture {
 protected:
  Lives() {
    StartGame();
    EditConfig([](GameConfiguration& g) {
      g.maxLives = 5;
      g.timeToNextLife = 1800;
      g.livesRefillCost = 900;
    });
  }
  LivesSystem* Start() {
    auto* lives = manager->gameObject()->AddComponent<LivesSystem>();
    engine.Frame();
    return lives;
  }
};

TEST_F(Lives, BelowTheMaximumALifeComesBackEveryPeriodOfTheClock) {
  StoredKeys::SetLives(1);
  LivesSystem* lives = Start();
  const struct {
    double seconds;  // since the start
    int lives;
  } steps[] = {{1799.5, 1}, {1800, 2}, {3599, 2}, {3 * 1800 + 10, 4}, {20 * 1800, 5}, {30 * 1800, 5}};
  double at = 0;
  for (const auto& s : steps) {
    Advance(s.seconds - at);
    at = s.seconds;
    engine.Frame();
    EXPECT_EQ(lives->Lives(), s.lives) << s.seconds;
  }
  EXPECT_EQ(lives->SecondsToNextLife(), 0);
  // A life spent at the maximum starts a full period.
  StoredKeys::SetLives(4);
  engine.Frame();
  EXPECT_DOUBLE_EQ(lives->SecondsToNextLife(), 1800);
  Advance(1799);
  engine.Frame();
  EXPECT_EQ(lives->Lives(), 4);
}

TEST_F(Lives, ARefillFillsTheLivesOnlyWhenTheCoinsCoverIt) {
  StoredKeys::SetLives(0);
  StoredKeys::SetCoins(899);
  LivesSystem* lives = Start();
  EXPECT_FALSE(lives->Refill());
  EXPECT_EQ(StoredKeys::Lives(), 0);
  EXPECT_EQ(StoredKeys::Coins(), 899);
  StoredKeys::SetCoins(1000);
  EXPECT_TRUE(lives->Refill());
  EXPECT_EQ(StoredKeys::Lives(), 5);
  EXPECT_EQ(StoredKeys::Coins(), 100);
  EXPECT_FALSE(eng::Prefs().Store().HasPendingChanges()) << "coins and lives are saved together";
}

// ---------------------------------------------------------------- configuration checks

class EconomyConfiguration : public GameFixture {
 protected:
  // The shipped configuration with one top-level key replaced.
  static std::string With(const std::string& key, const std::string& value) {
    std::string text = eng::Engine::Get().resources().LoadText("game_configuration").value();
    const size_t at = text.rfind('}');
    return text.substr(0, at) + ", \"" + key + "\": " + value + "}";
  }
};

// What the economy cannot give is told at load, naming the field; the rest of the game still runs
// and the feature stays off (a missing offer is never offered, no rewarded videos, no sales).
TEST_F(EconomyConfiguration, GapsTheEconomyCannotFillAreLoggedNamingTheField) {
  const struct {
    const char* key;
    const char* value;
    const char* message;
  } cases[] = {
      {"specialOffers", R"([{"name": "InitOffer"}, {"name": "AdvancedOffer"}, {"name": "DontGiveUpOffer"},
                           {"name": "SpringOffer"}])",
       "cfg: specialOffers: has no offer named \"WinterOffer\"; that offer is unavailable"},
      // (A shorter list fills the first days of the seven defaults, as every list does.)
      {"dailyBonus", R"([{}, {}, {}, {}, {}, {}, {}, {}])", "cfg: dailyBonus: needs exactly 7 days, got 8"},
      {"rewardedAds", "[]", "cfg: rewardedAds: needs at least one reward; no rewarded videos are offered"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    engine.resources().SetText("cfg", With(c.key, c.value));
    eng::log::LogCapture log;
    EXPECT_NO_THROW(GameConfiguration::Load("cfg"));
    EXPECT_TRUE(log.Contains(c.message)) << (log.lines().empty() ? "" : log.lines().front());
  }
  // The shipped configuration has no gap.
  eng::log::LogCapture log;
  GameConfiguration::Load();
  EXPECT_FALSE(log.Contains("needs"));
  EXPECT_FALSE(log.Contains("has no offer"));
}

TEST_F(EconomyConfiguration, RewardsOfKindsGrantedAsCoinsAreToldAtLoad) {
  eng::log::LogCapture log;
  engine.resources().SetText("cfg", With("rewardedAds", R"([{"type": "Lives", "amount": 2}, {"type": "Bomb", "amount": 1},
                                                            {"type": "Sales1", "amount": 40}])"));
  EXPECT_NO_THROW(GameConfiguration::Load("cfg"));
  EXPECT_TRUE(log.Contains("cfg: rewardedAds[0].type: Lives is granted as 2 coins"));
  EXPECT_TRUE(log.Contains("cfg: rewardedAds[2].type: Sales1 is granted as 40 coins"));
  EXPECT_FALSE(log.Contains("rewardedAds[1]"));
  // The shipped configuration has none.
  log.Clear();
  EXPECT_NO_THROW(GameConfiguration::Load());
  EXPECT_FALSE(log.Contains("granted as"));
}

}  // namespace
