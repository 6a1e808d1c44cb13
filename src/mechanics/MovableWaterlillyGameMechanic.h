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

  void DestroyCollectable(Tile* tile, int blockIdx, GameBoard* gameBoard, eng::GameObject*, bool) override;
  bool isCollectableByBottom() const override { return false; }
  // Closes the lilies opened before this turn, wherever they have fallen to, then clears the turn's
  // flags of every piece that carries them.
  eng::Task<void> TurnEndUpdate(GameBoard* gameBoard) override;
  static void CreateWaterLilyTurnBackParticles(GameBoard* gameBoard, eng::Vec3 position);
};
