#pragma once
// Connected obstacles: groups of touching blocks; a hit makes one active, and before the turn ends
// every group whose members are all active explodes.

#include <vector>

#include "mechanics/GameMechanicBase.h"

class SpecialBlock;

class ConnectedObsGameMechanic final : public GameMechanicBase,
                                       public ISpecialBlockGameMechanic,
                                       public ICheckBeforeTurnEnd {
 public:
  using SB = SpecialBlockType;
  static constexpr double kGroupInterval = 0.5;

  ConnectedObsGameMechanic()
      : GameMechanicBase("ConnectedObsGameMechanic",
                         MechanicClaims::Blocks({SB::ConnectedObs, SB::ConnectedObsActive}).AllComplex().Obstacle()) {}

  void DestroyBlock(Tile* tile, int blockIdx, GameBoard* gameBoard, eng::GameObject*, bool) override;
  // Groups are found afresh from the cells at every check: the pieces may have ridden a conveyor.
  eng::Task<bool> CheckBeforeTurnEnd(GameBoard* gameBoard) override;

  // The group of `tile` among `list`, the start first; `alreadyAdded` collects every obstacle
  // placed in a group.
  static std::vector<SpecialBlock*> GetConnectedObsNeightboursGroup(SpecialBlock* tile,
                                                                    const std::vector<SpecialBlock*>& list,
                                                                    std::vector<SpecialBlock*>& alreadyAdded);
  static bool IsSpecialBlockNeighbour(const SpecialBlock* b1, const SpecialBlock* b2);
};
