#pragma once
// Colour generators: hits charge them; before a turn ends a charged generator repaints random
// candies to the level's colour-generator colour, and the board settles again, so the lines the
// new colours make clear in the same turn.

#include "mechanics/ChargeStages.h"
#include "mechanics/GameMechanicBase.h"

class ColorGeneratorGameMechanic final : public GameMechanicBase,
                                         public ISpecialBlockGameMechanic,
                                         public ICheckBeforeTurnEnd {
 public:
  using SB = SpecialBlockType;
  static constexpr ChargeStages kStages{SB::ColorGenerator, SB::ColorGeneratorActive, SB::ColorGeneratorActive2};
  static constexpr int kGemsPerGenerator = 3;

  ColorGeneratorGameMechanic()
      : GameMechanicBase("ColorGeneratorGameMechanic",
                         MechanicClaims::Blocks(TypeSet::Span(SB::ColorGenerator, SB::ColorGeneratorDisable))
                             .AllComplex()
                             .Obstacle()) {}

  void Reset() override;
  void DestroyBlock(Tile* tile, int blockIdx, GameBoard* board, eng::GameObject*, bool) override;
  eng::Task<bool> CheckBeforeTurnEnd(GameBoard* board) override;

  int pendingGems() const { return createGemsFromGenerator; }

 private:
  ArmedGenerators activatedGenerators;
  int createGemsFromGenerator = 0;
};
