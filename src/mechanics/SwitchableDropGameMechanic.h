#pragma once
// Switchable drops: collected by a hit only while switched on; every turn end switches them all.

#include "mechanics/GameMechanicBase.h"

class SwitchableDropGameMechanic final : public GameMechanicBase,
                                         public ICollectableGameMechanic,
                                         public ITurnEndUpdate {
 public:
  using C = CollectableType;
  static constexpr double kSwitchTime = 0.2;

  SwitchableDropGameMechanic()
      : GameMechanicBase("SwitchableDropGameMechanic",
                         MechanicClaims::Collectables({C::SwitchableDrop, C::SwitchableDropActive})
                             .Complex({C::SwitchableDrop})
                             .Obstacle()) {}

  void DestroyCollectable(Tile* tile, int blockIdx, GameBoard* gameBoard, eng::GameObject*, bool) override;
  bool isCollectableByBottom() const override { return false; }
  // Every drop switches once, from what the board held before the first switch.
  eng::Task<void> TurnEndUpdate(GameBoard* gameBoard) override;
};
