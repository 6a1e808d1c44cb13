#pragma once
// Actions posted from anywhere (other threads included) and run on the frame loop, in order,
// after the update step of the next frame.

#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class MainThreadQueue {
 public:
  void Post(std::function<void()> action) {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back(std::move(action));
  }
  // Runs the actions posted before this call; actions they post run next frame.
  void RunPending();
  size_t PendingCount() {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_.size();
  }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace eng
