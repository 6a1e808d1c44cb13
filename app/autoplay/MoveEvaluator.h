#pragma once
// What a candidate move would do to the board, read from the cells before it is made: the cells
// its match clears, the cells the blasts of the special pieces it fires or combines reach, the
// cells beside its plain match (which a plain match hits too: blocks, collectables, overlays), and
// the special piece it leaves. The auto-player's scorers value moves from this.

#include <vector>

#include "engine/core/GameObject.h"

class GameBoard;

namespace autoplay {

enum class SpecialMade { None, Striped, Wrapped, ColorBomb };

struct MoveEffect {
  eng::GameObject* from = nullptr;  // the piece dragged
  eng::GameObject* to = nullptr;    // the neighbour it is dragged onto
  bool combo = false;               // the two pieces combine (colour bomb, two special pieces)
  std::vector<int> matched;         // cells of the plain match
  std::vector<int> blasted;         // cells reached by a blast (fired special pieces, combos)
  std::vector<int> beside;          // cells next to the plain match, neither matched nor blasted
  SpecialMade made = SpecialMade::None;

  // Whether the piece standing in the cell explodes.
  bool Clears(int idx) const;
  bool Blasts(int idx) const;
  bool IsBeside(int idx) const;
  int ClearedCount() const { return static_cast<int>(matched.size() + blasted.size()); }
  // The piece standing in the cell once the two pieces have traded places (a combo's pieces go
  // off where they are).
  eng::GameObject* After(const GameBoard& board, int idx) const;
};

// Every move the player could make now: each listed swap the board does not block, and each pair
// of neighbours that forms a combo. The board's cells are not changed.
std::vector<MoveEffect> CandidateMoves(GameBoard& board);

// The cells a special piece standing in `idx` reaches when it goes off (itself included); empty
// for any other piece.
std::vector<int> BlastArea(const GameBoard& board, int idx);

}  // namespace autoplay
