#pragma once
// Task<T>: an eagerly started C++20 coroutine. Calling a coroutine runs it synchronously up to its
// first real suspension; `co_await task` resumes the caller when the task completes and rethrows its
// error. A Task that is dropped (or Forget()-ten) before it finishes keeps running on its own and
// logs its error instead of losing it.

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "engine/tasks/Cancellation.h"

namespace eng {

namespace detail {
// Logs an error that no caller observed. Cancellations are logged at debug level only.
void ReportUnobservedTaskError(std::exception_ptr e) noexcept;

struct TaskPromiseBase {
  std::coroutine_handle<> continuation;
  std::exception_ptr exception;
  bool detached = false;

  std::suspend_never initial_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { exception = std::current_exception(); }

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
      TaskPromiseBase& p = h.promise();
      if (p.detached) {
        if (p.exception) ReportUnobservedTaskError(p.exception);
        h.destroy();
        return std::noop_coroutine();
      }
      if (p.continuation) return p.continuation;
      return std::noop_coroutine();
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
};
}  // namespace detail

template <class T = void>
class [[nodiscard]] Task;

namespace detail {
template <class T>
struct TaskPromise : TaskPromiseBase {
  std::optional<T> value;
  Task<T> get_return_object() noexcept;
  template <class U>
  void return_value(U&& v) {
    value.emplace(std::forward<U>(v));
  }
};
template <>
struct TaskPromise<void> : TaskPromiseBase {
  Task<void> get_return_object() noexcept;
  void return_void() noexcept {}
};
}  // namespace detail

template <class T>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::TaskPromise<T>;
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : h_(h) {}
  Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      Release();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Release(); }

  bool IsValid() const { return static_cast<bool>(h_); }
  bool IsCompleted() const { return !h_ || h_.done(); }
  bool IsFaulted() const { return h_ && h_.done() && h_.promise().exception; }
  bool IsCanceled() const {
    if (!IsFaulted()) return false;
    try {
      std::rethrow_exception(h_.promise().exception);
    } catch (const OperationCanceledException&) {
      return true;
    } catch (...) {
    }
    return false;
  }

  // Lets the task run on by itself; its error, if any, goes to the log.
  void Forget() { Release(); }

  // Result of a completed task (rethrows its error). Only valid once IsCompleted().
  T GetResult() {
    observed_ = true;
    auto& p = h_.promise();
    if (p.exception) std::rethrow_exception(p.exception);
    if constexpr (!std::is_void_v<T>) return std::move(*p.value);
  }

  bool await_ready() const noexcept { return !h_ || h_.done(); }
  void await_suspend(std::coroutine_handle<> caller) noexcept { h_.promise().continuation = caller; }
  T await_resume() {
    if constexpr (std::is_void_v<T>) {
      if (h_) GetResult();
    } else {
      return GetResult();
    }
  }

 private:
  void Release() {
    if (!h_) return;
    if (h_.done()) {
      // Completed with an error that nobody read: report it rather than lose it.
      if (h_.promise().exception && !observed_) detail::ReportUnobservedTaskError(h_.promise().exception);
      h_.destroy();
    } else {
      h_.promise().detached = true;
    }
    h_ = {};
  }
  Handle h_{};
  bool observed_ = false;
};

template <class T>
Task<T> detail::TaskPromise<T>::get_return_object() noexcept {
  return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline Task<void> detail::TaskPromise<void>::get_return_object() noexcept {
  return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}

// A task that is already complete.
inline Task<void> CompletedTask() { co_return; }
template <class T>
Task<T> FromResult(T v) {
  co_return v;
}

}  // namespace eng
