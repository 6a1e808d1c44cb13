// The player's swaps: press, drag onto an edge neighbour, then a combo, an accepted swap or a
// bounce back; the record of which piece went where; and the move count.

#include <algorithm>
#include <cstdlib>

#include "board/api/BoardListener.h"
#include "board/turn/Combo.h"
#include "board/turn/GameBoard.h"
#include "board/turn/Tile.h"
#include "engine/core/Engine.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/input/Physics2D.h"
#include "engine/render/SpriteRenderer.h"

// Returns the topmost object under the pointer, tile or not, so callers check the tag and the cell
// themselves; null without a camera or when nothing is hit. The order comparison is strict: of two
// sprites with equal order, the first found is kept.
eng::GameObject* GameBoard::PickTile() const {
  eng::Camera* cam = mainCamera.get();
  if (!cam) return nullptr;
  const eng::Vec2 screen = eng::Engine::Get().System<eng::Input>().mousePosition();
  const eng::Vec3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  eng::GameObject* best = nullptr;
  int bestOrder = 0;
  bool bestHasSprite = false;
  for (eng::Collider2D* c : eng::Physics2D::OverlapPointAll({world.x, world.y})) {
    eng::GameObject* go = c->gameObject();
    const auto* sr = go->GetComponent<eng::SpriteRenderer>();
    const bool hasSprite = sr != nullptr;
    const int order = hasSprite ? sr->sortingOrder() : 0;
    // Highest sorting order first; an object without a sprite sorts last.
    if (!best || (hasSprite && (!bestHasSprite || order > bestOrder))) {
      best = go;
      bestOrder = order;
      bestHasSprite = hasSprite;
    }
  }
  return best;
}

void GameBoard::HandleInput() {
  // Unlike IsBusyForBoosters, this does not test isGravityInProgress, so a settle pass does not by
  // itself refuse a swap.
  if (flags.inputLocked || flags.currentlySwapping || flags.currentlyAwarding || !level) return;
  const auto& input = eng::Engine::Get().System<eng::Input>();
  IBoardPresenter& show = presenter();

  if (input.GetMouseButtonDown(0)) {
    drag = true;
    eng::GameObject* pick = PickTile();
    if (pick && pick->CompareTag("Tile")) {
      const int idx = IndexOf(pick);
      if (idx < 0) return;
      if (idx < static_cast<int>(level->tiles.size()) && isIce(LevelCell(idx))) return;
      if (pick->GetComponent<SpecialBlock>()) return;
      selectedTile = pick;
      show.Trigger(pick, "Pressed");
    }
  }
  if (input.GetMouseButtonUp(0)) {
    drag = false;
    // selectedTile outlives the release; the cleared drag flag is what stops the swap below.
    if (selectedTile) show.Trigger(selectedTile, "Unpressed");
  }
  if (!drag || !selectedTile) return;

  eng::GameObject* pick = PickTile();
  if (!pick || pick == selectedTile || !pick->CompareTag("Tile") || pick->GetComponent<SpecialBlock>()) return;
  show.Trigger(selectedTile, "Unpressed");
  // The swap starts as soon as the pointer enters another piece, without waiting for the release.
  // Ignored leaves selectedTile set, so the same drag can still reach a proper neighbour; the
  // other results clear it.
  TrySwap(selectedTile, pick);
}

// Tries a combo, then a listed swap, then the bounce. The checks that end in Ignored come first,
// before any state changes.
GameBoard::SwapResult GameBoard::TrySwap(eng::GameObject* selected, eng::GameObject* pick) {
  if (!level || !selected || !pick) return SwapResult::Ignored;
  const int w = level->width;
  const int pickIdx = IndexOf(pick);
  if (pickIdx < 0 || (pickIdx < static_cast<int>(level->tiles.size()) && isIce(LevelCell(pickIdx))))
    return SwapResult::Ignored;
  const int selIdx = IndexOf(selected);
  if (selIdx < 0) return SwapResult::Ignored;
  // On a board 9 wide, cell 20 is (2, 2). Cell 29 is (2, 3), gives dc 0 and dr 1, and passes; cell
  // 30 is (3, 3), gives 1 and 1, and is ignored.
  const int dc = std::abs(pickIdx % w - selIdx % w), dr = std::abs(pickIdx / w - selIdx / w);
  if (dc > 1 || dr > 1 || (dc == 1 && dr == 1)) return SwapResult::Ignored;

  Tile* selTile = selected->GetComponent<Tile>();
  Tile* pickTile = pick->GetComponent<Tile>();
  const eng::Vec3 selPos = selected->transform()->position();
  const eng::Vec3 pickPos = pick->transform()->position();
  IBoardPresenter& show = presenter();
  eng::Ref<GameBoard> self(this);

  // Asked before possibleSwaps is searched, so a combo goes through whether or not the swap is
  // listed.
  std::unique_ptr<Combo> combo = comboDetector ? comboDetector->GetCombo(pickTile, selTile) : nullptr;
  if (combo) {
    show.Sound("woosh");
    show.SetSortingOrder(selected, 1);
    flags.currentlySwapping = true;
    // The combo keeps the player's input until its settle pass has taken the board.
    flags.inputLocked = true;
    eng::Task<bool> arrived = pace().Move(selected, pickPos, gameConfig->swapSpeed);
    show.Move(pick, selPos, gameConfig->swapSpeed);
    // The cells are exchanged and the move is spent at once, while the pieces are still
    // travelling; the flags set above hold further swaps back meanwhile.
    PlayerSwap(selected, pick, SwapKind::Combo);
    PerformMove();
    FinishComboSwap(self, std::move(arrived), selected, std::shared_ptr<Combo>(std::move(combo))).Forget();
    return SwapResult::Combo;
  }

  const auto listed = std::find_if(possibleSwaps.begin(), possibleSwaps.end(), [&](const Swap& s) {
    return (s.tileA == pick && s.tileB == selected) || (s.tileA == selected && s.tileB == pick);
  });
  // A listed swap that a blocked cell forbids is refused like any other.
  if (listed != possibleSwaps.end() && !isSwapBlocked(*listed)) {
    show.SetSortingOrder(selected, 1);
    flags.currentlySwapping = true;
    eng::Task<bool> arrived = pace().Move(selected, pickPos, gameConfig->swapSpeed);
    show.Move(pick, selPos, gameConfig->swapSpeed);
    PlayerSwap(selected, pick, SwapKind::Listed);
    // Has to follow PlayerSwap, so that the new list describes the exchanged cells. The listed
    // iterator belongs to the old list and must not be used after this.
    RelistPossibleSwaps();
    PerformMove();
    FinishListedSwap(self, std::move(arrived), selected).Forget();
    return SwapResult::Accepted;
  }

  // A wrong swap bounces back; pieces that share neither column nor row only sound the error.
  if (selTile->x != pickTile->x && selTile->y != pickTile->y) {
    show.Sound("Error");
    selectedTile = nullptr;
    return SwapResult::Refused;
  }
  show.SetSortingOrder(selected, 1);
  flags.currentlySwapping = true;
  // The bounce calls neither PlayerSwap nor PerformMove: the pieces travel on screen while the
  // board's cells and the move count stay as they were.
  const eng::Vec3 selCell = tilePositions[static_cast<size_t>(selIdx)];
  const eng::Vec3 pickCell = tilePositions[static_cast<size_t>(pickIdx)];
  show.Move(selected, pickCell, gameConfig->wrongSwapSpeed);
  eng::Task<bool> arrived = pace().Move(pick, selCell, gameConfig->wrongSwapSpeed);
  selectedTile = nullptr;
  show.Sound("Error");
  BounceBack(self, std::move(arrived), selected, pick, selCell, pickCell).Forget();
  return SwapResult::Refused;
}

void GameBoard::PlayerSwap(eng::GameObject* dragged, eng::GameObject* other, SwapKind kind) {
  const int a = IndexOf(dragged), b = IndexOf(other);
  if (a < 0 || b < 0) return;
  const Tile* ta = dragged->GetComponent<Tile>();
  const Tile* tb = other->GetComponent<Tile>();
  if (kind == SwapKind::Listed && ta && tb)
    swapDirection = ta->x == tb->x ? SwapDirection::Vertical : SwapDirection::Horizontal;
  // a and b keep the old indexes, so the dragged piece now stands at b. Dragging 20 onto 21 on a
  // board 9 wide records (3, 2) for the dragged piece and (2, 2) for the other.
  cells.Swap(a, b);
  lastSelectedTile = dragged;
  lastSelectedTileX = b % width();
  lastSelectedTileY = b / width();
  lastOtherSelectedTile = other;
  lastOtherSelectedTileX = a % width();
  lastOtherSelectedTileY = a / width();
  // After a combo the recorded colours are still those of an earlier swap; a piece without a Candy
  // leaves its colour unchanged too.
  if (kind != SwapKind::Combo) {
    if (const Candy* c = dragged->GetComponent<Candy>()) lastSelectedCandyColor = c->color;
    if (const Candy* c = other->GetComponent<Candy>()) lastOtherSelectedCandyColor = c->color;
  }
  selectedTile = nullptr;
}

eng::Task<void> GameBoard::FinishComboSwap(eng::Ref<GameBoard> self, eng::Task<bool> arrived,
                                           eng::Ref<eng::GameObject> selected, std::shared_ptr<Combo> combo) {
  // A move cut short (the level went) leaves the rest undone, as the level's end has undone it.
  const bool moved = co_await arrived;
  if (!moved || !self) co_return;
  // The swap is over, but inputLocked, set in TrySwap, still keeps HandleInput out while the combo
  // resolves.
  self->flags.currentlySwapping = false;
  self->presenter().SetSortingOrder(selected.get(), 0);
  self->Praise(self->praise_.OnCombo(*combo));
  co_await combo->Resolve(self.get(), self->tiles, self->fxPool.get());
  // The board can go during a wait, so self is tested again before its next use.
  if (!self) co_return;
  const eng::CancellationToken none;
  co_await self->ApplyGravityAsync(0, none);
}

eng::Task<void> GameBoard::FinishListedSwap(eng::Ref<GameBoard> self, eng::Task<bool> arrived,
                                            eng::Ref<eng::GameObject> selected) {
  const bool moved = co_await arrived;
  if (!moved || !self) co_return;
  self->flags.currentlySwapping = false;
  self->presenter().SetSortingOrder(selected.get(), 0);
  RunPlayerMatch(self).Forget();
}

eng::Task<void> GameBoard::BounceBack(eng::Ref<GameBoard> self, eng::Task<bool> arrived, eng::Ref<eng::GameObject> selected,
                                      eng::Ref<eng::GameObject> picked, eng::Vec3 selectedCell, eng::Vec3 pickedCell) {
  const bool moved = co_await arrived;
  if (!moved || !self) co_return;
  if (!selected || !picked) {
    // With a piece gone there is no second leg, but the flag must still be cleared, or HandleInput
    // would go on refusing swaps.
    self->flags.currentlySwapping = false;
    co_return;
  }
  const float leg = self->gameConfig->wrongSwapSpeed;
  // The pieces have crossed by now, and each returns to the cell it started from. A full bounce
  // takes two legs of wrongSwapSpeed, and input waits for both.
  self->presenter().Move(picked.get(), pickedCell, leg);
  const bool back = co_await self->pace().Move(selected.get(), selectedCell, leg);
  if (!back || !self) co_return;
  self->flags.currentlySwapping = false;
  IBoardPresenter& show = self->presenter();
  show.SetSortingOrder(selected.get(), 0);
  show.Upright(selected.get());
  show.Upright(picked.get());
}

eng::Task<void> GameBoard::RunPlayerMatch(eng::Ref<GameBoard> self) {
  // Shared by listed swaps and the switch booster, once their pieces have arrived.
  if (!self) co_return;
  const eng::CancellationToken none;
  const bool matched = co_await self->HandleMatches(true, none);
  // A listed swap that found nothing (the board changed under it) still ends the turn.
  if (!matched && self) co_await self->ApplyGravityAsync(0, none);
}

// Runs for combos and listed swaps; a bounce and the switch booster spend no move. OnTurn and the
// step reset come before the limit check, so they also happen in levels that are not limited by
// moves.
void GameBoard::PerformMove() {
  OnTurn.Invoke();
  autoCombinationStep = 0;
  if (!level || level->limitType != LimitType::Moves) return;
  --currentLimit;
  // The listener gets the count before the clamp; the board's own count and the display stay at 0
  // or above.
  if (IBoardListener* scene = listener()) scene->OnMoveMade(currentLimit);
  if (currentLimit < 0) currentLimit = 0;
  presenter().MovesChanged(currentLimit);
}
