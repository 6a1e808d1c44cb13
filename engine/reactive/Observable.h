#pragma once
// Streams of values pushed to subscribers, on the main thread, synchronously. Subject<T> publishes
// what it is given; ReactiveProperty<T> holds a value and publishes its changes. Scene code that
// only listens takes an Observable<T>& (or a ReadOnlyReactiveProperty<T>&).
//
// Subscribers are called in the order they subscribed. One that subscribes during a notification
// hears from the next value on; one whose subscription ends during a notification is not called
// again, even later in the same round. A subscriber that throws is logged; the others still run.

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/reactive/Subscription.h"

namespace eng {

// The value of a stream that carries no data (an event without arguments).
struct Unit {
  constexpr bool operator==(const Unit&) const = default;
};

template <class T>
class Observable {
 public:
  virtual ~Observable() = default;
  virtual Subscription Subscribe(std::function<void(const T&)> onNext) = 0;
};

template <class T>
class ReadOnlyReactiveProperty : public Observable<T> {
 public:
  virtual const T& Value() const = 0;
};

namespace detail {

void ReportSubscriberError(std::exception_ptr e) noexcept;

template <class T>
class ObserverList : public std::enable_shared_from_this<ObserverList<T>> {
 public:
  Subscription Add(std::function<void(const T&)> fn) {
    auto entry = std::make_shared<Entry>();
    entry->fn = std::move(fn);
    entries_.push_back(entry);
    std::weak_ptr<ObserverList> weakList = this->shared_from_this();
    std::weak_ptr<Entry> weakEntry = entry;
    return Subscription([weakList, weakEntry] {
      auto list = weakList.lock();
      auto e = weakEntry.lock();
      if (list && e) list->Remove(e.get());
    });
  }

  // Calls every subscriber present now with `value`; stops early when `stop()` turns true.
  template <class Stop>
  void Notify(const T& value, Stop stop) {
    auto keep = this->shared_from_this();  // a subscriber may destroy the stream's owner
    ++notifying_;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
      std::shared_ptr<Entry> e = entries_[i];  // the list may grow meanwhile
      if (!e->active) continue;
      try {
        e->fn(value);
      } catch (...) {
        ReportSubscriberError(std::current_exception());
      }
      if (stop()) break;
    }
    if (--notifying_ == 0 && removed_) Compact();
  }

  // Calls the subscriber added last (a property's new subscriber hears the current value).
  void CallNewest(const T& value) {
    if (entries_.empty()) return;
    auto keep = this->shared_from_this();
    std::shared_ptr<Entry> e = entries_.back();
    ++notifying_;
    if (e->active) {
      try {
        e->fn(value);
      } catch (...) {
        ReportSubscriberError(std::current_exception());
      }
    }
    if (--notifying_ == 0 && removed_) Compact();
  }

  size_t Count() const {
    size_t n = 0;
    for (auto& e : entries_)
      if (e->active) ++n;
    return n;
  }

 private:
  struct Entry {
    std::function<void(const T&)> fn;
    bool active = true;
  };

  void Remove(Entry* e) {
    e->active = false;
    removed_ = true;
    // While a round runs the entry (and the function it may be running) stays until the round ends.
    if (notifying_ == 0) Compact();
  }
  void Compact() {
    removed_ = false;
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !e->active; });
  }

  std::vector<std::shared_ptr<Entry>> entries_;
  int notifying_ = 0;
  bool removed_ = false;
};

}  // namespace detail
}  // namespace eng
