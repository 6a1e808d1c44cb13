/*
 * Keeps an ordered list of loaded scenes plus a separate persistent one, and fills new scenes by
 * running builders registered by name. A load creates the scene, makes it active and then runs its
 * builder inside a BuildScope, so components wake only after the builder returns. Teardown
 * destroys roots from the back until none remain, which needs GameObject::Destroy to take each
 * root out of its scene at once.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"

namespace eng {

Scene::~Scene() {
  // Normally empty by now: the manager destroys the roots before it drops the scene.
  while (!roots_.empty()) GameObject::Destroy(roots_.back().get());
}

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
  loaded_.push_back(std::make_unique<Scene>("Main"));
  active_ = loaded_.back().get();
}

SceneManager::~SceneManager() { DestroyAll(); }

void SceneManager::Register(std::string name, Builder build) {
  for (auto& [n, b] : builders_)
    if (n == name) {
      // Registering a name again replaces its builder, so a name has at most one entry.
      b = std::move(build);
      return;
    }
  builders_.emplace_back(std::move(name), std::move(build));
}

bool SceneManager::IsRegistered(std::string_view name) const {
  return std::any_of(builders_.begin(), builders_.end(), [&](auto& p) { return p.first == name; });
}

bool SceneManager::Build(std::string_view name) {
  const Builder* builder = nullptr;
  for (auto& [n, b] : builders_)
    if (n == name) builder = &b;
  if (!builder) {
    log::Error("no scene named '{}' is registered", name);
    return false;
  }
  loaded_.push_back(std::make_unique<Scene>(std::string(name)));
  Scene* s = loaded_.back().get();
  active_ = s;
  BuildScope scope;
  (*builder)(*s);
  return true;
}

bool SceneManager::LoadScene(std::string_view name) {
  // An unknown name is turned away before anything is unloaded; Build logs it and returns false.
  if (!IsRegistered(name)) return Build(name);
  std::vector<std::unique_ptr<Scene>> old;
  old.swap(loaded_);
  // The new scene becomes active before the old objects go, so objects made in OnDestroy land in it.
  loaded_.push_back(std::make_unique<Scene>(std::string(name)));
  active_ = loaded_.back().get();
  for (auto& s : old)
    while (!s->roots_.empty()) GameObject::Destroy(s->roots_.back().get());
  old.clear();
  Scene* s = active_;
  const Builder* builder = nullptr;
  for (auto& [n, b] : builders_)
    if (n == name) builder = &b;
  BuildScope scope;
  (*builder)(*s);
  return true;
}

// The added scene also becomes the active one, since Build sets active_ before running the
// builder.
bool SceneManager::LoadSceneAdditive(std::string_view name) { return Build(name); }

void SceneManager::UnloadScene(std::string_view name) {
  for (auto it = loaded_.begin(); it != loaded_.end(); ++it) {
    if ((*it)->name() != name) continue;
    std::unique_ptr<Scene> s = std::move(*it);
    // Off the list before its objects go, so destroy hooks that search the loaded scenes no longer
    // find it. When several scenes share the name, only the earliest loaded one is unloaded.
    loaded_.erase(it);
    while (!s->roots_.empty()) GameObject::Destroy(s->roots_.back().get());
    if (active_ == s.get()) {
      // active_ must not keep pointing at the scene about to be freed; a new empty Main takes over
      // when no other is left.
      if (loaded_.empty()) loaded_.push_back(std::make_unique<Scene>("Main"));
      active_ = loaded_.front().get();
    }
    return;
  }
}

Scene* SceneManager::ActiveScene() {
  if (!active_) {
    if (loaded_.empty()) loaded_.push_back(std::make_unique<Scene>("Main"));
    active_ = loaded_.front().get();
  }
  return active_;
}

Scene* SceneManager::GetScene(std::string_view name) const {
  for (auto& s : loaded_)
    if (s->name() == name) return s.get();
  if (persistent_->name() == name) return persistent_.get();
  return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : loaded_) out.push_back(s.get());
  out.push_back(persistent_.get());
  return out;
}

// Empties the scenes without removing them, so active_ stays valid; persistent roots go last.
void SceneManager::DestroyAll() {
  for (auto& s : loaded_)
    while (!s->roots_.empty()) GameObject::Destroy(s->roots_.back().get());
  while (!persistent_->roots_.empty()) GameObject::Destroy(persistent_->roots_.back().get());
}

}  // namespace eng
