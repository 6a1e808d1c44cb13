/*
 * Holds suspended coroutines and resumes them when due. The update step sorts its waits into ready
 * and kept, stores the kept ones and only then resumes the ready ones. Resumed code may call Add
 * again, so a list is emptied or swapped before its waits resume.
 */
#include "engine/tasks/Scheduler.h"

#include "engine/core/Log.h"

namespace eng {

void Scheduler::Add(Wait w) {
  if (w.kind == Kind::EndOfFrame)
    endOfFrame_.push_back(std::move(w));
  else
    waits_.push_back(std::move(w));
}

void Scheduler::ResumeAll(std::vector<Wait>& ready) {
  for (auto& w : ready) {
    // Written before the resume because the flag lives in the awaiter, which may be gone once the
    // coroutine runs on.
    if (w.cancelledOut && w.token.IsCancellationRequested()) *w.cancelledOut = true;
    w.handle.resume();
  }
  ready.clear();
}

void Scheduler::RunUpdateStep(long frame, double gameTime, double realTime) {
  // Only the waits present now are examined; waits added meanwhile belong to later frames.
  std::vector<Wait> current;
  current.swap(waits_);
  std::vector<Wait> ready;
  ready.swap(scratch_);
  std::vector<Wait> kept;
  kept.reserve(current.size());
  for (Wait& w : current) {
    bool due = false;
    if (w.token.IsCancellationRequested()) {
      due = true;
    } else if (w.frame < frame) {
      switch (w.kind) {
        // The tolerance absorbs rounding: a deadline of 0.1 + 0.2 lies about 6e-17 above 0.3 and
        // would otherwise cost another frame.
        case Kind::Seconds: due = gameTime + 1e-9 >= w.deadline; break;
        case Kind::RealSeconds: due = realTime + 1e-9 >= w.deadline; break;
        case Kind::NextFrame: due = true; break;
        case Kind::EndOfFrame: due = true; break;
        case Kind::Until:
          try {
            due = w.predicate();
          } catch (const std::exception& e) {
            log::Error("wait condition failed: {}", e.what());
            // A condition that throws ends its wait as if it had come true.
            due = true;
          }
          break;
      }
    }
    (due ? ready : kept).push_back(std::move(w));
  }
  for (auto& w : waits_) kept.push_back(std::move(w));
  waits_.swap(kept);
  ResumeAll(ready);
  scratch_.swap(ready);
}

void Scheduler::RunEndOfFrame(long frame) {
  (void)frame;
  std::vector<Wait> ready;
  ready.swap(endOfFrame_);
  ResumeAll(ready);
}

void Scheduler::CancelAll() {
  // The cap ends the loop when coroutines keep catching the cancellation and waiting again.
  for (int round = 0; round < 1000 && PendingCount() > 0; ++round) {
    std::vector<Wait> all;
    all.swap(waits_);
    for (auto& w : endOfFrame_) all.push_back(std::move(w));
    endOfFrame_.clear();
    for (auto& w : all) {
      if (w.cancelledOut) *w.cancelledOut = true;
      w.handle.resume();
    }
  }
  if (PendingCount() > 0) log::Error("{} waits still pending at shutdown", PendingCount());
}

}  // namespace eng
