/*
 * Tests how the game configuration is read from JSON, how its look-ups choose between overrides
 * and defaults, and how loading deals with unusable values. Some tests parse text straight into
 * the record, which shows its bare defaults and the way partial input is merged into them. Others
 * load a named engine resource, which adds the bounds checks and their warnings, or start the game
 * manager and compare what it and the board hold. The last test loads the shipped resource and
 * checks the relations between its values that the game relies on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "board/model/GameConfiguration.h"
#include "board/model/Level.h"
#include "board/model/GameplayConstants.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "engine/storage/Settings.h"
#include "board/turn/GameBoard.h"
#include "game/ZiraziRoravManager.h"

namespace {

// Parses without the bounds checks of GameConfiguration::Load, so an empty object leaves the zoom
// at 0 here, where loading would replace it. The second argument is the name under which the text
// is parsed.
GameConfiguration Read(const std::string& text) {
  return eng::json::FromJson<GameConfiguration>(text, "game_configuration");
}

// The engine supplies the resources and the screen size that some of the tests use, and a fresh
// one is made for every test.
class GameConfigurationTest : public ::testing::Test {
 protected:
  eng::Engine engine;
};

TEST_F(GameConfigurationTest, AResourceWithOnlySwapSpeedKeepsEveryOtherDefault) {
  GameConfiguration cfg = Read(R"({"swapSpeed": 0.25})");
  EXPECT_FLOAT_EQ(cfg.swapSpeed, 0.25f);
  // Puts the one field that was given back to its default, so comparing the two records as JSON
  // reveals any other field that the reading changed.
  cfg.swapSpeed = 0;
  EXPECT_EQ(eng::json::ToJson(cfg), eng::json::ToJson(GameConfiguration{}));

  const std::map<BoosterType, int> ones = {{BoosterType::Lollipop, 1}, {BoosterType::Bomb, 1},
                                           {BoosterType::Switch, 1},   {BoosterType::ColorBomb, 1},
                                           {BoosterType::Cross, 1}};
  EXPECT_EQ(cfg.ingameBoosterAmount, ones);
  for (const auto& [type, cost] : cfg.ingameBoosterCost) EXPECT_EQ(cost, 100) << NameOf(type);
  // The loop above would pass on an empty map, so the size is checked as well.
  EXPECT_EQ(cfg.ingameBoosterCost.size(), 5u);
  using T = DailyBonusType;
  EXPECT_EQ(cfg.dailyBonus, (std::vector<DailyBonusItem>{{T::Coins1, 10}, {T::Coins2, 20}, {T::Coins3, 30},
                                                         {T::Coins3, 40}, {T::Coins4, 50}, {T::Coins5, 100},
                                                         {T::Coins6, 300}}));
  EXPECT_EQ(cfg.spinWheelItems, (std::vector<RewardItem>{{T::Coins1, 10}, {T::Coins2, 20}, {T::Coins3, 30},
                                                         {T::Coins3, 40}, {T::Coins4, 50}, {T::Coins5, 100},
                                                         {T::Coins6, 300}, {T::Coins6, 500}}));
  EXPECT_TRUE(cfg.extraMovesCost.empty());
  EXPECT_TRUE(cfg.scoreOverrides.empty());
  EXPECT_TRUE(cfg.boosterStartLevel.empty());
  EXPECT_FALSE(cfg.mediationGameIdAndroid.has_value());
  EXPECT_EQ(cfg.defaultTileScore, 0);
}

TEST_F(GameConfigurationTest, DailyBonusDaysAreReplacedByPositionAndExtraDaysAppended) {
  using T = DailyBonusType;
  // Each array entry is read over the default at the same position. The third entry gives no type
  // and so keeps Coins3 from the default {Coins3, 30}, ending as {Coins3, 3}, while days four to
  // seven stay untouched.
  const GameConfiguration three = Read(R"({"dailyBonus": [{"type": "Lives", "amount": 1},
      {"type": "Bomb", "amount": 2}, {"amount": 3}]})");
  EXPECT_EQ(three.dailyBonus, (std::vector<DailyBonusItem>{{T::Lives, 1}, {T::Bomb, 2}, {T::Coins3, 3},
                                                           {T::Coins3, 40}, {T::Coins4, 50}, {T::Coins5, 100},
                                                           {T::Coins6, 300}}));
  std::string nine = R"({"dailyBonus": [)";
  // Writes nine entries with amounts 1 to 9, with a comma before each but the first. Seven replace
  // the defaults and the last two are appended.
  for (int i = 1; i <= 9; ++i) nine += std::string(i > 1 ? "," : "") + R"({"type": "Cross", "amount": )" + std::to_string(i) + "}";
  const GameConfiguration cfg = Read(nine + "]}");
  ASSERT_EQ(cfg.dailyBonus.size(), 9u);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(cfg.dailyBonus[i], (DailyBonusItem{T::Cross, i + 1}));
}

TEST_F(GameConfigurationTest, ABoosterCostNamingOnlyBombKeepsTheOtherFour) {
  // A map is merged by key, so naming one booster must not drop the others from the default map.
  const GameConfiguration cfg = Read(R"({"ingameBoosterCost": {"Bomb": 150}})");
  EXPECT_EQ(cfg.ingameBoosterCost, (std::map<BoosterType, int>{{BoosterType::Lollipop, 100},
                                                               {BoosterType::Bomb, 150},
                                                               {BoosterType::Switch, 100},
                                                               {BoosterType::ColorBomb, 100},
                                                               {BoosterType::Cross, 100}}));
}

TEST_F(GameConfigurationTest, ScoreLookUpsTakeTheFirstOverrideOfTheirOwnKind) {
  // The order of the list decides: SpecialCandy takes 150 and not the later 300, and Ice takes 500
  // and not the later 900. The type may be given as a name or as a number, where 2 among the tile
  // scores means SpecialBlock.
  const GameConfiguration cfg = Read(R"({"defaultTileScore": 60, "scoreOverrides": [
      {"$type": "Quorvane.Game.Common.ElementScore", "score": 500, "type": "Ice"},
      {"$type": "Quorvane.Game.Common.TileScore", "score": 150, "type": "SpecialCandy"},
      {"$type": "Quorvane.Game.Common.TileScore", "score": 300, "type": "SpecialCandy"},
      {"$type": "Quorvane.Game.Common.TileScore", "score": 70, "type": 2},
      {"$type": "Quorvane.Game.Common.ElementScore", "score": 900, "type": "Ice"}]})");
  struct TileCase {
    TileScoreType type;
    int score;
  };
  // The last two types have no override and must get the default of 60.
  for (const TileCase c : {TileCase{TileScoreType::SpecialCandy, 150}, {TileScoreType::SpecialBlock, 70},
                           {TileScoreType::NormalCandy, 60}, {TileScoreType::Collectable, 60}})
    EXPECT_EQ(cfg.GetTileScore(c.type), c.score) << NameOf(c.type);
  // A TileScore of number 2 is no ElementScore of element 2 (Ice), and the reverse.
  EXPECT_EQ(cfg.GetElementScore(ElementType::Ice), 500);
  EXPECT_EQ(cfg.GetElementScore(ElementType::Syrup1), 60);
  EXPECT_EQ(cfg.GetElementScore(ElementType::None), 60);
  // The list mixes two kinds of score, and each must be rebuilt as its own kind for its type to
  // print as the right name.
  EXPECT_EQ(cfg.scoreOverrides[0]->ToString(), "Ice: 500");
  EXPECT_EQ(cfg.scoreOverrides[1]->ToString(), "SpecialCandy: 150");

  const GameConfiguration none = Read(R"({"defaultTileScore": 40})");
  EXPECT_EQ(none.GetTileScore(TileScoreType::NormalCandy), 40);
  EXPECT_EQ(none.GetElementScore(ElementType::Honey), 40);
}

TEST_F(GameConfigurationTest, ScreenOverridesForZoomAndCanvas) {
  // The entry by ratio comes first and has no size of its own, so the cases can tell whether a
  // look-up goes by size or by ratio. The two phone entries share a size to show that the first
  // one wins.
  const GameConfiguration cfg = Read(R"({"defaultZoomLevel": 1.5, "defaultCanvasScalingMatch": 0.5,
    "resolutionOverrides": [
      {"name": "by ratio", "width": 0, "height": 0, "zoomLevel": 9, "canvasScalingMatch": 0.9,
       "aspectRatioMin": 1.0, "aspectRatioMax": 2.0},
      {"name": "phone", "width": 1080, "height": 1920, "zoomLevel": 2, "canvasScalingMatch": 0.2},
      {"name": "phone again", "width": 1080, "height": 1920, "zoomLevel": 3, "canvasScalingMatch": 0.3},
      {"name": "wide", "width": 2000, "height": 1000, "zoomLevel": 4, "canvasScalingMatch": 0.4}]})");
  struct Case {
    int width, height;
    float zoom, match;
  };
  // The ratio is height divided by width: 540 by 960 gives about 1.78, inside the bounds of 1 and
  // 2, while 2000 by 1000 gives 0.5 and is matched by its exact size. 1000 by 1000 and 1000 by
  // 2000 land exactly on the bounds and get the defaults. A size of 0 by 0 has no ratio and must
  // also end at the defaults.
  const Case cases[] = {
      {1080, 1920, 2, 0.9f},   // exact size wins the zoom; the canvas takes the first match, by ratio
      {540, 960, 1.5f, 0.9f},  // a ratio override never sets the zoom
      {2000, 1000, 4, 0.4f},
      {1000, 2000, 1.5f, 0.5f},  // the ratio bounds are exclusive
      {1000, 1000, 1.5f, 0.5f},
      {1000, 3000, 1.5f, 0.5f},
      {0, 0, 1.5f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_FLOAT_EQ(cfg.GetZoomLevel(c.width, c.height), c.zoom);
    EXPECT_FLOAT_EQ(cfg.GetCanvasScalingMatch(c.width, c.height), c.match);
  }
  // The look-ups without arguments use the engine's current screen size, so they must now agree
  // with the first case above.
  engine.screen().width = 1080;
  engine.screen().height = 1920;
  EXPECT_FLOAT_EQ(cfg.GetZoomLevel(), 2);
  EXPECT_FLOAT_EQ(cfg.GetCanvasScalingMatch(), 0.9f);
  EXPECT_FLOAT_EQ(Read("{}").GetZoomLevel(), 0);
}

TEST_F(GameConfigurationTest, InterstitialStartLevelIsTheAndroidOne) {
  const GameConfiguration cfg = Read(R"({"interstitialAdStartLevelIOS": 3, "interstitialAdStartLevelAndroid": 7})");
  EXPECT_EQ(cfg.interstitialAdStartLevel(), 7);
}

TEST_F(GameConfigurationTest, GameplayConstants) {
  EXPECT_FLOAT_EQ(GameplayConstants::TimeBetweenRandomMatchSuggestions, 8.0f);
  EXPECT_FLOAT_EQ(GameplayConstants::TimeBetweenRewardedCandiesCreation, 0.2f);
  EXPECT_FLOAT_EQ(GameplayConstants::EndGamePopupDelay, 0.35f);
}

// The game's own loading path: the game manager reads the resource once and the board shares it.
class ConfigurationLoading : public GameConfigurationTest {
 protected:
  // The resource has to be in place before the component is added, because the tests inspect the
  // manager's configuration as soon as this returns. The settings are opened in memory, so nothing
  // is carried over from an earlier run or left on disk.
  ZiraziRoravManager* StartManager(const std::string& resource) {
    engine.resources().SetText("game_configuration", resource);
    eng::Prefs().Open(":memory:");
    eng::BuildScope scope;
    return eng::GameObject::Create("GameManager")->AddComponent<ZiraziRoravManager>();
  }
};

TEST_F(ConfigurationLoading, AResourceWithOnlySwapSpeedRunsTheGameOnTheDefaultsWithItsFeaturesOff) {
  // The capture must start before the manager does, since the warning checked below is logged
  // while the configuration loads.
  eng::log::LogCapture log;
  ZiraziRoravManager* manager = StartManager(R"({"swapSpeed": 0.25})");
  // Stops here with the error text as the message if reading failed, as the rest assumes a
  // configuration taken from the resource.
  ASSERT_TRUE(manager->configError.empty()) << manager->configError;
  const GameConfiguration& cfg = *manager->config;
  EXPECT_FLOAT_EQ(cfg.swapSpeed, 0.25f);
  EXPECT_EQ(cfg.ingameBoosterCost.at(BoosterType::Bomb), 100);
  // Empty lists are no error: no win-streak steps, so a win leaves the step at 0.
  EXPECT_TRUE(cfg.WinStreakItems.empty());
  EXPECT_TRUE(cfg.SaleItems.empty());
  manager->UpdateWinStreakStep(false);
  EXPECT_EQ(manager->GetWinStreakStep(), 0);
  // A field edge of 0 lays no board out: it takes the usable default, with a word.
  EXPECT_EQ(cfg.maxFieldSize, GameConfiguration::kDefaultMaxFieldSize);
  EXPECT_TRUE(log.Contains("game_configuration: maxFieldSize: 0 is out of bounds (3 to 12); using 9"));

  eng::BuildScope scope;
  auto* board = eng::GameObject::Create("Board")->AddComponent<GameBoard>();
  board->LoadLevel();
  // Compares addresses and not contents: two equal copies would fail here.
  EXPECT_EQ(board->gameConfig.get(), manager->config.get()) << "one copy serves the manager and the board";
}

TEST_F(ConfigurationLoading, AnUnreadableResourceGivesTheRecordsDefaultsAndAnErrorNamingTheField) {
  eng::log::LogCapture log;
  // The first field is valid and the second is not, which shows that an error discards the whole
  // resource and not just the bad field.
  ZiraziRoravManager* manager = StartManager(R"({"swapSpeed": 0.25, "maxFieldSize": "big"})");
  EXPECT_EQ(manager->configError, "game_configuration: maxFieldSize: expected an integer, got \"big\"");
  EXPECT_TRUE(log.Contains("game_configuration: maxFieldSize: expected an integer"));
  EXPECT_FLOAT_EQ(manager->config->swapSpeed, 0) << "nothing of a resource that fails is used";
  // The defaults used after an error get a usable field size as well, not the bare 0 of the
  // record.
  EXPECT_EQ(manager->config->maxFieldSize, GameConfiguration::kDefaultMaxFieldSize);
  EXPECT_EQ(manager->config->dailyBonus.size(), 7u);
}

TEST_F(GameConfigurationTest, TimingsAndSizesOutsideSaneBoundsFallBackToTheirDefaultWithAWarning) {
  // A case is a piece of JSON, a way to read the result, the value expected and the warning
  // expected. The reader is a function so that a row can check a plain field or, as in the last
  // one, the outcome of a look-up. Values on an upper bound are accepted: a delay of 10 and a
  // field size of 12 stay as given, while 10.5 and 60 are replaced. In the last row the override's
  // zoom of -3 is dropped and the look-up gives the configured default of 1.5.
  const struct {
    const char* json;
    std::function<float(const GameConfiguration&)> field;
    float expected;
    const char* warning;  // empty: none
  } cases[] = {
      {R"("gravityFallSpeed": 1e30)", [](auto& c) { return c.gravityFallSpeed; }, 0,
       "gravityFallSpeed: 1e+30 is out of bounds (0 to 10 s); using 0"},
      {R"("swapSpeed": -0.2)", [](auto& c) { return c.swapSpeed; }, 0, "swapSpeed: -0.2 is out of bounds (0 to 10 s); using 0"},
      {R"("afterSpecialCandiesDelay": 10.5)", [](auto& c) { return c.afterSpecialCandiesDelay; }, 0,
       "afterSpecialCandiesDelay: 10.5 is out of bounds"},
      {R"("applyGravityDelay": 10)", [](auto& c) { return c.applyGravityDelay; }, 10, ""},
      {R"("maxFieldSize": 60)", [](auto& c) { return static_cast<float>(c.maxFieldSize); }, 9,
       "maxFieldSize: 60 is out of bounds (3 to 12); using 9"},
      {R"("maxFieldSize": 12)", [](auto& c) { return static_cast<float>(c.maxFieldSize); }, 12, ""},
      {R"("defaultZoomLevel": 0)", [](auto& c) { return c.defaultZoomLevel; }, 1,
       "defaultZoomLevel: 0 is out of bounds (more than 0, up to 10); using 1"},
      {R"("defaultCanvasScalingMatch": 2)", [](auto& c) { return c.defaultCanvasScalingMatch; }, 0,
       "defaultCanvasScalingMatch: 2 is out of bounds (0 to 1)"},
      {R"("defaultZoomLevel": 1.5, "resolutionOverrides": [{"width": 1080, "height": 1920, "zoomLevel": -3}])",
       [](auto& c) { return c.GetZoomLevel(1080, 1920); }, 1.5f, "resolutionOverrides[0].zoomLevel: -3 is out of bounds"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    // Begins with a valid field size and zoom so that these two cause no warning in rows about
    // other fields. A row that names one of them again relies on the later value winning: with 9
    // followed by 60, it is 60 that gets checked.
    engine.resources().SetText("cfg", std::string(R"({"maxFieldSize": 9, "defaultZoomLevel": 1, )") + c.json + "}");
    eng::log::LogCapture log;
    const GameConfiguration cfg = GameConfiguration::Load("cfg");
    EXPECT_FLOAT_EQ(c.field(cfg), c.expected);
    // An empty warning means that the value is in bounds, so no line about bounds may appear at
    // all.
    if (*c.warning)
      EXPECT_TRUE(log.Contains(std::string("cfg: ") + c.warning)) << (log.lines().empty() ? "" : log.lines().front());
    else
      EXPECT_FALSE(log.Contains("out of bounds"));
  }
}

// Collects the record's fields that a JSON object leaves out.
struct KeyCheck {
  // The parsed JSON object whose keys are compared with the record's field names.
  eng::json::Value root;
  std::vector<std::string> missing;
  // Visit calls this with the name and value of a field. The value is ignored, and the template
  // lets fields of different types share one function.
  template <class M>
  void operator()(std::string_view name, M&) {
    if (!root.Find(name)) missing.emplace_back(name);
  }
};

// What the shipped resource must give beyond the load's checks.
TEST_F(GameConfigurationTest, TheShippedResourceLoadsAndGivesEveryKey) {
  eng::log::LogCapture log;
  const GameConfiguration cfg = GameConfiguration::Load();
  // The message is evaluated just when the check fails, so front is not called on an empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  EXPECT_EQ(cfg.maxFieldSize, 9);
  EXPECT_FLOAT_EQ(cfg.defaultZoomLevel, 1.5f);
  EXPECT_EQ(cfg.levelsCount, Level::Count()) << "the levels the game ships";
  EXPECT_EQ(cfg.dailyBonus.size(), 7u);
  EXPECT_EQ(cfg.spinWheelItems.size(), 8u);

  // Every field has a value in the resource, not only the checked ones.
  const std::string text = *engine.resources().LoadText("game_configuration");
  const auto doc = eng::json::Document::Parse(text, "game_configuration");
  KeyCheck check{doc.root(), {}};
  // A default record is enough, as it merely supplies the field names. The loaded one could not
  // show a gap, because a missing key silently leaves the default in its field.
  GameConfiguration probe;
  probe.Visit(check);
  EXPECT_TRUE(check.missing.empty()) << check.missing.front();

  // A settle pass waits for its fall to end before the next match pass.
  EXPECT_GE(cfg.gravityFallSpeed, 0.25f);
  // If gravity were applied again sooner than a fall takes, the next pass would start while tiles
  // are still moving.
  EXPECT_GE(cfg.applyGravityDelay, cfg.gravityFallSpeed);
  // Loading accepts 0 for these timings, but the shipped game must have a positive one.
  for (float t : {cfg.swapSpeed, cfg.wrongSwapSpeed, cfg.gravityFallDelay, cfg.explodeGeneratedTilesDelayBefore})
    EXPECT_GT(t, 0);
  // Every offer and bundle the shop names has its entry.
  std::set<std::string> offers;
  // Gathers the names into a set, so the order of the offers does not matter and further offers
  // are allowed.
  for (const auto& o : cfg.specialOffers) offers.insert(o.name);
  for (const char* name : {"InitOffer", "AdvancedOffer", "DontGiveUpOffer", "WinterOffer", "SpringOffer", "BasicBundle",
                           "PrestigeBundle", "PremiumBundle", "LuxuryBundle", "ExtraordinaryBundle"})
    EXPECT_TRUE(offers.count(name)) << name;
  // A chest on a level beyond the last one could not be reached.
  for (const auto& chest : cfg.levelRewards) {
    EXPECT_GE(chest.level, 1);
    EXPECT_LE(chest.level, cfg.levelsCount);
  }
  // The feature tutorials' level windows are open.
  EXPECT_LT(cfg.rewardedAdsTutorialStartLevel + 1, cfg.moneyBoxStartLevel - 1);
  EXPECT_LT(cfg.allBoostersAvailableLevel + 1, cfg.moneyBoxStartLevel - 1);
  // Leaves room for a full competition before the levels run out. With 100 levels and a maximum
  // progress of 20, the start level could be 80 at most.
  EXPECT_GE(cfg.levelsCount - cfg.competitionMaxProgress, cfg.competitionStartLevel);
}

}  // namespace
