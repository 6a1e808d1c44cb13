// The board's piece factory: pieces from level cells at set-up and new pieces for refills, with the
// colour rule that keeps new candies out of lines of three.

#include "board/turn/BombGem.h"
#include "board/turn/GameBoard.h"
#include "board/model/Goal.h"
#include "board/look/TilePool.h"
#include "board/turn/Tile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/ObjectPool.h"

namespace {

// The candy colour of a piece, when it is a candy.
std::optional<CandyColor> CandyColorOf(const eng::GameObject* go) {
  // No piece and a piece that is not a candy both give nullopt, so neither can form a pair in
  // RemoveFirst.
  if (!go) return std::nullopt;
  if (const Candy* c = go->GetComponent<Candy>()) return c->color;
  return std::nullopt;
}

// Acts only when both neighbours are candies of the same colour, and erases at most one entry per
// call.
void RemoveFirst(std::vector<CandyColor>& v, std::optional<CandyColor> a, std::optional<CandyColor> b) {
  if (!a || !b || *a != *b) return;
  auto it = std::find(v.begin(), v.end(), *a);
  if (it != v.end()) v.erase(it);
}

// Never returns null: a missing pool or an empty answer throws, with what naming the piece in the
// message. Callers can use the result unchecked.
eng::GameObject* Take(ObjectPool* pool, const char* what) {
  if (!pool) throw std::runtime_error(std::string("no pool for ") + what);
  eng::GameObject* go = pool->GetObject();
  if (!go) throw std::runtime_error(std::string("the pool for ") + what + " made no piece");
  return go;
}

}  // namespace

// Six pairs of neighbours could complete a line through the cell: two to the left, two to the
// right, one on each side, and the same vertically. Reds at x - 1 and x - 2 take red off the list.
// The result can be empty, for example with only red and blue available, two reds on the left and
// two blues on the right, so callers need a fallback.
std::vector<CandyColor> GameBoard::CandidateColors(int x, int y) const {
  std::vector<CandyColor> c = level ? level->availableColors : std::vector<CandyColor>{};
  auto at = [this](int i, int j) { return CandyColorOf(GetTile(i, j)); };
  RemoveFirst(c, at(x - 1, y), at(x - 2, y));
  RemoveFirst(c, at(x + 1, y), at(x + 2, y));
  RemoveFirst(c, at(x - 1, y), at(x + 1, y));
  RemoveFirst(c, at(x, y - 1), at(x, y - 2));
  RemoveFirst(c, at(x, y + 1), at(x, y + 2));
  RemoveFirst(c, at(x, y + 1), at(x, y - 1));
  return c;
}

// The piece is not entered in cells and gets no position; the caller does both. With runtime set,
// as for refills, it may be a collectable or a bomb gem; without it, as in RegenerateLevel, it is
// always from a candy pool.
eng::GameObject* GameBoard::CreateTile(int x, int y, bool runtime, bool cannotBeCollectable) {
  eng::Random& rng = eng::Engine::Get().random();
  std::vector<CandyColor> candidates = CandidateColors(x, y);
  // When the neighbours rule out every colour, all the level's colours are allowed again: a piece
  // that may complete a line is preferred to none.
  auto refill = [&] {
    if (candidates.empty() && level) candidates = level->availableColors;
  };
  // Run refill first, or an empty candidate list throws even though the level has colours.
  auto randomColor = [&] {
    if (candidates.empty()) throw std::runtime_error("the level has no available colours");
    return candidates[static_cast<size_t>(rng.Range(0, static_cast<int>(candidates.size())))];
  };
  auto bombGem = [&](CandyColor color) {
    eng::GameObject* go = Take(tilePool->GetBombGemPool(color), "a bomb gem");
    if (auto* b = go->GetComponent<BombGem>()) b->ResetBombTimer(true);
    return go;
  };

  eng::GameObject* piece = nullptr;
  // A collectable needs a refill, an entry left in eligibleCollectables and the caller's
  // permission. Once the list is empty, refills take the outer else branch.
  if (runtime && !eligibleCollectables.empty() && !cannotBeCollectable) {
    const int rollA = rng.Range(0, 100);
    if (level->collectableChance >= 1 && rollA <= level->collectableChance) {
      const size_t k = static_cast<size_t>(rng.Range(0, static_cast<int>(eligibleCollectables.size())));
      const CollectableType type = eligibleCollectables[k];
      piece = Take(tilePool->GetCollectablePool(type), "a collectable");
      // The drawn entry is used up, so a goal of 3 cherries drops at most three. This one type
      // stays in the list and can be drawn again. Erasing comes after Take, so a throw there
      // leaves the list as it was.
      if (type != CollectableType::MultilayerCollectableWithDropLayer3)
        eligibleCollectables.erase(eligibleCollectables.begin() + static_cast<long>(k));
    } else {
      // The collectable roll failed, so a separate roll decides between a bomb gem and a candy. A
      // bombGemChance below 1 turns bomb gems off.
      const int rollB = rng.Range(0, 100);
      refill();
      if (level->bombGemChance >= 1 && rollB <= level->bombGemChance)
        piece = bombGem(randomColor());
      else
        piece = Take(tilePool->GetCandyPool(randomColor()), "a candy");
    }
  } else {
    refill();
    // Drawn even when runtime is false and the result is ignored; making it conditional would
    // shift the random numbers that follow.
    const int rollC = rng.Range(0, 100);
    if (runtime && level->bombGemChance >= 1 && rollC <= level->bombGemChance)
      piece = bombGem(randomColor());
    else
      piece = Take(tilePool->GetCandyPool(randomColor()), "a candy");
  }
  // The piece comes from a pool, so its board and cell are written on every creation.
  if (Tile* t = piece->GetComponent<Tile>()) {
    t->board = this;
    t->x = x;
    t->y = y;
  }
  return piece;
}

// Returns null for a null level tile and for kinds without a case, so the caller must accept a
// cell without a piece. As with CreateTile, placing the piece is left to the caller.
eng::GameObject* GameBoard::CreateTileFromLevel(LevelTile* levelTile, int x, int y) {
  if (!levelTile) return nullptr;
  eng::Random& rng = eng::Engine::Get().random();
  // A fixed type is cast by its number, so the colour values of CandyType must match those of
  // CandyColor. A random one follows the same neighbour rule as CreateTile, with the same fallback
  // to all colours.
  auto colorOf = [&](CandyType type) {
    if (type != CandyType::RandomCandy) return static_cast<CandyColor>(static_cast<int>(type));
    std::vector<CandyColor> c = CandidateColors(x, y);
    if (c.empty()) c = level->availableColors;
    if (c.empty()) throw std::runtime_error("the level has no available colours");
    return c[static_cast<size_t>(rng.Range(0, static_cast<int>(c.size())))];
  };
  eng::GameObject* piece = nullptr;
  switch (levelTile->kind()) {
    case LevelTileKind::CandyTile: {
      const CandyType type = static_cast<CandyTile*>(levelTile)->type;
      // Returns directly because CreateTile has already set the board and cell.
      if (type == CandyType::RandomCandy) return CreateTile(x, y, false, false);
      piece = Take(tilePool->GetCandyPool(static_cast<CandyColor>(static_cast<int>(type))), "a candy");
      break;
    }
    case LevelTileKind::SpecialCandyTile: {
      // The type's number holds both kind and colour, in blocks of six: 8 is a vertical stripe of
      // colour 8 - 6 = 2, and 14 a wrapped candy of colour 14 - 12 = 2. Any number outside 0 to 17
      // becomes a colour bomb. Reordering either enum breaks this.
      const int t = static_cast<int>(static_cast<SpecialCandyTile*>(levelTile)->type);
      if (t >= 0 && t <= 5)
        piece = Take(tilePool->GetStripedCandyPool(StripeDirection::Horizontal, static_cast<CandyColor>(t)), "a striped candy");
      else if (t >= 6 && t <= 11)
        piece = Take(tilePool->GetStripedCandyPool(StripeDirection::Vertical, static_cast<CandyColor>(t - 6)), "a striped candy");
      else if (t >= 12 && t <= 17)
        piece = Take(tilePool->GetWrappedCandyPool(static_cast<CandyColor>(t - 12)), "a wrapped candy");
      else
        piece = Take(tilePool->colorBombCandyPool.get(), "a colour bomb");
      break;
    }
    case LevelTileKind::SpecialBlockTile: {
      const SpecialBlockType type = static_cast<SpecialBlockTile*>(levelTile)->type;
      piece = Take(tilePool->GetSpecialBlockPool(type), "a special block");
      // The 2x2 kinds share one pool of cells: the cell takes its block's kind here.
      if (auto* block = piece->GetComponent<SpecialBlock>()) {
        block->type = type;
        // Set together with the type, so a reused cell does not keep the flag of the block it was
        // before.
        block->destructable = SpecialBlock::IsDestructableKind(type);
      }
      break;
    }
    case LevelTileKind::CollectableTile:
      piece = Take(tilePool->GetCollectablePool(static_cast<CollectableTile*>(levelTile)->type), "a collectable");
      break;
    case LevelTileKind::BombGemTile: {
      piece = Take(tilePool->GetBombGemPool(colorOf(static_cast<BombGemTile*>(levelTile)->type)), "a bomb gem");
      // Pieces laid out by the level pass false here, while bomb gems from refills pass true.
      if (auto* b = piece->GetComponent<BombGem>()) b->ResetBombTimer(false);
      break;
    }
    case LevelTileKind::ScarabTile:
      piece = Take(tilePool->GetScarabGemPool(colorOf(static_cast<ScarabTile*>(levelTile)->type)), "a scarab gem");
      break;
    // A HoleTile ends here, for example, and its cell gets no piece.
    default:
      return nullptr;
  }
  if (Tile* t = piece->GetComponent<Tile>()) {
    t->board = this;
    t->x = x;
    t->y = y;
  }
  return piece;
}

// Rebuilds the list CreateTile draws from, discarding what earlier drops left. The filters must
// follow the goal loop, since they remove what it added.
void GameBoard::FillEligibleCollectables() {
  eligibleCollectables.clear();
  if (!level) return;
  for (auto& goal : level->goals) {
    auto* g = dynamic_cast<CollectCollectableGoal*>(goal.get());
    if (!g) continue;
    // A goal for layer 1 of this collectable is met by dropping the piece at layer 3.
    const CollectableType type = g->collectableType == CollectableType::NewMultilayerCollectableLayer1
                                     ? CollectableType::NewMultilayerCollectableLayer3
                                     : g->collectableType;
    // One entry per piece wanted, which also weights the draw: goals of 6 and 2 give the first
    // type 6 chances in 8. An amount of 0 adds nothing.
    for (int i = 0; i < g->amount; ++i) eligibleCollectables.push_back(type);
  }
  auto removeAll = [this](CollectableType t) {
    eligibleCollectables.erase(std::remove(eligibleCollectables.begin(), eligibleCollectables.end(), t),
                               eligibleCollectables.end());
  };
  removeAll(CollectableType::MovableWaterlilly);
  // A single entry is enough, because CreateTile does not erase this type. It also keeps the list
  // from running empty.
  if (level->dropMultilayerCollectable) eligibleCollectables.push_back(CollectableType::MultilayerCollectableWithDropLayer3);
  if (!level->dropNewMultilayerCollectable) removeAll(CollectableType::NewMultilayerCollectableLayer3);
  if (level->stopDropCherryCollectable) removeAll(CollectableType::Cherry);
}
