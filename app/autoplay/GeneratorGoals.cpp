// The goals the charging blocks and the chains feed: a hit on a lamp, a bonus, colour or rainbow
// tile generator is worth it while the level still wants what its firing makes (lamp candies, its
// own count, gems of the generator's colour, rainbow tiles), and most on the stage a hit arms; a
// chain is worth hitting once a move while its ends or the collectables it makes are wanted; lamp
// candies count for their goal when cleared.

#include <algorithm>
#include <vector>

#include "autoplay/MoveScorer.h"
#include "board/model/Goal.h"
#include "board/turn/GameBoard.h"
#include "board/turn/Tile.h"
#include "mechanics/BaseBonusGeneratorGameMechanic.h"
#include "mechanics/ChainGeneratorMechanic.h"

namespace autoplay {
namespace {

using SB = SpecialBlockType;
constexpr double kGoalHit = 15;

int N(SB t) { return static_cast<int>(t); }

bool Hit(const GameBoard& board, const MoveEffect& move, int idx) {
  return !board.IsBlockingByOverlay(idx) && (move.IsBeside(idx) || move.Blasts(idx));
}

// A generator's three charge stages, by any of them; none for another block.
struct Stages {
  SB first;
  bool any = false;
};
Stages StagesOf(SB t) {
  const int n = N(t);
  if (n >= 8 && n <= 10) return {SB::Lamp, true};
  if (n >= 25 && n <= 33) return {BaseBonusGeneratorGameMechanic::GetBonusGeneratorOriginType(t), true};
  if (n >= 59 && n <= 61) return {SB::RainbowTileGenerator, true};
  if (n >= 66 && n <= 68) return {SB::ColorGenerator, true};
  return {};
}

int Remaining(const GameBoard& board, Goal& goal) {
  return std::max(0, goal.GetCount(*board.level) - goal.Collected(board.gameState));
}

// What a firing of the generator does for the open goals, in goal hits.
double FiringWorth(const GameBoard& board, const std::vector<Goal*>& open, SB first) {
  double worth = 0;
  for (Goal* g : open) {
    if (first == SB::Lamp && g->Is<CollectCandyFromLampGoal>()) worth += 1.5;
    if (const auto* goal = g->As<CollectSpecialBlockGoal>(); goal && StagesOf(goal->specialBlockType).any &&
                                                             StagesOf(goal->specialBlockType).first == first)
      worth += 1.5;
    if (const auto* goal = g->As<CollectElementGoal>();
        goal && first == SB::RainbowTileGenerator && goal->elementType == ElementType::RainbowTile1)
      worth += 1;
    if (const auto* goal = g->As<CollectCandyGoal>();
        goal && first == SB::ColorGenerator && goal->candyType == board.level->colorGeneratorCandyColor)
      worth += 0.5;
  }
  // Special candies help every goal a little.
  if (N(first) >= 25 && N(first) <= 33) worth += 0.3;
  return worth;
}

class GeneratorGoalScorer final : public IMoveScorer {
 public:
  double Score(const GameBoard& board, const MoveEffect& move) const override {
    if (!board.level) return 0;
    const std::vector<Goal*> open = OpenGoals(board);
    if (open.empty()) return 0;
    bool wantsChains = false, wantsLampCandies = false;
    for (Goal* g : open) {
      if (const auto* goal = g->As<CollectSpecialBlockGoal>())
        wantsChains = wantsChains || GoalHelper::IsTheSameSpecialType(SB::ChainGeneratorEnd, goal->specialBlockType);
      if (const auto* goal = g->As<CollectCollectableGoal>())
        wantsChains = wantsChains || (goal->collectableType == CollectableType::MultilayerCollectableLayer1 &&
                                      Remaining(board, *g) > CollectablesOnBoard(board));
      wantsLampCandies = wantsLampCandies || g->Is<CollectCandyFromLampGoal>();
    }
    double value = 0;
    std::vector<const SpecialBlock*> chainsHit;  // one hit a chain counts
    for (int idx = 0; idx < board.cells.size(); ++idx) {
      eng::GameObject* go = PieceAt(board, idx);
      if (wantsLampCandies)
        if (const Candy* c = go ? go->GetComponent<Candy>() : nullptr; c && c->isFromLamp && move.Clears(idx))
          value += kGoalHit;
      const SpecialBlock* block = go ? go->GetComponent<SpecialBlock>() : nullptr;
      if (!block || !Hit(board, move, idx)) continue;
      if (const Stages s = StagesOf(block->type); s.any) {
        const double worth = FiringWorth(board, open, s.first);
        if (worth <= 0) continue;
        // The stage a hit arms is worth the most: the firing comes at this turn's end.
        const int stage = N(block->type) - N(s.first);
        value += kGoalHit * worth * (stage == 2 ? 1.0 : 0.5 + 0.2 * stage);
      } else if (wantsChains && (ChainGeneratorMechanic::IsVertical(block->type) ||
                                 ChainGeneratorMechanic::IsHorizontal(block->type))) {
        const SpecialBlock* head = HeadOf(board, *block);
        if (std::find(chainsHit.begin(), chainsHit.end(), head) != chainsHit.end()) continue;
        chainsHit.push_back(head);
        value += 2 * kGoalHit;
      }
    }
    return value;
  }
  const char* name() const override { return "generator goals"; }

 private:
  static int CollectablesOnBoard(const GameBoard& board) {
    int n = 0;
    for (eng::GameObject* go : board.tiles)
      if (const Collectable* c = go ? go->GetComponent<Collectable>() : nullptr)
        n += CollectCollectableGoal::IsTheSameCollectableType(c->type, CollectableType::MultilayerCollectableLayer1);
    return n;
  }
  static const SpecialBlock* HeadOf(const GameBoard& board, const SpecialBlock& piece) {
    const bool vertical = ChainGeneratorMechanic::IsVertical(piece.type);
    const SpecialBlock* head = &piece;
    for (;;) {
      eng::GameObject* go = board.GetTile(head->x - (vertical ? 0 : 1), head->y - (vertical ? 1 : 0));
      const SpecialBlock* b = go ? go->GetComponent<SpecialBlock>() : nullptr;
      if (!b || (vertical ? !ChainGeneratorMechanic::IsVertical(b->type) : !ChainGeneratorMechanic::IsHorizontal(b->type)))
        return head;
      head = b;
    }
  }
};

const ScorerRegistration kGenerators{std::make_unique<GeneratorGoalScorer>()};

}  // namespace
}  // namespace autoplay
