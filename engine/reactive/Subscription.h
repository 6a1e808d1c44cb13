#pragma once
// A subscription to a stream (Subject, ReactiveProperty). It ends when Dispose() is called, when the
// handle goes out of scope, or, once handed to an owner with AddTo, when the owner is destroyed.
//
//   coins.Subscribe([this](const int& n) { Show(n); }).AddTo(this);   // ends with this component
//   sub_ = board->onSwapAvailablesChanged.Subscribe(...);              // ends with the member

#include <functional>
#include <memory>
#include <utility>

namespace eng {

class GameObject;
class Component;
class CancellationToken;

class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> unsubscribe);
  Subscription(Subscription&& o) noexcept : state_(std::move(o.state_)) {}
  // Ends the subscription held so far, then takes the other one.
  Subscription& operator=(Subscription&& o) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  // Ends the subscription unless it was handed to an owner.
  ~Subscription();

  // Ends it now; safe to call more than once, also from inside the subscriber's own call.
  void Dispose();
  // True for an ended subscription and for an empty handle.
  bool IsDisposed() const;

  // Ties the subscription to the owner's lifetime: it ends when the owner is destroyed (at once when
  // the owner is null or already destroyed). The handle no longer ends it when it goes, but Dispose
  // still works.
  void AddTo(GameObject* owner);
  void AddTo(Component* owner);

 private:
  struct State;
  void TieTo(const CancellationToken& token);
  std::shared_ptr<State> state_;
};

}  // namespace eng
