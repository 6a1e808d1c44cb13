#include "board/view/TimedPace.h"

#include <coroutine>
#include <memory>

#include "engine/tasks/Waits.h"
#include "engine/tween/Tween.h"

namespace {

// Resumes its awaiter from the tween's completion, inside the tween step, so that what follows a
// move runs where a completion callback would; a tween that is killed instead resumes it after the
// step, through the tween's own awaiter.
class Arrival {
 public:
  explicit Arrival(eng::Tween tween) : tween_(std::move(tween)), state_(std::make_shared<State>()) {}
  bool await_ready() const { return !tween_.IsActive(); }
  void await_suspend(std::coroutine_handle<> h) {
    state_->handle = h;
    std::shared_ptr<State> state = state_;
    tween_.OnComplete([state] { state->Resume(true); });
    Watch(tween_, state).Forget();
  }
  bool await_resume() const { return state_->resumed ? state_->arrived : tween_.IsCompleted(); }

 private:
  struct State {
    std::coroutine_handle<> handle;
    bool resumed = false;
    bool arrived = false;
    void Resume(bool done) {
      if (resumed) return;
      resumed = true;
      arrived = done;
      handle.resume();
    }
  };
  static eng::Task<void> Watch(eng::Tween tween, std::shared_ptr<State> state) {
    const bool completed = co_await tween;
    state->Resume(completed);
  }

  eng::Tween tween_;
  std::shared_ptr<State> state_;
};

}  // namespace

eng::Task<void> TimedPace::Wait(double seconds, eng::CancellationToken token) {
  co_await eng::WaitSeconds(seconds, token);
}

eng::Task<bool> TimedPace::Move(eng::GameObject* object, eng::Vec3 to, float seconds, eng::Ease ease) {
  if (!object) co_return false;
  eng::Tween tween = eng::MoveTo(object->transform(), to, seconds);
  tween.SetEase(ease);
  Arrival arrival(tween);
  const bool arrived = co_await arrival;
  co_return arrived;
}

eng::Task<void> TimedPace::EndOfFrame() { co_await eng::EndOfFrame(); }

eng::Task<void> TimedPace::WaitUntil(std::function<bool()> ready, eng::CancellationToken token) {
  co_await eng::WaitUntil(std::move(ready), token);
}
