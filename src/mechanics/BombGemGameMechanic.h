#pragma once
// Bomb gems: at the end of every turn without a booster each bomb counts down; one that reaches 0
// goes off and the level is lost.

#include "mechanics/GameMechanicBase.h"

class BombGemGameMechanic final : public GameMechanicBase, public ITurnEndUpdate {
 public:
  BombGemGameMechanic() : GameMechanicBase("BombGemGameMechanic", MechanicClaims::BombGems()) {}

  eng::Task<void> TurnEndUpdate(GameBoard*) override { co_return; }
};
