/*
 * Spreads a cancellation from one shared state to its callbacks, then to the linked states, which
 * are held weakly so that a link keeps no source alive.
 */
#include "engine/tasks/Cancellation.h"

#include <algorithm>

namespace eng {

void detail::CancelState::Cancel() {
  if (cancelled) return;
  cancelled = true;
  // The flag is set and both lists are moved out first, so a callback that cancels, registers or
  // unregisters can't change the list being walked.
  auto cbs = std::move(callbacks);
  callbacks.clear();
  auto children = std::move(linked);
  linked.clear();
  for (auto& [id, fn] : cbs) fn();
  for (auto& w : children)
    if (auto c = w.lock()) c->Cancel();
}

int CancellationToken::Register(std::function<void()> fn) const {
  // Ids start at 1; 0 means nothing was stored, and Unregister ignores it.
  if (!state_) return 0;
  if (state_->cancelled) {
    fn();
    return 0;
  }
  const int id = state_->nextCallbackId++;
  state_->callbacks.emplace_back(id, std::move(fn));
  return id;
}

void CancellationToken::Unregister(int id) const {
  if (!state_ || id == 0) return;
  auto& v = state_->callbacks;
  v.erase(std::remove_if(v.begin(), v.end(), [id](auto& p) { return p.first == id; }), v.end());
}

CancellationTokenSource CancellationTokenSource::CreateLinked(const CancellationToken& a,
                                                              const CancellationToken& b) {
  CancellationTokenSource src;
  for (const CancellationToken* t : {&a, &b}) {
    if (!t->state_) continue;
    if (t->state_->cancelled) {
      src.Cancel();
      continue;
    }
    auto& links = t->state_->linked;
    // With 16 links of which 10 have expired, 6 stay and the new one makes 7.
    if (links.size() >= 16)  // drop links of sources that are gone, so long-lived tokens stay small
      links.erase(std::remove_if(links.begin(), links.end(), [](auto& w) { return w.expired(); }),
                  links.end());
    links.push_back(src.state_);
  }
  return src;
}

}  // namespace eng
