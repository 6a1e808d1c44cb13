/*
 * Pins down when ReactiveProperty and Subject call their subscribers, in what order, and when a
 * Subscription ends. A property hands a new Subscribe callback its present value at once, while a
 * subject delivers only later OnNext calls. The returned handle controls the callback's life:
 * leaving scope, Dispose, reassignment or the end of an AddTo owner stops it. The callbacks record
 * into locals captured by reference, and comparing the whole record proves order as well as count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"

using namespace eng;

namespace {

TEST(ReactiveProperty, SubscribingGivesTheCurrentValueThenEveryChange) {
  ReactiveProperty<int> progress(3);
  std::vector<int> seen;
  Subscription sub = progress.Subscribe([&](const int& v) { seen.push_back(v); });
  progress.SetValue(4);
  progress.SetValue(4);  // no change, no call
  progress.SetValue(6);
  EXPECT_EQ(seen, (std::vector<int>{3, 4, 6}));
  EXPECT_EQ(progress.Value(), 6);

  std::vector<int> changesOnly;
  // SubscribeChanges makes no call on subscribing, so changesOnly is still empty until the forced
  // notification below.
  Subscription later = progress.SubscribeChanges([&](const int& v) { changesOnly.push_back(v); });
  // 6 is already stored, so a plain SetValue would be silent. The forced one reaches both
  // subscribers: seen grows from {3, 4, 6} to four entries.
  progress.SetValueAndForceNotify(6);
  EXPECT_EQ(changesOnly, (std::vector<int>{6}));
  EXPECT_EQ(seen.back(), 6);
  EXPECT_EQ(seen.size(), 4u);
}

TEST(ReactiveProperty, EverySetModeTellsEqualValuesToo) {
  ReactiveProperty<bool> active(false, ReactiveNotify::OnEverySet);
  int calls = 0;
  Subscription sub = active.Subscribe([&](const bool&) { ++calls; });
  active.SetValue(false);
  active.SetValue(false);
  // One call on subscribing plus one for each equal set. In the default mode the count would stay
  // at 1.
  EXPECT_EQ(calls, 3);
}

TEST(ReactiveProperty, ASubscriberThatSetsTheValueLeavesNobodyWithAnOutdatedOne) {
  ReactiveProperty<int> level(0);
  std::vector<std::string> log;
  // The first subscriber clamps the value to 10; the later one must end on 10, not on the raw 15.
  Subscription clamp = level.Subscribe([&](const int& v) {
    log.push_back("clamp " + std::to_string(v));
    if (v > 10) level.SetValue(10);
  });
  std::optional<int> lastSeen;
  Subscription view = level.Subscribe([&](const int& v) {
    log.push_back("view " + std::to_string(v));
    lastSeen = v;
  });
  // clamp was subscribed first, so it gets 15 before view does and sets 10 from inside its own
  // call. Both then receive 10, and view is never given the outdated 15, which is why the log has
  // no "view 15".
  level.SetValue(15);
  EXPECT_EQ(level.Value(), 10);
  EXPECT_EQ(lastSeen, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"clamp 0", "view 0", "clamp 15", "clamp 10", "view 10"}));
}

TEST(ReactiveProperty, HoldsSceneObjectsByWeakHandle) {
  // The shared "current tooltip": a destroyed object reads as empty.
  Engine engine;
  ReactiveProperty<Ref<GameObject>> current;
  GameObject* a = GameObject::Create("tooltipA");
  GameObject* hidden = nullptr;
  Subscription sub = current.Subscribe([&](const Ref<GameObject>& shown) {
    // An empty handle differs from a and so sets hidden; showing a leaves hidden alone.
    if (shown.get() != a) hidden = a;
  });
  EXPECT_EQ(hidden, a);  // the current (empty) value at once
  hidden = nullptr;
  current.SetValue(a);
  EXPECT_EQ(hidden, nullptr);
  current.SetValue(a);  // same object: nothing
  GameObject::Destroy(a);
  // Nobody cleared the property. The stored Ref itself turns false once its target is destroyed,
  // with no frame run in between.
  EXPECT_FALSE(current.Value());
}

TEST(Subject, PublishesInOrderAndReplaysNothing) {
  Subject<int> coins;
  std::vector<std::string> seen;
  coins.OnNext(5);  // nobody there yet
  Subscription a = coins.Subscribe([&](const int& v) { seen.push_back("a" + std::to_string(v)); });
  Subscription b = coins.Subscribe([&](const int& v) { seen.push_back("b" + std::to_string(v)); });
  coins.OnNext(10);
  b.Dispose();
  coins.OnNext(20);
  EXPECT_EQ(seen, (std::vector<std::string>{"a10", "b10", "a20"}));
  EXPECT_EQ(coins.ObserverCount(), 1u);
  {
    // The handle's destructor ends this subscription at the closing brace, so the count falls from
    // 2 to 1 and the 30 below reaches only a.
    Subscription scoped = coins.Subscribe([&](const int&) { seen.push_back("scoped"); });
    EXPECT_EQ(coins.ObserverCount(), 2u);
  }
  coins.OnNext(30);
  EXPECT_EQ(seen.back(), "a30");
  EXPECT_EQ(coins.ObserverCount(), 1u);
}

TEST(Subject, SubscribersChangingDuringANotificationAreSafe) {
  Subject<Unit> changed;
  std::vector<std::string> seen;
  // These handles are declared ahead of the callbacks because the lambdas capture them by
  // reference and use them before or while they are assigned.
  Subscription third;
  Subscription added;
  Subscription self;
  Subscription first = changed.Subscribe([&](const Unit&) {
    seen.push_back("first");
    third.Dispose();  // not yet reached: must not be called
    // In the first pass added is still an empty handle, which counts as disposed, and seen holds
    // one entry, so the code goes on to subscribe. In the second pass added is live and the
    // callback returns here, which prevents a second "added" subscriber.
    if (!added.IsDisposed() || seen.size() > 1) return;
    // A subscriber added during a pass is first called in the next one: the first OnNext gives
    // {"first", "self"}, the second {"first", "added"}.
    added = changed.Subscribe([&](const Unit&) { seen.push_back("added"); });
  });
  self = changed.Subscribe([&](const Unit&) {
    seen.push_back("self");
    self.Dispose();  // ends its own subscription while it runs
  });
  third = changed.Subscribe([&](const Unit&) { seen.push_back("third"); });
  changed.OnNext({});
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "self"}));
  seen.clear();
  changed.OnNext({});
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "added"}));
}

TEST(Subject, TheSubjectMayGoDuringItsOwnNotification) {
  auto owner = std::make_unique<Subject<int>>();
  int after = 0;
  // Destroys the subject while its OnNext is still on the stack. The pass already begun carries on
  // to the later subscriber, so after ends at 1.
  Subscription killer = owner->Subscribe([&](const int&) { owner.reset(); });
  Subscription later = owner->Subscribe([&](const int&) { ++after; });
  owner->OnNext(1);  // must not touch freed memory (checked under the sanitizer)
  EXPECT_FALSE(owner);
  EXPECT_EQ(after, 1);
  later.Dispose();  // the subject is gone: nothing to do
}

TEST(Subject, AThrowingSubscriberIsLoggedAndTheOthersStillRun) {
  log::LogCapture capture;
  Subject<int> s;
  int reached = 0;
  // Subscribed ahead of the good one, so that reached == 7 proves the exception did not cut the
  // pass short.
  Subscription bad = s.Subscribe([](const int&) { throw std::runtime_error("broken handler"); });
  Subscription good = s.Subscribe([&](const int& v) { reached = v; });
  s.OnNext(7);
  EXPECT_EQ(reached, 7);
  EXPECT_TRUE(capture.Contains("broken handler"));
}

// An empty component, needed only as an owner that can be destroyed separately from its
// GameObject.
class Listener : public Component {};

TEST(SubscriptionOwner, EndsWhenTheOwnerIsDestroyed) {
  Engine engine;
  Subject<int> s;
  int byObject = 0, byComponent = 0, byChild = 0;
  GameObject* popup = GameObject::Create("popup");
  GameObject* row = GameObject::Create("row", popup);
  Listener* listener = popup->AddComponent<Listener>();
  // The handle returned by Subscribe is a temporary that dies at the end of the statement. AddTo
  // must keep the subscription going past that point, until the owner is destroyed.
  s.Subscribe([&](const int&) { ++byObject; }).AddTo(popup);
  s.Subscribe([&](const int&) { ++byComponent; }).AddTo(listener);
  s.Subscribe([&](const int&) { ++byChild; }).AddTo(row);
  s.OnNext(1);
  // Destroys the component alone: byComponent stops at 1, while popup and row still get the 2.
  GameObject::Destroy(listener);
  s.OnNext(2);
  GameObject::Destroy(popup);  // its child goes with it
  s.OnNext(3);
  EXPECT_EQ(byObject, 2);
  EXPECT_EQ(byComponent, 1);
  EXPECT_EQ(byChild, 2);
  EXPECT_EQ(s.ObserverCount(), 0u);
}

TEST(SubscriptionOwner, AGoneOwnerEndsItAtOnceAndDisposeStillWorks) {
  Engine engine;
  log::LogCapture capture;
  Subject<int> s;
  GameObject* gone = GameObject::Create("gone");
  GameObject::Destroy(gone);
  s.Subscribe([](const int&) {}).AddTo(gone);
  // The cast gives the null pointer a type, since AddTo takes components as well as objects.
  s.Subscribe([](const int&) {}).AddTo(static_cast<GameObject*>(nullptr));
  EXPECT_EQ(s.ObserverCount(), 0u);
  EXPECT_TRUE(capture.Contains("null owner"));

  GameObject* owner = GameObject::Create("owner");
  Subscription sub = s.Subscribe([](const int&) {});
  sub.AddTo(owner);
  EXPECT_EQ(s.ObserverCount(), 1u);
  sub.Dispose();  // earlier than the owner
  EXPECT_EQ(s.ObserverCount(), 0u);
  // The owner outlived its subscription, so its destruction and the frame after it must cope with
  // one that is already over.
  GameObject::Destroy(owner);
  engine.Frame();
}

TEST(SubscriptionOwner, ReassigningAHandleEndsTheOldSubscription) {
  Subject<int> s;
  Subscription sub = s.Subscribe([](const int&) {});
  // The new subscription is made before the assignment ends the old one, so both exist for a
  // moment. Afterwards just one is counted.
  sub = s.Subscribe([](const int&) {});
  EXPECT_EQ(s.ObserverCount(), 1u);
  sub = Subscription();
  EXPECT_EQ(s.ObserverCount(), 0u);
  EXPECT_TRUE(sub.IsDisposed());
}

}  // namespace
