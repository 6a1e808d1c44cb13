#pragma once
// Awaitable waits on the frame loop:
//   co_await WaitSeconds(0.5);                 game time, scaled
//   co_await WaitSecondsRealtime(0.5);         real time
//   co_await WaitUntil([&]{ return done; });   checked once per frame at the update step
//   co_await NextFrame();  co_await EndOfFrame();
// Each takes an optional token; a cancelled wait throws OperationCanceledException.

#include <coroutine>
#include <functional>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"

namespace eng {

namespace detail {
void SubmitWait(Scheduler::Wait w, double seconds);
}

class WaitAwaiter {
 public:
  WaitAwaiter(Scheduler::Kind kind, double seconds, std::function<bool()> pred, CancellationToken token)
      : kind_(kind), seconds_(seconds), pred_(std::move(pred)), token_(std::move(token)) {}

  bool await_ready() const noexcept { return token_.IsCancellationRequested(); }
  void await_suspend(std::coroutine_handle<> h) {
    Scheduler::Wait w;
    w.handle = h;
    w.kind = kind_;
    w.predicate = std::move(pred_);
    w.token = token_;
    w.cancelledOut = &cancelled_;
    detail::SubmitWait(std::move(w), seconds_);
  }
  void await_resume() const {
    if (cancelled_ || token_.IsCancellationRequested()) throw OperationCanceledException();
  }

 private:
  Scheduler::Kind kind_;
  double seconds_;
  std::function<bool()> pred_;
  CancellationToken token_;
  bool cancelled_ = false;
};

inline WaitAwaiter WaitSeconds(double seconds, CancellationToken token = {}) {
  return {Scheduler::Kind::Seconds, seconds, {}, std::move(token)};
}
inline WaitAwaiter WaitSecondsRealtime(double seconds, CancellationToken token = {}) {
  return {Scheduler::Kind::RealSeconds, seconds, {}, std::move(token)};
}
inline WaitAwaiter WaitUntil(std::function<bool()> pred, CancellationToken token = {}) {
  return {Scheduler::Kind::Until, 0, std::move(pred), std::move(token)};
}
inline WaitAwaiter NextFrame(CancellationToken token = {}) {
  return {Scheduler::Kind::NextFrame, 0, {}, std::move(token)};
}
inline WaitAwaiter EndOfFrame(CancellationToken token = {}) {
  return {Scheduler::Kind::EndOfFrame, 0, {}, std::move(token)};
}

// Awaits a wait and reports whether it ran to its end (false when cancelled), without throwing.
Task<bool> WaitSecondsQuiet(double seconds, CancellationToken token);

}  // namespace eng
