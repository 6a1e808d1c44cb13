#pragma once
// Multilayer blocks of up to eight layers; a hit peels one layer, the last one empties the cell.

#include "mechanics/GameMechanicBase.h"

class MultilayerBlockGameMechanic final : public GameMechanicBase, public ISpecialBlockGameMechanic {
 public:
  using SB = SpecialBlockType;
  MultilayerBlockGameMechanic()
      : GameMechanicBase(
            "MultilayerBlockGameMechanic",
            MechanicClaims::Blocks(TypeSet::Span(SB::MultilayerBlock, SB::MultilayerBlock7) |
                                   TypeSet{SB::MultilayerBlock8})
                .Complex(TypeSet::Span(SB::MultilayerBlock2, SB::MultilayerBlock7) | TypeSet{SB::MultilayerBlock8})
                .Obstacle()) {}

  void DestroyBlock(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
};
