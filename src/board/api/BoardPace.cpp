#include "board/api/BoardPace.h"

#include "engine/tasks/Waits.h"

eng::Task<void> InstantPace::Wait(double, eng::CancellationToken token) {
  if (token.IsCancellationRequested()) throw eng::OperationCanceledException();
  co_return;
}

eng::Task<bool> InstantPace::Move(eng::GameObject* object, eng::Vec3 to, float, eng::Ease) {
  if (!object) co_return false;
  object->transform()->SetPosition(to);
  co_return true;
}

eng::Task<void> InstantPace::EndOfFrame() { co_return; }

eng::Task<void> InstantPace::WaitUntil(std::function<bool()> ready, eng::CancellationToken token) {
  if (token.IsCancellationRequested()) throw eng::OperationCanceledException();
  // What is not ready yet needs the frames to run: the wait falls back to them.
  if (!ready()) co_await eng::WaitUntil(std::move(ready), token);
}
