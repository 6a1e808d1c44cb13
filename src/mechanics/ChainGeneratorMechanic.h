#pragma once
// Chain generators: a hit removes the head of a chain, once per turn per chain, and turns a random
// plain candy into a collectable.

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

  void DestroyBlock(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
  void OnAfterLevelReset(GameBoard*) override {}
  void onBeforeHandleMatch(GameBoard*) override {}
  eng::Task<void> TurnEndUpdate(GameBoard*) override { co_return; }
};
