#pragma once
// The movable rainbow tile generator, a collectable of three layers that falls with the candies;
// its last layer paints rainbow tiles on the bare cells of the five-by-five window around its cell
// and raises the level's rainbow-tile goal by as many.

#include "mechanics/LayeredCollectableMechanic.h"

class MovableRainbowTileGeneratorGameMechanic final : public LayeredCollectableMechanic {
 public:
  using C = CollectableType;
  static constexpr int kWindow = 5;

  MovableRainbowTileGeneratorGameMechanic()
      : LayeredCollectableMechanic(
            "MovableRainbowTileGeneratorGameMechanic",
            MechanicClaims::Collectables(
                TypeSet::Span(C::MovableRainbowTileGeneratorLayer1, C::MovableRainbowTileGeneratorLayer3))
                .Complex({C::MovableRainbowTileGeneratorLayer2, C::MovableRainbowTileGeneratorLayer3})
                .Obstacle(),
            {{C::MovableRainbowTileGeneratorLayer3, C::MovableRainbowTileGeneratorLayer2},
             {C::MovableRainbowTileGeneratorLayer2, C::MovableRainbowTileGeneratorLayer1}}) {}

  // Whether a cell holding the piece stays unpainted: the generators and lamps that never leave
  // their cell in a way that breaks the floor under them, and the blocks no hit removes (a tile
  // under them could never be broken, and the raised goal could not be met).
  static bool KeepsPaintOff(const eng::GameObject* piece);

 protected:
  void AfterLastLayer(GameBoard* gameBoard, int blockIdx, const Collectable& hit) override;
};
