/*
 * Checks how Task coroutines start, wait and finish when an Engine drives them frame by frame. A
 * small coroutine writes its progress through a pointer, and the test steps the engine and reads
 * that progress between steps. The pointed-to locals must therefore outlive the coroutine's last
 * write. Further tests follow results, cancellation and exceptions through awaits, detached tasks
 * and the engine's shutdown.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"

using namespace eng;

namespace {

class Tasks : public ::testing::Test {
 protected:
  Engine engine;
};

Task<int> Immediate(int v) { co_return v; }

Task<void> Steps(int* stage) {
  *stage = 1;
  co_await NextFrame();
  *stage = 2;
  co_await WaitSeconds(0.5);
  *stage = 3;
}

TEST_F(Tasks, StartEagerlyAndResumeOnLaterFrames) {
  int stage = 0;
  Task<void> t = Steps(&stage);
  EXPECT_EQ(stage, 1);  // ran synchronously up to its first wait
  engine.Frame();
  EXPECT_EQ(stage, 2);
  // 0.45 s is short of the 0.5 s wait and 0.55 s is past it, so the test does not depend on the
  // exact frame in which the wait ends.
  engine.RunSeconds(0.45);
  EXPECT_EQ(stage, 2);
  engine.RunSeconds(0.1);
  EXPECT_EQ(stage, 3);
  EXPECT_TRUE(t.IsCompleted());
}

Task<int> SumOfImmediates(int n) {
  int total = 0;
  // Immediate never suspends, so each awaited task is already finished. Were each await to resume
  // by a nested call, a long loop would exhaust the stack.
  for (int i = 0; i < n; ++i) total += co_await Immediate(1);
  co_return total;
}

TEST_F(Tasks, AMillionInstantlyFinishedAwaitsDoNotGrowTheStack) {
  Task<int> t = SumOfImmediates(1'000'000);
  ASSERT_TRUE(t.IsCompleted());
  EXPECT_EQ(t.GetResult(), 1'000'000);
}

Task<void> Waiter(CancellationToken token, bool* cancelled) {
  try {
    // Ten seconds is far more than the tests run, so only the token can end this wait.
    co_await WaitSeconds(10, token);
  } catch (const OperationCanceledException&) {
    *cancelled = true;
  }
}

TEST_F(Tasks, CancellationEndsAWaitAtTheNextStep) {
  CancellationTokenSource cts;
  bool cancelled = false;
  Task<void> t = Waiter(cts.Token(), &cancelled);
  engine.Frame();
  cts.Cancel();
  // Cancel() does not resume the coroutine itself; the exception reaches it during the next frame.
  EXPECT_FALSE(cancelled);
  engine.Frame();
  EXPECT_TRUE(cancelled);
  EXPECT_TRUE(t.IsCompleted());
}

TEST_F(Tasks, WaitTiedToAnObjectEndsWithIt) {
  GameObject* go = GameObject::Create("owner");
  bool cancelled = false;
  Task<void> t = Waiter(go->DestroyToken(), &cancelled);
  GameObject::Destroy(go);
  engine.Frame();
  EXPECT_TRUE(cancelled);
}

Task<void> UntilFlag(bool* flag, int* frames) {
  // A named local, because CoroutineLint reports a lambda written inside the awaited expression.
  auto set = [flag] { return *flag; };
  co_await WaitUntil(set);
  *frames = static_cast<int>(Engine::Get().time().frameCount());
}

TEST_F(Tasks, WaitUntilChecksOncePerFrame) {
  bool flag = false;
  int frame = -1;
  Task<void> t = UntilFlag(&flag, &frame);
  // Frames 1 to 3 see the flag down, so the wait ends in frame 4, the first after it is raised.
  engine.RunFrames(3);
  EXPECT_EQ(frame, -1);
  flag = true;
  engine.Frame();
  EXPECT_EQ(frame, 4);
}

Task<void> Outer(int* stage) {
  co_await Steps(stage);
  *stage = 10;
}

TEST_F(Tasks, AwaitingATaskResumesWhenItCompletes) {
  int stage = 0;
  Task<void> t = Outer(&stage);
  // Steps needs one frame and half a second; a full second covers both and the resumption of
  // Outer.
  engine.RunSeconds(1);
  EXPECT_EQ(stage, 10);
}

Task<void> Fails() {
  // The wait makes the throw happen during a later frame, not inside the call that starts the
  // task.
  co_await NextFrame();
  throw std::runtime_error("lost in the background");
}

TEST_F(Tasks, FireAndForgetLogsItsError) {
  log::LogCapture capture;
  // Forget() leaves no handle to ask for the error, so the log is where it must show up.
  Fails().Forget();
  engine.RunFrames(2);
  EXPECT_TRUE(capture.Contains("lost in the background"));
}

Task<void> Rethrows() {
  co_await Fails();
}

TEST_F(Tasks, AwaitedErrorsPropagate) {
  Task<void> t = Rethrows();
  engine.RunFrames(2);
  ASSERT_TRUE(t.IsFaulted());
  EXPECT_THROW(t.GetResult(), std::runtime_error);
}

TEST_F(Tasks, EndOfFrameWaitResumesInTheSameFrame) {
  long resumedAt = -1;
  // The lambda captures nothing and takes its pointer as a parameter: parameters are kept in the
  // coroutine frame, while captures live in the lambda object.
  auto body = [](long* out) -> Task<void> {
    co_await EndOfFrame();
    *out = Engine::Get().time().frameCount();
  };
  engine.Frame();
  // Started after frame 1, so the wait must end within frame 2 and not slip to frame 3.
  Task<void> t = body(&resumedAt);
  engine.Frame();
  EXPECT_EQ(resumedAt, 2);
}

TEST_F(Tasks, MainThreadQueueRunsPostedActionsInOrder) {
  std::vector<int> order;
  engine.mainThread().Post([&] { order.push_back(1); });
  engine.mainThread().Post([&] { order.push_back(2); });
  engine.Frame();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(TasksShutdown, PendingDetachedTasksUnwindWhenTheEngineGoes) {
  int stage = 0;
  {
    Engine engine;
    // One frame passes NextFrame and sets stage 2; the half-second wait is still pending when the
    // engine is destroyed. stage is declared outside the block so that it can be read afterwards.
    Steps(&stage).Forget();
    engine.Frame();
  }
  EXPECT_EQ(stage, 2);  // cancelled in its wait, no leak (checked under the sanitizer)
}

}  // namespace
