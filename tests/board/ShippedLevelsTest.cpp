// Every level file shipped in resources/Levels, read as the game reads it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "board/model/GameConfiguration.h"
#include "board/model/GameState.h"
#include "board/model/Level.h"
#include "board/api/GameMechanicInterfaces.h"
#include "board/model/Goal.h"
#include "mechanics/GameMechanics.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "TestSupport.h"

namespace {

class ShippedLevelsTest : public ::testing::Test {
 protected:
  std::vector<int> Numbers() const {
    std::vector<int> numbers;
    for (int n = 1; Level::Exists(n); ++n) numbers.push_back(n);
    return numbers;
  }
  eng::Engine engine;
};

// The colour of a piece placed by the file itself (not drawn at level start), if it has one.
std::optional<int> FixedColour(const LevelTile* cell) {
  if (!cell) return std::nullopt;
  if (auto* c = cell->As<CandyTile>(); c && c->type != CandyType::RandomCandy) return static_cast<int>(c->type);
  if (auto* s = cell->As<SpecialCandyTile>(); s && s->type != SpecialCandyType::ColorBomb)
    return static_cast<int>(s->type) % 6;
  return std::nullopt;
}

TEST_F(ShippedLevelsTest, LevelsAreNumberedFromOneWithoutGaps) {
  const std::vector<int> numbers = Numbers();
  EXPECT_GE(numbers.size(), 20u);
  std::set<std::string> expected;
  for (int n : numbers) expected.insert(std::to_string(n) + ".json");
  std::set<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(test::SourceDir() / "resources" / "Levels"))
    found.insert(entry.path().filename().string());
  EXPECT_EQ(found, expected) << "a file the numbering never reaches is a level nobody can play";
}

// The levels before the first mechanic level play on plain boards: candies, special candies,
// holes and empty cells, no floor element, and only colour and score goals.
constexpr int kLastPlainLevel = 24;

TEST_F(ShippedLevelsTest, EveryLevelLoadsWithGoalsItCanReach) {
  for (int n : Numbers()) {
    SCOPED_TRACE(Level::ResourceName(n));
    eng::log::LogCapture log;
    Level level;
    try {
      level = Level::Load(n, GameConfiguration::Load().maxFieldSize);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
      continue;
    }
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();

    EXPECT_EQ(level.limitType, LimitType::Moves);
    EXPECT_GE(level.limit, 15);
    EXPECT_LE(level.limit, n <= kLastPlainLevel ? 35 : 40);
    // The board shows at most 9 cells across and down.
    EXPECT_TRUE(level.width >= 5 && level.width <= 9 && level.height >= 5 && level.height <= 9)
        << level.width << "x" << level.height;
    const std::set<CandyColor> colours(level.availableColors.begin(), level.availableColors.end());
    EXPECT_EQ(colours.size(), level.availableColors.size()) << "a colour listed twice is drawn twice as often";
    EXPECT_GE(colours.size(), 4u);
    EXPECT_LE(colours.size(), 6u);
    EXPECT_TRUE(0 < level.score1 && level.score1 < level.score2 && level.score2 < level.score3)
        << level.score1 << ", " << level.score2 << ", " << level.score3;

    // Coloured pieces in the level's colours, and no line of three among the pieces the file places.
    int playable = 0;
    for (int y = 0; y < level.height; ++y) {
      for (int x = 0; x < level.width; ++x) {
        const LevelTile* cell = level.Cell(x, y);
        ASSERT_NE(cell, nullptr) << x << "," << y;
        if (cell->kind() != LevelTileKind::HoleTile) ++playable;
        const std::optional<int> colour = FixedColour(cell);
        if (!colour) continue;
        EXPECT_TRUE(colours.count(static_cast<CandyColor>(*colour))) << "colour " << *colour << " at " << x << "," << y;
        const bool row = colour == FixedColour(level.Cell(x + 1, y)) && colour == FixedColour(level.Cell(x + 2, y));
        const bool column = colour == FixedColour(level.Cell(x, y + 1)) && colour == FixedColour(level.Cell(x, y + 2));
        EXPECT_FALSE(row || column) << "a line of three at " << x << "," << y;
      }
    }
    EXPECT_GE(playable, 25);  // a whole 5 x 5 board at the least

    // Goals with targets the level can reach, none met before the first move.
    ASSERT_FALSE(level.goals.empty());
    level.ComputeGoalTargets();
    GameState fresh;
    fresh.Reset();
    for (const auto& goal : level.goals) {
      ASSERT_NE(goal, nullptr);
      SCOPED_TRACE(goal->ToString());
      const bool destroyAll = goal->Is<DestroyAllChocolateGoal>() || goal->Is<DestroyAllPoisonedIceGoal>();
      if (!destroyAll) {
        EXPECT_GT(goal->GetCount(level), 0);
      }
      EXPECT_FALSE(goal->IsComplete(fresh, level));
      if (const auto* candy = goal->As<CollectCandyGoal>()) {
        EXPECT_TRUE(colours.count(candy->candyType)) << "a colour that never drops";
        EXPECT_LE(candy->amount, 3 * level.limit);
      } else if (const auto* score = goal->As<ReachScoreGoal>()) {
        EXPECT_LE(level.score1, score->score) << "reaching the goal earns the first star";
      }
    }
  }
}

TEST_F(ShippedLevelsTest, TheFirstLevelsArePlainBoards) {
  for (int n = 1; n <= kLastPlainLevel && Level::Exists(n); ++n) {
    SCOPED_TRACE(Level::ResourceName(n));
    const Level level = Level::Load(n, GameConfiguration::Load().maxFieldSize);
    for (int y = 0; y < level.height; ++y)
      for (int x = 0; x < level.width; ++x) {
        const LevelTile* cell = level.Cell(x, y);
        ASSERT_NE(cell, nullptr) << x << "," << y;
        const LevelTileKind kind = cell->kind();
        EXPECT_TRUE(kind == LevelTileKind::CandyTile || kind == LevelTileKind::SpecialCandyTile ||
                    kind == LevelTileKind::HoleTile || kind == LevelTileKind::EmptyTile)
            << NameOf(kind) << " at " << x << "," << y;
        EXPECT_EQ(cell->elementType, ElementType::None) << x << "," << y;
      }
    for (const auto& goal : level.goals)
      EXPECT_TRUE(goal->Is<CollectCandyGoal>() || goal->Is<ReachScoreGoal>())
          << "a goal that needs a mechanic: " << NameOf(goal->kind());
  }
}

// Past the plain levels every floor element and every piece the file places is one a mechanic of
// the board's list (or the conveyor) takes charge of, and every goal asks for something the level holds.
TEST_F(ShippedLevelsTest, TheMechanicLevelsPlaceOnlyWhatAMechanicPlays) {
  const GameMechanicList mechanics = CreateGameMechanics();
  for (int n = kLastPlainLevel + 1; Level::Exists(n); ++n) {
    SCOPED_TRACE(Level::ResourceName(n));
    const Level level = Level::Load(n, GameConfiguration::Load().maxFieldSize);
    int mechanicCells = 0;
    for (size_t idx = 0; idx < level.tiles.size(); ++idx) {
      const auto& cell = level.tiles[idx];
      ASSERT_NE(cell, nullptr);
      const LevelTileKind kind = cell->kind();
      const bool piece = kind == LevelTileKind::SpecialBlockTile || kind == LevelTileKind::CollectableTile ||
                         kind == LevelTileKind::BombGemTile || kind == LevelTileKind::ScarabTile;
      const bool element = cell->elementType != ElementType::None;
      if (!piece && !element) continue;
      ++mechanicCells;
      int pieceClaims = 0, elementClaims = 0;
      for (const auto& m : mechanics) {
        // A colour unbreakable box's cell is no mechanic's piece: its mechanic plays it as a
        // block over several cells.
        if (auto* multi = dynamic_cast<const IMoreThanOneTileSizeGameMechanic*>(m.get());
            multi && multi->IsMoreThanOneTileSize(cell.get()) && !m->IsCurrentMechanic(cell.get()))
          ++pieceClaims;
        if (!m->IsCurrentMechanic(cell.get())) continue;
        (dynamic_cast<const IElementGameMechanic*>(m.get()) ? elementClaims : pieceClaims)++;
      }
      if (piece) {
        EXPECT_EQ(pieceClaims, 1) << NameOf(kind) << " at cell " << idx;
      }
      // A belt is the conveyor's, which the board builds beside the mechanics.
      const bool belt = cell->elementType == ElementType::TransporterClockwise ||
                        cell->elementType == ElementType::TransporterAnticlockwise;
      if (element) {
        EXPECT_EQ(elementClaims, belt ? 0 : 1) << NameOf(cell->elementType);
      }
    }
    EXPECT_GT(mechanicCells, 0) << "a mechanic level without a mechanic";
  }
}

}  // namespace
