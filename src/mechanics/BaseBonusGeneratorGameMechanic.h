#pragma once
// What the three bonus generators share: a generator is charged one stage per hit, and at the end
// of a turn every charged generator turns two random plain candies into special candies (which
// ones is the only difference between the three kinds).

#include "mechanics/ChargeStages.h"
#include "mechanics/GameMechanicBase.h"

class BaseBonusGeneratorGameMechanic : public GameMechanicBase,
                                       public ISpecialBlockGameMechanic,
                                       public ITurnEndUpdate {
 public:
  static constexpr int kCandiesPerGenerator = 2;

  void Reset() override { activatedBonusGenerator.Reset(); }
  void DestroyBlock(Tile* tile, int blockIdx, GameBoard* board, eng::GameObject*, bool) override;
  eng::Task<void> TurnEndUpdate(GameBoard* board) override;

  // The first stage of a generator's kind, which also names the special candy it makes: 28 to 30
  // give 28 (wrapped), 31 to 33 give 31 (striped, then wrapped), anything else 25 (striped).
  static SpecialBlockType GetBonusGeneratorOriginType(SpecialBlockType type);
  int armedCount() const { return activatedBonusGenerator.size(); }

 protected:
  // The generator's three charge stages, from uncharged to the one a hit arms.
  BaseBonusGeneratorGameMechanic(const char* className, SpecialBlockType first, SpecialBlockType last)
      : GameMechanicBase(className, MechanicClaims::Blocks(TypeSet::Span(first, last)).AllComplex().Obstacle()),
        stages_{first, static_cast<SpecialBlockType>(static_cast<int>(first) + 1), last} {}

 private:
  ChargeStages stages_;
  ArmedGenerators activatedBonusGenerator;
};
