#pragma once
// A stream that pushes every value given to OnNext to its subscribers; it keeps nothing, so a late
// subscriber hears only later values.
//
//   Subject<int> coinsChanged;
//   coinsChanged.Subscribe([](const int& n) { ... }).AddTo(this);
//   coinsChanged.OnNext(120);

#include <functional>
#include <memory>

#include "engine/reactive/Observable.h"

namespace eng {

template <class T>
class Subject final : public Observable<T> {
 public:
  Subject() : observers_(std::make_shared<detail::ObserverList<T>>()) {}
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  Subscription Subscribe(std::function<void(const T&)> onNext) override {
    return observers_->Add(std::move(onNext));
  }
  // Calls the subscribers with `value`, synchronously, in subscription order. A subscriber may
  // publish again; that value reaches everyone before this call goes on.
  void OnNext(const T& value) {
    auto list = observers_;  // stays while the subscribers run, even if this subject goes
    list->Notify(value, [] { return false; });
  }
  size_t ObserverCount() const { return observers_->Count(); }
  bool HasObservers() const { return ObserverCount() > 0; }

 private:
  std::shared_ptr<detail::ObserverList<T>> observers_;
};

}  // namespace eng
