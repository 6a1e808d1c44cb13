#pragma once
// The blocks that a hit peels one layer of (marshmallow, multilayer block, layered obstacle): a
// hit puts the block of the next lower layer in the cell and counts, scores and pools the hit
// one; the last layer's hit empties the cell. The kinds differ only in their chains.

#include <optional>

#include "mechanics/GameMechanicBase.h"

class LayeredBlockMechanic : public GameMechanicBase, public ISpecialBlockGameMechanic {
 public:
  // Every hit peels exactly one layer, whatever caused it.
  void DestroyBlock(Tile* tile, int blockIdx, GameBoard* gameBoard, eng::GameObject* explodedTile,
                    bool didAnySpecialCandyExplode) override;
  // The layer under `type`; none for the last layer (and for a kind the chain does not know).
  virtual std::optional<SpecialBlockType> NextLayer(SpecialBlockType type) const = 0;

 protected:
  using GameMechanicBase::GameMechanicBase;
};
