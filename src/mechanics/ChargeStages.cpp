/*
 * Moves a charging block through its stages by replacing the object, and remembers fully charged
 * ones until their mechanic fires them. Hit fills two parallel lists, so glow k belongs to armed
 * piece k. Fire empties only the glows and leaves the armed list to a later Clear by the owner,
 * while Reset also releases glows still on show.
 */
#include "mechanics/ChargeStages.h"

#include <algorithm>

#include "board/look/TilePool.h"
#include "board/turn/GameBoard.h"
#include "board/turn/MechanicHelpers.h"
#include "board/turn/Tile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/ObjectPool.h"

std::vector<Tile*> DrawDistinct(const std::vector<Tile*>& candidates, int wanted) {
  std::vector<Tile*> chosen;
  const int n = static_cast<int>(candidates.size());
  // With 3 wanted of 5 and the draws 2, 2, 4, 0, the candidates 2, 4 and 0 are chosen. The
  // candidates must be distinct: n counts entries, so with a tile listed twice and n or more
  // wanted the loop could not end.
  while (static_cast<int>(chosen.size()) < wanted && static_cast<int>(chosen.size()) < n) {
    Tile* t = candidates[static_cast<size_t>(eng::Engine::Get().random().Range(0, n))];
    if (std::find(chosen.begin(), chosen.end(), t) == chosen.end()) chosen.push_back(t);
  }
  return chosen;
}

bool IsPlainCandyTarget(const GameBoard& board, const eng::GameObject* piece) {
  const Candy* candy = piece ? piece->GetComponent<Candy>() : nullptr;
  if (!candy || candy->isInDescruction || board.IsSpecialCandy(piece)) return false;
  return !piece->GetComponent<StripedCandy>() && !piece->GetComponent<WrappedCandy>();
}

bool ArmedGenerators::Has(const eng::GameObject* piece) const {
  for (const auto& a : armed_)
    if (a.get() == piece) return true;
  return false;
}

bool ArmedGenerators::Hit(GameBoard* board, SpecialBlock& block, int idx, const ChargeStages& stages,
                          ObjectPool* chargedFx) {
  if (!board || !stages.Has(block.type)) return false;
  IBoardPresenter& show = board->presenter();
  if (block.type != stages.full) {
    const SpecialBlockType next = block.type == stages.first ? stages.second : stages.full;
    ObjectPool* pool = board->tilePool ? board->tilePool->GetSpecialBlockPool(next) : nullptr;
    eng::GameObject* fresh = pool ? pool->GetObject() : nullptr;
    // Without a replacement the block keeps its stage and the hit is neither counted nor scored.
    if (!fresh) {
      eng::log::Error("No {} block to charge cell {} with", eng::NameOf(next), idx);
      return false;
    }
    // An object of the full stage may have gone back to its pool armed.
    if (next == stages.full) show.ShowFilled(fresh, false);
    // The old block is passed in here, so this must come before ApplyBlockHit, which pools it.
    PlaceLowerLayer(board, idx, block, fresh);
    ApplyBlockHit(board, &block);
    return false;
  }
  eng::GameObject* piece = block.gameObject();
  // Returning false for an armed piece keeps the caller from crediting the same generator twice.
  if (Has(piece)) return false;
  board_ = board;
  glows_.emplace_back(show.HeldEffect(chargedFx, piece->transform()->position()));
  show.ShowFilled(piece, true);
  armed_.emplace_back(piece);
  return true;
}

void ArmedGenerators::Fire(GameBoard* board, SpecialBlockType backTo,
                           const std::function<void(int, eng::Vec3)>& flights) {
  if (!board) return;
  IBoardPresenter& show = board->presenter();
  for (size_t k = 0; k < armed_.size(); ++k) {
    eng::GameObject* piece = armed_[k].get();
    if (k < glows_.size()) show.ReleaseEffect(glows_[k].get());
    SpecialBlock* block = piece ? piece->GetComponent<SpecialBlock>() : nullptr;
    const int idx = board->IndexOf(piece);
    // Its glow has already been released above, so a lost generator leaves no effect behind; it
    // just sends no flights.
    if (!block || idx < 0) {
      eng::log::Warn("An armed generator has left the board before it fired");
      continue;
    }
    flights(static_cast<int>(k), piece->transform()->position());
    PlaceLowerLayer(board, idx, *block, backTo);
    ApplyBlockHit(board, block);
  }
  glows_.clear();
}

void ArmedGenerators::Clear() {
  armed_.clear();
  glows_.clear();
}

void ArmedGenerators::Reset() {
  // While glows are held, the board of the last arming must still exist, as its presenter is
  // reached through this raw pointer.
  if (board_)
    for (const auto& g : glows_) board_->presenter().ReleaseEffect(g.get());
  Clear();
  board_ = nullptr;
}
