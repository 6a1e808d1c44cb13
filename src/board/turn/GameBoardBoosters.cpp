// Boosters on the board: the tap boosters' input and blasts, the switch booster's exchange, and
// spending a booster.

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "board/api/AnalyticsApi.h"
#include "board/turn/Booster.h"
#include "board/hud/BuyBoosterButton.h"
#include "board/turn/GameBoard.h"
#include "board/api/GameManagerApi.h"
#include "board/scene/GameScene.h"
#include "board/turn/Tile.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/SoundManager.h"

namespace {

// The switch booster's pieces move to their new cells in this time.
constexpr float kSwitchTime = 0.25f;

void Play(const char* name) {
  if (SoundManager* sm = SoundManager::instance.get()) sm->PlaySound(name);
}

void SetOrder(eng::GameObject* go, int order) {
  if (auto* sr = go ? go->GetComponent<eng::SpriteRenderer>() : nullptr) sr->SetSortingOrder(order);
}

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
  if (GameScene* scene = board.gameScene.get()) scene->DisableBoosterMode();
  board.selectedTile = nullptr;
  board.drag = false;
}

void Spend(GameBoard& board, BoosterType type, BuyBoosterButton* button) {
  IGameManager* gm = IGameManager::Get();
  const int n = std::max(0, BuyBoosterButton::HeldCount(type) - 1);
  if (gm) {
    gm->SetBoosterCount(type, n);
    gm->SaveSettings();
  }
  ++board.boosterUsing[type];
  if (IAnalytics* a = IAnalytics::Get()) a->ItemSpent(SpentItem(type), 1, IAnalytics::TCDuringGameplay);
  if (button) button->UpdateAmount(n);
}

bool IsTilePiece(const eng::GameObject* go) { return go && go->CompareTag("Tile"); }

}  // namespace

void GameBoard::OnBoosterModeEnabled() { boosterUsed = true; }

bool GameBoard::IsBusyForBoosters() const {
  return inputLocked || currentlySwapping || isGravityInProgress || currentlyAwarding;
}

void GameBoard::ConsumeBooster(BuyBoosterButton* button) {
  if (!button) return;
  Spend(*this, button->boosterType, button);
}

void GameBoard::HandleBoosterInput(BuyBoosterButton* button) {
  if (!button || !level) return;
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
  const BoosterType type = button->boosterType;
  if (type == BoosterType::ColorBomb && (pick->GetComponent<SpecialBlock>() || pick->GetComponent<Collectable>()))
    return;

  if (type != BoosterType::Switch) {
    if (type == BoosterType::Cross) Play("BombBooster");
    std::unique_ptr<Booster> booster = Booster::Create(type);
    booster->Resolve(this, pick);
    ConsumeBooster(button);
    UpdateGoalsAfterDestroy();
    const eng::CancellationToken none;
    ApplyGravityAsync(0, none).Forget();
  }
  LeaveBoosterMode(*this);
}

void GameBoard::HandleSwitchBoosterInput(BuyBoosterButton* button) {
  if (!button || !level) return;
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
  currentlySwapping = true;
  SetOrder(b, 1);
  eng::Ref<GameBoard> self(this);
  eng::Ref<eng::GameObject> bRef(b);
  eng::Ref<BuyBoosterButton> buttonRef(button);
  const BoosterType type = button->boosterType;
  eng::MoveTo(b->transform(), tilePositions[static_cast<size_t>(ia)], kSwitchTime).OnComplete([self, bRef, buttonRef, type] {
    if (!self) return;
    SetOrder(bRef.get(), 0);
    self->currentlySwapping = false;
    LeaveBoosterMode(*self);
    // The exchange is resolved as the player's match, and ends the turn when it makes none.
    RunPlayerMatch(self).Forget();
    Spend(*self, type, buttonRef.get());
  });
  eng::MoveTo(a->transform(), tilePositions[static_cast<size_t>(ib)], kSwitchTime);
  tiles[static_cast<size_t>(ib)] = a;
  tiles[static_cast<size_t>(ia)] = b;
  std::swap(ta->x, tb->x);
  std::swap(ta->y, tb->y);
  lastSelectedTile = b;
  lastSelectedTileX = tb->x;
  lastSelectedTileY = tb->y;
  if (const Candy* c = b->GetComponent<Candy>()) lastSelectedCandyColor = c->color;
  lastOtherSelectedTile = a;
  lastOtherSelectedTileX = ta->x;
  lastOtherSelectedTileY = ta->y;
  if (const Candy* c = a->GetComponent<Candy>()) lastOtherSelectedCandyColor = c->color;
  selectedTile = nullptr;
  RelistPossibleSwaps();
}
