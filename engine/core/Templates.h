#pragma once
// Object templates (prefabs): factories registered by name that build an object tree and set the
// values its components need. Instantiate builds inside a BuildScope, so every component of the
// new tree sees its fields already set when it wakes.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/GameObject.h"

namespace eng {

// While one exists, new components wait with Awake/OnEnable; the outermost scope runs them, in
// creation order, when it closes.
class BuildScope {
 public:
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
  static bool Active();
};

class Templates {
 public:
  // Builds the template's tree under `parent` (scene root when null) and returns its root.
  using Factory = std::function<GameObject*(GameObject* parent)>;

  void Register(std::string name, Factory f);
  bool Has(std::string_view name) const;
  // Forgets a template (a build or a test without that screen); false when there was none.
  bool Unregister(std::string_view name) { return factories_.erase(std::string(name)) > 0; }
  // Null (and a logged error) when no template has that name.
  GameObject* Instantiate(std::string_view name, GameObject* parent = nullptr) const;

 private:
  std::unordered_map<std::string, Factory> factories_;
};

}  // namespace eng
