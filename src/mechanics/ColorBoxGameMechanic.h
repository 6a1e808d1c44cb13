#pragma once
// Colour boxes of six colours with one or two layers: a layer breaks only for a hit by a candy of
// the box's colour, a striped or wrapped candy, a colour bomb, the big bomb box or a direct blast
// (the box itself named as the cause). A two-layer box becomes the one-layer box of its colour; a
// one-layer box leaves the board, counted as ColorBoxAllColors.

#include <optional>

#include "mechanics/GameMechanicBase.h"

class SpecialBlock;

class ColorBoxGameMechanic final : public GameMechanicBase, public ISpecialBlockGameMechanic {
 public:
  using SB = SpecialBlockType;
  ColorBoxGameMechanic()
      : GameMechanicBase(
            "ColorBoxGameMechanic",
            MechanicClaims::Blocks(TypeSet::Span(SB::ColorBoxRed, SB::ColorBoxOrange2)).AllComplex().Obstacle()) {}

  // The one-layer type of a two-layer box; ColorBoxBlue for any other type.
  static SpecialBlockType GetColoredBoxBaseLayer(SpecialBlockType type);
  // The colour of a box type (34 to 45), if it is one.
  static std::optional<CandyColor> ColorOf(SpecialBlockType type);
  // Whether a hit that `cause` reports breaks a layer of `box` (a hit without a cause does not).
  static bool Breaks(const SpecialBlock& box, const eng::GameObject* cause);

  void DestroyBlock(Tile* tile, int blockIdx, GameBoard* gameBoard, eng::GameObject* explodedTile,
                    bool didAnySpecialCandyExplode) override;
};
