// Blocks and collectables that a hit peels one layer of: the chains, what each hit counts, the
// cell after the last layer, the candy a with-drop collectable leaves, and the plain collectables.

#include <gtest/gtest.h>

#include "board/look/FxPool.h"
#include "board/look/TilePool.h"
#include "mechanics/MechanicFixture.h"

namespace {

using SB = SpecialBlockType;
using C = CollectableType;

// Adds nothing to the fixture; it gives the plain tests and both parameterized suites one base, so
// each works on the same kind of board with the recording presenter in shown.
class LayeredPieces : public test::MechanicFixture {};

// One row of the block suite. The first entry of layers must be the type that top names, since the
// first pass of the loop reads the piece before it has been hit.
struct BlockChain {
  const char* name;
  const char* top;
  std::vector<SB> layers;  // the type of each hit, top first
};

class BlockLayers : public LayeredPieces, public ::testing::WithParamInterface<BlockChain> {};

// The block stands in the middle of a 3 x 3 board and is hit by direct calls to
// DestroySpecialBlocksInternal. The next layer must therefore be in the cell as soon as a call
// returns, because the next pass looks it up at the same place.
TEST_P(BlockLayers, EachHitPeelsOneLayerAndCountsItTheLastEmptiesTheCell) {
  const BlockChain& c = GetParam();
  LoadRows({"RBG", "GaR", "BRY"}, {{'a', test::Block(c.top)}});
  for (size_t hit = 0; hit < c.layers.size(); ++hit) {
    SCOPED_TRACE(hit);
    const SpecialBlock* block = PieceAt<SpecialBlock>(1, 1);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->type, c.layers[hit]);
    EXPECT_EQ(block->x, 1);
    EXPECT_EQ(block->y, 1);
    // Read anew before each hit, so the check below sees the gain of this hit alone: one
    // SpecialBlock score per layer, whichever layer it was.
    const int score = board->gameState.score;
    board->DestroySpecialBlocksInternal(board->GetTile(1, 1), false, nullptr);
    // The types in a chain all differ, so each count ends at exactly 1; a 2 would mean that a
    // layer was counted twice.
    EXPECT_EQ(board->gameState.Collected(c.layers[hit]), 1);
    EXPECT_EQ(board->gameState.score, score + board->gameConfig->GetTileScore(TileScoreType::SpecialBlock));
  }
  EXPECT_EQ(board->GetTile(1, 1), nullptr);
  // Every chain plays the same sound, also the multilayer block and the layered obstacle: one per
  // hit, so MultilayerBlock8 gives eight.
  EXPECT_EQ(shown->Sounds("Marshmallow"), static_cast<int>(c.layers.size()));
}

// The last entry enters a chain halfway: Marshmallow2 takes two hits, so what follows a hit
// depends on the layer that stands there and not on how many hits came before.
INSTANTIATE_TEST_SUITE_P(
    Chains, BlockLayers,
    ::testing::Values(
        BlockChain{"marshmallow", "Marshmallow4", {SB::Marshmallow4, SB::Marshmallow3, SB::Marshmallow2, SB::Marshmallow}},
        BlockChain{"multilayer block",
                   "MultilayerBlock8",
                   {SB::MultilayerBlock8, SB::MultilayerBlock7, SB::MultilayerBlock6, SB::MultilayerBlock5,
                    SB::MultilayerBlock4, SB::MultilayerBlock3, SB::MultilayerBlock2, SB::MultilayerBlock}},
        BlockChain{"layered obstacle",
                   "LayeredObstacle6",
                   {SB::LayeredObstacle6, SB::LayeredObstacle5, SB::LayeredObstacle4, SB::LayeredObstacle3,
                    SB::LayeredObstacle2, SB::LayeredObstacle}},
        BlockChain{"a block that starts on a lower layer", "Marshmallow2", {SB::Marshmallow2, SB::Marshmallow}}),
    test::CaseName());

TEST_F(LayeredPieces, TheNewLayerIsNotYetCountedSoASecondHitInThePassPeelsAgain) {
  // A plain match with two pieces beside the block hits it twice in one pass.
  LoadRows({"RRRY", "GaGB", "BYRG"}, {{'a', test::Block("Marshmallow3")}});
  // The exploded cells are the one above the block and the one to its left. The first explosion
  // turns Marshmallow3 into Marshmallow2, the second turns that into Marshmallow.
  board->ExplodeTile(board->GetTile(1, 0), false);
  board->ExplodeTile(board->GetTile(0, 1), false);
  const SpecialBlock* block = PieceAt<SpecialBlock>(1, 1);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->type, SB::Marshmallow);
  // The flag marks a piece already counted in this pass. A lower layer has to start with it
  // cleared, even when the layer above was hit a moment ago.
  EXPECT_FALSE(block->countedAsDestroyed);
}

// ---------------------------------------------------------------- collectables

struct CollectableChain {
  // As for the blocks, layers begins with the type that top names. The flag dropsACandy selects
  // which ending the test expects: an empty cell or a candy.
  const char* name;
  const char* top;
  std::vector<C> layers;
  bool dropsACandy;
};

class CollectableLayers : public LayeredPieces, public ::testing::WithParamInterface<CollectableChain> {};

// The level fixes the dropped colour to yellow, so the candy at the end can be checked exactly.
// Chains without a drop load the same setting and must still end with an empty cell.
TEST_P(CollectableLayers, EachHitCollectsItsLayerAndTheNextTakesItsPlaceAndOrder) {
  const CollectableChain& c = GetParam();
  LoadRows({"RBG", "GaR", "BRY"}, {{'a', test::CollectableCell(c.top)}}, {test::Goal("ReachScoreGoal", "\"score\":100000")},
           "\"dropGemsColor\":\"Yellow\"");
  // Order 2 is set once, on the top layer only. Later layers can show 2 only if each takes it over
  // from the piece it replaces. Without a renderer Order gives -100 and the check in the loop
  // fails.
  if (auto* r = board->GetTile(1, 1)->GetComponent<eng::SpriteRenderer>()) r->SetSortingOrder(2);
  for (size_t hit = 0; hit < c.layers.size(); ++hit) {
    SCOPED_TRACE(hit);
    const Collectable* piece = PieceAt<Collectable>(1, 1);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->type, c.layers[hit]);
    EXPECT_EQ(Order(board->GetTile(1, 1)), 2) << "the lower layer keeps the hit one's order";
    board->DestroyCollectablesInternal(board->GetTile(1, 1), false, nullptr);
    EXPECT_EQ(board->gameState.Collected(c.layers[hit]), 1);
  }
  // The multilayer chains share the ball's sound: three layers give three, the plain ball gives
  // one.
  EXPECT_EQ(shown->Sounds("Ball"), static_cast<int>(c.layers.size()));
  if (!c.dropsACandy) {
    EXPECT_EQ(board->GetTile(1, 1), nullptr);
    return;
  }
  const Candy* candy = PieceAt<Candy>(1, 1);
  ASSERT_NE(candy, nullptr);
  EXPECT_EQ(candy->color, CandyColor::Yellow);
  // A colour fixed by the level does not make a lamp candy; the crystals setting in the test
  // further down does.
  EXPECT_FALSE(candy->isFromLamp);
  // The candy does not inherit the 2 that was handed down through the layers; it gets 1.
  EXPECT_EQ(Order(board->GetTile(1, 1)), 1);
  EXPECT_EQ(candy->x, 1);
  EXPECT_EQ(candy->y, 1);
}

// Only the with-drop chain expects a candy. The ball is a chain of one layer, so its first hit
// already empties the cell.
INSTANTIATE_TEST_SUITE_P(
    Chains, CollectableLayers,
    ::testing::Values(CollectableChain{"multilayer",
                                       "MultilayerCollectableLayer3",
                                       {C::MultilayerCollectableLayer3, C::MultilayerCollectableLayer2,
                                        C::MultilayerCollectableLayer1},
                                       false},
                      CollectableChain{"with drop",
                                       "MultilayerCollectableWithDropLayer3",
                                       {C::MultilayerCollectableWithDropLayer3, C::MultilayerCollectableWithDropLayer2,
                                        C::MultilayerCollectableWithDropLayer1},
                                       true},
                      CollectableChain{"new multilayer",
                                       "NewMultilayerCollectableLayer3",
                                       {C::NewMultilayerCollectableLayer3, C::NewMultilayerCollectableLayer2,
                                        C::NewMultilayerCollectableLayer1},
                                       false},
                      CollectableChain{"ball", "Ball", {C::Ball}, false}),
    test::CaseName());

// Each round loads the level again and hits a collectable that is on its last layer, so one call
// yields one candy. The set keeps the different colours seen over twelve rounds.
TEST_F(LayeredPieces, WithCrystalsTheLastLayerLeavesALampCandyOfAnAvailableColour) {
  std::set<CandyColor> colours;
  for (int round = 0; round < 12; ++round) {
    LoadRows({"RBG", "GaR", "BRY"}, {{'a', test::CollectableCell("MultilayerCollectableWithDropLayer1")}},
             {test::Goal("ReachScoreGoal", "\"score\":100000")}, "\"dropGemsWithCrystals\":true");
    board->DestroyCollectablesInternal(board->GetTile(1, 1), false, nullptr);
    const Candy* candy = PieceAt<Candy>(1, 1);
    ASSERT_NE(candy, nullptr);
    EXPECT_TRUE(candy->isFromLamp);
    colours.insert(candy->color);
  }
  for (CandyColor c : colours) EXPECT_TRUE(c == CandyColor::Blue || c == CandyColor::Green || c == CandyColor::Red ||
                                           c == CandyColor::Yellow);
  // This rests on chance: if four colours are drawn evenly and independently, twelve equal draws
  // happen about once in four million runs.
  EXPECT_GT(colours.size(), 1u) << "the colour is drawn, not fixed";
}

// The bottom row, y = 2, holds one piece of each layered family. CheckCollectables has to report
// false and leave all three in place: they go by hits, not by reaching the bottom.
TEST_F(LayeredPieces, LayeredCollectablesAtTheBottomAreNotCollectedThere) {
  LoadRows({"RBG", "GYR", "akb"}, {{'a', test::CollectableCell("MultilayerCollectableLayer3")},
                                   {'k', test::CollectableCell("MultilayerCollectableWithDropLayer2")},
                                   {'b', test::CollectableCell("NewMultilayerCollectableLayer1")}});
  EXPECT_FALSE(board->CheckCollectables());
  for (int x = 0; x < 3; ++x) EXPECT_NE(PieceAt<Collectable>(x, 2), nullptr) << x;
}

// The ball and the cherry stand left and right of the exploded cell, so both are direct neighbours
// of the same explosion and only their kind decides the outcome.
TEST_F(LayeredPieces, ABallBesideAMatchIsCollectedOnceACherryStaysUntilItReachesTheBottom) {
  LoadRows({"RBG", "bYc", "BRY"}, {{'b', test::CollectableCell("Ball")}, {'c', test::CollectableCell("Cherry")}});
  board->ExplodeTile(board->GetTile(1, 1), false);
  EXPECT_EQ(board->GetTile(0, 1), nullptr);
  EXPECT_EQ(board->gameState.Collected(C::Ball), 1);
  ASSERT_NE(PieceAt<Collectable>(2, 1), nullptr);
  EXPECT_EQ(board->gameState.Collected(C::Cherry), 0);
  // No effect was sent towards the goals, not even for the ball that was collected.
  EXPECT_EQ(shown->flights.size(), 0u);
}

}  // namespace
