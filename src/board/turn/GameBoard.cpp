/*
 * Builds the board for a level and answers questions about its cells. ResetLevelData stops the
 * previous run, clears its state, creates the pieces and then settles positions, floor, camera,
 * clipping and possible swaps, in that order. The installed mechanics decide what a cell or piece
 * counts as; BuildMechanicIndex sorts them by interface once, and most queries go through those
 * lists. Changes of score, moves and praise go out through presenter(). RunToken gives the token
 * of the current level, which CancelLevel cancels.
 */
#include "board/turn/GameBoard.h"

#include <algorithm>
#include <stdexcept>

#include "board/api/BoardListener.h"
#include "board/api/GameManagerApi.h"
#include "board/look/FxPool.h"
#include "board/look/TilePool.h"
#include "board/turn/Combo.h"
#include "board/turn/SilentPresenter.h"
#include "board/turn/Tile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/ClipArea.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/BaseScene.h"
#include "framework/FileUtils.h"
#include "framework/ObjectPool.h"
#include "framework/PooledObject.h"
#include "framework/SoundManager.h"

namespace {

// Every pool of the tile or effect pools that stands active now, in the order of the object tree.
template <class Pools>
std::vector<ObjectPool*> ActivePools(const Pools* owner) {
  // The result is a snapshot: pools that are inactive at this moment are left out, so they are
  // neither initialized nor reset by the callers. A null owner gives an empty list.
  std::vector<ObjectPool*> active;
  if (owner)
    for (const eng::Ref<ObjectPool>& p : owner->pools())
      if (ObjectPool* pool = p.get(); pool && pool->gameObject()->activeInHierarchy()) active.push_back(pool);
  return active;
}

template <class T>
T* TileAs(const eng::GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

GameBoard::GameBoard()
    : comboDetector(std::make_unique<ComboDetector>()),
      horizontalMatchDetector(std::make_unique<HorizontalMatchDetector>()),
      verticalMatchDetector(std::make_unique<VerticalMatchDetector>()),
      tShapedMatchDetector(std::make_unique<TshapedMatchDetector>()),
      lShapedMatchDetector(std::make_unique<LshapedMatchDetector>()) {
  ClearBoosterUses();
  BuildMechanicIndex();
}

GameBoard::~GameBoard() = default;

void GameBoard::ClearBoosterUses() {
  // Every listed type gets an entry of zero, so a count from an earlier level cannot linger.
  for (BoosterType b : {BoosterType::Bomb, BoosterType::ColorBomb, BoosterType::Lollipop, BoosterType::Switch,
                        BoosterType::Cross})
    boosterUsing[b] = 0;
}

void GameBoard::SetMechanics(BoardMechanics mechanics) {
  GameMechanics = std::move(mechanics.list);
  transporterController = std::move(mechanics.conveyor);
  filler_ = std::move(mechanics.filler);
  // The index holds raw pointers into GameMechanics, so it has to be rebuilt whenever the list
  // changes; the old entries point at mechanics that are gone.
  BuildMechanicIndex();
}

void GameBoard::SetPresenter(std::unique_ptr<IBoardPresenter> presenter) { presenter_ = std::move(presenter); }

IBoardPresenter& GameBoard::presenter() const {
  if (presenter_) return *presenter_;
  // Without a presenter, calls go to one silent object shared by all boards, so callers can use
  // the reference with no null check.
  static SilentPresenter silent;
  return silent;
}

// Null when there is no scene and also when the scene does not implement the listener interface,
// so callers must test the result.
IBoardListener* GameBoard::listener() const { return dynamic_cast<IBoardListener*>(gameScene.get()); }

void GameBoard::BuildMechanicIndex() {
  // Starts from an empty index, then files each mechanic under every interface it implements; one
  // mechanic can stand in several lists. The lists keep the order of GameMechanics, which decides
  // who wins in the First...Claimant methods.
  index_ = MechanicIndex{};
  for (auto& m : GameMechanics) {
    IGameMechanic* g = m.get();
    if (!g) continue;
    if (g->IsIce()) index_.ice.push_back(g);
    // The pair keeps both views of one object: the base pointer to ask IsCurrentMechanic, the
    // interface pointer to do the work.
    if (auto* i = dynamic_cast<IElementGameMechanic*>(g)) index_.element.emplace_back(g, i);
    if (auto* i = dynamic_cast<ISpecialBlockGameMechanic*>(g)) index_.specialBlock.emplace_back(g, i);
    if (auto* i = dynamic_cast<ICollectableGameMechanic*>(g)) index_.collectable.emplace_back(g, i);
    if (auto* i = dynamic_cast<ITurnEndUpdate*>(g)) index_.turnEnd.push_back(i);
    if (auto* i = dynamic_cast<ICheckBeforeTurnEnd*>(g)) index_.checkBeforeTurnEnd.push_back(i);
    if (auto* i = dynamic_cast<IBeforeHandleMatch*>(g)) index_.beforeHandleMatch.push_back(i);
    if (auto* i = dynamic_cast<IAfterLevelReset*>(g)) index_.afterLevelReset.push_back(i);
    if (auto* i = dynamic_cast<IGameMechanicDelayAfterDestroy*>(g)) index_.delayAfterDestroy.push_back(i);
    if (auto* i = dynamic_cast<IBoosterAlteredGameMechanic*>(g)) index_.boosterAltered.emplace_back(g, i);
    if (auto* i = dynamic_cast<IMoreThanOneTileSizeGameMechanic*>(g)) index_.moreThanOneTileSize.push_back(i);
    if (auto* i = dynamic_cast<IDestroyAllGoalMechanic*>(g)) index_.destroyAllGoals.push_back(i);
  }
}

void GameBoard::ReplaceMechanic(int index, std::unique_ptr<IGameMechanic> mechanic) {
  if (index < 0 || index >= kGameMechanicCount || !mechanic) return;
  // The assignment destroys the mechanic that was there, and the index still points at it until
  // the rebuild on the next line.
  GameMechanics[static_cast<size_t>(index)] = std::move(mechanic);
  BuildMechanicIndex();
}

void GameBoard::Start() {
  if (SoundManager* sm = SoundManager::instance.get()) sm->AddSounds(gameSounds);
}

void GameBoard::OnDestroy() {
  if (SoundManager* sm = SoundManager::instance.get()) sm->RemoveSounds(gameSounds);
  // The pieces die with the scene; nothing may read them through the grid afterwards.
  cells.Clear();
  // These are plain pointers to pieces, so they are dropped along with the grid.
  selectedTile = lastSelectedTile = lastOtherSelectedTile = nullptr;
  possibleSwaps.clear();
}

// ---------------------------------------------------------------- set-up

void GameBoard::InitializeObjectPools() {
  for (ObjectPool* p : ActivePools(tilePool.get())) p->Initialize();
  for (ObjectPool* p : ActivePools(fxPool.get())) p->Initialize();
}

void GameBoard::LoadLevel() {
  // The game manager's copy when there is one, so that the board and the manager never disagree.
  if (IGameManager* gm = IGameManager::Get())
    if (auto shared = gm->sharedGameConfig()) {
      gameConfig = std::move(shared);
      return;
    }
  gameConfig = std::make_shared<const GameConfiguration>(GameConfiguration::Load());
}

void GameBoard::ResetPools() {
  for (ObjectPool* p : ActivePools(tilePool.get())) p->Reset();
  for (ObjectPool* p : ActivePools(fxPool.get())) p->Reset();
}

void GameBoard::ResetLevelData() {
  IGameManager* gm = IGameManager::Get();
  // Without a game manager the board falls back to level 1. The configuration must be loaded
  // before Level::Load, which takes its maxFieldSize.
  const int number = gm ? gm->lastSelectedLevel() : 1;
  if (!gameConfig) LoadLevel();
  ResetLevelData(std::make_shared<Level>(Level::Load(number, gameConfig->maxFieldSize)));
}

void GameBoard::CancelLevel() {
  if (levelRun_) levelRun_->Cancel();
  levelRun_.reset();
  // A cancelled run may stop before it clears its own flags, so they are cleared here; a flag left
  // set would carry over into the next level.
  flags.isGravityInProgress = false;
  flags.currentlySwapping = false;
  flags.currentlyAwarding = false;
  flags.canSkipAwarding = false;
}

eng::CancellationToken GameBoard::RunToken() const {
  // Between levels there is no run, and the token of the board's own lifetime takes its place. The
  // const_cast is there because this method is const and DestroyToken is called on a non-const
  // board.
  return levelRun_ ? levelRun_->Token() : const_cast<GameBoard*>(this)->DestroyToken();
}

void GameBoard::ResetLevelData(std::shared_ptr<Level> newLevel) {
  // Checked before anything is cancelled, so a null level leaves the current one running.
  if (!newLevel) throw std::invalid_argument("ResetLevelData needs a level");
  CancelLevel();
  // Linked to the board's own token, so the run ends both when the next level starts and when the
  // board is destroyed.
  levelRun_ = std::make_unique<eng::CancellationTokenSource>(eng::CancellationTokenSource::CreateLinked(DestroyToken()));
  ++runId_;
  noMovesLeft_ = false;
  if (!gameConfig) LoadLevel();
  flags.canSkipAwarding = false;
  level = std::move(newLevel);
  const int w = level->width, h = level->height;

  // The previous level's cells go; the mechanics start the level clean.
  cells.Reset(this, 0, 0);
  for (auto& m : GameMechanics)
    if (m) m->Reset();
  // Filled before the pieces are made, because the loop over the fixed pieces below takes entries
  // out of this list.
  FillEligibleCollectables();
  remainedMoves = 0;
  rerolls_ = {};
  consecutiveCascades = 0;
  // The level's result reports the boosters used in this level only.
  ClearBoosterUses();
  flags.inputLocked = false;
  flags.currentlyAwarding = false;
  flags.boosterUsed = false;
  currentLimit = level->limit;
  gameState.Reset();
  level->ComputeGoalTargets();
  presenter().LevelLaidOut(*level);
  UpdateScore(0);

  // The pools are reset before new pieces are made, and the swaps and selections are cleared with
  // them, as they refer to pieces of the previous level.
  ResetPools();
  possibleSwaps.clear();
  selectedTile = lastSelectedTile = lastOtherSelectedTile = nullptr;
  cells.Reset(this, w, h);
  // Fixed pieces first, so that random candies can avoid lines of three with them.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int i = x + y * w;
      LevelTile* cell = level->tiles[static_cast<size_t>(i)].get();
      // Random candies wait for the second pass. Their cells stay unset until then, while every
      // other cell, even an empty one, is filled in this pass.
      if (cell && cell->kind() == LevelTileKind::CandyTile && static_cast<CandyTile*>(cell)->type == CandyType::RandomCandy)
        continue;
      eng::GameObject* piece = CreateTileFromLevel(cell, x, y);
      if (piece) {
        PlacePiece(piece, x, y);
        if (auto* c = piece->GetComponent<Collectable>()) {
          // A collectable that the level places uses up one matching entry, so two equal entries
          // and one placed piece leave one. The break matters: after the erase the iterator is no
          // longer valid.
          for (auto it = eligibleCollectables.begin(); it != eligibleCollectables.end(); ++it)
            if (CollectCollectableGoal::IsTheSameCollectableType(*it, c->type)) {
              // This one type is matched but stays in the list, however many pieces the level
              // places.
              if (*it != CollectableType::MultilayerCollectableWithDropLayer3) eligibleCollectables.erase(it);
              break;
            }
        }
      }
      cells.Put(i, piece);
    }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int i = x + y * w;
      LevelTile* cell = level->tiles[static_cast<size_t>(i)].get();
      if (!cell || cell->kind() != LevelTileKind::CandyTile || static_cast<CandyTile*>(cell)->type != CandyType::RandomCandy)
        continue;
      eng::GameObject* piece = CreateTileFromLevel(cell, x, y);
      if (piece) PlacePiece(piece, x, y);
      cells.Put(i, piece);
    }
  // The board is centred on x = 0 and the board centre's height; backgrounds in a checkerboard.
  const float halfW = tileW * static_cast<float>(w - 1) / 2;
  const float halfH = tileH * static_cast<float>(h - 1) / 2;
  const float cy = boardCenter ? boardCenter->position().y : 0.f;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int i = x + y * w;
      const eng::Vec3 p{static_cast<float>(x) * tileW - halfW, halfH - static_cast<float>(y) * tileH + cy, 0};
      if (eng::GameObject* piece = cells.At(i)) piece->transform()->SetPosition(p);
      // Holes get a position too, so the position list keeps one entry per cell and can be read by
      // cell index. Only the background is skipped for them.
      cells.AppendPosition(p);
      LevelTile* cell = level->tiles[static_cast<size_t>(i)].get();
      if (cell && cell->kind() == LevelTileKind::HoleTile) continue;
      if (TilePool* tp = tilePool.get()) {
        ObjectPool* pool = (x + y) % 2 == 0 ? tp->darkBgTilePool.get() : tp->lightBgTilePool.get();
        if (eng::GameObject* bg = pool ? pool->GetObject() : nullptr) bg->transform()->SetPosition(p);
      }
    }
  LayOutFloor();
  for (IAfterLevelReset* m : index_.afterLevelReset) m->OnAfterLevelReset(this);
  FitCamera();
  ClipPiecesAtTopEdge();
  RelistPossibleSwaps();
  // A fresh board may offer no move. The pieces are then rerolled, and noMovesLeft_ is set only if
  // that fails. The swaps are listed again afterwards, since the first list describes the pieces
  // before the reroll.
  if (!AMoveExists()) {
    noMovesLeft_ = !RerollUntilAMoveExists(false);
    RelistPossibleSwaps();
  }
  if (transporterController) transporterController->Build(this);
  // From here every cell of the board has a level cell.
  for (auto& cell : level->tiles)
    if (!cell) cell = std::make_unique<EmptyTile>();
  bonusRushCounter = 0;
  praise_.EndTurn();
}

void GameBoard::LayOutFloor() {
  // One element entry per cell, in cell order: a claimed cell's element, a belt's platform, or none.
  const int n = cells.size();
  for (int i = 0; i < n; ++i) {
    LevelTile* cell = LevelCell(i);
    if (IElementGameMechanic* m = FirstElementClaimant(i)) {
      // The mechanic is expected to append exactly one entry. For cell 5 the list holds 5 entries
      // before the call; if it holds 7 afterwards, it is aligned to 6 so that cell 6 finds its own
      // slot.
      const int before = static_cast<int>(tileElements.size());
      m->CreateElement(this, cell, i);
      if (static_cast<int>(tileElements.size()) != before + 1) {
        // The element list is indexed by cell: keep it aligned whatever the mechanic did.
        eng::log::Error("the element mechanic of cell {} added {} entries", i,
                        static_cast<int>(tileElements.size()) - before);
        cells.AlignElements(before + 1);
      }
      continue;
    }
    // A cell without an element still appends an entry, null if need be. Level cells that are null
    // get no platform; ResetLevelData puts an EmptyTile in their place only after this step.
    cells.AppendElement(cell && transporterController ? transporterController->CreatePlatform(this, cell, i) : nullptr);
  }
}

void GameBoard::PlacePiece(eng::GameObject* piece, int x, int y) {
  // The cell size comes from the sprite of the latest ordinary piece. Pieces larger than one cell
  // are left out, as their bounds would stretch the whole grid; without a sprite the previous size
  // stays.
  if (!IsMoreThanOneSizeTile(piece))
    if (auto* sr = piece->GetComponent<eng::SpriteRenderer>(); sr && sr->sprite()) {
      const eng::Bounds b = sr->bounds();
      tileW = b.size.x;
      tileH = b.size.y;
    }
  // A provisional place with cell (0, 0) at the origin and rows going down; during set-up
  // ResetLevelData moves the piece to its centred position later.
  piece->transform()->SetPosition({static_cast<float>(x) * tileW, -static_cast<float>(y) * tileH, 0});
}

void GameBoard::FitCamera() {
  eng::Camera* cam = mainCamera.get();
  if (!cam || !gameConfig) return;
  // The field is measured by the largest allowed size, not by this level's, so a small level does
  // not change the zoom. A maxFieldSize of 9 gives 8 tile steps.
  const float fieldW = tileW * static_cast<float>(gameConfig->maxFieldSize - 1);
  const float fieldH = tileH * static_cast<float>(gameConfig->maxFieldSize - 1);
  const float zoom = gameConfig->GetZoomLevel();
  const eng::Screen& screen = eng::Engine::Get().screen();
  // Height over width, with the width held to at least 1 against division by zero. A 1080x1920
  // screen gives about 1.78 and is fitted by field width alone; 1536x2048 gives 1.33 and uses the
  // larger field side.
  const float r = static_cast<float>(screen.height) / static_cast<float>(std::max(1, screen.width));
  if (static_cast<double>(r) <= 1.6)
    cam->orthographicSize = std::max(fieldW, fieldH) * zoom * r * 0.45f;
  else
    cam->orthographicSize = fieldW * zoom * r * 0.4f;
  // Remembered so that Update refits only after the screen size changes. The early return above
  // leaves it untouched, so Update tries again on its next call.
  fittedScreen_ = eng::ScreenSize();
}

void GameBoard::Praise(std::optional<ComplimentType> type) {
  if (type) presenter().Praise(*type);
}

void GameBoard::Update() {
  if (level && fittedScreen_ != eng::ScreenSize()) FitCamera();
}

void GameBoard::ClipPiecesAtTopEdge() {
  // The component is reused from level to level and its areas are rebuilt from nothing.
  auto* clip = GetComponent<eng::ClipArea>();
  if (!clip) clip = gameObject()->AddComponent<eng::ClipArea>();
  clip->sortingLayerName = "Pieces";
  clip->areas.clear();
  const int w = width(), h = height();
  // Needs the cell positions of the current level, which is why ResetLevelData calls this after
  // laying them out.
  if (w <= 0 || tilePositions.size() < static_cast<size_t>(w * h)) return;
  // Each column's top: the upper edge of its first cell that is not a hole (a column of holes
  // takes the lowest top: nothing falls in there).
  std::vector<float> tops(static_cast<size_t>(w), -1e30f);
  float lowest = 1e30f;
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      const LevelTile* cell = LevelCell(x + y * w);
      if (cell && cell->kind() == LevelTileKind::HoleTile) continue;
      tops[static_cast<size_t>(x)] = tilePositions[static_cast<size_t>(x + y * w)].y + tileH / 2;
      lowest = std::min(lowest, tops[static_cast<size_t>(x)]);
      break;
    }
  if (lowest > 1e29f) return;  // no cell at all
  // Columns made only of holes still hold the -1e30 start value and are raised to the lowest real
  // top. Tops of 4, 3 and none become 4, 3 and 3.
  for (float& top : tops) top = std::max(top, lowest);
  // Everything under the lowest top, open to the sides and below, where nothing waits; then a strip
  // over each run of neighbouring columns that reach higher (the outer ones open to the side).
  constexpr float kFar = 10000;
  clip->areas.push_back({-kFar, lowest - kFar, 2 * kFar, kFar});
  for (int x = 0; x < w;) {
    // Neighbours with exactly equal tops share one strip; tops that start in the same row come
    // from the same sum, so they compare equal. For tops 4, 3, 3 the only strip covers column 0,
    // is 1 high and runs far out to the left.
    int last = x;
    while (last + 1 < w && tops[static_cast<size_t>(last + 1)] == tops[static_cast<size_t>(x)]) ++last;
    const float top = tops[static_cast<size_t>(x)];
    if (top > lowest) {
      const float x0 = x == 0 ? -kFar : tilePositions[static_cast<size_t>(x)].x - tileW / 2;
      const float x1 = last == w - 1 ? kFar : tilePositions[static_cast<size_t>(last)].x + tileW / 2;
      clip->areas.push_back({x0, lowest, x1 - x0, top - lowest});
    }
    x = last + 1;
  }
}

// ---------------------------------------------------------------- cells

eng::GameObject* GameBoard::GetTileElement(int x, int y) const {
  if (!level) return nullptr;
  const int i = x + y * level->width;
  if (i < 0 || i >= static_cast<int>(level->tiles.size())) return nullptr;
  const LevelTile* cell = level->tiles[static_cast<size_t>(i)].get();
  // The element list also holds belt platforms, so a cell whose level data names no element
  // answers null even if its slot is filled.
  if (!cell || cell->elementType == ElementType::None) return nullptr;
  return cells.Element(i);
}

LevelTile* GameBoard::LevelCell(int idx) const {
  // No level, an index out of range and an unset cell all give null, and callers treat the three
  // alike.
  if (!level || idx < 0 || idx >= static_cast<int>(level->tiles.size())) return nullptr;
  return level->tiles[static_cast<size_t>(idx)].get();
}

bool GameBoard::IsMoreThanOneSizeTile(const eng::GameObject* tile) const {
  for (auto* m : index_.moreThanOneTileSize)
    if (m->IsMoreThanOneTileSize(tile)) return true;
  return false;
}

bool GameBoard::Is4x4LevelTile(const LevelTile* levelTile) const {
  for (auto* m : index_.moreThanOneTileSize)
    if (m->IsMoreThanOneTileSize(levelTile)) return true;
  return false;
}

void GameBoard::Continue(int extraCount) {
  if (!level || level->limitType != LimitType::Moves) return;
  // The count replaces the limit, it is not added to what was left. Levels limited by something
  // other than moves are not touched.
  currentLimit = extraCount;
  presenter().MovesChanged(currentLimit);
}

void GameBoard::UpdateLimitText() {
  if (!level || level->limitType != LimitType::Moves) return;
  presenter().MovesChanged(currentLimit);
}

void GameBoard::UpdateScore(int points) {
  // Points are added to the total; ResetLevelData passes 0 just to send out the cleared score.
  gameState.score += points;
  presenter().ScoreChanged(gameState.score);
}

// ---------------------------------------------------------------- what the mechanics answer

IElementGameMechanic* GameBoard::FirstElementClaimant(int idx) const {
  const LevelTile* cell = LevelCell(idx);
  if (!cell) return nullptr;
  // The first mechanic in list order that claims the cell wins, so reordering GameMechanics can
  // change which one handles a cell claimed by two.
  for (auto& [g, i] : index_.element)
    if (g->IsCurrentMechanic(cell)) return i;
  return nullptr;
}

ISpecialBlockGameMechanic* GameBoard::FirstSpecialBlockClaimant(const Tile* tile) const {
  if (!tile) return nullptr;
  // Same rule as for elements, but the question is put to the piece instead of the level cell.
  for (auto& [g, i] : index_.specialBlock)
    if (g->IsCurrentMechanic(tile)) return i;
  return nullptr;
}

ICollectableGameMechanic* GameBoard::FirstCollectableClaimant(const Tile* tile) const {
  if (!tile) return nullptr;
  for (auto& [g, i] : index_.collectable)
    if (g->IsCurrentMechanic(tile)) return i;
  return nullptr;
}

bool GameBoard::isIce(const LevelTile* levelTile) const {
  if (!levelTile) return false;
  for (IGameMechanic* m : index_.ice)
    if (m->IsCurrentMechanic(levelTile)) return true;
  return false;
}

bool GameBoard::isObstacle(const eng::GameObject* tile) const {
  const Tile* t = TileAs<Tile>(tile);
  if (!t) return false;
  // Obstacles have no list in the index, so the whole of GameMechanics is walked, and empty slots
  // have to be skipped.
  for (auto& m : GameMechanics)
    if (m && m->IsObstacle() && m->IsCurrentMechanic(t)) return true;
  return false;
}

bool GameBoard::isComplexObstacle(const eng::GameObject* tile) const {
  // Only a piece with a SpecialBlock component can be a complex obstacle; others are turned away
  // before any mechanic is asked.
  const SpecialBlock* block = TileAs<SpecialBlock>(tile);
  if (!block) return false;
  for (auto& m : GameMechanics)
    if (m && m->IsComplexObstacle(block)) return true;
  return false;
}

bool GameBoard::IsBlockingByOverlay(int idx) const {
  // Only the first claimant is asked; a blocking mechanic behind it in the list does not count.
  IElementGameMechanic* m = FirstElementClaimant(idx);
  return m && m->IsBlockingOverlay();
}

bool GameBoard::isDestroyableItem(const eng::GameObject* tile) const {
  const Tile* t = TileAs<Tile>(tile);
  if (!t || !level) return false;
  // The cell is found from the piece's own x and y, so these must be up to date. For (3, 2) on a
  // level 9 wide the index is 3 + 2 * 9 = 21.
  const int i = t->x + t->y * level->width;
  if (!cells.At(i)) return false;
  // An element that holds its piece (or covers it) takes the hit instead.
  if (IElementGameMechanic* m = FirstElementClaimant(i)) {
    if (m->IsBlockingOverlay()) return false;
    // Holding a piece is an optional interface, found by a cast; an element without it lets the
    // hit through to the piece.
    if (auto* holding = dynamic_cast<const IPieceHoldingElement*>(m); holding && holding->HoldsItsPiece()) return false;
  }
  // Collectables and unbreakable pieces are refused whatever lies on their cell.
  if (dynamic_cast<const Collectable*>(t) || dynamic_cast<const Unbreakable*>(t)) return false;
  return true;
}

bool GameBoard::IsSpecialCandy(const eng::GameObject* tile) const {
  // A plain candy is not special, and neither is null.
  return tile && (tile->GetComponent<StripedCandy>() || tile->GetComponent<WrappedCandy>() || tile->GetComponent<ColorBomb>());
}
