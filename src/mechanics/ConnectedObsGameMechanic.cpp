/*
 * Keeps the whole progress of a group in the types of its blocks: a hit exchanges a waiting block
 * for its active form, and the check before the turn ends collects both forms, sorts them into
 * groups by side contact and clears the groups that are wholly active. No group is remembered
 * between checks.
 */
#include "mechanics/ConnectedObsGameMechanic.h"

#include <algorithm>
#include <cstdlib>

#include "board/look/FxPool.h"
#include "board/turn/GameBoard.h"
#include "board/turn/MechanicHelpers.h"
#include "board/turn/Tile.h"

void ConnectedObsGameMechanic::DestroyBlock(Tile* tile, int blockIdx, GameBoard* board, eng::GameObject*, bool) {
  auto* block = dynamic_cast<SpecialBlock*>(tile);
  // An active obstacle waits for its group and ignores further hits.
  if (!block || !board || block->type != SB::ConnectedObs) return;
  PlaceLowerLayer(board, blockIdx, *block, SB::ConnectedObsActive);
  ApplyBlockHit(board, block);
}

// Contact is by side, not by corner: (3,4) touches (3,5) and (4,4), but not (4,5). A block also
// counts as its own neighbour, so callers have to leave it out themselves.
bool ConnectedObsGameMechanic::IsSpecialBlockNeighbour(const SpecialBlock* b1, const SpecialBlock* b2) {
  if (!b1 || !b2) return false;
  return (b1->x == b2->x && std::abs(b1->y - b2->y) < 2) || (b1->y == b2->y && std::abs(b1->x - b2->x) < 2);
}

std::vector<SpecialBlock*> ConnectedObsGameMechanic::GetConnectedObsNeightboursGroup(
    SpecialBlock* tile, const std::vector<SpecialBlock*>& list, std::vector<SpecialBlock*>& alreadyAdded) {
  std::vector<SpecialBlock*> group{tile};
  // Marked before the search goes deeper; otherwise two neighbours would call each other without
  // end.
  alreadyAdded.push_back(tile);
  for (SpecialBlock* other : list) {
    if (std::find(alreadyAdded.begin(), alreadyAdded.end(), other) != alreadyAdded.end()) continue;
    if (!IsSpecialBlockNeighbour(tile, other)) continue;
    // Its own group (which marks it placed) joins this one.
    std::vector<SpecialBlock*> more = GetConnectedObsNeightboursGroup(other, list, alreadyAdded);
    group.insert(group.end(), more.begin(), more.end());
  }
  return group;
}

eng::Task<bool> ConnectedObsGameMechanic::CheckBeforeTurnEnd(GameBoard* gameBoard) {
  eng::Ref<GameBoard> board(gameBoard);
  bool result = false;
  if (!board) co_return false;
  std::vector<SpecialBlock*> obstacles;
  for (eng::GameObject* go : board->tiles) {
    auto* b = go ? go->GetComponent<SpecialBlock>() : nullptr;
    if (b && (b->type == SB::ConnectedObs || b->type == SB::ConnectedObsActive)) obstacles.push_back(b);
  }
  while (!obstacles.empty()) {
    std::vector<SpecialBlock*> alreadyAdded;
    const std::vector<SpecialBlock*> group = GetConnectedObsNeightboursGroup(obstacles.front(), obstacles, alreadyAdded);
    // The group contains at least the front block, so the list shrinks on every pass and the loop
    // ends.
    std::erase_if(obstacles, [&](SpecialBlock* b) { return std::find(group.begin(), group.end(), b) != group.end(); });
    const bool allActive =
        std::all_of(group.begin(), group.end(), [](const SpecialBlock* b) { return b->type == SB::ConnectedObsActive; });
    // One block still waiting holds back its whole group, which stays on the board unchanged.
    if (!allActive) continue;
    result = true;
    // Each member was counted and scored by the hit that activated it: the group goes silently.
    for (SpecialBlock* member : group) {
      const int idx = board->cells.Index(member->x, member->y);
      if (FxPool* fx = board->fxPool.get())
        board->presenter().Effect(fx->GetSpecialBlockExplosion(member->type), member->transform()->position());
      eng::GameObject* go = member->gameObject();
      // The cell is emptied just when it still holds this very object, so another piece there is
      // left alone.
      if (board->cells.At(idx) == go) board->cells.Take(idx);
      ReturnToOwnPool(go);
    }
    co_await board->pace().Wait(kGroupInterval, board->RunToken());
    // The board may have gone during the wait, so the reference is tested again before the next
    // group.
    if (!board) co_return result;
  }
  co_await board->pace().EndOfFrame();
  co_return result;
}
