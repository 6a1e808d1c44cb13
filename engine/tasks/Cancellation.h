#pragma once
// Cancellation sources and tokens. A token is a cheap copyable view of a source; waits poll it on
// the frame loop, callbacks registered on it run when the source is cancelled.

#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

// Thrown out of a wait whose token was cancelled; ends the awaiting task "quietly" when not caught.
struct OperationCanceledException : std::exception {
  const char* what() const noexcept override { return "operation cancelled"; }
};

namespace detail {
struct CancelState {
  bool cancelled = false;
  std::vector<std::weak_ptr<CancelState>> linked;  // sources that cancel together with this one
  std::vector<std::pair<int, std::function<void()>>> callbacks;
  int nextCallbackId = 1;
  void Cancel();
};
}  // namespace detail

class CancellationToken {
 public:
  CancellationToken() = default;  // never cancelled
  static CancellationToken None() { return {}; }

  bool IsCancellationRequested() const { return state_ && state_->cancelled; }
  bool CanBeCanceled() const { return state_ != nullptr; }
  void ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
  }
  // Runs `fn` when the source is cancelled (at once when it already is). Returns an id for Unregister.
  int Register(std::function<void()> fn) const;
  void Unregister(int id) const;

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<detail::CancelState> s) : state_(std::move(s)) {}
  std::shared_ptr<detail::CancelState> state_;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource() : state_(std::make_shared<detail::CancelState>()) {}
  // A source that is cancelled when any of the given tokens is.
  static CancellationTokenSource CreateLinked(const CancellationToken& a,
                                              const CancellationToken& b = {});

  void Cancel() { state_->Cancel(); }
  bool IsCancellationRequested() const { return state_->cancelled; }
  CancellationToken Token() const { return CancellationToken(state_); }

 private:
  std::shared_ptr<detail::CancelState> state_;
};

}  // namespace eng
