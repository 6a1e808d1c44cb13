#pragma once
// Switchable drops: collected by a hit only while switched on; every turn end switches them all.

#include "mechanics/GameMechanicBase.h"

class SwitchableDropGameMechanic final : public GameMechanicBase,
                                         public ICollectableGameMechanic,
                                         public ITurnEndUpdate {
 public:
  using C = CollectableType;
  SwitchableDropGameMechanic()
      : GameMechanicBase("SwitchableDropGameMechanic",
                         MechanicClaims::Collectables({C::SwitchableDrop, C::SwitchableDropActive})
                             .Complex({C::SwitchableDrop})
                             .Obstacle()) {}

  void DestroyCollectable(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
  bool isCollectableByBottom() const override { return false; }
  eng::Task<void> TurnEndUpdate(GameBoard*) override { co_return; }
};
