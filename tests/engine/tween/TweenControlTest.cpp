/*
 * Checks how running tweens are killed, completed, paused and awaited, from outside and from
 * within callbacks. The fixture builds an engine and a small tree, with root above child above
 * grandChild and other standing apart; tests start tweens on these objects, step the engine and
 * question the handles. Copies of a Tween refer to the same tween, and a handle still tells
 * completed from killed after the end. A coroutine awaiting a tween is resumed by the engine's
 * step, not by the call that kills it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

using namespace eng;

namespace {

// Gives the tests a component other than the Transform to file a tween under.
class Marker : public Component {};

class TweenControl : public ::testing::Test {
 protected:
  // Declared first, so that it exists before the objects below are created and is destroyed after
  // the other members.
  Engine engine;
  TweenSystem& system = engine.System<TweenSystem>();
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", root);
  GameObject* grandChild = GameObject::Create("grandChild", child);
  GameObject* other = GameObject::Create("other");
};

TEST_F(TweenControl, KillByTargetEndsTheObjectsComponentsAndDescendantsWithoutCompleting) {
  Marker* marker = child->AddComponent<Marker>();
  std::vector<std::string> completed;
  // Each callback holds its own copy of the name, as the parameter is gone when it runs. The list
  // is shared by reference.
  auto note = [&](std::string name) { return [&completed, name] { completed.push_back(name); }; };
  Tween onRoot = TweenValue(0, 1, 1, {}).SetTarget(root).OnComplete(note("root"));
  Tween onChild = MoveTo(child->transform(), Vec3(1, 1, 0), 1).OnComplete(note("child"));
  Tween onGrandChild = ScaleTo(grandChild->transform(), 2.f, 1).OnComplete(note("grandChild"));
  Tween onMarker = DelayedCall(1, note("marker"), marker);
  // Half the length of the root's tween, which fixes the order "other", "root" expected below.
  Tween onOther = MoveTo(other->transform(), Vec3(1, 1, 0), 0.5f).OnComplete(note("other"));
  engine.RunFrames(5);

  EXPECT_TRUE(IsTweening(child));
  KillTweens(child);
  EXPECT_FALSE(IsTweening(child));
  EXPECT_TRUE(IsTweening(root));  // its own tween; a parent is not a descendant
  EXPECT_FALSE(onChild.IsActive());
  EXPECT_FALSE(onGrandChild.IsActive());
  EXPECT_FALSE(onMarker.IsActive());
  EXPECT_TRUE(onRoot.IsActive());

  // Longer than every tween here, so one that had survived the kill would have completed and added
  // its name.
  engine.RunSeconds(1.2);
  EXPECT_EQ(completed, (std::vector<std::string>{"other", "root"}));
  EXPECT_TRUE(onChild.IsKilled());
  // The kill left the child on its way: it did not jump to the end.
  EXPECT_NE(child->transform()->position(), Vec3(1, 1, 0));
}

TEST_F(TweenControl, APieceGoingBackToItsPoolLosesTweensFiledUnderAnotherObject) {
  // A fall filed under the board still writes to the piece: the piece's reset must end it.
  Tween fall = MoveTo(grandChild->transform(), Vec3(0, -3, 0), 1).SetTarget(other);
  // SetTarget has filed the tween under other, although it moves grandChild.
  EXPECT_TRUE(IsTweening(other));
  // root is an ancestor of grandChild, whose transform the tween writes, so the kill reaches it in
  // spite of its other target.
  KillTweens(root);
  EXPECT_TRUE(fall.IsKilled());
}

TEST_F(TweenControl, KillByComponentEndsOnlyItsOwnTweens) {
  Tween move = MoveTo(child->transform(), Vec3(1, 0, 0), 1);
  // Filed under the object itself, while the move belongs to the Transform. A kill by component
  // counts and ends just the move.
  Tween call = DelayedCall(1, [] {}, child);
  EXPECT_EQ(KillTweens(child->transform()), 1);
  EXPECT_FALSE(move.IsActive());
  EXPECT_TRUE(call.IsActive());
}

TEST_F(TweenControl, KillByIdWithAndWithoutCompletion) {
  // The overlay fade: its id is kept to cancel it when the fade-out starts.
  float alpha = 0;
  bool fadeInDone = false;
  Tween fadeIn = TweenValue(0, 1, 0.4f, [&](float a) { alpha = a; }).OnComplete([&] { fadeInDone = true; });
  // No SetId was called: a tween has an id of its own from the start.
  const int fadeInId = fadeIn.id();
  engine.RunFrames(10);
  EXPECT_TRUE(IsTweeningId(fadeInId));
  EXPECT_EQ(KillTweensById(fadeInId), 1);
  EXPECT_FALSE(fadeInDone);
  const float stoppedAt = alpha;
  // The whole fade takes 24 frames, so a tween still alive would have changed alpha by now.
  engine.RunFrames(30);
  EXPECT_EQ(alpha, stoppedAt);

  // Shared ids end together; with completion they jump to their ends.
  float a = 0, b = 0;
  int completions = 0;
  TweenValue(0, 1, 5, [&](float v) { a = v; }).SetId(7).OnComplete([&] { ++completions; });
  TweenValue(0, 2, 5, [&](float v) { b = v; }).SetId(7).OnComplete([&] { ++completions; });
  Tween unrelated = TweenValue(0, 1, 5, {}).SetId(8);
  engine.Frame();
  // With true, the setters get their end values and the callbacks run inside this call; no frame
  // passes before the checks.
  EXPECT_EQ(KillTweensById(7, true), 2);
  EXPECT_EQ(a, 1.f);
  EXPECT_EQ(b, 2.f);
  EXPECT_EQ(completions, 2);
  EXPECT_TRUE(unrelated.IsActive());
  EXPECT_NE(fadeIn.id(), unrelated.id());
}

TEST_F(TweenControl, CompleteJumpsToTheEndOnceEvenBeforeTheFirstStep) {
  Transform* t = child->transform();
  int updates = 0, completions = 0;
  Tween tw = MoveTo(t, Vec3(2, 3, 0), 1).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completions; });
  tw.Complete();
  EXPECT_EQ(t->position(), Vec3(2, 3, 0));
  // A second Complete and a Kill after the end change nothing: the counts stay at 1 and the state
  // stays completed, not killed.
  tw.Complete();
  tw.Kill();
  engine.RunFrames(3);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(tw.IsCompleted());

  // Completing an even yoyo lands back on the start.
  t->SetLocalScale(Vec3::One());
  // The two plays go from 1 to 3 and back to 1, so the end of the whole tween is its starting
  // scale.
  ScaleTo(t, 3.f, 1).SetLoops(2, LoopType::Yoyo).Complete();
  EXPECT_EQ(t->localScale(), Vec3::One());
}

TEST_F(TweenControl, CallbacksRunInOrderAndAwaitersAfterThem) {
  std::vector<std::string> order;
  // The OnUpdate lambda refers to `first` while it is still being initialised. This works because
  // updates run in later engine steps, when the handle has been assigned.
  Tween first = TweenValue(0, 1, 0.2f, [&](float v) {
                  // Only the last step gives exactly 1, so each callback is noted once, at the
                  // end.
                  if (v == 1.f) order.push_back("first value");
                }).OnUpdate([&] {
                    if (first.IsCompleted()) order.push_back("first update");
                  }).OnComplete([&] { order.push_back("first complete"); });
  // Same length but made later, so it finishes in the same step, after the first tween.
  Tween second = DelayedCall(0.2f, [&] { order.push_back("second complete"); });
  auto waiter = [](Tween tw, std::vector<std::string>* out) -> Task<void> {
    co_await tw;
    out->push_back("awaiter");
  };
  Task<void> task = waiter(first, &order);
  engine.RunUntil([&] { return task.IsCompleted(); });
  // The awaiter comes after "second complete": coroutines resume when all tweens have had their
  // step, not right after their own tween.
  EXPECT_EQ(order, (std::vector<std::string>{"first value", "first update", "first complete", "second complete",
                                             "awaiter"}));
}

TEST_F(TweenControl, CallbacksMayStartKillAndCompleteTweensTheRunningOneIncluded) {
  Transform* t = child->transform();
  bool victimCompleted = false, chainedCompleted = false, selfKilledCompleted = false;
  // Declared empty ahead of the callbacks, which capture them by reference and use them once they
  // are assigned.
  Tween chained;
  Tween victim;
  // Made first, so that it runs before the victim in the same step.
  Tween killer = DelayedCall(0.1f, [&] {
    victim.Kill();
    // Already running, so killing itself must not cut the callback short: the chained tween below
    // still has to start.
    killer.Kill();
    chained = MoveTo(t, Vec3(5, 0, 0), 0.1f).OnComplete([&] { chainedCompleted = true; });
    KillTweens(other);  // nothing there: harmless
  });
  victim = DelayedCall(0.1f, [&] { victimCompleted = true; });
  // The handle is finished before OnUpdate is attached, so the callback can use it by reference.
  Tween selfKiller = TweenValue(0, 1, 0.5f, {});
  selfKiller.OnUpdate([&] {
    if (selfKiller.elapsed() > 0.2) selfKiller.Kill();
  }).OnComplete([&] { selfKilledCompleted = true; });
  Tween selfCompleter = TweenValue(0, 1, 0.5f, {});
  int selfCompletions = 0;
  // Completes the tween from inside its own update. The end must not be handled a second time, so
  // OnComplete is expected exactly once.
  selfCompleter.OnUpdate([&] { selfCompleter.Complete(); }).OnComplete([&] { ++selfCompletions; });

  engine.RunSeconds(1);
  EXPECT_FALSE(victimCompleted);
  EXPECT_TRUE(victim.IsKilled());
  EXPECT_TRUE(chainedCompleted);
  EXPECT_EQ(t->position(), Vec3(5, 0, 0));
  EXPECT_FALSE(selfKilledCompleted);
  EXPECT_TRUE(selfKiller.IsKilled());
  EXPECT_EQ(selfCompletions, 1);
  EXPECT_EQ(system.ActiveCount(), 0u);
}

TEST_F(TweenControl, ADestroyedTargetEndsItsTweensQuietly) {
  log::LogCapture capture;
  bool completed = false, called = false, updated = false;
  Tween move = MoveTo(child->transform(), Vec3(3, 3, 0), 1).OnComplete([&] { completed = true; });
  // Filed under grandChild, which goes down with its parent when child is destroyed.
  Tween call = DelayedCall(0.5f, [&] { called = true; }, grandChild);
  Tween value = TweenValue(0, 1, 1, {}).SetTarget(child).OnUpdate([&] { updated = true; });
  engine.RunFrames(3);
  // The first three frames did update; from here on the flag shows calls made after the
  // destruction.
  updated = false;
  GameObject::Destroy(child);
  EXPECT_FALSE(IsTweening(root));
  engine.RunSeconds(1.5);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(called);
  EXPECT_FALSE(updated);
  EXPECT_TRUE(move.IsKilled());
  EXPECT_TRUE(call.IsKilled());
  EXPECT_EQ(system.ActiveCount(), 0u);
  // Ending by destruction is a normal case and must not be logged as a failed callback.
  EXPECT_EQ(capture.Count("failed"), 0);
}

TEST_F(TweenControl, AThrowingCallbackIsLoggedAndEndsOnlyItsTween) {
  log::LogCapture capture;
  Tween bad = TweenValue(0, 1, 1, [](float) { throw std::runtime_error("bad setter"); });
  bool goodDone = false;
  // Made after the throwing tween, so it shows that the rest of the step goes on after the
  // exception.
  DelayedCall(0.1f, [&] { goodDone = true; });
  engine.RunSeconds(0.5);
  EXPECT_TRUE(bad.IsKilled());
  EXPECT_TRUE(goodDone);
  // Half a second holds many steps, yet there is one message: the tween was ended at its first
  // throw.
  EXPECT_EQ(capture.Count("bad setter"), 1);
}

// Turns the outcome into 1 for completed and 0 for killed. Callers start from -1, which means not
// resumed yet.
Task<void> AwaitTween(Tween tw, int* result) {
  *result = (co_await tw) ? 1 : 0;
}

TEST_F(TweenControl, AwaitingGivesCompletedOrKilled) {
  int done = -1, killed = -1, alreadyKilled = -1, empty = -1;
  Tween a = MoveTo(child->transform(), Vec3(1, 0, 0), 0.3f);
  Tween b = MoveTo(other->transform(), Vec3(1, 0, 0), 0.3f);
  Task<void> ta = AwaitTween(a, &done);
  Task<void> tb = AwaitTween(b, &killed);
  // Two frames of a 0.3 s tween, so both awaits are still pending.
  engine.RunFrames(2);
  KillTweens(other);
  EXPECT_EQ(killed, -1);  // resumed at the tween step, not inside the kill
  engine.Frame();
  EXPECT_EQ(killed, 0);
  engine.RunSeconds(0.5);
  EXPECT_EQ(done, 1);

  Tween c = TweenValue(0, 1, 1, {});
  c.Kill();
  Task<void> tc = AwaitTween(c, &alreadyKilled);
  EXPECT_EQ(alreadyKilled, 0);  // at once, no hang
  // An empty handle has nothing to wait for and gives the same answer as a killed tween.
  Task<void> td = AwaitTween(Tween(), &empty);
  EXPECT_EQ(empty, 0);
}

TEST_F(TweenControl, AwaitingATweenWhoseObjectIsDestroyedEnds) {
  int result = -1;
  Task<void> task = AwaitTween(ScaleTo(child->transform(), 0.f, 5), &result);
  engine.Frame();
  // child is destroyed along with root, which ends its tween long before the five seconds are
  // over.
  GameObject::Destroy(root);
  engine.Frame();
  EXPECT_EQ(result, 0);
}

// Keeps the three outcomes apart: a killed tween returns false, while a cancelled token throws.
Task<void> AwaitWithToken(Tween tw, CancellationToken token, bool killOnCancel, std::string* out) {
  try {
    const bool completed = co_await tw.AwaitCompletion(token, killOnCancel);
    *out = completed ? "completed" : "killed";
  } catch (const OperationCanceledException&) {
    *out = "cancelled";
  }
}

TEST_F(TweenControl, ACancelledAwaitThrowsAndKillsTheTweenOnlyWhenAsked) {
  for (const bool killOnCancel : {false, true}) {
    SCOPED_TRACE(killOnCancel);
    CancellationTokenSource cts;
    std::string out;
    Tween tw = TweenValue(0, 1, 1, {});
    Task<void> task = AwaitWithToken(tw, cts.Token(), killOnCancel, &out);
    engine.RunFrames(3);
    cts.Cancel();
    engine.Frame();
    EXPECT_EQ(out, "cancelled");
    // The token ends the wait in both passes; the tween itself goes on unless killOnCancel was
    // set.
    EXPECT_EQ(tw.IsActive(), !killOnCancel);
    // Ends the tween that the first pass leaves running, so it does not live on into the next one.
    tw.Kill();
  }
  // Cancelled before the await: no suspension at all.
  CancellationTokenSource cts;
  cts.Cancel();
  std::string out;
  Task<void> task = AwaitWithToken(TweenValue(0, 1, 1, {}), cts.Token(), false, &out);
  EXPECT_EQ(out, "cancelled");
  // A token that stays quiet changes nothing.
  CancellationTokenSource quiet;
  // `out` still holds "cancelled" from the step before, so the check below sees a real change.
  Task<void> finished = AwaitWithToken(TweenValue(0, 1, 0.1f, {}), quiet.Token(), false, &out);
  engine.RunSeconds(0.2);
  EXPECT_EQ(out, "completed");
}

TEST_F(TweenControl, DelayedCallsRunOnceAfterTheirTime) {
  int calls = 0;
  DelayedCall(0.6f, [&] { ++calls; }, root);
  // 0.55 s and then 0.65 s lie on either side of the 0.6 s delay.
  engine.RunSeconds(0.55);
  EXPECT_EQ(calls, 0);
  engine.RunSeconds(0.1);
  EXPECT_EQ(calls, 1);
  engine.RunSeconds(1);
  EXPECT_EQ(calls, 1);

  // Game time: a paused game holds them.
  engine.time().SetTimeScale(0);
  DelayedCall(0.1f, [&] { ++calls; });
  engine.RunFrames(30);
  EXPECT_EQ(calls, 1);
  engine.time().SetTimeScale(1);
  // Ten frames are about 0.17 s, enough for the 0.1 s delay once time moves again.
  engine.RunFrames(10);
  EXPECT_EQ(calls, 2);
}

TEST_F(TweenControl, PausedTweensHoldTheirPlace) {
  float v = 0;
  Tween tw = TweenValue(0, 1, 0.5f, [&](float x) { v = x; }).SetEase(Ease::Linear);
  engine.RunFrames(10);
  tw.Pause();
  const float held = v;
  // A full second, twice the tween's length: time spent paused must not count.
  engine.RunFrames(60);
  EXPECT_EQ(v, held);
  EXPECT_TRUE(tw.IsActive());
  tw.Play();
  // Thirty frames are half a second, the tween's whole length, so with the ten before the pause it
  // must end.
  engine.RunFrames(30);
  EXPECT_TRUE(tw.IsCompleted());
}

TEST(TweenShutdown, AwaitersAreReleasedWhenTheEngineGoes) {
  int result = -1;
  {
    Engine engine;
    GameObject* go = GameObject::Create("piece");
    // Ten seconds cannot pass in one frame, so the 0 below comes from the engine's destruction.
    // `result` lies outside the block because the coroutine writes it during that destruction.
    AwaitTween(MoveTo(go->transform(), Vec3(1, 1, 0), 10), &result).Forget();
    engine.Frame();
  }
  EXPECT_EQ(result, 0);  // killed, the frame freed (checked under the sanitizer)
}

}  // namespace
