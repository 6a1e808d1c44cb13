/*
 * Groups touching linked obstacles at level reset and removes a whole group when one member loses
 * its last layer. OnAfterLevelReset builds the groups from the level's cells, and DestroyBlock
 * looks the hit cell up in them. Hits on thicker layers only peel the block that was hit.
 */
#include "mechanics/LinkedObsGameMechanic.h"

#include <algorithm>

#include "board/look/FxPool.h"
#include "board/turn/GameBoard.h"
#include "board/turn/MechanicHelpers.h"
#include "board/turn/Tile.h"

int LinkedObsGameMechanic::GroupIndex(int x, int y) const {
  // A linear search; a cell belongs to at most one group because groups that meet are merged.
  for (size_t g = 0; g < groups.size(); ++g)
    if (std::find(groups[g].begin(), groups[g].end(), Cell{x, y}) != groups[g].end()) return static_cast<int>(g);
  return -1;
}

const LinkedObsGameMechanic::Group* LinkedObsGameMechanic::GetGroup(const GameBoard*, int x, int y) const {
  const int g = GroupIndex(x, y);
  return g < 0 ? nullptr : &groups[static_cast<size_t>(g)];
}

void LinkedObsGameMechanic::OnAfterLevelReset(GameBoard* board) {
  groups.clear();
  if (!board || !board->level) return;
  const int w = board->width(), h = board->height();
  auto takesPart = [&](int x, int y) { return IsCurrentMechanic(board->level->CellAt(x + y * w)); };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!takesPart(x, y)) continue;
      // The scan goes row by row, so the left cell already has its group, while those to the right
      // and below normally still give -1.
      int current = x > 0 && takesPart(x - 1, y) ? GroupIndex(x - 1, y) : -1;
      const Cell others[3] = {{x + 1, y}, {x, y - 1}, {x, y + 1}};
      const bool inside[3] = {x < w - 1, y > 0, y < h - 1};
      for (int k = 0; k < 3; ++k) {
        if (!inside[k] || !takesPart(others[k].first, others[k].second)) continue;
        const int g = GroupIndex(others[k].first, others[k].second);
        if (current < 0) {
          current = g;
        } else if (g >= 0 && g != current) {
          // Two groups met through this cell: the other joins the current one.
          Group moved = std::move(groups[static_cast<size_t>(g)]);
          groups.erase(groups.begin() + g);
          // Erasing a lower group shifts the current one down. Take cells (2,0), (0,1), (1,1) and
          // (2,1): the first makes group 0, the next two group 1, and (2,1) joins group 1, then
          // meets group 0 above. Group 0 is erased and current drops from 1 to 0.
          if (g < current) --current;
          groups[static_cast<size_t>(current)].insert(groups[static_cast<size_t>(current)].end(), moved.begin(),
                                                      moved.end());
        }
      }
      if (current < 0) {
        groups.emplace_back();
        current = static_cast<int>(groups.size()) - 1;
      }
      eng::GameObject* go = board->GetTile(x, y);
      auto* piece = go ? go->GetComponent<LinkedObs>() : nullptr;
      groups[static_cast<size_t>(current)].push_back(piece ? Cell{piece->x, piece->y} : Cell{x, y});
      if (piece) piece->UpdateConnection(board);
    }
}

void LinkedObsGameMechanic::DestroyBlock(Tile* tile, int blockIdx, GameBoard* board, eng::GameObject*, bool) {
  auto* block = dynamic_cast<SpecialBlock*>(tile);
  if (!block || !board || !LinkedObs::IsLinkedObs(block->type)) return;
  // Layer types are consecutive with LinkedObs the lowest, so subtracting one gives the next
  // thinner layer.
  if (block->type != SB::LinkedObs) {
    eng::GameObject* placed =
        PlaceLowerLayer(board, blockIdx, *block, static_cast<SB>(static_cast<int>(block->type) - 1));
    if (auto* link = placed ? placed->GetComponent<LinkedObs>() : nullptr) link->UpdateConnection(board);
    ApplyBlockHit(board, block);
    PlayMechanicSound(board, "Marshmallow");
    return;
  }
  FxPool* fx = board->fxPool.get();
  // Copied because the hit block itself is pooled inside the loop, while later members are still
  // compared with its cell.
  const int hitX = block->x, hitY = block->y;
  // The hit last layer counts and scores once here; the group's removal below skips both for it.
  board->gameState.AddSpecialBlock(SB::LinkedObs);
  board->UpdateScore(board->TileScore(block->gameObject()));
  if (fx) board->presenter().Effect(fx->GetSpecialBlockExplosion(SB::LinkedObs), block->transform()->position());
  const Group* group = GetGroup(board, hitX, hitY);
  // Stands in when the cell is in no recorded group, so the hit block is still removed.
  const Group alone{{hitX, hitY}};
  for (const Cell& c : group ? *group : alone) {
    eng::GameObject* go = board->GetTile(c.first, c.second);
    auto* member = go ? go->GetComponent<SpecialBlock>() : nullptr;
    // Groups are not updated as blocks go, so a listed cell may be empty or hold something else by
    // now.
    if (!member || !LinkedObs::IsLinkedObs(member->type)) continue;
    const bool hitOne = c.first == hitX && c.second == hitY;
    const eng::Vec3 at = member->transform()->position();
    if (fx) {
      board->presenter().Effect(fx->GetSpecialBlockExplosion(member->type), at);
      board->presenter().Effect(fx->linkedObsExplosion.get(), at);
    }
    if (!hitOne) {
      board->UpdateScore(board->TileScore(go));
      // Members go whatever layer they have and count as LinkedObs. A full group of three adds
      // three: one above for the hit block and two here.
      board->gameState.AddSpecialBlock(SB::LinkedObs);
    }
    board->cells.Take(board->cells.Index(c.first, c.second));
    ReturnToOwnPool(go);
  }
  (void)blockIdx;
  PlayMechanicSound(board, "Marshmallow");
}
