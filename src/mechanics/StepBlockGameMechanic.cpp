/*
 * Takes a step-counting 2x2 block from level set-up to its release. OnAfterLevelReset links the
 * four cells to a parent whose BigBomb does the counting; DestroyBlock goes from the hit cell to
 * that parent, advances it, and calls the kind's Release when it is full. MarkReleased stores a
 * delay that DelayAfterDestroy hands out once.
 */
#include "mechanics/StepBlockGameMechanic.h"

#include "board/look/FxPool.h"
#include "board/turn/GameBoard.h"
#include "board/turn/Tile.h"
#include "mechanics/BigBomb.h"
#include "mechanics/Block2x2.h"

void StepBlockGameMechanic::Reset() {
  // Only this kind is forgotten, since the registry is shared and may hold parents of other kinds.
  blockParents_->Forget(kind_);
  pendingDelay_ = 0;
}

void StepBlockGameMechanic::OnAfterLevelReset(GameBoard* gameBoard) {
  PlaceBlockParents(gameBoard, TypeSet{kind_}, true, [this](const PlacedBlock& block) {
    BigBomb* counter = block.parent->GetComponent<BigBomb>();
    if (!counter) return;
    counter->specialBlock = block.parentBlock;
    counter->ResetBombState();
    LinkCells(block);
    counter->Tiles = CellRefs(block);
    blockParents_->Add(kind_, counter);
  });
}

void StepBlockGameMechanic::DestroyBlock(Tile* tile, int, GameBoard* gameBoard, eng::GameObject*, bool) {
  auto* cell = dynamic_cast<SpecialBlock*>(tile);
  if (!cell || cell->type != kind_ || !gameBoard) return;
  // A cell whose block got no parent takes no hits.
  SpecialBlock* parentBlock = ParentOf(cell);
  BigBomb* counter = parentBlock ? parentBlock->GetComponent<BigBomb>() : nullptr;
  // All four cells lead to the same parent, so its flag turns a blast over the whole block into a
  // single step.
  if (!counter || parentBlock->countedAsDestroyed) return;
  counter->NextStep();
  parentBlock->countedAsDestroyed = true;
  const bool full = counter->IsFull();
  // The effect needs the counter's position, so it must come before Release, which takes the
  // parent away.
  if (FxPool* fx = gameBoard->fxPool.get())
    gameBoard->presenter().Effect(StepEffect(*fx, counter->Step(), full), counter->CurrentStepPosition());
  if (full) Release(gameBoard, *counter, cell);
}

float StepBlockGameMechanic::DelayAfterDestroy() {
  const float delay = pendingDelay_;
  pendingDelay_ = 0;
  return delay;
}

void StepBlockGameMechanic::MarkReleased(const GameBoard* board) {
  pendingDelay_ = board && board->gameConfig ? board->gameConfig->afterTwoColorBombExplosionDelay : 0.f;
}
