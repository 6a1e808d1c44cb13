#pragma once
// The default presenter: the turn as the player sees and hears it, with the durations, easings and
// order of every movement, effect and sound that the game shows, and the frame-loop pace.

#include <memory>
#include <vector>

#include "board/api/BoardPresenter.h"
#include "board/view/BoardHudView.h"
#include "board/view/TimedPace.h"
#include "engine/render/Animator.h"

class GameBoard;

class BoardPresenter final : public WithBoardHud<IBoardPresenter> {
 public:
  explicit BoardPresenter(GameBoard& board) : WithBoardHud(board), board_(board) {}

  IBoardPace& pace() override { return pace_; }

  void Sound(std::string_view name) override;
  void Effect(ObjectPool* pool, eng::Vec3 at) override;
  void EffectLater(float seconds, ObjectPool* pool, eng::Vec3 at) override;
  void EffectFlight(ObjectPool* pool, eng::Vec3 from, eng::Vec3 to, float seconds) override;
  void RetireLater(eng::GameObject* piece, float seconds, ObjectPool* effect) override;
  void PieceExplodes(Tile& piece) override;
  void Trigger(eng::GameObject* piece, const char* trigger) override;
  void SetSortingOrder(eng::GameObject* piece, int order) override;
  void Upright(eng::GameObject* piece) override;

  void Move(eng::GameObject* piece, eng::Vec3 to, float seconds) override;
  void FallsBegin() override;
  void Fall(eng::GameObject* piece, eng::Vec3 to, float seconds) override;
  void DropIn(eng::GameObject* piece, eng::Vec3 from, eng::Vec3 to, float seconds) override;
  void FlyToGoals(eng::GameObject* piece) override;
  void Ride(eng::GameObject* piece, eng::Vec3 to, float seconds) override;
  void JumpAlong(eng::GameObject* piece, eng::Vec3 to, float seconds) override;
  void RideEnded() override;
  void BonusAppears(eng::GameObject* piece) override;
  void BonusFlies(eng::GameObject* piece, eng::Vec3 to) override;
  void BonusLands(eng::GameObject* piece, eng::Vec3 at) override;
  void BonusPlaced(eng::GameObject* piece) override;

  void BombCountedDown(BombGem& bomb) override;
  void ShowBombWarning() override;
  void EffectToGoals(ObjectPool* pool, eng::Vec3 from, float seconds) override;
  void PieceToGoals(eng::GameObject* piece, float seconds) override;

  void ShowFilled(eng::GameObject* piece, bool filled) override;
  eng::GameObject* HeldEffect(ObjectPool* pool, eng::Vec3 at) override;
  void ReleaseEffect(eng::GameObject* effect) override;
  void ShowRegenNotice() override;
  void Praise(ComplimentType type) override;
  eng::Task<void> AnnounceBonus() override;

 private:
  GameBoard& board_;
  TimedPace pace_;
  // Whether a fall of the current group has sounded on landing.
  std::shared_ptr<bool> fallSounded_ = std::make_shared<bool>(false);
  // Animators the conveyor's jumps paused until the step has settled.
  std::vector<eng::Ref<eng::Animator>> pausedByRide_;
};
