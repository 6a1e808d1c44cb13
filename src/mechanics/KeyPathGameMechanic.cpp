/*
 * Breaks key paths by counting the key-path pieces on the four sides of a hit one. Before each
 * match pass CheckKeyPath clears the flags and sets the sprites; during the pass DestroyBlock
 * removes an end piece and flags its neighbour, which holds that neighbour back until the next
 * clearing. Connections are redrawn around a changed piece at once, and for the whole board after
 * a level reset and at the turn end.
 */
#include "mechanics/KeyPathGameMechanic.h"

#include "board/look/FxPool.h"
#include "board/turn/GameBoard.h"
#include "board/turn/MechanicHelpers.h"
#include "board/turn/Tile.h"

namespace {

using SB = SpecialBlockType;

// Null for a missing board, an empty cell or another kind of piece, so callers can count or link
// the result directly.
KeyPathBlock* KeyPathAt(const GameBoard* board, int x, int y) {
  eng::GameObject* go = board ? board->GetTile(x, y) : nullptr;
  return KeyPathGameMechanic::IsKeyPath(go) ? go->GetComponent<KeyPathBlock>() : nullptr;
}

bool IsKey(SB t) { return t == SB::KeyPathKey || t == SB::KeyPath2Key; }

}  // namespace

bool KeyPathGameMechanic::IsKeyPath(const eng::GameObject* go) {
  const SpecialBlock* b = go ? go->GetComponent<SpecialBlock>() : nullptr;
  // The type alone is not enough: the KeyPathBlock component must be there too, since callers use
  // it without a further check.
  return b && (b->type == SB::KeyPath || b->type == SB::KeyPathKey || b->type == SB::KeyPath2 ||
               b->type == SB::KeyPath2Key) && go->GetComponent<KeyPathBlock>();
}

int KeyPathGameMechanic::KeyPathNeighbourCount(const GameBoard* board, const Tile* tile) {
  if (!tile) return 0;
  return (KeyPathAt(board, tile->x - 1, tile->y) != nullptr) + (KeyPathAt(board, tile->x + 1, tile->y) != nullptr) +
         (KeyPathAt(board, tile->x, tile->y - 1) != nullptr) + (KeyPathAt(board, tile->x, tile->y + 1) != nullptr);
}

KeyPathBlock* KeyPathGameMechanic::GetKeyPathNeighbour(const GameBoard* board, const Tile* tile) {
  if (!tile) return nullptr;
  // DestroyBlock asks only when at most one neighbour is left, so there this order does not affect
  // the result.
  const std::pair<int, int> order[4] = {{tile->x, tile->y - 1}, {tile->x, tile->y + 1}, {tile->x + 1, tile->y},
                                        {tile->x - 1, tile->y}};
  for (auto [nx, ny] : order)
    if (KeyPathBlock* k = KeyPathAt(board, nx, ny)) return k;
  return nullptr;
}

std::vector<KeyPathBlock*> KeyPathGameMechanic::Pieces(const GameBoard* board) {
  std::vector<KeyPathBlock*> out;
  if (!board) return out;
  // The board's cells: a key on its way to the goals is no piece of the path any more.
  for (eng::GameObject* go : board->tiles)
    if (IsKeyPath(go)) out.push_back(go->GetComponent<KeyPathBlock>());
  return out;
}

void KeyPathGameMechanic::CheckKeyPath(GameBoard* board, KeyPathBlock* key) {
  if (!board || !key) return;
  // A path piece may keep one neighbour and a key none. With one neighbour left, a path piece
  // shows activated (1 > 1 fails) but a key does not (1 > 0 holds).
  const int threshold = IsKey(key->type) ? 0 : 1;
  if (KeyPathNeighbourCount(board, key) > threshold) {
    key->ShowActivated(false);
    return;
  }
  // The effect marks the change only, so the old state must be read before ShowActivated(true); a
  // piece already activated does not play it again.
  if (!key->ShowsActivated())
    if (FxPool* fx = board->fxPool.get())
      board->presenter().Effect(fx->keyPathActivatePool.get(), board->cells.Position(board->cells.Index(key->x, key->y)));
  key->ShowActivated(true);
}

void KeyPathGameMechanic::CheckKeyPath(GameBoard* board) {
  for (KeyPathBlock* key : Pieces(board)) {
    key->NeightbourhoodWasDestroyed = false;
    CheckKeyPath(board, key);
  }
}

void KeyPathGameMechanic::UpdateKeyPath(const GameBoard* board, const std::vector<KeyPathBlock*>& keys) {
  for (KeyPathBlock* key : keys) {
    if (!key) continue;
    const std::pair<int, int> around[4] = {{key->x - 1, key->y}, {key->x + 1, key->y}, {key->x, key->y - 1},
                                           {key->x, key->y + 1}};
    // Connection slots are numbered left, right, y - 1, y + 1; a null neighbour is passed on for a
    // side without a piece.
    for (int i = 0; i < 4; ++i) key->SetConnectionState(i, KeyPathAt(board, around[i].first, around[i].second));
  }
}

void KeyPathGameMechanic::UpdateKeyPathForNeighbhours(const GameBoard* board, KeyPathBlock* key) {
  if (!key) return;
  // Sides without a key-path piece put nulls in this list, which UpdateKeyPath skips.
  UpdateKeyPath(board, {key, KeyPathAt(board, key->x - 1, key->y), KeyPathAt(board, key->x + 1, key->y),
                        KeyPathAt(board, key->x, key->y - 1), KeyPathAt(board, key->x, key->y + 1)});
}

void KeyPathGameMechanic::DestroyBlock(Tile* tile, int blockIdx, GameBoard* board, eng::GameObject*, bool) {
  auto* key = dynamic_cast<KeyPathBlock*>(tile);
  if (!key || !board) return;
  FxPool* fx = board->fxPool.get();
  eng::GameObject* go = key->gameObject();
  switch (key->type) {
    case SB::KeyPath: {
      // Two neighbours mean the middle of a chain. The flag stops a hit from running on: in a
      // chain A, B, key, breaking A leaves B with one neighbour, yet B stays until the flag is
      // cleared.
      if (KeyPathNeighbourCount(board, key) > 1 || key->NeightbourhoodWasDestroyed) return;
      if (KeyPathBlock* next = GetKeyPathNeighbour(board, key)) next->NeightbourhoodWasDestroyed = true;
      board->gameState.AddSpecialBlock(SB::KeyPath);
      board->UpdateScore(board->TileScore(go));
      if (fx) board->presenter().Effect(fx->GetSpecialBlockExplosion(SB::KeyPath), key->transform()->position());
      board->cells.Take(blockIdx);
      // Runs after the cell is emptied, so the neighbours drop their link to this piece, and
      // before pooling, because the coordinates are read from it.
      UpdateKeyPathForNeighbhours(board, key);
      ReturnToOwnPool(go);
      return;
    }
    case SB::KeyPathKey:
      // No neighbours are left past this point, so no connections need redrawing when the key
      // goes.
      if (KeyPathNeighbourCount(board, key) > 0 || key->NeightbourhoodWasDestroyed) return;
      board->gameState.AddSpecialBlock(SB::KeyPathKey);
      board->UpdateScore(board->TileScore(go));
      board->cells.Take(blockIdx);
      board->presenter().PieceToGoals(go, kKeyFlightTime);
      return;
    case SB::KeyPath2:
    case SB::KeyPath2Key: {
      // The outer layer goes whatever touches the piece.
      const SB inner = key->type == SB::KeyPath2 ? SB::KeyPath : SB::KeyPathKey;
      // The neighbour rule and the flag are not looked at here. The hit piece is still needed for
      // placing the new layer, so it is counted and pooled afterwards; the calls on the new piece
      // accept null.
      eng::GameObject* placed = PlaceLowerLayer(board, blockIdx, *key, inner);
      auto* fresh = placed ? placed->GetComponent<KeyPathBlock>() : nullptr;
      CheckKeyPath(board, fresh);
      ApplyBlockHit(board, key);
      UpdateKeyPathForNeighbhours(board, fresh);
      return;
    }
    default:
      return;
  }
}

void KeyPathGameMechanic::OnAfterLevelReset(GameBoard* board) {
  CheckKeyPath(board);
  UpdateKeyPath(board, Pieces(board));
}

void KeyPathGameMechanic::onBeforeHandleMatch(GameBoard* board) { CheckKeyPath(board); }

eng::Task<void> KeyPathGameMechanic::TurnEndUpdate(GameBoard* board) {
  UpdateKeyPath(board, Pieces(board));
  co_return;
}
