// The goals the 2x2 blocks and the colour boxes feed: which hits a move gives them that count.
// A step-counting block or a multi-colour box takes its hit once per turn however many of its
// cells the move reaches; a colour box breaks only for its colour or a blast; a generator is worth
// hitting while the level still wants what it makes; a big bomb box clears the whole board.

#include <algorithm>
#include <optional>

#include "autoplay/MoveScorer.h"
#include "board/model/Goal.h"
#include "board/turn/GameBoard.h"
#include "board/turn/Tile.h"
#include "mechanics/ColorBoxGameMechanic.h"
#include "mechanics/ColorUnbreakableBoxGameMechanic.h"
#include "mechanics/Linker4x4.h"
#include "mechanics/MultiColorBox.h"

namespace autoplay {
namespace {

using SB = SpecialBlockType;
constexpr double kGoalHit = 15;

// The colour of the move's plain match, when it has one.
std::optional<CandyColor> MatchColour(const GameBoard& board, const MoveEffect& move) {
  for (int idx : move.matched)
    if (eng::GameObject* go = move.After(board, idx))
      if (const Candy* c = go->GetComponent<Candy>()) return c->color;
  return std::nullopt;
}

bool Hit(const GameBoard& board, const MoveEffect& move, int idx) {
  return !board.IsBlockingByOverlay(idx) && (move.IsBeside(idx) || move.Blasts(idx));
}

bool WantsBlock(const std::vector<Goal*>& open, SB type) {
  for (Goal* g : open)
    if (const auto* goal = g->As<CollectSpecialBlockGoal>(); goal && GoalHelper::IsTheSameSpecialType(type, goal->specialBlockType))
      return true;
  return false;
}

bool WantsCollectable(const std::vector<Goal*>& open, CollectableType type) {
  for (Goal* g : open)
    if (const auto* goal = g->As<CollectCollectableGoal>();
        goal && CollectCollectableGoal::IsTheSameCollectableType(type, goal->collectableType))
      return true;
  return false;
}

class Blocks2x2Scorer final : public IMoveScorer {
 public:
  double Score(const GameBoard& board, const MoveEffect& move) const override {
    const std::vector<Goal*> open = OpenGoals(board);
    if (open.empty()) return 0;
    const std::optional<CandyColor> colour = MatchColour(board, move);
    double value = 0;
    // The 2x2 blocks the move reaches, each with how many of its cells and one of them.
    struct BlockHit {
      const SpecialBlock* parent;
      int cells;
      int idx;
    };
    std::vector<BlockHit> blocksHit;
    for (int idx = 0; idx < board.cells.size(); ++idx) {
      eng::GameObject* go = PieceAt(board, idx);
      const SpecialBlock* block = go ? go->GetComponent<SpecialBlock>() : nullptr;
      if (!block || !block->destructable || !Hit(board, move, idx)) continue;
      if (ColorBoxGameMechanic::ColorOf(block->type)) {
        // The block goals' scorer values every hit; one that cannot break the box is worth nothing.
        const bool breaks = move.Blasts(idx) || colour == ColorBoxGameMechanic::ColorOf(block->type);
        if (WantsBlock(open, block->type)) value += breaks ? kGoalHit : -kGoalHit;
        continue;
      }
      const Linker4x4* link = go->GetComponent<Linker4x4>();
      const SpecialBlock* parent = link ? link->LinkToParent.get() : nullptr;
      if (!parent) continue;
      auto it = std::find_if(blocksHit.begin(), blocksHit.end(), [parent](const BlockHit& h) { return h.parent == parent; });
      if (it == blocksHit.end())
        blocksHit.push_back({parent, 1, idx});
      else
        ++it->cells;
    }
    for (const BlockHit& hit : blocksHit) {
      const SpecialBlock& cell = *PieceAt(board, hit.idx)->GetComponent<SpecialBlock>();
      value += BlockValue(move, open, cell, *hit.parent, colour, hit.cells, hit.idx);
    }
    return value;
  }
  const char* name() const override { return "2x2 block goals"; }

 private:
  // What one hit of the move on a 2x2 block is worth (its other cells the move reaches add nothing).
  static double BlockValue(const MoveEffect& move, const std::vector<Goal*>& open,
                           const SpecialBlock& cell, const SpecialBlock& parent, std::optional<CandyColor> colour,
                           int cellsHit, int idx) {
    // The block goals' scorer gives each cell the move reaches a hit's worth: the block takes one.
    const double perCell = WantsBlock(open, cell.type) ? kGoalHit : 0;
    double value = -(cellsHit - 1) * perCell;
    if (cell.type == SB::MultiColorBox) {
      const auto* box = parent.GetComponent<MultiColorBox>();
      const std::vector<CandyColor> left = box ? box->LeftColors() : std::vector<CandyColor>{};
      const bool ticks = move.Blasts(idx) || (colour && std::find(left.begin(), left.end(), *colour) != left.end());
      return value + (ticks ? kGoalHit : -perCell);
    }
    // A step-counting block steps once per turn.
    if (parent.countedAsDestroyed) return value - perCell;
    switch (cell.type) {
      case SB::NMCollectableGenerator:
        if (WantsCollectable(open, CollectableType::NewMultilayerCollectableLayer1)) value += 2 * kGoalHit;
        break;
      case SB::LampGenerator:
        if (WantsCollectable(open, CollectableType::Cherry)) value += 2 * kGoalHit;
        break;
      case SB::BigBombBox: value += kGoalHit; break;
      default: break;
    }
    return value;
  }
};

// Colour unbreakable boxes open once enough candies of their colour are collected: a match of a
// colour a closed box still waits for brings it nearer.
class ColourUnbreakableBoxScorer final : public IMoveScorer {
 public:
  double Score(const GameBoard& board, const MoveEffect& move) const override {
    if (!board.level) return 0;
    const std::optional<CandyColor> colour = MatchColour(board, move);
    if (!colour) return 0;
    const size_t c = static_cast<size_t>(*colour);
    const int need = board.level->unbreakable4x4Count[c];
    const auto have = board.gameState.collectedCandies.find(*colour);
    if (need <= 0 || have == board.gameState.collectedCandies.end() || have->second >= need) return 0;
    // Only while a box of the colour still stands.
    const SB box = ColorUnbreakableBoxGameMechanic::GetUnbreakable4x4TypeByColor(*colour);
    for (eng::GameObject* go : board.tiles)
      if (const Unbreakable* u = go ? go->GetComponent<Unbreakable>() : nullptr; u && u->type == box)
        return 3.0 * static_cast<double>(move.matched.size());
    return 0;
  }
  const char* name() const override { return "colour unbreakable boxes"; }
};

const ScorerRegistration kBlocks2x2{std::make_unique<Blocks2x2Scorer>()};
const ScorerRegistration kColourUnbreakableBoxes{std::make_unique<ColourUnbreakableBoxScorer>()};

}  // namespace
}  // namespace autoplay
