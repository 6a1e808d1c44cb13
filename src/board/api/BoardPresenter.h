#pragma once
// What the turn shows: every tween, sound, animator trigger, particle, effect placement, popup and
// heads-up display refresh that the board's rules cause goes through here, and the rules wait only
// through the presenter's pace. The default presenter animates as the game plays; the fast one
// sets every piece where it belongs at once and shows nothing but the display, so the same rules
// play the same game with no waits.

#include <string_view>

#include "board/api/BoardPace.h"
#include "board/model/Enums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tasks/Task.h"

class Level;
class GameState;
class ObjectPool;
class Tile;
class BombGem;

class IBoardPresenter {
 public:
  virtual ~IBoardPresenter() = default;

  virtual IBoardPace& pace() = 0;

  // ---- the heads-up display
  // A level was laid out: the display and the booster bar show it from its start.
  virtual void LevelLaidOut(const Level& level) = 0;
  virtual void ScoreChanged(int score) = 0;
  virtual void GoalsChanged(const GameState& state) = 0;
  virtual void MovesChanged(int moves) = 0;
  virtual void BoostersChanged(BoosterType type, int held) = 0;
  // The "tap to skip" hint of the end-of-level bonus.
  virtual void ShowSkipHint(bool shown) = 0;
  // A mechanic raised the target of the level's goals on that floor element (now `amount`): their
  // widgets take it and show the tally against it.
  virtual void ElementGoalTargetChanged(ElementType element, int amount, const GameState& state) = 0;

  // ---- sounds, effects and looks
  virtual void Sound(std::string_view name) = 0;
  // An effect from the pool at the world position, its particles started (nothing for no pool).
  virtual void Effect(ObjectPool* pool, eng::Vec3 at) = 0;
  virtual void EffectLater(float seconds, ObjectPool* pool, eng::Vec3 at) = 0;
  // An effect that flies from one position to another over `seconds`.
  virtual void EffectFlight(ObjectPool* pool, eng::Vec3 from, eng::Vec3 to, float seconds) = 0;
  // A piece the rules took off the board but leave in sight: after `seconds` it is unmarked, goes
  // back to its pool and the effect shows where it stood (all at once when nobody watches).
  virtual void RetireLater(eng::GameObject* piece, float seconds, ObjectPool* effect) = 0;
  // The piece's own explosion look (its ShowExplosionFx).
  virtual void PieceExplodes(Tile& piece) = 0;
  virtual void Trigger(eng::GameObject* piece, const char* trigger) = 0;
  virtual void SetSortingOrder(eng::GameObject* piece, int order) = 0;
  // The piece stands upright again (after a bounced swap).
  virtual void Upright(eng::GameObject* piece) = 0;

  // ---- pieces on the move; each ends where the rules put the piece
  // A move that nothing waits for (the other piece of a swap, a bounce's legs).
  virtual void Move(eng::GameObject* piece, eng::Vec3 to, float seconds) = 0;
  // The falls of one settle pass begin: the first fall of the group to land sounds.
  virtual void FallsBegin() = 0;
  virtual void Fall(eng::GameObject* piece, eng::Vec3 to, float seconds) = 0;
  // A new piece drops in from `from` above the board.
  virtual void DropIn(eng::GameObject* piece, eng::Vec3 from, eng::Vec3 to, float seconds) = 0;
  // A collected piece flies to the goals and goes back to its pool there.
  virtual void FlyToGoals(eng::GameObject* piece) = 0;
  // The conveyor: a ride to the neighbouring cell, or the loop's closing jump; once the step has
  // settled the jumped pieces animate again.
  virtual void Ride(eng::GameObject* piece, eng::Vec3 to, float seconds) = 0;
  virtual void JumpAlong(eng::GameObject* piece, eng::Vec3 to, float seconds) = 0;
  virtual void RideEnded() = 0;
  // A pre-level bonus: it appears large in the middle of the screen, flies to its cell and lands.
  virtual void BonusAppears(eng::GameObject* piece) = 0;
  virtual void BonusFlies(eng::GameObject* piece, eng::Vec3 to) = 0;
  virtual void BonusLands(eng::GameObject* piece, eng::Vec3 at) = 0;
  virtual void BonusPlaced(eng::GameObject* piece) = 0;

  // ---- the mechanics' own looks
  // A bomb gem's countdown went down (its label already shows it): its warning animation.
  virtual void BombCountedDown(BombGem& bomb) = 0;
  // The warning that a bomb gem is about to go off, shown for a while; nothing waits for it.
  virtual void ShowBombWarning() = 0;
  // An effect from the pool that flies from `from` to the goals over `seconds` and goes back to
  // its pool there (a collected water lily).
  virtual void EffectToGoals(ObjectPool* pool, eng::Vec3 from, float seconds) = 0;
  // A piece the rules took off the board flies over the others to the goals over `seconds`, gets
  // its sorting order back there and goes back to its pool (a key-path key).
  virtual void PieceToGoals(eng::GameObject* piece, float seconds) = 0;

  // A charging block (a lamp, a generator) shows its filled look while armed, else its default one.
  virtual void ShowFilled(eng::GameObject* piece, bool filled) = 0;
  // An effect from the pool at the position that stays until ReleaseEffect gives it back (the glow
  // of an armed generator); null when nothing is shown.
  virtual eng::GameObject* HeldEffect(ObjectPool* pool, eng::Vec3 at) = 0;
  virtual void ReleaseEffect(eng::GameObject* effect) = 0;

  // ---- notices
  // The "Regenerating level" notice over a board without a move.
  virtual void ShowRegenNotice() = 0;
  // Praise over the board for a long cascade or a combo.
  virtual void Praise(ComplimentType type) = 0;
  // The announcement of the end-of-level bonus; completes once it is up.
  virtual eng::Task<void> AnnounceBonus() = 0;
};
