#pragma once
// The two 2x2 generators (new multilayer collectable generator, lamp generator): step-counting
// blocks that, once full, leave the board and turn up to N random plain candies of their rows
// into new pieces: the candies' cells hold the new pieces at once, while each old candy stays in
// sight until the flight that changes it has arrived.

#include <memory>
#include <vector>

#include "mechanics/StepBlockGameMechanic.h"

class TilePool;

class GeneratorBlockGameMechanic : public StepBlockGameMechanic {
 public:
  struct Values {
    std::vector<eng::Ref<ObjectPool>> FxPool::*stepEffects;
    eng::Ref<ObjectPool> FxPool::*activationEffect;
    eng::Ref<ObjectPool> FxPool::*changeEffect;
    eng::Ref<ObjectPool> TilePool::*newPiece;
    int lastRow;    // candidates from row 0 down to this row (-1: every row)
    int converted;  // at most this many candies change
  };

  GeneratorBlockGameMechanic(const char* name, SpecialBlockType kind, std::shared_ptr<BlockParentRegistry> blockParents,
                             Values values)
      : StepBlockGameMechanic(name, kind, std::move(blockParents)), values_(values) {}

  // The candies the release may change now: plain candies (lamp-made, bomb and scarab gems too) in
  // the rows, not marked as going and in none of the board's current matches.
  std::vector<eng::GameObject*> Candidates(const GameBoard& board) const;

 protected:
  ObjectPool* StepEffect(const FxPool& fx, int step, bool full) const override;
  void Release(GameBoard* board, BigBomb& parent, Tile* hitCell) override;

 private:
  Values values_;
};
