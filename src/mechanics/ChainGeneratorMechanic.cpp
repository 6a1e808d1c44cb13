/*
 * Resolves a hit on any piece of a chain to the chain's two ends, removes the head, locks the tail
 * and swaps one random plain candy for a collectable. No chain is stored: it is worked out from
 * neighbouring cells at each hit, so once a head is gone the next piece is the head. The only
 * state kept between calls is countedAsDestroyed on the tail, set by DestroyBlock and cleared by
 * TurnEndUpdate. OnAfterLevelReset changes nothing and only logs.
 */
#include "mechanics/ChainGeneratorMechanic.h"

#include <algorithm>

#include "board/look/FxPool.h"
#include "board/look/TilePool.h"
#include "board/model/Goal.h"
#include "board/turn/GameBoard.h"
#include "board/turn/MechanicHelpers.h"
#include "board/turn/Tile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

using SB = SpecialBlockType;
constexpr float kFlightSeconds = 0.5f;
// Must not be shorter than kFlightSeconds, or the gem would vanish before the effect reaches it.
constexpr float kRetireSeconds = 0.6f;

// Null for an empty cell, another kind of piece or a chain block of the other direction; that null
// is what stops the walks in HeadAndTail.
SpecialBlock* ChainPiece(const GameBoard& board, int x, int y, bool vertical) {
  eng::GameObject* go = board.GetTile(x, y);
  SpecialBlock* b = go ? go->GetComponent<SpecialBlock>() : nullptr;
  if (!b) return nullptr;
  const bool fits = vertical ? ChainGeneratorMechanic::IsVertical(b->type) : ChainGeneratorMechanic::IsHorizontal(b->type);
  return fits ? b : nullptr;
}

// The first and the last piece of the chain through the piece: top and bottom, or left and right.
std::pair<SpecialBlock*, SpecialBlock*> HeadAndTail(const GameBoard& board, SpecialBlock& piece) {
  // For links at (2, 1) and (2, 2) and an end at (2, 3), a hit on (2, 2) gives the head (2, 1) and
  // the tail (2, 3).
  const bool vertical = ChainGeneratorMechanic::IsVertical(piece.type);
  const int dx = vertical ? 0 : 1, dy = vertical ? 1 : 0;
  SpecialBlock* head = &piece;
  while (SpecialBlock* b = ChainPiece(board, head->x - dx, head->y - dy, vertical)) head = b;
  SpecialBlock* tail = &piece;
  while (SpecialBlock* b = ChainPiece(board, tail->x + dx, tail->y + dy, vertical)) tail = b;
  return {head, tail};
}

bool InAMatch(const GameBoard& board, const eng::GameObject* piece) {
  return std::any_of(board.matches.begin(), board.matches.end(), [&](const Match& m) { return m.Contains(piece); });
}

}  // namespace

void ChainGeneratorMechanic::DestroyBlock(Tile* tile, int, GameBoard* board, eng::GameObject*, bool) {
  auto* piece = dynamic_cast<SpecialBlock*>(tile);
  if (!piece || !board || !claims().types.Has(piece->type)) return;
  // The lock sits on the tail because the head is a different piece after each loss, while the
  // tail stays until it is the last one left.
  auto [head, tail] = HeadAndTail(*board, *piece);
  if (tail->countedAsDestroyed) return;  // this chain has lost its head in this turn

  IBoardPresenter& show = board->presenter();
  FxPool* fx = board->fxPool.get();
  // Both positions are read now, since the hit piece may itself be the head, which is pooled
  // further down.
  const eng::Vec3 headAt = head->transform()->position();
  const eng::Vec3 hitAt = piece->transform()->position();
  const bool last = head == tail;
  if (!last && fx) show.Effect(fx->chainGeneratorGenerationParticlesPool.get(), headAt);
  // Looked up while the head still stands on the board; the cell is cleared only after the head
  // has been pooled.
  const int headIdx = board->IndexOf(head->gameObject());
  ApplyBlockHit(board, head);  // counted as its kind (a horizontal end as an end), scored, pooled
  if (headIdx >= 0) board->cells.Take(headIdx);
  // Skipped for the last piece, because that object has just been pooled and there is no chain
  // left to lock.
  if (!last) tail->countedAsDestroyed = true;

  std::vector<eng::GameObject*> targets;
  for (eng::GameObject* go : board->tiles) {
    const Tile* t = go ? go->GetComponent<Candy>() : nullptr;
    if (!t || t->isInDescruction || board->IsSpecialCandy(go) || InAMatch(*board, go)) continue;
    targets.push_back(go);
  }
  // Nothing to convert: the head is gone and counted, the tail locked, and no gem changes.
  if (targets.empty()) return;
  // The upper bound is exclusive: with 5 targets the index runs from 0 to 4.
  eng::GameObject* target = targets[static_cast<size_t>(eng::Engine::Get().random().Range(0, static_cast<int>(targets.size())))];
  Tile* gem = target->GetComponent<Tile>();
  const int idx = gem->x + gem->y * board->width();
  show.EffectFlight(fx ? fx->fromBonusGeneratorToCandy.get() : nullptr, hitAt,
                    target->transform()->position(), kFlightSeconds);
  // The collectable takes the cell at once; the gem stays in sight until the flight has landed.
  board->cells.Take(idx);
  // If no collectable can be placed, the gem returns to its cell unmarked and stays an ordinary
  // candy; the head's loss still stands.
  if (!PutNewPiece(board, idx, board->tilePool ? board->tilePool->multilayerCollectablePool3.get() : nullptr, 0)) {
    board->cells.Put(idx, target);
    return;
  }
  gem->isInDescruction = true;
  show.RetireLater(target, kRetireSeconds, fx ? fx->candyChangeToNMCollectableParticlesPool.get() : nullptr);
}

void ChainGeneratorMechanic::OnAfterLevelReset(GameBoard* board) {
  if (!board || !board->level) return;
  for (int idx = 0; idx < board->cells.size(); ++idx) {
    eng::GameObject* go = board->cells.At(idx);
    SpecialBlock* b = go ? go->GetComponent<SpecialBlock>() : nullptr;
    if (!b || !claims().types.Has(b->type)) continue;
    auto [head, tail] = HeadAndTail(*board, *b);
    if (head != b) continue;  // one warning a chain
    if (tail->type == SB::ChainGenerator || tail->type == SB::ChainGeneratorHorizontal)
      eng::log::Warn("Level {}: the chain from ({}, {}) ends in a link at ({}, {}); it stays locked after its first loss",
                     board->level->id, head->x, head->y, tail->x, tail->y);
  }
  for (const auto& g : board->level->goals)
    if (const auto* goal = g ? g->As<CollectSpecialBlockGoal>() : nullptr)
      if (goal->specialBlockType == SB::ChainGenerator || goal->specialBlockType == SB::ChainGeneratorHorizontal)
        eng::log::Warn("Level {}: a goal counts chain links, which the chains' end pieces never add to; it may not be "
                       "reached",
                       board->level->id);
}

// Only end pieces are unlocked, so each chain that ends in one can lose a head again in the next
// turn.
eng::Task<void> ChainGeneratorMechanic::TurnEndUpdate(GameBoard* board) {
  if (!board) co_return;
  for (eng::GameObject* go : board->tiles)
    if (SpecialBlock* b = go ? go->GetComponent<SpecialBlock>() : nullptr)
      if (b->type == SB::ChainGeneratorEnd || b->type == SB::ChainGeneratorEndHorizontal) b->countedAsDestroyed = false;
}
