#pragma once
// The collectables that a hit takes one layer of (the three multilayer kinds, and the ball with
// its single layer): every hit counts and scores the hit layer as collected and pools it, then the
// next lower layer takes the cell; the last layer empties it (or, for the with-drop kind, leaves a
// candy).

#include <optional>
#include <utility>
#include <vector>

#include "mechanics/GameMechanicBase.h"

class Collectable;

class LayeredCollectableMechanic : public GameMechanicBase, public ICollectableGameMechanic {
 public:
  void DestroyCollectable(Tile* tile, int blockIdx, GameBoard* gameBoard, eng::GameObject* explodedTile,
                          bool didAnySpecialCandyExplode) override;
  bool isCollectableByBottom() const override { return false; }
  // The layer under `type`; none for the last one.
  std::optional<CollectableType> NextLayer(CollectableType type) const;

 protected:
  // `chain`: each hit layer with the layer it leaves; a layer it does not name is the last.
  LayeredCollectableMechanic(const char* name, MechanicClaims claims,
                             std::vector<std::pair<CollectableType, CollectableType>> chain = {})
      : GameMechanicBase(name, claims), chain_(std::move(chain)) {}
  // What the last layer leaves in its cell: nothing.
  virtual void AfterLastLayer(GameBoard* gameBoard, int blockIdx, const Collectable& hit);

 private:
  std::vector<std::pair<CollectableType, CollectableType>> chain_;
};
