#pragma once
// The frame-loop side of tasks: suspended waits are kept here and resumed at their frame step.
// Every wait suspends until at least the next frame; a cancelled token resumes it at the next step
// with OperationCanceledException.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/tasks/Cancellation.h"

namespace eng {

class Scheduler {
 public:
  enum class Kind { Seconds, RealSeconds, Until, NextFrame, EndOfFrame };

  struct Wait {
    std::coroutine_handle<> handle;
    Kind kind = Kind::NextFrame;
    double deadline = 0;  // for the two kinds of seconds
    std::function<bool()> predicate;
    CancellationToken token;
    bool* cancelledOut = nullptr;  // set before resuming a cancelled wait
    long frame = 0;                // frame in which the wait began
  };

  void Add(Wait w);
  // Resumes the waits due at the update step of the current frame.
  void RunUpdateStep(long frame, double gameTime, double realTime);
  // Resumes the end-of-frame waits.
  void RunEndOfFrame(long frame);
  // Resumes every wait as cancelled, repeatedly, until none is left (shutdown).
  void CancelAll();
  size_t PendingCount() const { return waits_.size() + endOfFrame_.size(); }

 private:
  void ResumeAll(std::vector<Wait>& ready);
  std::vector<Wait> waits_;
  std::vector<Wait> endOfFrame_;
  std::vector<Wait> scratch_;
};

}  // namespace eng
