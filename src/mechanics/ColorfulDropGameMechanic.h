#pragma once
// Colourful drops: a neutral drop takes the colour of the candy that hits it; a coloured drop is
// collected by a hit of its colour or a special piece's blast.

#include "mechanics/GameMechanicBase.h"

class ColorfulDropGameMechanic final : public GameMechanicBase, public ICollectableGameMechanic, public ITurnEndUpdate {
 public:
  using C = CollectableType;
  ColorfulDropGameMechanic()
      : GameMechanicBase("ColorfulDropGameMechanic",
                         MechanicClaims::Collectables(TypeSet::Span(C::ColorfulDropNeutral, C::ColorfulDropYellow))
                             .AllComplex()
                             .Obstacle()) {}

  void DestroyCollectable(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
  bool isCollectableByBottom() const override { return false; }
  eng::Task<void> TurnEndUpdate(GameBoard*) override { co_return; }
};
