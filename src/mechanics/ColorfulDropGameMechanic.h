#pragma once
// Colourful drops: a neutral drop takes the colour of the candy that hits it; a coloured drop is
// collected by a hit of its colour or a special piece's blast.

#include <optional>

#include "mechanics/GameMechanicBase.h"

class ColorfulDropGameMechanic final : public GameMechanicBase, public ICollectableGameMechanic, public ITurnEndUpdate {
 public:
  using C = CollectableType;
  ColorfulDropGameMechanic()
      : GameMechanicBase("ColorfulDropGameMechanic",
                         MechanicClaims::Collectables(TypeSet::Span(C::ColorfulDropNeutral, C::ColorfulDropYellow))
                             .AllComplex()
                             .Obstacle()) {}

  void DestroyCollectable(Tile* tile, int blockIdx, GameBoard* gameBoard, eng::GameObject* explodedTile,
                          bool didAnySpecialCandyExplode) override;
  bool isCollectableByBottom() const override { return false; }
  // A drop keeps its colour from turn to turn.
  eng::Task<void> TurnEndUpdate(GameBoard*) override { co_return; }

  // The gem colour of a coloured drop; none for the neutral one.
  static std::optional<CandyColor> ColourOf(CollectableType type);
  static CollectableType DropOf(CandyColor colour);
};
