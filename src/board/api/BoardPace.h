#pragma once
// How the turn's rules wait: for time to pass, or for a piece to arrive where it is moving. The
// default pace waits on the frame loop as the animations need; the instant pace of bots, tools and
// table tests does not wait at all, so a whole turn settles within one call.

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"

class IBoardPace {
 public:
  virtual ~IBoardPace() = default;
  // Completes after `seconds` of game time; a cancelled token ends it with
  // OperationCanceledException, also when no time passes.
  virtual eng::Task<void> Wait(double seconds, eng::CancellationToken token = {}) = 0;
  // Moves the object to the world position over `seconds` and completes the moment it arrives;
  // false when the move was cut short (the object went away).
  virtual eng::Task<bool> Move(eng::GameObject* object, eng::Vec3 to, float seconds,
                               eng::Ease ease = eng::kDefaultEase) = 0;
  // Completes on the first frame on which `ready` holds (at once when it already does for an
  // instant pace).
  virtual eng::Task<void> WaitUntil(std::function<bool()> ready, eng::CancellationToken token = {}) = 0;
  // Completes at the end of the current frame (at once for an instant pace).
  virtual eng::Task<void> EndOfFrame() = 0;
  // No wait takes any time.
  virtual bool IsInstant() const = 0;
};

// The pace of bots, tools and table tests: time does not pass, pieces arrive at once.
class InstantPace final : public IBoardPace {
 public:
  eng::Task<void> Wait(double seconds, eng::CancellationToken token = {}) override;
  eng::Task<bool> Move(eng::GameObject* object, eng::Vec3 to, float seconds, eng::Ease ease = eng::kDefaultEase) override;
  eng::Task<void> WaitUntil(std::function<bool()> ready, eng::CancellationToken token = {}) override;
  eng::Task<void> EndOfFrame() override;
  bool IsInstant() const override { return true; }
};
