#pragma once
// Chain generators: a hit removes the head of a chain, once per turn per chain, and turns a random
// plain candy into a three-layer collectable. A chain is a straight run of links ending in an end
// piece; the end piece's lock keeps the chain from losing a second head in one turn.

#include "mechanics/GameMechanicBase.h"

class ChainGeneratorMechanic final : public GameMechanicBase,
                                     public ISpecialBlockGameMechanic,
                                     public IAfterLevelReset,
                                     public IBeforeHandleMatch,
                                     public ITurnEndUpdate {
 public:
  using SB = SpecialBlockType;
  ChainGeneratorMechanic()
      : GameMechanicBase("ChainGeneratorMechanic",
                         MechanicClaims::Blocks(TypeSet::Span(SB::ChainGenerator, SB::ChainGeneratorEndHorizontal))
                             .AllComplex()
                             .Obstacle()) {}

  void DestroyBlock(Tile* tile, int blockIdx, GameBoard* board, eng::GameObject*, bool) override;
  // Warns of chains the level cannot play out: one whose last piece is a link (it stays locked
  // after its first loss) and a goal counted on links (the tally counts links, the target ends too).
  void OnAfterLevelReset(GameBoard* board) override;
  void onBeforeHandleMatch(GameBoard*) override {}
  eng::Task<void> TurnEndUpdate(GameBoard* board) override;

  static bool IsVertical(SB t) { return t == SB::ChainGenerator || t == SB::ChainGeneratorEnd; }
  static bool IsHorizontal(SB t) { return t == SB::ChainGeneratorHorizontal || t == SB::ChainGeneratorEndHorizontal; }
};
