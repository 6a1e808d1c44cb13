/*
 * Carries out the release of a full generator: its own cells are cleared, random plain candies are
 * drawn, and each is exchanged for a piece from the configured pool. Which effects, pool, rows and
 * number apply comes from the values given at construction, mostly as pointers to members, so the
 * derived generators share this code. The parent goes back to its pool after the exchanges, and
 * the goal is counted last.
 */
#include "mechanics/GeneratorBlockGameMechanic.h"

#include <algorithm>

#include "board/look/FxPool.h"
#include "board/look/TilePool.h"
#include "board/turn/GameBoard.h"
#include "board/turn/Tile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "board/turn/MechanicHelpers.h"
#include "mechanics/BigBomb.h"
#include "mechanics/Block2x2.h"
#include "mechanics/MechanicPools.h"

namespace {

constexpr float kActivationDelay = 0.05f;
constexpr float kFlightTime = 0.5f;
// Longer than the flight by 0.1, so the old candy is still there when the effect lands on it.
constexpr float kChangeTime = 0.6f;

bool InAMatch(const GameBoard& board, const eng::GameObject* piece) {
  for (const Match& m : board.matches)
    if (std::find(m.tiles.begin(), m.tiles.end(), piece) != m.tiles.end()) return true;
  return false;
}

}  // namespace

// The hit that fills the block shows no step effect, as the release brings its own.
ObjectPool* GeneratorBlockGameMechanic::StepEffect(const FxPool& fx, int step, bool full) const {
  return full ? nullptr : PoolAt(fx.*values_.stepEffects, step);
}

std::vector<eng::GameObject*> GeneratorBlockGameMechanic::Candidates(const GameBoard& board) const {
  std::vector<eng::GameObject*> out;
  const int w = board.width();
  for (int idx = 0; idx < board.cells.size(); ++idx) {
    eng::GameObject* piece = board.cells.At(idx);
    if (!piece || board.IsSpecialCandy(piece)) continue;
    const Candy* candy = piece->GetComponent<Candy>();
    if (!candy || candy->isInDescruction) continue;
    // With lastRow 4 on a board 9 wide, cell 44 is in row 4 and allowed, while cell 45 is in row 5
    // and left out.
    if (values_.lastRow >= 0 && idx / w > values_.lastRow) continue;
    if (InAMatch(board, piece)) continue;
    out.push_back(piece);
  }
  return out;
}

void GeneratorBlockGameMechanic::Release(GameBoard* board, BigBomb& parent, Tile* hitCell) {
  IBoardPresenter& show = board->presenter();
  const FxPool* fx = board->fxPool.get();
  const eng::Vec3 centre = parent.transform()->position();
  show.EffectLater(kActivationDelay, fx ? (fx->*values_.activationEffect).get() : nullptr, centre);
  const eng::Vec3 from = hitCell->transform()->position();
  ClearBlockCells(board, parent.Tiles);

  const std::vector<eng::GameObject*> candidates = Candidates(*board);
  std::vector<eng::GameObject*> chosen;
  eng::Random& rng = eng::Engine::Get().random();
  // With 5 to convert and 3 candidates, 3 are wanted; a negative setting gives 0. The drawing loop
  // below depends on this limit, since it redraws repeats and would not end if more were wanted
  // than exist.
  const size_t wanted = std::min(static_cast<size_t>(std::max(0, values_.converted)), candidates.size());
  while (chosen.size() < wanted) {
    eng::GameObject* c = candidates[static_cast<size_t>(rng.Range(0, static_cast<int>(candidates.size())))];
    if (std::find(chosen.begin(), chosen.end(), c) != chosen.end()) continue;
    c->GetComponent<Tile>()->isInDescruction = true;
    chosen.push_back(c);
  }

  ObjectPool* pool = board->tilePool ? (board->tilePool.get()->*values_.newPiece).get() : nullptr;
  for (eng::GameObject* old : chosen) {
    const int idx = board->IndexOf(old);
    show.EffectFlight(fx ? fx->fromBonusGeneratorToCandy.get() : nullptr, from, old->transform()->position(),
                      kFlightTime);
    eng::GameObject* piece = pool ? pool->GetObject() : nullptr;
    if (!piece) {
      eng::log::Error("{}: no pool gives the new piece; the candy at cell {} stays", name(), idx);
      // The mark set while drawing is taken back, or the candy that stays would be passed over as
      // one that is going.
      old->GetComponent<Tile>()->isInDescruction = false;
      continue;
    }
    piece->transform()->SetPosition(board->tilePositions[static_cast<size_t>(idx)]);
    show.SetSortingOrder(piece, 0);
    if (Tile* t = piece->GetComponent<Tile>()) t->board = board;
    board->cells.Put(idx, piece);
    // The old candy stays in sight, off the board's cells, until the flight has reached it.
    show.RetireLater(old, kChangeTime, fx ? (fx->*values_.changeEffect).get() : nullptr);
  }

  ReturnToOwnPool(parent.gameObject());
  MarkReleased(board);
  board->gameState.AddSpecialBlock(kind());
  show.GoalsChanged(board->gameState);
}
