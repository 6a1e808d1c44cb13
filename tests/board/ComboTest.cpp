// Swap combos: which pair makes which combo (in either order), and what each of the seven clears,
// creates and scores on small literal boards.

#include <gtest/gtest.h>

#include <typeinfo>

#include "BoardFixture.h"
#include "board/turn/BombGem.h"
#include "board/turn/Combo.h"
#include "board/scene/GameScene.h"
#include "framework/ObjectPool.h"
#include "mechanics/GameMechanicBase.h"
#include "board/turn/MechanicHelpers.h"
#include "TestSupport.h"

namespace {

using test::AsciiLevel;
using Rows = std::vector<std::string>;

constexpr int kCandy = 60, kSpecial = 120;

// Chocolate taken in one hit, counted and scored by the mechanic (the real one is not built yet).
class OneHitChocolate final : public GameMechanicBase, public ISpecialBlockGameMechanic {
 public:
  OneHitChocolate() : GameMechanicBase("OneHitChocolate", MechanicClaims::Blocks({SpecialBlockType::Chocolate})) {}
  void DestroyBlock(Tile* tile, int idx, GameBoard* board, eng::GameObject*, bool) override {
    ApplyBlockHit(board, static_cast<SpecialBlock*>(tile));
    board->cells.Take(idx);
  }
};

// An in-level scene whose end-of-turn check lets the level go on.
class QuietScene : public GameScene {
 public:
  eng::Task<void> CheckEndGame(int) override { co_return; }
};

int InUse(ObjectPool* pool) { return pool ? pool->CopyCount() - static_cast<int>(pool->instances.size()) : 0; }

class Combos : public test::BoardFixture {
 protected:
  void Load(const Rows& rows) { test::BoardFixture::Load(AsciiLevel(rows)); }

  // What the swap handler does before the combo resolves: the piece at (x1, y1) is dragged onto
  // (x2, y2), the two exchange cells, and the detector is asked with (target, dragged).
  std::unique_ptr<Combo> Exchange(int x1, int y1, int x2, int y2) {
    eng::GameObject* dragged = board->GetTile(x1, y1);
    eng::GameObject* other = board->GetTile(x2, y2);
    board->PlayerSwap(dragged, other, GameBoard::SwapKind::Combo);
    return board->comboDetector->GetCombo(other->GetComponent<Tile>(), dragged->GetComponent<Tile>());
  }

  eng::Task<void> Resolve(Combo& combo) { return combo.Resolve(board, board->tiles, fxPool); }
};

// ---------------------------------------------------------------- choice of combo

struct PairCase {
  const char* name;
  int a, b;  // columns of the two pieces in the row below
  const std::type_info* combo;  // null: no combo
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

// Columns: 0 colour bomb, 1 wrapped, 2 striped, 3 colour bomb, 4 wrapped, 5 plain candy,
// 6 striped, 7 chocolate, 8 red bomb gem.
const Rows kKinds = {"*wh*wBhxg", "GBGBYGYBY"};

class ComboChoice : public Combos, public ::testing::WithParamInterface<PairCase> {};

TEST_P(ComboChoice, EitherOrderGivesTheSameCombo) {
  const PairCase& c = GetParam();
  Load(kKinds);
  Tile* a = PieceAt<Tile>(c.a, 0);
  Tile* b = PieceAt<Tile>(c.b, 0);
  for (auto [first, second] : {std::pair{a, b}, std::pair{b, a}}) {
    std::unique_ptr<Combo> combo = board->comboDetector->GetCombo(first, second);
    if (!c.combo) {
      EXPECT_EQ(combo, nullptr) << c.name;
      continue;
    }
    ASSERT_NE(combo, nullptr) << c.name;
    EXPECT_EQ(typeid(*combo), *c.combo) << c.name;
    EXPECT_EQ(combo->tileA, first) << c.name;
    EXPECT_EQ(combo->tileB, second) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ComboChoice,
    ::testing::Values(PairCase{"two colour bombs", 0, 3, &typeid(TwoColorBombCombo)},
                      PairCase{"colour bomb and wrapped", 0, 1, &typeid(ColorBombWithWrappedCandyCombo)},
                      PairCase{"colour bomb and striped", 0, 2, &typeid(ColorBombWithStripedCandyCombo)},
                      PairCase{"colour bomb and candy", 0, 5, &typeid(ColorBombWithCandyCombo)},
                      PairCase{"colour bomb and bomb gem", 3, 8, &typeid(ColorBombWithCandyCombo)},
                      PairCase{"two wrapped", 1, 4, &typeid(TwoWrappedCandyCombo)},
                      PairCase{"wrapped and striped", 4, 6, &typeid(WrappedWithStripedCandyCombo)},
                      PairCase{"two striped", 2, 6, &typeid(TwoStripedCandyCombo)},
                      PairCase{"colour bomb and block", 3, 7, nullptr},
                      PairCase{"striped and candy", 5, 6, nullptr},
                      PairCase{"wrapped and block", 4, 7, nullptr}),
    test::CaseName());

// ---------------------------------------------------------------- what the combos clear

TEST_F(Combos, ColourBombAndCandyTakeEveryCandyOfThatColourAndTheirAreas) {
  Load({"BGBGY",
        "GhRGB",    // a red striped candy: its row goes too
        "*RBwG",    // the bomb is dragged onto the red candy; a red wrapped candy takes its square
        "BGgYB"});  // a red bomb gem goes as a red candy
  std::unique_ptr<Combo> combo = Exchange(0, 2, 1, 2);
  ASSERT_NE(combo, nullptr);
  eng::Task<void> done = Resolve(*combo);
  EXPECT_TRUE(done.IsCompleted());
  EXPECT_EQ(Grid(), (Rows{"BGBGY", "_____", "_____", "BG___"}));
}

TEST_F(Combos, TwoHorizontalStripesClearTheThreeRowsAroundTheDraggedCandy) {
  Load({"BGBG",
        "GBGB",
        "BhGY",
        "YhBG",  // dragged up onto the other striped candy
        "GBYB"});
  std::unique_ptr<Combo> combo = Exchange(1, 3, 1, 2);
  ASSERT_NE(combo, nullptr);
  eng::Task<void> done = Resolve(*combo);
  EXPECT_TRUE(done.IsCompleted());
  EXPECT_EQ(Grid(), (Rows{"BGBG", "____", "____", "____", "GBYB"}));
  // Every piece once; the two striped candies set off no area of their own.
  EXPECT_EQ(board->gameState.score, 10 * kCandy + 2 * kSpecial);
}

TEST_F(Combos, HorizontalAndVerticalClearOneRowAndOneColumnWithTheCrossingOnce) {
  Load({"BGBGY",
        "GBYBG",
        "BhvYB",  // the vertical one is dragged left onto the horizontal one
        "YGBGY",
        "GBYBG"});
  std::unique_ptr<Combo> combo = Exchange(2, 2, 1, 2);
  ASSERT_NE(combo, nullptr);
  eng::Task<void> done = Resolve(*combo);
  EXPECT_EQ(Grid(), (Rows{"B_BGY", "G_YBG", "_____", "Y_BGY", "G_YBG"}));
  EXPECT_EQ(board->gameState.score, 7 * kCandy + 2 * kSpecial);
  // Both line effects over the crossing: five along the row, five along the column.
  EXPECT_EQ(InUse(fxPool->horizontalStripedCandyExplosion.get()), 5);
  EXPECT_EQ(InUse(fxPool->verticalStripedCandyExplosion.get()), 5);
}

TEST_F(Combos, WrappedAndStripedClearACrossThreeWideInEitherOrder) {
  for (bool stripedDragged : {true, false}) {
    Load({"BGBGYB",
          "GBYBGY",
          "BYwhBG",
          "YGBGYB",
          "GBYBGY",
          "BYGYBG"});
    std::unique_ptr<Combo> combo = stripedDragged ? Exchange(3, 2, 2, 2) : Exchange(2, 2, 3, 2);
    ASSERT_NE(combo, nullptr);
    eng::Task<void> done = Resolve(*combo);
    // Centred on the dragged piece's new cell.
    const Rows expected = stripedDragged ? Rows{"B___YB", "______", "______", "______", "G___GY", "B___BG"}
                                         : Rows{"BG___B", "______", "______", "______", "GB___Y", "BY___G"};
    EXPECT_EQ(Grid(), expected) << (stripedDragged ? "striped dragged" : "wrapped dragged");
  }
}

TEST_F(Combos, TwoWrappedAtACornerTakeOnlyThePartOfTheSquareOnTheBoard) {
  Load({"wwBGY",
        "GBYBG",
        "BYGYB",
        "YGBGY",
        "GBYBG"});
  std::unique_ptr<Combo> combo = Exchange(1, 0, 0, 0);
  ASSERT_NE(combo, nullptr);
  eng::Task<void> done = Resolve(*combo);
  EXPECT_EQ(Grid(), (Rows{"___GY", "___BG", "___YB", "YGBGY", "GBYBG"}));
  EXPECT_EQ(board->gameState.score, 7 * kCandy + 2 * kSpecial);
}

TEST_F(Combos, TwoColourBombsHandEveryPieceToTheSinglePieceDestruction) {
  board->ReplaceMechanic(19, std::make_unique<OneHitChocolate>());
  Load({"*BGx",
        "*GBG",
        "hYRc"});  // the cherry is collected only at the bottom and stays
  std::unique_ptr<Combo> combo = Exchange(0, 1, 0, 0);
  ASSERT_NE(combo, nullptr);
  eng::Task<void> done = Resolve(*combo);
  EXPECT_TRUE(done.IsCompleted());
  EXPECT_EQ(Grid(), (Rows{"____", "____", "___c"}));
  // The chocolate is one hit: counted once.
  EXPECT_EQ(board->gameState.Collected(SpecialBlockType::Chocolate), 1);
}

struct ColourCase {
  const char* name;
  char special;  // 'h' striped or 'w' wrapped, red
};

void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

class ColourBombMakes : public Combos, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ColourBombMakes, EveryCandyOfTheColourBecomesSpecialWaitsThenFires) {
  const ColourCase& c = GetParam();
  // Reds (the colour of the special piece) in rows 2 to 4, away from the special piece's own blast.
  Rows rows = {"*hBGYB",
               "GBYBGY",
               "BRGYRG",
               "YGBRYB",
               "RBYGBR"};
  rows[0][1] = c.special;
  Load(rows);
  const std::vector<std::pair<int, int>> reds = {{1, 2}, {4, 2}, {3, 3}, {0, 4}, {5, 4}};
  std::unique_ptr<Combo> combo = Exchange(0, 0, 1, 0);  // the bomb is dragged onto the special piece
  ASSERT_NE(combo, nullptr);
  eng::Task<void> done = Resolve(*combo);
  ASSERT_FALSE(done.IsCompleted());
  int horizontal = 0, vertical = 0;
  for (auto [x, y] : reds) {
    eng::GameObject* go = board->GetTile(x, y);
    ASSERT_NE(go, nullptr) << x << "," << y;
    EXPECT_EQ(go->GetComponent<Candy>()->color, CandyColor::Red);
    if (c.special == 'w') {
      EXPECT_NE(go->GetComponent<WrappedCandy>(), nullptr) << x << "," << y;
    } else {
      const StripedCandy* s = go->GetComponent<StripedCandy>();
      ASSERT_NE(s, nullptr) << x << "," << y;
      (s->direction == StripeDirection::Horizontal ? horizontal : vertical)++;
    }
  }
  if (c.special == 'h') {
    EXPECT_GT(horizontal, 0);
    EXPECT_GT(vertical, 0);
  }
  // They all go off after the configured wait.
  engine.RunSeconds(board->gameConfig->explodeGeneratedTilesDelayBefore * 0.5);
  EXPECT_FALSE(done.IsCompleted());
  ASSERT_TRUE(engine.RunUntil([&] { return done.IsCompleted(); }, 120));
  for (auto [x, y] : reds) EXPECT_EQ(board->GetTile(x, y), nullptr) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Kinds, ColourBombMakes,
                         ::testing::Values(ColourCase{"Striped", 'h'}, ColourCase{"Wrapped", 'w'}),
                         test::CaseName());

// ---------------------------------------------------------------- through the player's drag

TEST_F(Combos, ADraggedComboCountsOneMoveAndTheBoardSettles) {
  auto* scene = eng::GameObject::Create("Scene")->AddComponent<QuietScene>();
  board->gameScene = scene;
  Load({"BGBG",
        "GBGB",
        "BhGY",
        "YhBG",
        "GBYB"});
  const int moves = board->currentLimit;
  Drag(1, 3, 1, 2);
  EXPECT_EQ(board->currentLimit, moves - 1);
  ASSERT_TRUE(RunUntilStill());
  EXPECT_GE(board->gameState.score, 10 * kCandy + 2 * kSpecial);
  for (const std::string& row : Grid()) EXPECT_EQ(row.find('_'), std::string::npos) << row;
}

}  // namespace
