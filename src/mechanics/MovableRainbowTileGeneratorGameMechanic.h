#pragma once
// The movable rainbow tile generator, a collectable of three layers that falls with the candies;
// its last layer paints rainbow tiles around its cell.

#include "mechanics/GameMechanicBase.h"

class MovableRainbowTileGeneratorGameMechanic final : public GameMechanicBase, public ICollectableGameMechanic {
 public:
  using C = CollectableType;
  MovableRainbowTileGeneratorGameMechanic()
      : GameMechanicBase("MovableRainbowTileGeneratorGameMechanic",
                         MechanicClaims::Collectables(
                             TypeSet::Span(C::MovableRainbowTileGeneratorLayer1, C::MovableRainbowTileGeneratorLayer3))
                             .Complex({C::MovableRainbowTileGeneratorLayer2, C::MovableRainbowTileGeneratorLayer3})
                             .Obstacle()) {}

  void DestroyCollectable(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
  bool isCollectableByBottom() const override { return false; }
};
