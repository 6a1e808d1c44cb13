/*
 * Opens colour boxes by the tally of collected candies. A box is present both as Unbreakable
 * pieces in the cells and as a parent object, which OnAfterLevelReset collects into
 * unbreakable4x4Tiles_. For each colour that has reached its number, CheckBeforeTurnEnd first
 * clears the cells, then triggers and pools the parents one by one, and last drops them from the
 * list.
 */
#include "mechanics/ColorUnbreakableBoxGameMechanic.h"

#include <algorithm>

#include "board/turn/GameBoard.h"
#include "board/turn/MechanicHelpers.h"
#include "board/turn/Tile.h"
#include "mechanics/Block2x2.h"

namespace {
constexpr double kOpeningTime = 0.5;
// The order in which colours open when several reach their number in the same turn.
constexpr CandyColor kColourOrder[] = {CandyColor::Blue, CandyColor::Green, CandyColor::Orange,
                                       CandyColor::Purple, CandyColor::Red, CandyColor::Yellow};
}  // namespace

SpecialBlockType ColorUnbreakableBoxGameMechanic::GetUnbreakable4x4TypeByColor(CandyColor color) {
  switch (color) {
    case CandyColor::Blue: return SB::UnbreakableCollectionBlue;
    case CandyColor::Green: return SB::UnbreakableCollectionGreen;
    case CandyColor::Orange: return SB::UnbreakableCollectionOrange;
    case CandyColor::Purple: return SB::UnbreakableCollectionPurple;
    case CandyColor::Red: return SB::UnbreakableCollectionRed;
    case CandyColor::Yellow: return SB::UnbreakableCollectionYellow;
  }
  return SB::Unbreakable;
}

void ColorUnbreakableBoxGameMechanic::OnAfterLevelReset(GameBoard* gameBoard) {
  // Without this the parents of the previous level would stay in the list.
  unbreakable4x4Tiles_.clear();
  PlaceBlockParents(gameBoard, BoxTypes(), false,
                    [this](const PlacedBlock& block) { unbreakable4x4Tiles_.emplace_back(block.parent); });
}

eng::Task<bool> ColorUnbreakableBoxGameMechanic::CheckBeforeTurnEnd(GameBoard* gameBoard) {
  // Held as a Ref because the board may go away during a wait; it is tested again after each one
  // before use.
  eng::Ref<GameBoard> board(gameBoard);
  bool result = false;
  for (CandyColor colour : kColourOrder) {
    if (!board || !board->level) co_return result;
    const int need = board->level->unbreakable4x4Count[static_cast<size_t>(colour)];
    const auto have = board->gameState.collectedCandies.find(colour);
    // With a need of 20, a tally of 19 leaves the boxes closed and 20 opens them. The tally is not
    // used up, so later checks pass here too, but they find no boxes left and the result stays
    // false.
    if (need <= 0 || have == board->gameState.collectedCandies.end() || have->second < need) continue;
    const SpecialBlockType type = GetUnbreakable4x4TypeByColor(colour);
    for (int idx = 0; idx < board->cells.size(); ++idx) {
      eng::GameObject* piece = board->cells.At(idx);
      const Unbreakable* cell = piece ? piece->GetComponent<Unbreakable>() : nullptr;
      if (!cell || cell->type != type) continue;
      board->cells.Take(idx);
      ReturnToOwnPool(piece);
    }
    // A separate list, because the loop below suspends and the member list could be refilled by a
    // level reset meanwhile.
    std::vector<eng::Ref<eng::GameObject>> toDelete4x4;
    for (const auto& parent : unbreakable4x4Tiles_) {
      const Unbreakable* box = parent ? parent->GetComponent<Unbreakable>() : nullptr;
      if (box && box->type == type) toDelete4x4.push_back(parent);
    }
    for (const auto& parent : toDelete4x4) {
      board->presenter().Trigger(parent.get(), "Destroy");
      // The waits add up: two boxes of a colour take 1 second.
      co_await board->pace().Wait(kOpeningTime, board->RunToken());
      if (!board) co_return result;
      ReturnToOwnPool(parent.get());
      result = true;
    }
    // Pooled parents must not stay listed, since their objects can be handed out again; references
    // that have gone empty are dropped as well.
    std::erase_if(unbreakable4x4Tiles_, [&](const eng::Ref<eng::GameObject>& p) {
      return !p || std::find(toDelete4x4.begin(), toDelete4x4.end(), p) != toDelete4x4.end();
    });
  }
  if (!board) co_return result;
  co_await board->pace().EndOfFrame();
  co_return result;
}
