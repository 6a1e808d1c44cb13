#pragma once
// Rainbow tile generators: they charge like lamps and, armed, paint rainbow tiles under three random
// candies at the turn end, until the level's rainbow-tile goal is covered; then every generator is
// disabled for the rest of the level.

#include "mechanics/ChargeStages.h"
#include "mechanics/GameMechanicBase.h"

class RainbowTileGeneratorGameMechanic final : public GameMechanicBase,
                                               public ISpecialBlockGameMechanic,
                                               public ITurnEndUpdate {
 public:
  using SB = SpecialBlockType;
  static constexpr ChargeStages kStages{SB::RainbowTileGenerator, SB::RainbowTileGeneratorActive,
                                        SB::RainbowTileGeneratorActive2};
  static constexpr int kTilesPerGenerator = 3;

  RainbowTileGeneratorGameMechanic()
      : GameMechanicBase(
            "RainbowTileGeneratorGameMechanic",
            MechanicClaims::Blocks(TypeSet::Span(SB::RainbowTileGenerator, SB::RainbowTileGeneratorDisable))
                .AllComplex()
                .Obstacle()) {}

  void Reset() override;
  void DestroyBlock(Tile* tile, int blockIdx, GameBoard* board, eng::GameObject*, bool) override;
  eng::Task<void> TurnEndUpdate(GameBoard* board) override;

  int generatedCount() const { return totalGeneratedCount; }

 private:
  ArmedGenerators activatedRainbowTileGenerators;
  int createRainbowTileFromGenerator = 0;
  int totalGeneratedCount = 0;
};
