/*
 * Turns hits on the cells of a box into ticks on the box held by their parent. DestroyBlock drops
 * a hit already recorded in this turn, records a new one, ticks a part, and on the last part
 * counts the box, clears its cells and gives it back to its pool. The explosion leaves its delay
 * in pendingDelay_, which DelayAfterDestroy hands out once. TurnEndUpdate empties the records but
 * keeps the ticks. Reset has to run before a level's boxes are placed, as placing only adds to the
 * list.
 */
#include "mechanics/MultiColorBoxGameMechanic.h"

#include <algorithm>
#include <optional>

#include "board/look/FxPool.h"
#include "board/turn/GameBoard.h"
#include "board/turn/MechanicHelpers.h"
#include "board/turn/Tile.h"
#include "engine/core/Engine.h"
#include "mechanics/Block2x2.h"
#include "mechanics/MechanicPools.h"
#include "mechanics/MultiColorBox.h"

namespace {

constexpr float kDestroyDelay = 0.05f;

std::uint64_t SerialOf(const eng::GameObject* piece) {
  const Tile* t = piece ? piece->GetComponent<Tile>() : nullptr;
  return t ? t->poolSerial : 0;
}

// Piece and colour must both match, so the same piece with another colour is a new hit.
bool Recorded(const MultiColorBox& box, std::uint64_t serial, std::optional<CandyColor> colour) {
  return std::find(box.processedMatches.begin(), box.processedMatches.end(), MultiColorBox::Record{serial, colour}) !=
         box.processedMatches.end();
}

}  // namespace

void MultiColorBoxGameMechanic::Reset() {
  boxes_.clear();
  pendingDelay_ = 0;
}

void MultiColorBoxGameMechanic::OnAfterLevelReset(GameBoard* gameBoard) {
  PlaceBlockParents(gameBoard, TypeSet{SB::MultiColorBox}, true, [this, gameBoard](const PlacedBlock& block) {
    auto* box = block.parent->GetComponent<MultiColorBox>();
    if (!box) return;
    LinkCells(block);
    box->Tiles = CellRefs(block);
    box->Init(gameBoard->level->multicolorBoxColors);
    boxes_.emplace_back(box);
  });
}

std::vector<MultiColorBox*> MultiColorBoxGameMechanic::Boxes() const {
  std::vector<MultiColorBox*> out;
  for (const auto& b : boxes_)
    if (b) out.push_back(b.get());
  return out;
}

void MultiColorBoxGameMechanic::DestroyBlock(Tile* tile, int, GameBoard* gameBoard, eng::GameObject* explodedTile,
                                             bool didAnySpecialCandyExplode) {
  auto* cell = dynamic_cast<SpecialBlock*>(tile);
  if (!cell || cell->type != SB::MultiColorBox || !gameBoard) return;
  SpecialBlock* parent = ParentOf(cell);
  MultiColorBox* box = parent ? parent->GetComponent<MultiColorBox>() : nullptr;
  if (!box) return;

  const Candy* candy = explodedTile ? explodedTile->GetComponent<Candy>() : nullptr;
  const std::optional<CandyColor> colour = candy ? std::optional<CandyColor>(candy->color) : std::nullopt;
  // A match or a blast that already hit the box in this turn, with this colour, ticks nothing more.
  for (const Match& m : gameBoard->matches)
    for (const eng::GameObject* piece : m.tiles)
      if (Recorded(*box, SerialOf(piece), colour)) return;
  const std::uint64_t cause = SerialOf(explodedTile);
  if (Recorded(*box, cause, colour)) return;
  // Every piece of the current matches is recorded, so the rest of a match is ignored: if reds
  // with serials 11, 12 and 13 match, the hit by 11 stores all three with red, and the hit by 12
  // returns early.
  for (const Match& m : gameBoard->matches)
    for (const eng::GameObject* piece : m.tiles) box->processedMatches.emplace_back(SerialOf(piece), colour);
  box->processedMatches.emplace_back(cause, colour);

  const eng::Vec3 centre = box->transform()->position();
  std::optional<CandyColor> ticked;
  if (didAnySpecialCandyExplode) {
    // A colour left on two parts is listed twice, so it has two chances to be drawn.
    const std::vector<CandyColor> left = box->LeftColors();
    if (!left.empty()) {
      const CandyColor pick = left[static_cast<size_t>(eng::Engine::Get().random().Range(0, static_cast<int>(left.size())))];
      if (box->Activate(pick)) ticked = pick;
    }
  } else if (colour && box->Activate(*colour)) {
    ticked = colour;
  }
  IBoardPresenter& show = gameBoard->presenter();
  const FxPool* fx = gameBoard->fxPool.get();
  if (ticked && fx) show.Effect(PoolAt(fx->multicolorBoxParticlesPool, static_cast<int>(*ticked)), centre);
  if (!box->IsFull()) return;

  show.EffectLater(kDestroyDelay, fx ? fx->multicolorBoxDestroyingPool.get() : nullptr, centre);
  gameBoard->gameState.AddSpecialBlock(SB::MultiColorBox);
  // The cells are cleared while the box still lists them; only then does the box go back to its
  // pool.
  ClearBlockCells(gameBoard, box->Tiles);
  ReturnToOwnPool(box->gameObject());
  // Assigned, not added: two boxes exploding before the delay is read give one delay.
  pendingDelay_ = gameBoard->gameConfig ? gameBoard->gameConfig->afterTwoColorBombExplosionDelay : 0.f;
  show.GoalsChanged(gameBoard->gameState);
}

eng::Task<void> MultiColorBoxGameMechanic::TurnEndUpdate(GameBoard*) {
  for (MultiColorBox* box : Boxes()) box->processedMatches.clear();
  co_return;
}

float MultiColorBoxGameMechanic::DelayAfterDestroy() {
  const float delay = pendingDelay_;
  pendingDelay_ = 0;
  return delay;
}
