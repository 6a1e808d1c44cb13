#pragma once
// Key paths: chains of path pieces leading to a key, broken from their far end towards the key,
// one piece per end and match pass; the key goes once nothing of the path touches it.

#include "mechanics/GameMechanicBase.h"

class KeyPathGameMechanic final : public GameMechanicBase,
                                  public ISpecialBlockGameMechanic,
                                  public IAfterLevelReset,
                                  public IBeforeHandleMatch,
                                  public ITurnEndUpdate {
 public:
  using SB = SpecialBlockType;
  KeyPathGameMechanic()
      : GameMechanicBase("KeyPathGameMechanic",
                         MechanicClaims::Blocks({SB::KeyPath, SB::KeyPathKey, SB::KeyPath2, SB::KeyPath2Key})
                             .AllComplex()
                             .Obstacle()) {}

  void DestroyBlock(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
  void OnAfterLevelReset(GameBoard*) override {}
  void onBeforeHandleMatch(GameBoard*) override {}
  eng::Task<void> TurnEndUpdate(GameBoard*) override { co_return; }
};
