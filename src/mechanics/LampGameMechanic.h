#pragma once
// Lamps with three charge states: hits charge a lamp and arm a charged one; at the turn end an
// armed lamp turns three random candies into lamp candies of their colour.

#include "mechanics/ChargeStages.h"
#include "mechanics/GameMechanicBase.h"

class LampGameMechanic final : public GameMechanicBase, public ISpecialBlockGameMechanic, public ITurnEndUpdate {
 public:
  using SB = SpecialBlockType;
  static constexpr ChargeStages kStages{SB::Lamp, SB::LampActive, SB::LampActive2};
  static constexpr int kCandiesPerLamp = 3;

  LampGameMechanic()
      : GameMechanicBase("LampGameMechanic",
                         MechanicClaims::Blocks(TypeSet::Span(SB::Lamp, SB::LampActive2)).AllComplex().Obstacle()) {}

  void Reset() override;
  void DestroyBlock(Tile* tile, int blockIdx, GameBoard* board, eng::GameObject*, bool) override;
  eng::Task<void> TurnEndUpdate(GameBoard* board) override;

  int pendingCandies() const { return createCandiesFromLamp; }

 private:
  ArmedGenerators activatedLamps;
  int createCandiesFromLamp = 0;
};
