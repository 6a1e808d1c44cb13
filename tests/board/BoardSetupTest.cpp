#include <gtest/gtest.h>

#include <set>

#include "BoardFixture.h"
#include "board/turn/BombGem.h"
#include "engine/json/Record.h"
#include "framework/PooledObject.h"

namespace {

using test::AsciiLevel;

class BoardSetup : public test::BoardFixture {};

// Active objects of a pool standing at a position.
int ActiveAt(ObjectPool* pool, eng::Vec3 p) {
  int n = 0;
  for (auto* po : pool->gameObject()->GetComponentsInChildren<PooledObject>(false))
    if (eng::Distance(po->transform()->position(), p) < 1e-3f) ++n;
  return n;
}

TEST_F(BoardSetup, LaysEveryCellOutCentredWithItsPieceBackgroundAndElement) {
  Load(AsciiLevel({"....", ".#..", "._.."}));
  const int n = 12;
  ASSERT_EQ(board->tiles.size(), static_cast<size_t>(n));
  ASSERT_EQ(board->tileElements.size(), static_cast<size_t>(n));
  ASSERT_EQ(board->tilePositions.size(), static_cast<size_t>(n));
  EXPECT_FLOAT_EQ(board->tileW, 1);
  EXPECT_FLOAT_EQ(board->tileH, 1);
  // Centred on x = 0, rows going down from the top.
  EXPECT_EQ(board->tilePositions[0], eng::Vec3(-1.5f, 1, 0));
  EXPECT_EQ(board->tilePositions[11], eng::Vec3(1.5f, -1, 0));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) {
      const int i = x + y * 4;
      eng::GameObject* piece = board->tiles[static_cast<size_t>(i)];
      const bool hole = x == 1 && y == 1, empty = x == 1 && y == 2;
      if (hole || empty) {
        EXPECT_EQ(piece, nullptr);
        continue;
      }
      ASSERT_NE(piece, nullptr);
      EXPECT_TRUE(piece->activeInHierarchy());
      Tile* t = piece->GetComponent<Tile>();
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(t->board, board);
      EXPECT_EQ(t->x, x);
      EXPECT_EQ(t->y, y);
      EXPECT_EQ(piece->transform()->position(), board->tilePositions[static_cast<size_t>(i)]);
    }
  // Checkerboard: dark where x + y is even; a hole has none but keeps its position entry.
  ObjectPool* dark = tilePool->darkBgTilePool.get();
  ObjectPool* light = tilePool->lightBgTilePool.get();
  EXPECT_EQ(ActiveAt(dark, board->tilePositions[0]), 1);
  EXPECT_EQ(ActiveAt(light, board->tilePositions[1]), 1);
  EXPECT_EQ(ActiveAt(light, board->tilePositions[4]), 1);
  EXPECT_EQ(ActiveAt(dark, board->tilePositions[5]) + ActiveAt(light, board->tilePositions[5]), 0);
  EXPECT_EQ(ActiveAt(light, board->tilePositions[9]), 1);  // the empty cell has its background
}

TEST_F(BoardSetup, NullAndBareCellsBecomeEmptyCellsAndElementsReadThroughTheLevel) {
  std::string json = AsciiLevel({"..", ".."});
  // Cell 1 null, cell 2 a bare cell without "$type".
  json.replace(json.find("\"tiles\":[") + 9, std::string::npos, "");
  json += "{\"$type\":\"Quorvane.Game.Common.CandyTile\",\"type\":\"RandomCandy\"},null,{\"elementType\":\"None\"},"
          "{\"$type\":\"Quorvane.Game.Common.CandyTile\",\"type\":\"RandomCandy\",\"elementType\":\"Ice\"}]}";
  Load(json);
  EXPECT_EQ(board->GetTile(1, 0), nullptr);
  EXPECT_EQ(board->GetTile(0, 1), nullptr);
  ASSERT_NE(board->level->tiles[1], nullptr);
  EXPECT_EQ(board->level->tiles[1]->kind(), LevelTileKind::EmptyTile);
  EXPECT_EQ(board->level->tiles[1]->elementType, ElementType::None);
  // The ice cell has its element; a cell whose element is None reads as none even with an object.
  EXPECT_NE(board->GetTileElement(1, 1), nullptr);
  board->cells.PutElement(0, board->tileElements[3]);
  EXPECT_EQ(board->GetTileElement(0, 0), nullptr);
}

TEST_F(BoardSetup, CellAccessClipsAtTheEdges) {
  Load(AsciiLevel({"...", "..."}));
  eng::GameObject* any = board->GetTile(0, 0);
  for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, 2}, {0, -1}}) {
    EXPECT_EQ(board->GetTile(x, y), nullptr);
    board->SetTile(any, x, y);
  }
  EXPECT_EQ(board->GetTile(2, 1) == any, false);
}

TEST_F(BoardSetup, RandomCandiesNeverStartInALineOfThree) {
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    engine.random().Seed(seed);
    Load(AsciiLevel(std::vector<std::string>(9, ".........")));
    for (int y = 0; y < 9; ++y)
      for (int x = 0; x < 9; ++x) {
        const char c = ColorAt(x, y);
        if (x >= 2) {
          EXPECT_FALSE(c == ColorAt(x - 1, y) && c == ColorAt(x - 2, y)) << "seed " << seed;
        }
        if (y >= 2) {
          EXPECT_FALSE(c == ColorAt(x, y - 1) && c == ColorAt(x, y - 2)) << "seed " << seed;
        }
      }
  }
}

TEST_F(BoardSetup, TheColourRuleRemovesPairedColoursOnceAndRefillsWhenNoneIsLeft) {
  // The two lower rows give the board a move, so that set-up keeps the fixed candies.
  // Red pair to the left and blue pair above the empty cell (2, 2): both go, then both come back.
  Load(AsciiLevel({"##B##", "##B##", "RR_##", "GGBGG", "BBGBB"}, "\"Red\",\"Blue\""));
  EXPECT_TRUE(board->CandidateColors(2, 2).empty());
  std::set<CandyColor> made;
  for (int i = 0; i < 20; ++i) made.insert(board->CreateTile(2, 2, false, false)->GetComponent<Candy>()->color);
  EXPECT_EQ(made, (std::set<CandyColor>{CandyColor::Red, CandyColor::Blue}));
  // Red pairs on both sides: red is removed once, blue stays.
  Load(AsciiLevel({"RR_RR", "GGBGG", "BBGBB"}, "\"Red\",\"Blue\""));
  EXPECT_EQ(board->CandidateColors(2, 0), (std::vector<CandyColor>{CandyColor::Blue}));
  // A striped candy counts with its colour; a colour bomb does not.
  Load(AsciiLevel({"Rh_##", "*__##", "GGBGG", "BBGBB"}, "\"Red\",\"Blue\""));
  EXPECT_EQ(board->CandidateColors(2, 0), (std::vector<CandyColor>{CandyColor::Blue}));
  EXPECT_EQ(board->CandidateColors(2, 1).size(), 2u);
}

TEST_F(BoardSetup, SpecialCandyCellsMakeTheirPieces) {
  std::string json = AsciiLevel({"..."});
  json.replace(json.find("\"tiles\":[") + 9, std::string::npos, "");
  json += "{\"$type\":\"Quorvane.Game.Common.SpecialCandyTile\",\"type\":\"GreenCandyWrapped\"},"
          "{\"$type\":\"Quorvane.Game.Common.SpecialCandyTile\",\"type\":\"GreenCandyVerticalStriped\"},"
          "{\"$type\":\"Quorvane.Game.Common.SpecialCandyTile\",\"type\":\"ColorBomb\"}]}";
  Load(json);
  ASSERT_NE(PieceAt<WrappedCandy>(0, 0), nullptr);
  EXPECT_EQ(PieceAt<WrappedCandy>(0, 0)->color, CandyColor::Green);
  ASSERT_NE(PieceAt<StripedCandy>(1, 0), nullptr);
  EXPECT_EQ(PieceAt<StripedCandy>(1, 0)->direction, StripeDirection::Vertical);
  EXPECT_EQ(PieceAt<StripedCandy>(1, 0)->color, CandyColor::Green);
  EXPECT_NE(PieceAt<ColorBomb>(2, 0), nullptr);
}

struct CameraCase {
  int w, h;
  float size;
};
void PrintTo(const CameraCase& c, std::ostream* os) { *os << c.w << " x " << c.h; }

class CameraFit : public test::BoardFixture, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(CameraFit, FitsTheConfiguredFieldToTheScreen) {
  const CameraCase c = GetParam();
  engine.screen().width = c.w;
  engine.screen().height = c.h;
  board->gameConfig = std::make_shared<const GameConfiguration>(
      eng::json::FromJson<GameConfiguration>("{\"maxFieldSize\":9,\"defaultZoomLevel\":1}", "test"));
  Load(AsciiLevel(std::vector<std::string>(9, ".........")));
  EXPECT_NEAR(camera->orthographicSize, c.size, 0.01f);
}

// 8 x 1 x 1.78 x 0.4; 8 x 1.33 x 0.45; exactly 16:10 is 1.6 in single precision, a little above 1.6
// in double precision, so it takes the 0.4 rule.
INSTANTIATE_TEST_SUITE_P(Screens, CameraFit,
                         ::testing::Values(CameraCase{1080, 1920, 5.69f}, CameraCase{1536, 2048, 4.8f},
                                           CameraCase{1200, 1920, 5.12f}),
                         [](const auto& info) { return std::to_string(info.param.w) + "x" + std::to_string(info.param.h); });

TEST_F(BoardSetup, ABoardWithoutAMoveIsReRolledUntilOneExists) {
  // Fixed plain candies in a pattern without a move: they are plain candies, so they re-roll.
  const std::vector<std::string> rows = {"BGRY", "RYBG", "GBYR", "YRGB"};
  Load(AsciiLevel(rows));
  bool changed = false;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) changed |= ColorAt(x, y) != rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
  EXPECT_TRUE(changed);
  const bool move = std::any_of(board->possibleSwaps.begin(), board->possibleSwaps.end(),
                                [&](const GameBoard::Swap& s) { return !board->isSwapBlocked(s); });
  EXPECT_TRUE(move);
}

TEST_F(BoardSetup, ABoardThatCannotHaveAMoveIsPlayedUnchangedAfterTheReRolls) {
  Load(AsciiLevel({"..."}));  // a single row of three can never hold a move
  EXPECT_TRUE(board->possibleSwaps.empty());
  EXPECT_NE(board->GetTile(2, 0), nullptr);
}

TEST_F(BoardSetup, EligibleCollectablesFollowTheGoalsTheFlagsAndThePlacedPieces) {
  std::string json = AsciiLevel({"...."}, "\"Blue\",\"Green\",\"Red\",\"Yellow\"",
                                "\"dropMultilayerCollectable\":true");
  json.replace(json.find("\"goals\":["), std::string("\"goals\":[").size(),
               "\"goals\":[{\"$type\":\"Quorvane.Game.Common.CollectCollectableGoal\",\"collectableType\":\"Cherry\",\"amount\":2},"
               "{\"$type\":\"Quorvane.Game.Common.CollectCollectableGoal\",\"collectableType\":\"NewMultilayerCollectableLayer1\",\"amount\":1},"
               "{\"$type\":\"Quorvane.Game.Common.CollectCollectableGoal\",\"collectableType\":\"MovableWaterlilly\",\"amount\":1},");
  const std::string cherry = "{\"$type\":\"Quorvane.Game.Common.CollectableTile\",\"type\":\"Cherry\"}";
  json.replace(json.find("\"tiles\":[") + 9, 0, cherry + ",");
  json.replace(json.find("\"width\":4"), 9, "\"width\":5");
  Load(json);
  // NewMultilayer goals drop the layer-3 piece, which dropNewMultilayerCollectable false removes.
  EXPECT_EQ(board->eligibleCollectables,
            (std::vector<CollectableType>{CollectableType::Cherry, CollectableType::MultilayerCollectableWithDropLayer3}));
}

TEST_F(BoardSetup, RefillsDropTheEligibleCollectablesThenCandiesAndSetUpNeverDoes) {
  std::string json = AsciiLevel({"...."}, "\"Blue\",\"Green\",\"Red\",\"Yellow\"", "\"collectableChance\":100,\"bombGemChance\":0");
  json.replace(json.find("\"goals\":["), std::string("\"goals\":[").size(),
               "\"goals\":[{\"$type\":\"Quorvane.Game.Common.CollectCollectableGoal\",\"collectableType\":\"Cherry\",\"amount\":3},");
  Load(json);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(PieceAt<Collectable>(i, 0), nullptr);  // set-up: candies only
  int collectables = 0;
  for (int i = 0; i < 6; ++i) {
    eng::GameObject* go = board->CreateTile(0, 0, true, false);
    if (go->GetComponent<Collectable>()) ++collectables;
  }
  EXPECT_EQ(collectables, 3);
  EXPECT_TRUE(board->eligibleCollectables.empty());
}

TEST_F(BoardSetup, AGemGeneratorsPiecesAreNeverCollectablesButMayBeBombGems) {
  std::string json = AsciiLevel({"...."}, "\"Blue\",\"Green\",\"Red\",\"Yellow\"", "\"collectableChance\":100,\"bombGemChance\":100");
  json.replace(json.find("\"goals\":["), std::string("\"goals\":[").size(),
               "\"goals\":[{\"$type\":\"Quorvane.Game.Common.CollectCollectableGoal\",\"collectableType\":\"Cherry\",\"amount\":3},");
  Load(json);
  for (int i = 0; i < 5; ++i) {
    eng::GameObject* go = board->CreateTile(0, 0, true, true);
    EXPECT_EQ(go->GetComponent<Collectable>(), nullptr);
    EXPECT_NE(go->GetComponent<BombGem>(), nullptr);
  }
  EXPECT_EQ(board->CreateTile(0, 0, false, false)->GetComponent<BombGem>(), nullptr);
}

// A level laid out over another takes back every piece, background, element and effect of the
// first, and an object of a pool elsewhere left under one of the board's pools goes back to its
// own: no copy is lost, and only the new level's pieces and backgrounds are out of their pools.
TEST_F(BoardSetup, ALevelLaidOutOverAnotherTakesBackEverythingOfTheFirst) {
  Load(AsciiLevel({"....", "i..x", "...."}));
  for (int x = 0; x < 4; ++x) board->ExplodeTile(board->GetTile(x, 2), false);
  engine.RunFrames(2);
  auto* sparks = eng::GameObject::Create("Elsewhere")->AddComponent<ObjectPool>();
  sparks->objectTemplate = [](eng::GameObject* parent) { return eng::GameObject::Create("Spark", parent); };
  eng::GameObject* stray = sparks->GetObject();
  stray->transform()->SetParent(tilePool->redCandyPool->transform());
  auto inUse = [](const std::vector<eng::Ref<ObjectPool>>& pools) {
    int n = 0;
    for (const auto& p : pools) n += p->CopyCount() - static_cast<int>(p->instances.size());
    return n;
  };
  ASSERT_GT(inUse(fxPool->pools()), 1);

  Load(AsciiLevel({"...", "..."}));
  EXPECT_EQ(inUse(fxPool->pools()), 0);
  EXPECT_FALSE(stray->activeSelf());
  EXPECT_EQ(sparks->instances.back().get(), stray);
  EXPECT_EQ(inUse(tilePool->pools()), 12);  // six pieces on six backgrounds
  for (ObjectPool* p : {tilePool->icePool.get(), tilePool->chocolatePool.get()}) {
    EXPECT_EQ(p->CopyCount(), static_cast<int>(p->instances.size())) << p->name();
  }
}

TEST_F(BoardSetup, AnUnreadableLevelLeavesThePreviousGridAsItWas) {
  Load(AsciiLevel({"...", "..."}));
  const auto before = board->tiles;
  engine.resources().SetText(Level::ResourceName(901), AsciiLevel({"...", "..."}).replace(4, 3, "901"));
  std::string bad = AsciiLevel({"...", "..."});
  bad.replace(bad.find("\"height\":2"), 10, "\"height\":3");
  engine.resources().SetText(Level::ResourceName(902), bad);
  EXPECT_THROW(board->ResetLevelData(std::make_shared<Level>(Level::Load(902))), std::exception);
  EXPECT_EQ(board->tiles, before);
}

}  // namespace
