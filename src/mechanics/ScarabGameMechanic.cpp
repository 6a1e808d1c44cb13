/*
 * Moves the scarabs up and brings in new ones, once per turn. CheckBeforeTurnEnd swaps each scarab
 * with the piece above it, waits for the climb, and then replaces random bottom-row pieces with
 * scarabs whose colours come from SpawnColours. Row 0 is the exit and row height - 1 the entrance.
 * updatedInCurrentTurn makes further calls in the same turn return false until TurnEndUpdate or
 * Reset clears it.
 */
#include "mechanics/ScarabGameMechanic.h"

#include <algorithm>

#include "board/look/TilePool.h"
#include "board/model/Goal.h"
#include "board/model/Level.h"
#include "board/turn/GameBoard.h"
#include "board/turn/MechanicHelpers.h"
#include "board/turn/Tile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/ObjectPool.h"

namespace {

const Candy* GemAt(const GameBoard* board, int x, int y) {
  eng::GameObject* go = board->GetTile(x, y);
  return go ? go->GetComponent<Candy>() : nullptr;
}

bool IsScarab(const eng::GameObject* go) { return go && go->GetComponent<ScarabGem>(); }

}  // namespace

// Checks the four pairs a newcomer could complete: two to the left, two to the right, one on each
// side, and two above. If columns 2 and 3 of the bottom row are both red, red is struck out for
// column 4.
std::vector<CandyColor> ScarabGameMechanic::SpawnColours(const GameBoard* board, int c) {
  std::vector<CandyColor> colours = board->level->availableColors;
  const int y = board->height() - 1;
  auto rule = [&](const Candy* a, const Candy* b) {
    // A pair with a missing gem forbids nothing, so gaps and blocks next to the column need no
    // special case.
    if (a && b && a->color == b->color) std::erase(colours, a->color);
  };
  rule(GemAt(board, c - 1, y), GemAt(board, c - 2, y));
  rule(GemAt(board, c + 1, y), GemAt(board, c + 2, y));
  rule(GemAt(board, c - 1, y), GemAt(board, c + 1, y));
  rule(GemAt(board, c, y - 1), GemAt(board, c, y - 2));
  // As the refill does when its colour rule leaves nothing.
  if (colours.empty()) colours = board->level->availableColors;
  return colours;
}

eng::Task<bool> ScarabGameMechanic::CheckBeforeTurnEnd(GameBoard* gameBoard) {
  // The reference lets the code notice after the wait that the board is gone.
  eng::Ref<GameBoard> board(gameBoard);
  if (updatedInCurrentTurn || !board || !board->level) co_return false;
  bool needUpdate = false;
  // The scarabs are listed before any of them moves, so a swap cannot make one climb twice.
  std::vector<ScarabGem*> scarabs;
  for (eng::GameObject* go : board->tiles)
    if (auto* s = go ? go->GetComponent<ScarabGem>() : nullptr) scarabs.push_back(s);
  const int n = static_cast<int>(scarabs.size());

  for (ScarabGem* scarab : scarabs) {
    const int idx = board->cells.Index(scarab->x, scarab->y);
    if (scarab->y == 0) {
      // It leaves the board uncounted, and no other scarab climbs this turn.
      board->cells.Take(idx);
      ReturnToOwnPool(scarab->gameObject());
      break;
    }
    // Row 0 was dealt with above, so y - 1 is never negative here.
    const int above = board->cells.Index(scarab->x, scarab->y - 1);
    eng::GameObject* a = board->cells.At(above);
    // A scarab trades places only with an ordinary piece; an empty cell, a special block or
    // another scarab above holds it back for this turn.
    if (!a || a->GetComponent<SpecialBlock>() || IsScarab(a)) continue;
    board->cells.Swap(idx, above);
    board->presenter().Move(scarab->gameObject(), board->cells.Position(above), kClimbTime);
    board->presenter().Move(a, board->cells.Position(idx), kClimbTime);
    needUpdate = true;
  }
  if (needUpdate) {
    // One wait covers all the climbs, which run at the same time.
    co_await board->pace().Wait(kClimbTime, board->RunToken());
    if (!board) co_return true;
  }

  CollectScarabsGoal* goal = nullptr;
  for (auto& g : board->level->goals)
    if ((goal = g ? g->As<CollectScarabsGoal>() : nullptr)) break;
  if (goal && board->tilePool) {
    // Two limits apply, and the stricter one wins. With 5 still needed, a maximum of 3 and n = 2,
    // k is min(3, 1) = 1. A negative k simply skips the loop. n is the count taken before the
    // climb.
    const int k = std::min(goal->LeftCount(board->gameState, *board->level) - n, board->level->maxScarabsCount - n);
    const int w = board->width(), bottom = board->height() - 1;
    eng::Random& rng = eng::Engine::Get().random();
    for (int attempt = 0; attempt < k; ++attempt) {
      // Rebuilt for each attempt, because the scarab placed by the previous one has used up its
      // column.
      std::vector<int> columns;
      for (int c = 0; c < w; ++c) {
        eng::GameObject* go = board->GetTile(c, bottom);
        if (go && !go->GetComponent<SpecialBlock>() && !go->GetComponent<Collectable>() && !IsScarab(go))
          columns.push_back(c);
      }
      if (columns.empty()) continue;
      const int c = columns[static_cast<size_t>(rng.Range(0, static_cast<int>(columns.size())))];
      const int idx = board->cells.Index(c, bottom);
      ReturnToOwnPool(board->cells.Take(idx));
      const std::vector<CandyColor> colours = SpawnColours(board.get(), c);
      const CandyColor colour = colours[static_cast<size_t>(rng.Range(0, static_cast<int>(colours.size())))];
      ObjectPool* pool = board->tilePool->GetScarabGemPool(colour);
      eng::GameObject* scarab = pool ? pool->GetObject() : nullptr;
      if (!scarab) {
        eng::log::Error("No {} scarab to place at column {}: its pool is missing", eng::NameOf(colour), c);
        continue;
      }
      if (auto* s = scarab->GetComponent<ScarabGem>()) s->color = colour;
      scarab->transform()->SetPosition(board->cells.Position(idx));
      board->cells.Put(idx, scarab);
      needUpdate = true;
    }
  }
  updatedInCurrentTurn = true;
  co_return needUpdate;
}
