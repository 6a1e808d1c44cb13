#pragma once
// The pace of the game as it is played: waits run on the frame loop, and a move completes in the
// very step of the frame in which the piece arrives, as a tween's completion would.

#include "board/api/BoardPace.h"

class TimedPace final : public IBoardPace {
 public:
  eng::Task<void> Wait(double seconds, eng::CancellationToken token = {}) override;
  eng::Task<bool> Move(eng::GameObject* object, eng::Vec3 to, float seconds, eng::Ease ease = eng::kDefaultEase) override;
  eng::Task<void> WaitUntil(std::function<bool()> ready, eng::CancellationToken token = {}) override;
  eng::Task<void> EndOfFrame() override;
  bool IsInstant() const override { return false; }
};
