#include "mechanics/ChocolateGameMechanic.h"

#include "board/turn/GameBoard.h"
#include "board/turn/Tile.h"

void ChocolateGameMechanic::UpdateAfterDestroy(GameBoard* board) {
  if (!board) return;
  for (eng::GameObject* go : board->tiles)
    if (go && go->GetComponent<Chocolate>()) return;
  board->gameState.destroyedAllChocolates = true;
  board->presenter().GoalsChanged(board->gameState);
}
