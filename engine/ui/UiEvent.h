#pragma once
// A list of listeners called in order by Invoke: the click of a button, the change of a toggle or
// a slider. Listeners added during an Invoke wait for the next one; listeners removed during it
// are not called. A listener that throws is logged and the others still run.

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener.
  int AddListener(Listener fn) {
    auto e = std::make_shared<Entry>();
    e->id = nextId_++;
    e->fn = std::move(fn);
    entries_.push_back(e);
    return e->id;
  }
  void RemoveListener(int id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if ((*it)->id == id) {
        (*it)->removed = true;
        entries_.erase(it);
        return;
      }
  }
  void RemoveAllListeners() {
    for (auto& e : entries_) e->removed = true;
    entries_.clear();
  }
  int listenerCount() const { return static_cast<int>(entries_.size()); }

  void Invoke(Args... args) {
    const std::vector<std::shared_ptr<Entry>> now = entries_;
    for (const auto& e : now) {
      if (e->removed || !e->fn) continue;
      try {
        e->fn(args...);
      } catch (const std::exception& ex) {
        log::Error("an event listener failed: {}", ex.what());
      }
    }
  }

 private:
  struct Entry {
    int id = 0;
    bool removed = false;
    Listener fn;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  int nextId_ = 1;
};

}  // namespace eng
