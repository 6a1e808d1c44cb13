#pragma once
// A scene object: name, tag, layer, active flag, a Transform, its components and its children, all
// owned by it. Destroy() detaches it at once, turns every handle to it (and to its components and
// descendants) null, and frees the memory at the end of the frame.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;

class GameObject final : public Object {
 public:
  // Creates an object under `parent`, or at the root of the active scene when parent is null.
  static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
  // Destroys an object with its components and children. Safe on null and on destroyed objects.
  static void Destroy(GameObject* go);
  // Removes one component (the object stays).
  static void Destroy(Component* c);
  // Finds an active object by name in the loaded scenes (depth first, roots in order).
  static GameObject* Find(std::string_view name);
  // Keeps a root object alive across scene loads.
  static void DontDestroyOnLoad(GameObject* go);

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void SetLayer(int l) { layer_ = l; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);

  Transform* transform() { return transform_; }
  const Transform* transform() const { return transform_; }
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  Scene* scene() const { return scene_; }
  bool IsDestroyed() const { return destroyed_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }

  // Remembers its answers per type until a component is added or destroyed: a failed
  // dynamic_cast walks the whole class tree, and the board asks its pieces many times a frame.
  template <class T>
  T* GetComponent() const {
    const std::type_info* key = &typeid(T);
    for (const Lookup& l : lookups_)
      if (l.type == key) return static_cast<T*>(l.found);
    T* found = nullptr;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) {
          found = t;
          break;
        }
    if (lookups_.size() < kMaxLookups) lookups_.push_back({key, const_cast<void*>(static_cast<const void*>(found))});
    return found;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Depth first, this object first; inactive objects only when includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
      if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  CancellationToken DestroyToken();

 private:
  friend class Transform;
  friend class Component;
  friend class Scene;
  friend class SceneManager;
  friend class Engine;
  explicit GameObject(std::string name);

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& ch : children_) ch->CollectInChildren(out, includeInactive);
  }

  void Attach(std::unique_ptr<Component> c);
  void UpdateActiveInHierarchy(bool parentActive);
  void MarkDestroyedRecursive();
  std::unique_ptr<GameObject> DetachFromOwner();
  void SetSceneRecursive(Scene* s);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  // GetComponent's answers (null ones too); emptied whenever components_ changes.
  struct Lookup {
    const std::type_info* type;
    void* found;
  };
  static constexpr size_t kMaxLookups = 32;
  mutable std::vector<Lookup> lookups_;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::unique_ptr<CancellationTokenSource> destroySource_;
};

template <class T>
T* Component::GetComponent() const {
  return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace eng
