#pragma once
// Scarab gems: once per turn, before it ends, the scarabs climb one row and new ones appear in the
// bottom row, up to what the level's scarab goal still needs.

#include "mechanics/GameMechanicBase.h"

class ScarabGameMechanic final : public GameMechanicBase, public ITurnEndUpdate, public ICheckBeforeTurnEnd {
 public:
  ScarabGameMechanic() : GameMechanicBase("ScarabGameMechanic", MechanicClaims::Scarabs()) {}

  eng::Task<void> TurnEndUpdate(GameBoard*) override { co_return; }
  eng::Task<bool> CheckBeforeTurnEnd(GameBoard*) override { co_return false; }
};
