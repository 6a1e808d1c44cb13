/*
 * Ends a stream registration once, whether the handle, an explicit Dispose or an owner's
 * destruction comes first. The handle and the callbacks registered with owners share one State, so
 * whichever acts first leaves the others nothing to do. Tying to an owner marks the State as
 * handed over, and from then on the handle's destructor and assignment leave it running.
 */
#include "engine/reactive/Subscription.h"

#include <exception>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reactive/Observable.h"
#include "engine/tasks/Cancellation.h"

namespace eng {

struct Subscription::State {
  std::function<void()> unsubscribe;
  bool disposed = false;
  bool handedOver = false;
  std::vector<std::pair<CancellationToken, int>> owners;

  void Dispose() {
    if (disposed) return;
    // Set before any outside code runs, so a nested or repeated call returns at once.
    disposed = true;
    for (auto& [token, id] : owners) token.Unregister(id);
    owners.clear();
    auto fn = std::move(unsubscribe);
    unsubscribe = nullptr;
    if (fn) fn();
  }
};

Subscription::Subscription(std::function<void()> unsubscribe) : state_(std::make_shared<State>()) {
  state_->unsubscribe = std::move(unsubscribe);
}

Subscription& Subscription::operator=(Subscription&& o) noexcept {
  if (this != &o) {
    // A handed-over state is only let go here; the owner's callback still holds it.
    if (state_ && !state_->handedOver) state_->Dispose();
    state_ = std::move(o.state_);
  }
  return *this;
}

Subscription::~Subscription() {
  if (state_ && !state_->handedOver) state_->Dispose();
}

void Subscription::Dispose() {
  if (state_) state_->Dispose();
}

bool Subscription::IsDisposed() const { return !state_ || state_->disposed; }

void Subscription::TieTo(const CancellationToken& token) {
  std::shared_ptr<State> s = state_;
  s->handedOver = true;
  // Runs at once when the owner is already gone.
  const int id = token.Register([s] { s->Dispose(); });
  // If Register ran the callback at once, Dispose has already emptied the list and will not do so
  // again, so the id is not stored.
  if (!s->disposed) s->owners.emplace_back(token, id);
}

void Subscription::AddTo(GameObject* owner) {
  if (!state_ || state_->disposed) return;
  if (!owner) {
    log::Warn("subscription handed to a null owner; it ends now");
    state_->handedOver = true;
    state_->Dispose();
    return;
  }
  TieTo(owner->DestroyToken());
}

void Subscription::AddTo(Component* owner) {
  if (owner && state_ && !state_->disposed)
    TieTo(owner->DestroyToken());
  else
    AddTo(static_cast<GameObject*>(nullptr));  // the same warning, or nothing once ended
}

// Rethrows to sort by type: a cancelled operation is dropped without a log line.
void detail::ReportSubscriberError(std::exception_ptr e) noexcept {
  try {
    std::rethrow_exception(e);
  } catch (const OperationCanceledException&) {
  } catch (const std::exception& ex) {
    log::Error("subscriber failed: {}", ex.what());
  } catch (...) {
    log::Error("subscriber failed");
  }
}

}  // namespace eng
