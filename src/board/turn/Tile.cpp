/*
 * Decides which cells a hit piece takes, what it shows and what it counts for, and cleans pieces
 * between uses. For a striped candy the order matters: ShowExplosionFx draws on the tiles that the
 * last Explode cached. OnEnable starts each use with a new serial and the virtual ResetForReuse,
 * where a subclass calls its base and then clears its own fields.
 */
#include "board/turn/Tile.h"

#include "board/look/FxPool.h"
#include "board/turn/GameBoard.h"
#include "board/turn/MechanicHelpers.h"
#include "board/model/GameState.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/ObjectPool.h"
#include "framework/SoundManager.h"

// ---------------------------------------------------------------- Tile

void Tile::ResetLooks() {
  // Only the alpha is changed; the tint of the sprite stays.
  if (auto* sr = GetComponent<eng::SpriteRenderer>()) sr->SetColor(sr->color().WithAlpha(1));
  transform()->SetLocalScale({1, 1, 1});
  transform()->SetLocalRotation(0);
}

void Tile::OnEnable() {
  static std::uint64_t lastSerial = 0;
  // The counter is shared by every Tile and raised before use, so the first piece enabled gets 1,
  // the next 2, and 0 stays free to mean no piece.
  poolSerial = ++lastSerial;
  ResetLooks();
  ResetForReuse();
}

// Only the looks are reset here; marks such as isInDescruction wait for ResetForReuse at the next
// OnEnable.
void Tile::OnDisable() { ResetLooks(); }

// The leading :: picks the free function; without it the name would find the member PlaceEffect,
// which takes only a pool.
void Tile::PlaceEffectAt(ObjectPool* pool, eng::Vec3 position) const { ::PlaceEffect(pool, position); }

void Tile::PlaceEffect(ObjectPool* pool) const { PlaceEffectAt(pool, transform()->position()); }

void Tile::PlaySound(const char* name) const { SoundManager::Play(name); }

// ---------------------------------------------------------------- candies

std::vector<eng::GameObject*> Candy::Explode() {
  // An inactive piece gets no trigger but is still returned, so the caller receives it either way.
  if (gameObject()->activeInHierarchy())
    if (auto* animator = GetComponent<eng::Animator>()) animator->SetTrigger("Kill");
  return {gameObject()};
}

void Candy::ShowExplosionFx(FxPool* pool) {
  if (pool) PlaceEffect(pool->GetCandyExplosionPool(color));
}

void Candy::UpdateGameState(GameState* state) {
  if (isFromLamp)
    state->AddCandyFromLamp(color);
  else
    state->AddCandy(color);
}

// Takes the whole row or column through this piece, its own cell included. On a board 9 wide, a
// horizontal stripe at y = 4 asks for (0, 4) to (8, 4). Null cells stay in the result; without a
// board the result is empty.
std::vector<eng::GameObject*> StripedCandy::Explode() {
  std::vector<eng::GameObject*> area;
  if (board) {
    if (direction == StripeDirection::Horizontal)
      for (int i = 0; i < board->width(); ++i) area.push_back(board->GetTile(i, y));
    else
      for (int j = 0; j < board->height(); ++j) area.push_back(board->GetTile(x, j));
  }
  // Emptied first, so a second Explode does not add to the tiles of the previous one.
  cachedTiles.clear();
  for (eng::GameObject* t : area)
    if (t) cachedTiles.push_back(t);
  return area;
}

void StripedCandy::ShowExplosionFx(FxPool* pool) {
  Candy::ShowExplosionFx(pool);
  if (pool)
    for (eng::GameObject* t : cachedTiles)
      if (t) PlaceEffectAt(pool->GetStripedCandyExplosionPool(direction), t->transform()->position());
  PlaySound("LineVerticalHorizontal");
}

// Returns nine entries, row by row, null where there is no tile. At x = 0, y = 0 it asks for (-1,
// -1) to (1, 1), so GetTile has to accept coordinates off the board. The centre comes from
// gameObject(), not from the board, so the piece is included whatever its cell holds.
std::vector<eng::GameObject*> WrappedCandy::Explode() {
  std::vector<eng::GameObject*> area;
  area.reserve(9);
  for (int j = y - 1; j <= y + 1; ++j)
    for (int i = x - 1; i <= x + 1; ++i)
      area.push_back(i == x && j == y ? gameObject() : (board ? board->GetTile(i, j) : nullptr));
  return area;
}

void WrappedCandy::ShowExplosionFx(FxPool* pool) {
  Candy::ShowExplosionFx(pool);
  if (pool) PlaceEffect(pool->wrappedCandyExplosion.get());
  PlaySound("CandyWrap");
}

// Does not call Candy::ShowExplosionFx, so the ordinary candy explosion is not placed as well.
void ScarabGem::ShowExplosionFx(FxPool* pool) {
  if (pool) PlaceEffect(pool->GetScarabGemExplosionPool(color));
}

// Counts as a scarab only: neither the colour nor isFromLamp plays a part.
void ScarabGem::UpdateGameState(GameState* state) { state->AddScarab(); }

std::vector<eng::GameObject*> ColorBomb::Explode() { return {gameObject()}; }

void ColorBomb::ShowExplosionFx(FxPool* pool) {
  if (pool) PlaceEffect(pool->colorBombExplosion.get());
  PlaySound("ColorBomb");
}

// ---------------------------------------------------------------- blocks and collectables

void SpecialBlock::OnEnable() {
  Tile::OnEnable();
  countedAsDestroyed = false;
}

void SpecialBlock::ShowExplosionFx(FxPool* pool) {
  if (pool) PlaceEffect(pool->GetSpecialBlockExplosion(type));
}

void SpecialBlock::UpdateGameState(GameState* state) {
  // A block reported twice in one use counts once; OnEnable clears the flag for the next use.
  if (countedAsDestroyed) return;
  state->AddSpecialBlock(type);
  countedAsDestroyed = true;
}

void KeyPathBlock::SetConnectionState(int connection, bool state) {
  eng::GameObject* arm = nullptr;
  switch (connection) {
    case 0: arm = LeftConnection.get(); break;
    case 1: arm = RightConnection.get(); break;
    case 2: arm = TopConnection.get(); break;
    case 3: arm = BottomConnection.get(); break;
    default: return;
  }
  if (arm) arm->SetActive(state);
}

void Collectable::ShowExplosionFx(FxPool* pool) {
  const int t = static_cast<int>(type);
  // Kinds 2, 3 to 8 and 11 to 13 have an effect. Kind 9, for example, places nothing even when a
  // pool is given.
  const bool shows = t == 2 || (t >= 3 && t <= 8) || (t >= 11 && t <= 13);
  if (shows && pool) PlaceEffect(pool->GetCollectableExplosionPool(type));
}

void KeyPathBlock::Awake() {
  tile = this;
  // Has to be read before the first ResetForReuse, which writes this order back to the renderer.
  if (auto* sr = GetComponent<eng::SpriteRenderer>()) templateOrder_ = sr->sortingOrder();
}

void KeyPathBlock::ShowActivated(bool activated) {
  showsActivated_ = activated;
  const std::string& sprite = activated ? activatedSprite : notActivatedSprite;
  // With no sprite name set the picture stays as it is, although showsActivated_ has already
  // changed.
  if (auto* sr = GetComponent<eng::SpriteRenderer>(); sr && !sprite.empty()) sr->SetSprite(sprite);
}

void KeyPathBlock::ResetForReuse() {
  SpecialBlock::ResetForReuse();
  NeightbourhoodWasDestroyed = false;
  ShowActivated(false);
  for (int i = 0; i < 4; ++i) SetConnectionState(i, false);
  if (auto* sr = GetComponent<eng::SpriteRenderer>()) sr->SetSortingOrder(templateOrder_);
}

// ---------------------------------------------------------------- linked obstacles

bool LinkedObs::IsLinkedObs(std::optional<SpecialBlockType> type) {
  if (!type) return false;
  const int t = static_cast<int>(*type);
  // A range test: it relies on the enumerators from LinkedObs to LinkedObsLayer5 being contiguous,
  // and a kind inserted between them would count as linked.
  return t >= static_cast<int>(SpecialBlockType::LinkedObs) && t <= static_cast<int>(SpecialBlockType::LinkedObsLayer5);
}

void LinkedObs::UpdateConnection(const GameBoard* gameBoard) {
  auto linked = [gameBoard](int nx, int ny) {
    const eng::GameObject* go = gameBoard ? gameBoard->GetTile(nx, ny) : nullptr;
    const SpecialBlock* b = go ? go->GetComponent<SpecialBlock>() : nullptr;
    return b && IsLinkedObs(b->type);
  };
  // The top neighbour is at y - 1, so y grows downwards. Only this piece's arms are set; a
  // neighbour needs its own call when this cell changes.
  const std::pair<eng::GameObject*, bool> arms[4] = {{LeftConnection.get(), linked(x - 1, y)},
                                                     {RightConnection.get(), linked(x + 1, y)},
                                                     {TopConnection.get(), linked(x, y - 1)},
                                                     {BottomConnection.get(), linked(x, y + 1)}};
  for (auto [arm, shown] : arms)
    if (arm) arm->SetActive(shown);
}

void LinkedObs::ResetForReuse() {
  Marshmallow::ResetForReuse();
  for (eng::GameObject* arm : {LeftConnection.get(), RightConnection.get(), TopConnection.get(), BottomConnection.get()})
    if (arm) arm->SetActive(false);
}
