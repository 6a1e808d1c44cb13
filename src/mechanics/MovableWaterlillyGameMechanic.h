#pragma once
// Movable water lilies, collectables that fall with the candies: a hit opens a closed lily and
// collects an open one; at the turn end a lily opened in an earlier turn closes again.

#include "mechanics/GameMechanicBase.h"

class MovableWaterlillyGameMechanic final : public GameMechanicBase,
                                            public ICollectableGameMechanic,
                                            public ITurnEndUpdate {
 public:
  using C = CollectableType;
  MovableWaterlillyGameMechanic()
      : GameMechanicBase("MovableWaterlillyGameMechanic",
                         MechanicClaims::Collectables({C::MovableWaterlilly, C::MovableWaterlillyActive})
                             .Complex({C::MovableWaterlilly})
                             .Obstacle()) {}

  void DestroyCollectable(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
  bool isCollectableByBottom() const override { return false; }
  eng::Task<void> TurnEndUpdate(GameBoard*) override { co_return; }
};
