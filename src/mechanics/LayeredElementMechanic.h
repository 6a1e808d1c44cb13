#pragma once
// The floor elements that a hit takes one layer of (ice, poisoned ice, honey, rainbow tiles,
// overlays, syrup): each kind names its layers, the sorting order its element objects are made
// with, where a thinner layer lies and the sound of a hit; the hit itself is the same for all.

#include <utility>
#include <vector>

#include "mechanics/GameMechanicBase.h"

struct ElementLayers {
  // Each hit type with the layer it leaves (None: the cell's element goes).
  std::vector<std::pair<ElementType, ElementType>> lower;
  int sortingOrder = 0;  // of the element objects made at level set-up
  // Where the thinner layer lies: where the hit one lay (with its order), or under the piece
  // standing in the cell at sorting order -1.
  bool lowerUnderPiece = false;
  const char* sound = "Ice";
};

class LayeredElementMechanic : public GameMechanicBase, public IElementGameMechanic {
 public:
  // Nothing when the cell's element is not one of this kind's layers.
  void DestroyElement(int idx, GameBoard* gameBoard) override;
  void CreateElement(GameBoard* gameBoard, LevelTile* levelTile, int idx) override;
  bool CanBeDestroyedByNeighbour() const override { return false; }
  bool IsBlockingOverlay() const override { return false; }

  // The layer a hit on `type` leaves.
  ElementType LowerOf(ElementType type) const;

 protected:
  LayeredElementMechanic(const char* name, MechanicClaims claims, ElementLayers layers)
      : GameMechanicBase(name, claims), layers_(std::move(layers)) {}
  // After the layer went (counted, scored and shown), before the sound.
  virtual void OnLayerBroken(GameBoard*, int /*idx*/, ElementType /*hitType*/) {}

 private:
  ElementLayers layers_;
};
