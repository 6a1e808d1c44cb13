/*
 * Answers the board's presentation calls mostly with empty bodies, so the turn can make the same
 * calls whether or not anything is drawn. The exceptions are the calls that end a piece's time on
 * the board: FlyToGoals, RetireLater and PieceToGoals still hand it back to its pool, or it would
 * stay out of use. AnnounceBonus completes without awaiting anything.
 */
#pragma once
// A presenter that shows nothing and never waits: what a board plays with when nobody watches it,
// and the base of the fast presenter, which adds only what must still be set.

#include "board/api/BoardPresenter.h"

class SilentPresenter : public IBoardPresenter {
 public:
  IBoardPace& pace() override { return pace_; }

  void LevelLaidOut(const Level&) override {}
  void ScoreChanged(int) override {}
  void GoalsChanged(const GameState&) override {}
  void MovesChanged(int) override {}
  void BoostersChanged(BoosterType, int) override {}
  void ShowSkipHint(bool) override {}
  void ElementGoalTargetChanged(ElementType, int, const GameState&) override {}

  void Sound(std::string_view) override {}
  void Effect(ObjectPool*, eng::Vec3) override {}
  void EffectLater(float, ObjectPool*, eng::Vec3) override {}
  void EffectFlight(ObjectPool*, eng::Vec3, eng::Vec3, float) override {}
  // The delay and the effect pool are ignored: the piece is already returned when the call ends,
  // so the caller must be done with it by then.
  void RetireLater(eng::GameObject* piece, float, ObjectPool*) override;
  void PieceExplodes(Tile&) override {}
  void Trigger(eng::GameObject*, const char*) override {}
  void SetSortingOrder(eng::GameObject*, int) override {}
  void Upright(eng::GameObject*) override {}

  // The target is dropped, so the piece's transform keeps its old position.
  void Move(eng::GameObject*, eng::Vec3, float) override {}
  void FallsBegin() override {}
  void Fall(eng::GameObject*, eng::Vec3, float) override {}
  void DropIn(eng::GameObject*, eng::Vec3, eng::Vec3, float) override {}
  void FlyToGoals(eng::GameObject* piece) override;
  void Ride(eng::GameObject*, eng::Vec3, float) override {}
  void JumpAlong(eng::GameObject*, eng::Vec3, float) override {}
  void RideEnded() override {}
  void BonusAppears(eng::GameObject*) override {}
  void BonusFlies(eng::GameObject*, eng::Vec3) override {}
  void BonusLands(eng::GameObject*, eng::Vec3) override {}
  void BonusPlaced(eng::GameObject*) override {}

  void BombCountedDown(BombGem&) override {}
  void ShowBombWarning() override {}
  void EffectToGoals(ObjectPool*, eng::Vec3, float) override {}
  void PieceToGoals(eng::GameObject* piece, float) override;

  void ShowFilled(eng::GameObject*, bool) override {}
  // Null means that no effect is held; ReleaseEffect accepts that null and does nothing.
  eng::GameObject* HeldEffect(ObjectPool*, eng::Vec3) override { return nullptr; }
  void ReleaseEffect(eng::GameObject*) override {}
  void ShowRegenNotice() override {}
  void Praise(ComplimentType) override {}
  eng::Task<void> AnnounceBonus() override;

 private:
  InstantPace pace_;
};
