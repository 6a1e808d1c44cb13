// Boosters on the board: the tap boosters' input and blasts, the switch booster's exchange, and
// spending a booster.

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "board/api/AnalyticsApi.h"
#include "board/api/BoardListener.h"
#include "board/api/GameManagerApi.h"
#include "board/turn/Booster.h"
#include "board/turn/GameBoard.h"
#include "board/turn/Tile.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace {

// The switch booster's pieces move to their new cells in this time.
constexpr float kSwitchTime = 0.25f;

SinkResourceType SpentItem(BoosterType type) {
  switch (type) {
    case BoosterType::Lollipop: return SinkResourceType::Lollipop;
    case BoosterType::Bomb: return SinkResourceType::Bomb;
    case BoosterType::Switch: return SinkResourceType::Switch;
    case BoosterType::ColorBomb: return SinkResourceType::ColorBomb;
    case BoosterType::Cross: return SinkResourceType::Cross;
  }
  return SinkResourceType::Lollipop;
}

// Booster mode ends; the pressed piece goes with it, so that the next ordinary press starts clean.
void LeaveBoosterMode(GameBoard& board) {
  if (IBoardListener* scene = board.listener()) scene->OnBoosterModeEnded();
  board.selectedTile = nullptr;
  board.drag = false;
}

bool IsTilePiece(const eng::GameObject* go) { return go && go->CompareTag("Tile"); }

}  // namespace

// Entering booster mode spends nothing: the turn is marked when a booster is spent, so that
// toggling the mode before a swap does not hold the bomb gems' countdowns.
void GameBoard::OnBoosterModeEnabled() {}

bool GameBoard::IsBusyForBoosters() const {
  return flags.inputLocked || flags.currentlySwapping || flags.isGravityInProgress || flags.currentlyAwarding;
}

void GameBoard::ConsumeBooster(BoosterType type) {
  IGameManager* gm = IGameManager::Get();
  const int n = std::max(0, (gm ? gm->GetBoosterCount(type) : 0) - 1);
  if (gm) {
    gm->SetBoosterCount(type, n);
    gm->SaveSettings();
  }
  ++boosterUsing[type];
  if (IAnalytics* a = IAnalytics::Get()) a->ItemSpent(SpentItem(type), 1, IAnalytics::TCDuringGameplay);
  presenter().BoostersChanged(type, n);
}

void GameBoard::HandleBoosterInput(BoosterType type) {
  if (!level) return;
  if (!eng::Engine::Get().System<eng::Input>().GetMouseButtonDown(0)) return;
  eng::GameObject* pick = PickTile();
  if (!IsTilePiece(pick)) {
    LeaveBoosterMode(*this);
    return;
  }
  // Refused taps keep booster mode on, so that the player can tap again.
  if (IsBusyForBoosters()) return;
  if (pick->GetComponent<Unbreakable>()) return;
  if (const Collectable* c = pick->GetComponent<Collectable>(); c && !c->destructable) return;
  Tile* tile = pick->GetComponent<Tile>();
  if (!tile) return;
  // A piece that no cell holds (one flying to the goals, say) would take the booster for nothing.
  if (IndexOf(pick) < 0) return;
  for (auto& [g, m] : index_.boosterAltered)
    if (g->IsCurrentMechanic(tile)) {
      if (m->IsBoosterDisabledForTile(tile)) return;
      break;
    }
  if (type == BoosterType::ColorBomb && (pick->GetComponent<SpecialBlock>() || pick->GetComponent<Collectable>()))
    return;
  // A collectable the bottom row collects takes no hit: a lollipop on it would be spent on nothing.
  if (type == BoosterType::Lollipop)
    if (const Collectable* c = pick->GetComponent<Collectable>())
      if (const ICollectableGameMechanic* m = FirstCollectableClaimant(c); m && m->isCollectableByBottom()) return;

  if (type != BoosterType::Switch) {
    if (type == BoosterType::Cross) presenter().Sound("BombBooster");
    std::unique_ptr<Booster> booster = Booster::Create(type);
    flags.boosterUsed = true;
    booster->Resolve(this, pick);
    ConsumeBooster(type);
    UpdateGoalsAfterDestroy();
    const eng::CancellationToken none;
    ApplyGravityAsync(0, none).Forget();
  }
  LeaveBoosterMode(*this);
}

void GameBoard::HandleSwitchBoosterInput() {
  if (!level) return;
  const auto& input = eng::Engine::Get().System<eng::Input>();
  const bool down = input.GetMouseButtonDown(0);
  if (down) {
    drag = true;
    eng::GameObject* pick = PickTile();
    if (!IsTilePiece(pick)) {
      LeaveBoosterMode(*this);
      return;
    }
    selectedTile = IsBusyForBoosters() ? nullptr : pick;
  }
  // A press and release in one frame (a click) leaves no drag behind.
  if (input.GetMouseButtonUp(0)) {
    drag = false;
    return;
  }
  if (down) return;
  if (!drag || !selectedTile || IsBusyForBoosters()) return;
  eng::GameObject* a = PickTile();
  if (!a || a == selectedTile || !IsTilePiece(a)) return;
  eng::GameObject* b = selectedTile;
  const int w = level->width;
  const int ia = IndexOf(a), ib = IndexOf(b);
  if (ia < 0 || ib < 0) return;
  const int dc = std::abs(ia % w - ib % w), dr = std::abs(ia / w - ib / w);
  if (dc > 1 || dr > 1 || (dc == 1 && dr == 1)) return;
  Tile* ta = a->GetComponent<Tile>();
  Tile* tb = b->GetComponent<Tile>();
  if (!ta || !tb || (ta->x != tb->x && ta->y != tb->y)) return;
  // A cell of a 2x2 block moved on its own would tear the block apart.
  if (IsMoreThanOneSizeTile(a) || IsMoreThanOneSizeTile(b)) return;

  // From here the exchange has the board: a second drag cannot spend the booster again.
  flags.currentlySwapping = true;
  flags.boosterUsed = true;
  IBoardPresenter& show = presenter();
  show.SetSortingOrder(b, 1);
  eng::Task<bool> arrived = pace().Move(b, tilePositions[static_cast<size_t>(ia)], kSwitchTime);
  show.Move(a, tilePositions[static_cast<size_t>(ib)], kSwitchTime);
  PlayerSwap(b, a, SwapKind::Switch);
  RelistPossibleSwaps();
  FinishSwitch(eng::Ref<GameBoard>(this), std::move(arrived), b).Forget();
}

eng::Task<void> GameBoard::FinishSwitch(eng::Ref<GameBoard> self, eng::Task<bool> arrived, eng::Ref<eng::GameObject> moved) {
  const bool arrivedThere = co_await arrived;
  if (!arrivedThere || !self) co_return;
  self->presenter().SetSortingOrder(moved.get(), 0);
  self->flags.currentlySwapping = false;
  LeaveBoosterMode(*self);
  // The exchange is resolved as the player's match, and ends the turn when it makes none.
  RunPlayerMatch(self).Forget();
  if (self) self->ConsumeBooster(BoosterType::Switch);
}
