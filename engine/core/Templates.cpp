/*
 * Delays component wake-up while object trees are built: the engine holds a depth count and a
 * pending list, and the outermost scope drains the list as it closes. Instantiate opens such a
 * scope around the factory call.
 */
#include "engine/core/Templates.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

BuildScope::BuildScope() { ++Engine::Get().buildDepth_; }

BuildScope::~BuildScope() {
  Engine& e = Engine::Get();
  if (--e.buildDepth_ > 0) return;
  // Wake what was built, in creation order; what these hooks create wakes at once.
  std::vector<Ref<Component>> pending;
  pending.reserve(e.pendingAwake_.size());
  for (Component* c : e.pendingAwake_) pending.emplace_back(c);
  // Emptied before the hooks run, since a hook may open its own scope, which fills and drains this
  // list again.
  e.pendingAwake_.clear();
  for (auto& r : pending) {
    Component* c = r.get();
    // An earlier hook may have destroyed this component; the Ref then yields null.
    if (!c) continue;
    c->awakeQueued_ = false;
    if (c->gameObject()->activeInHierarchy()) {
      c->RunAwake();
      c->RefreshEnabled();
    }
  }
}

bool BuildScope::Active() {
  Engine* e = Engine::TryGet();
  return e && e->buildDepth_ > 0;
}

void Templates::Register(std::string name, Factory f) { factories_[std::move(name)] = std::move(f); }

bool Templates::Has(std::string_view name) const { return factories_.count(std::string(name)) > 0; }

GameObject* Templates::Instantiate(std::string_view name, GameObject* parent) const {
  auto it = factories_.find(std::string(name));
  if (it == factories_.end()) {
    log::Error("no object template named '{}'", name);
    return nullptr;
  }
  BuildScope scope;
  return it->second(parent);
}

}  // namespace eng
