// Floor elements: what a hit takes of each kind, what it counts and scores, where the thinner
// layer lies and what sounds; the overlay that covers its piece; the poisoned ice that spreads.

#include <gtest/gtest.h>

#include "board/look/FxPool.h"
#include "mechanics/IceGameMechanic.h"
#include "mechanics/MechanicFixture.h"
#include "mechanics/PoisonedIceGameMechanic.h"

namespace {

using E = ElementType;
using test::CandyOn;

class FloorElements : public test::MechanicFixture {};

struct ChainCase {
  const char* name;
  E hit;
  E lower;
  const char* sound;
  int lowerOrder;  // the thinner layer's sorting order (unused without one)
};

class ElementChain : public FloorElements, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(ElementChain, AHitTakesTheTopLayerCountsItAndLaysTheNextOne) {
  const ChainCase& c = GetParam();
  LoadRows({"RBG", "GaR", "BRY"}, {{'a', CandyOn(std::string(NameOf(c.hit)), "Yellow")}});
  eng::GameObject* piece = board->GetTile(1, 1);
  const int score = board->gameState.score;
  // A hit on the cell: through the overlay procedure for a covering kind, as the board routes it.
  if (c.hit == E::Overlayer1 || c.hit == E::Overlayer2)
    board->DestroyOverlayElements(Idx(1, 1), true);
  else
    board->DestroyElements(Idx(1, 1), false);
  EXPECT_EQ(ElementAt(1, 1), c.lower);
  EXPECT_EQ(board->gameState.Collected(c.hit), 1);
  EXPECT_EQ(board->gameState.score, score + board->gameConfig->GetElementScore(c.hit));
  EXPECT_EQ(shown->Sounds(c.sound), 1);
  EXPECT_EQ(shown->Effects(fxPool->GetElementExplosion(c.hit)), 1);
  EXPECT_EQ(board->GetTile(1, 1), piece) << "the element goes, not the piece";
  eng::GameObject* element = board->tileElements[static_cast<size_t>(Idx(1, 1))];
  if (c.lower == E::None) {
    EXPECT_EQ(element, nullptr);
  } else {
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(Order(element), c.lowerOrder);
    EXPECT_EQ(element->transform()->position(), board->tilePositions[static_cast<size_t>(Idx(1, 1))]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ElementChain,
    ::testing::Values(ChainCase{"thick ice", E::Ice2, E::Ice, "Ice", 1}, ChainCase{"ice", E::Ice, E::None, "Ice", 0},
                      ChainCase{"honey", E::Honey, E::None, "Honey", 0},
                      ChainCase{"thick syrup", E::Syrup2, E::Syrup1, "Syrup", -1},
                      ChainCase{"syrup", E::Syrup1, E::None, "Syrup", 0},
                      ChainCase{"double rainbow tile", E::RainbowTile2, E::RainbowTile1, "Syrup", -1},
                      ChainCase{"rainbow tile", E::RainbowTile1, E::None, "Syrup", 0},
                      ChainCase{"double overlay", E::Overlayer2, E::Overlayer1, "Ice", 3},
                      ChainCase{"overlay", E::Overlayer1, E::None, "Ice", 0},
                      ChainCase{"poisoned ice", E::PoisonedIce, E::None, "Ice", 0}),
    test::CaseName());

TEST_F(FloorElements, AMechanicLeavesACellWhoseElementIsNotItsOwn) {
  LoadRows({"RBG", "GaR", "BRY"}, {{'a', CandyOn("Honey", "Yellow")}});
  Mechanic<IceGameMechanic>().DestroyElement(Idx(1, 1), board);
  EXPECT_EQ(ElementAt(1, 1), E::Honey);
  EXPECT_NE(board->tileElements[static_cast<size_t>(Idx(1, 1))], nullptr);
  EXPECT_TRUE(shown->sounds.empty());
}

TEST_F(FloorElements, ThickLayersMadeAtSetUpLieInTheirOwnOrderAndThinOnesAgainAfterReuse) {
  // Syrup and rainbow tiles lie low; a thinned layer goes back to its pool at -1 and is laid again
  // at the set-up order by the next level.
  const std::map<char, std::string> legend = {{'s', CandyOn("Syrup2")}, {'r', CandyOn("RainbowTile2")}};
  LoadRows({"s.r", "...", "..."}, legend);
  EXPECT_EQ(Order(board->tileElements[0]), -2);
  EXPECT_EQ(Order(board->tileElements[2]), -2);
  board->DestroyElements(0, false);
  board->DestroyElements(0, false);
  LoadRows({"s.r", "...", "..."}, legend);
  EXPECT_EQ(ElementAt(0, 0), E::Syrup2) << "a level laid again starts its syrup afresh";
  EXPECT_EQ(board->gameState.Collected(E::Syrup2), 0);
  EXPECT_EQ(Order(board->tileElements[0]), -2);
}

// ---------------------------------------------------------------- overlays

TEST_F(FloorElements, APlainMatchBesideAnOverlayTakesALayerAndTheCoveredPieceStays) {
  LoadRows({"RBGY", "GaRB", "BRYG"}, {{'a', CandyOn("Overlayer2", "Yellow")}});
  eng::GameObject* covered = board->GetTile(1, 1);
  board->ExplodeTile(board->GetTile(2, 1), false);
  EXPECT_EQ(ElementAt(1, 1), E::Overlayer1);
  board->ExplodeTile(board->GetTile(0, 1), false);
  EXPECT_EQ(ElementAt(1, 1), E::None);
  EXPECT_EQ(board->GetTile(1, 1), covered);
  EXPECT_EQ(board->gameState.Collected(E::Overlayer2), 1);
  EXPECT_EQ(board->gameState.Collected(E::Overlayer1), 1);
}

TEST_F(FloorElements, AnOverlayAtTheInnerCornerOfAnLShapedMatchLosesBothLayersInOnePass) {
  // The red L over (0..2, 0) and down (2, 0..2) wraps the overlay at (1,1): two of its pieces,
  // (1,0) and (2,1), lie beside it.
  LoadRows({"RRRY", "GaRB", "BYRG", "YBGY"}, {{'a', CandyOn("Overlayer2", "Yellow")}});
  eng::GameObject* covered = board->GetTile(1, 1);
  // The match pass explodes the L's pieces one after the other, each as a plain match.
  std::vector<eng::GameObject*> lShape = {board->GetTile(0, 0), board->GetTile(1, 0), board->GetTile(2, 0),
                                          board->GetTile(2, 1), board->GetTile(2, 2)};
  for (eng::GameObject* p : lShape) board->ExplodeTile(p, false);
  EXPECT_EQ(ElementAt(1, 1), E::None);
  EXPECT_EQ(board->GetTile(1, 1), covered);
}

TEST_F(FloorElements, ABlastTakesTheOverlaysItCoversOnlyAndLeavesTheirPieces) {
  // A horizontal striped candy on row 1 goes off: (3,1) is covered and in the blast, (1,0) sits
  // over the row and is not.
  std::string striped = "{" + test::kNs + "SpecialCandyTile\",\"type\":\"RedCandyHorizontalStriped\"}";
  LoadRows({"RaGY", "GBsb", "BRYG"},
           {{'a', CandyOn("Overlayer2", "Blue")}, {'s', striped}, {'b', CandyOn("Overlayer2", "Yellow")}});
  eng::GameObject* covered = board->GetTile(3, 1);
  board->ExplodeTile(board->GetTile(2, 1), true);
  EXPECT_EQ(ElementAt(3, 1), E::Overlayer1);
  EXPECT_EQ(board->GetTile(3, 1), covered);
  EXPECT_EQ(ElementAt(1, 0), E::Overlayer2);
}

TEST_F(FloorElements, ABoosterOnACoveredPieceTakesALayerAndLeavesThePiece) {
  LoadRows({"RBG", "GaR", "BRY"}, {{'a', CandyOn("Overlayer1", "Yellow")}});
  eng::GameObject* covered = board->GetTile(1, 1);
  board->ExplodeTileViaBooster(covered);
  EXPECT_EQ(ElementAt(1, 1), E::None);
  EXPECT_EQ(board->GetTile(1, 1), covered);
  EXPECT_EQ(board->gameState.Collected(CandyColor::Yellow), 0);
}

// ---------------------------------------------------------------- poisoned ice

TEST_F(FloorElements, PoisonedIceSpreadsOneCellInATurnWithoutABreakAndNoneInATurnWithOne) {
  LoadRows({".....", ".a...", ".....", "...a.", "....."}, {{'a', CandyOn("PoisonedIce")}});
  auto& poison = Mechanic<PoisonedIceGameMechanic>();
  auto cells = [&] {
    int n = 0;
    for (const auto& c : board->level->tiles) n += c->elementType == E::PoisonedIce;
    return n;
  };
  board->DestroyElements(Idx(1, 1), false);
  Run(poison.TurnEndUpdate(board));
  EXPECT_EQ(cells(), 1) << "a break holds the spread for the turn";
  EXPECT_EQ(shown->Sounds("ChocolateExpand"), 0);
  const int score = board->gameState.score;
  Run(poison.TurnEndUpdate(board));
  EXPECT_EQ(cells(), 2);
  EXPECT_EQ(shown->Sounds("ChocolateExpand"), 1);
  EXPECT_EQ(shown->Effects(fxPool->poisonedIceSpawn.get()), 1);
  // Growth is no progress: the tally and the score stay as they were.
  EXPECT_EQ(board->gameState.Collected(E::PoisonedIce), 1);
  EXPECT_EQ(board->gameState.score, score);
}

struct SpreadCase {
  const char* name;
  std::vector<std::string> rows;  // the poisoned ice at (2,2)
  int x, y;                       // where it spreads; -1 for nowhere
};

class PoisonSpread : public FloorElements, public ::testing::WithParamInterface<SpreadCase> {};

TEST_P(PoisonSpread, TakesTheFirstFreeNeighbourLeftRightBelowAbove) {
  const SpreadCase& c = GetParam();
  LoadRows(c.rows, {{'a', CandyOn("PoisonedIce")},
                    {'m', test::Block("Marshmallow")},
                    {'b', test::CollectableCell("Ball")},
                    {'i', CandyOn("Ice")},
                    {'h', CandyOn("Honey")}});
  Run(Mechanic<PoisonedIceGameMechanic>().TurnEndUpdate(board));
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) {
      const bool poisoned = ElementAt(x, y) == E::PoisonedIce;
      const bool expected = (x == 2 && y == 2) || (x == c.x && y == c.y);
      EXPECT_EQ(poisoned, expected) << c.name << " at " << x << "," << y;
    }
  // A cell whose element stays keeps its own element object.
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x)
      if (ElementAt(x, y) != E::None) {
        EXPECT_NE(board->tileElements[static_cast<size_t>(Idx(x, y))], nullptr) << x << "," << y;
      }
}

INSTANTIATE_TEST_SUITE_P(
    Neighbours, PoisonSpread,
    ::testing::Values(SpreadCase{"left first", {".....", ".....", "..a..", ".....", "....."}, 1, 2},
                      SpreadCase{"a block on the left", {".....", ".....", ".ma..", ".....", "....."}, 3, 2},
                      SpreadCase{"a collectable on the right", {".....", ".....", ".mab.", ".....", "....."}, 2, 3},
                      SpreadCase{"ice below", {".....", ".....", ".mab.", "..i..", "....."}, 2, 1},
                      SpreadCase{"honey above, an empty cell", {".....", "..h..", ".mab.", "..i..", "....."}, -1, -1},
                      SpreadCase{"an empty cell on the left", {".....", ".....", "._a..", ".....", "....."}, 3, 2}),
    test::CaseName());

}  // namespace
