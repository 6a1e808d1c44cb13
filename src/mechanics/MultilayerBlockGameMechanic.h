#pragma once
// Multilayer blocks of up to eight layers; a hit peels one layer, the last one empties the cell.
// The eighth layer is numbered apart from the others (the rainbow tile generator's kinds lie
// between), so the chain is a table.

#include <iterator>

#include "mechanics/LayeredBlockMechanic.h"

class MultilayerBlockGameMechanic final : public LayeredBlockMechanic {
 public:
  using SB = SpecialBlockType;
  MultilayerBlockGameMechanic()
      : LayeredBlockMechanic(
            "MultilayerBlockGameMechanic",
            MechanicClaims::Blocks(TypeSet::Span(SB::MultilayerBlock, SB::MultilayerBlock7) |
                                   TypeSet{SB::MultilayerBlock8})
                .Complex(TypeSet::Span(SB::MultilayerBlock2, SB::MultilayerBlock7) | TypeSet{SB::MultilayerBlock8})
                .Obstacle()) {}

  // The layer under a multilayer block of `type` (MultilayerBlock for any kind outside the table).
  static SpecialBlockType GetNextMultilayerBlockType(SpecialBlockType type) {
    static constexpr SB kNext[] = {SB::MultilayerBlock,  SB::MultilayerBlock2, SB::MultilayerBlock3,
                                   SB::MultilayerBlock4, SB::MultilayerBlock5, SB::MultilayerBlock6,
                                   SB::MultilayerBlock,  SB::MultilayerBlock,  SB::MultilayerBlock,
                                   SB::MultilayerBlock,  SB::MultilayerBlock7};
    const int k = static_cast<int>(type) - static_cast<int>(SB::MultilayerBlock2);
    return k >= 0 && k < static_cast<int>(std::size(kNext)) ? kNext[k] : SB::MultilayerBlock;
  }
  // Every layer but the last.
  static bool IsMultilayerBlockComplexType(SpecialBlockType type) {
    const int n = static_cast<int>(type);
    return (n >= static_cast<int>(SB::MultilayerBlock2) && n <= static_cast<int>(SB::MultilayerBlock7)) ||
           type == SB::MultilayerBlock8;
  }

  std::optional<SpecialBlockType> NextLayer(SpecialBlockType type) const override {
    if (!IsMultilayerBlockComplexType(type)) return std::nullopt;
    return GetNextMultilayerBlockType(type);
  }
};
