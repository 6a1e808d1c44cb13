/*
 * Peels a collectable by looking up the hit type in chain_. DestroyCollectable counts and pools
 * the hit layer, then either places the layer found or calls AfterLastLayer, which a derived kind
 * can override.
 */
#include "mechanics/LayeredCollectableMechanic.h"

#include "board/turn/GameBoard.h"
#include "board/turn/MechanicHelpers.h"
#include "board/turn/Tile.h"

void LayeredCollectableMechanic::DestroyCollectable(Tile* tile, int blockIdx, GameBoard* gameBoard, eng::GameObject*,
                                                    bool) {
  auto* piece = dynamic_cast<Collectable*>(tile);
  if (!piece || !gameBoard) return;
  // The hit layer goes back to its pool first; the next layer then takes its place and order.
  ApplyCollectableHit(gameBoard, piece);
  if (const std::optional<CollectableType> next = NextLayer(piece->type))
    PlaceLowerLayer(gameBoard, blockIdx, *piece, *next);
  else
    AfterLastLayer(gameBoard, blockIdx, *piece);
  PlayMechanicSound(gameBoard, "Ball");
}

std::optional<CollectableType> LayeredCollectableMechanic::NextLayer(CollectableType type) const {
  // The first matching pair wins; with an empty chain every type counts as the last layer.
  for (const auto& [hit, lower] : chain_)
    if (hit == type) return lower;
  return std::nullopt;
}

void LayeredCollectableMechanic::AfterLastLayer(GameBoard* gameBoard, int blockIdx, const Collectable&) {
  gameBoard->cells.Take(blockIdx);
}
