#pragma once
// What the charging blocks share (lamps, rainbow tile generators, bonus and colour generators):
// a hit moves a block one stage up, a hit on the full stage arms it once until it fires, and
// firing puts a first-stage block in its place, counted and scored as the armed one. The draws of
// the candies a firing changes are shared too.

#include <functional>
#include <vector>

#include "board/model/Enums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class GameBoard;
class ObjectPool;
class SpecialBlock;
class Tile;

struct ChargeStages {
  SpecialBlockType first, second, full;
  bool Has(SpecialBlockType t) const { return t == first || t == second || t == full; }
};

// Up to `wanted` distinct candidates in the order drawn: an index uniform in [0, count), a repeat
// drawn again, until enough are chosen or every candidate is.
std::vector<Tile*> DrawDistinct(const std::vector<Tile*>& candidates, int wanted);

// The generators of one mechanic armed in the running turn, in arming order, each with its glow.
class ArmedGenerators {
 public:
  // One hit on a block of the stages standing in cell idx: the first and second stages step up (a
  // new full stage shows its default look), the full stage is armed with the glow of `chargedFx`
  // unless it already is. True when the hit armed it; a block of another kind is left alone.
  bool Hit(GameBoard* board, SpecialBlock& block, int idx, const ChargeStages& stages, ObjectPool* chargedFx);

  // Each armed generator in arming order (k from 0) goes back to `backTo`: the new block takes its
  // cell, the armed one is counted, scored and shows its explosion, and its glow goes.
  // `flights(k, at)` is told its position first, to send its effects from there.
  void Fire(GameBoard* board, SpecialBlockType backTo, const std::function<void(int k, eng::Vec3 at)>& flights);

  int size() const { return static_cast<int>(armed_.size()); }
  bool empty() const { return armed_.empty(); }
  // Forgets the armed generators (after they fired); their glows must already be gone.
  void Clear();
  // A new level: the glows still shown go back to their pool and the list empties.
  void Reset();

 private:
  bool Has(const eng::GameObject* piece) const;

  std::vector<eng::Ref<eng::GameObject>> armed_;
  std::vector<eng::Ref<eng::GameObject>> glows_;
  GameBoard* board_ = nullptr;  // the board of the last arming, whose presenter shows the glows
};

// Whether the piece is a candy a generator may change: a Candy (bomb and scarab gems, lamp
// candies included), not being destroyed, not a special candy.
bool IsPlainCandyTarget(const GameBoard& board, const eng::GameObject* piece);
