#include "mechanics/BigBombBoxGameMechanic.h"

#include "board/turn/Tile.h"
#include "mechanics/BigBomb.h"

// Runs in every level, with or without a big bomb box: a step-counting block marks its parent
// counted when it takes its step, so clearing the marks lets each block take one step per turn.
eng::Task<void> BigBombBoxGameMechanic::TurnEndUpdate(GameBoard*) {
  for (BigBomb* parent : blockParents().Parents()) {
    if (!parent->gameObject()->activeInHierarchy()) continue;
    if (SpecialBlock* block = parent->Block()) block->countedAsDestroyed = false;
  }
  co_return;
}
