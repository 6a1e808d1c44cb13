/*
 * Takes one layer off a floor element, driven by the table in layers_. DestroyElement finds the
 * lower type, places it, then calls the derived kind's hook and plays the sound.
 */
#include "mechanics/LayeredElementMechanic.h"

#include "board/model/LevelTile.h"
#include "board/turn/GameBoard.h"
#include "board/turn/MechanicHelpers.h"

ElementType LayeredElementMechanic::LowerOf(ElementType type) const {
  for (const auto& [hit, lower] : layers_.lower)
    if (hit == type) return lower;
  return ElementType::None;
}

void LayeredElementMechanic::CreateElement(GameBoard* gameBoard, LevelTile* levelTile, int idx) {
  AppendElementObject(gameBoard, levelTile, idx, layers_.sortingOrder);
}

void LayeredElementMechanic::DestroyElement(int idx, GameBoard* gameBoard) {
  if (!gameBoard) return;
  LevelTile* cell = gameBoard->LevelCell(idx);
  // The board asks by claim, but the element may have changed since.
  if (!cell || !claims().types.Has(cell->elementType)) return;
  // Kept in a local so that OnLayerBroken gets the type that was hit, not the one now in the cell.
  const ElementType hit = cell->elementType;
  const ElementType lower = LowerOf(hit);
  if (layers_.lowerUnderPiece && lower != ElementType::None) {
    constexpr int kUnderPieceOrder = -1;
    const eng::GameObject* piece = gameBoard->cells.At(idx);
    // The layer follows the piece's actual position; an empty cell gives its own position instead.
    const eng::Vec3 at = piece ? piece->transform()->position() : gameBoard->cells.Position(idx);
    PlaceLowerLayer(gameBoard, idx, lower, at, kUnderPieceOrder);
  } else {
    PlaceLowerLayer(gameBoard, idx, lower);
  }
  OnLayerBroken(gameBoard, idx, hit);
  PlayMechanicSound(gameBoard, layers_.sound);
}
