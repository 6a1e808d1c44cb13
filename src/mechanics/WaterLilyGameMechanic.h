#pragma once
// Water lilies: a hit opens a closed lily, a hit on an open lily collects it and it flies to the
// goals. A lily opened in one turn stays open through the next; at the end of that one, if it is
// still there, it closes again.

#include "mechanics/GameMechanicBase.h"

class WaterLilyGameMechanic final : public GameMechanicBase, public ISpecialBlockGameMechanic, public ITurnEndUpdate {
 public:
  using SB = SpecialBlockType;
  static constexpr float kFlightTime = 1.0f;

  // Open lilies are its pieces too; levels place only closed ones.
  WaterLilyGameMechanic()
      : GameMechanicBase("WaterLilyGameMechanic",
                         MechanicClaims::Blocks({SB::WaterLily, SB::WaterLilyActive}).AllComplex().Obstacle()) {}

  bool IsCurrentMechanic(const LevelTile* levelTile) const override;
  using GameMechanicBase::IsCurrentMechanic;
  void DestroyBlock(Tile* tile, int blockIdx, GameBoard* gameBoard, eng::GameObject*, bool) override;
  eng::Task<void> TurnEndUpdate(GameBoard* gameBoard) override;
};
