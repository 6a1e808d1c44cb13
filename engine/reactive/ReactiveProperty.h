#pragma once
// A value that tells its subscribers when it changes. Subscribing calls the subscriber at once with
// the current value, then with every change. By default setting an equal value says nothing; a
// property made with NotifyOnEverySet (or SetValueAndForceNotify) tells every set.
//
//   ReactiveProperty<int> progress{0};
//   progress.Subscribe([this](const int& v) { label->SetText(...); }).AddTo(this);
//   progress.SetValue(3);
//
// A subscriber that sets the value again starts a new round with the newer value; the older round
// stops there, so nobody hears an outdated value after a newer one.

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

#include "engine/reactive/Observable.h"

namespace eng {

enum class ReactiveNotify {
  OnChange,    // only when the new value differs from the old one
  OnEverySet,  // every SetValue
};

template <class T>
class ReactiveProperty final : public ReadOnlyReactiveProperty<T> {
 public:
  explicit ReactiveProperty(T initial = T{}, ReactiveNotify mode = ReactiveNotify::OnChange)
      : state_(std::make_shared<State>(std::move(initial))), mode_(mode) {}
  ReactiveProperty(const ReactiveProperty&) = delete;
  ReactiveProperty& operator=(const ReactiveProperty&) = delete;

  const T& Value() const override { return state_->value; }

  void SetValue(T value) {
    if (mode_ == ReactiveNotify::OnChange && Equal(state_->value, value)) return;
    Publish(std::move(value));
  }
  void SetValueAndForceNotify(T value) { Publish(std::move(value)); }

  // Calls `onNext` with the current value now, then with every change.
  Subscription Subscribe(std::function<void(const T&)> onNext) override {
    auto st = state_;
    Subscription sub = st->observers->Add(std::move(onNext));
    const T current = st->value;
    st->observers->CallNewest(current);
    return sub;
  }
  // Only the changes from now on.
  Subscription SubscribeChanges(std::function<void(const T&)> onNext) {
    return state_->observers->Add(std::move(onNext));
  }

  size_t ObserverCount() const { return state_->observers->Count(); }

 private:
  struct State {
    explicit State(T v) : value(std::move(v)) {}
    T value;
    unsigned long version = 0;
    std::shared_ptr<detail::ObserverList<T>> observers = std::make_shared<detail::ObserverList<T>>();
  };

  static bool Equal(const T& a, const T& b) {
    if constexpr (std::equality_comparable<T>)
      return a == b;
    else
      return false;
  }

  void Publish(T value) {
    auto st = state_;  // stays while the subscribers run, even if this property goes
    st->value = std::move(value);
    const unsigned long version = ++st->version;
    // The round hands out a copy: the stored value may change under a running subscriber.
    const T current = st->value;
    st->observers->Notify(current, [&st, version] { return st->version != version; });
  }

  std::shared_ptr<State> state_;
  ReactiveNotify mode_;
};

}  // namespace eng
