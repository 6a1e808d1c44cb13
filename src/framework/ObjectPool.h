#pragma once
// A pool of inactive copies of one object template. Pieces, effects and one-shot sound sources are
// taken from pools and given back instead of being created and destroyed during play; a pool grows
// by one copy whenever it is asked while empty.

#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"

class ObjectPool : public eng::Component {
 public:
  using Factory = std::function<eng::GameObject*(eng::GameObject* parent)>;

  // What the pool copies: a template registered with the engine by name, or a factory that builds
  // the copy's tree under the given parent and returns its root.
  struct Template {
    Template() = default;
    Template(std::string templateName) : name(std::move(templateName)) {}
    Template(const char* templateName) : name(templateName) {}
    template <class F>
      requires std::is_invocable_r_v<eng::GameObject*, F, eng::GameObject*>
    Template(F f) : factory(std::move(f)) {}
    bool empty() const { return name.empty() && !factory; }
    std::string name;
    Factory factory;
  };

  Template objectTemplate;
  int initialSize = 0;
  // Idle copies, newest on top (the back). Changed only by the pool's own calls.
  std::vector<eng::Ref<eng::GameObject>> instances;

  // Makes `initialSize` idle copies.
  void Initialize();
  // An active copy: the newest idle one, or a new one when none is idle. Null (and a logged error)
  // only when the template makes no object.
  eng::GameObject* GetObject();
  // Deactivates a copy, ends its tweens and delayed calls, and keeps it for reuse (once, however
  // often it is returned).
  void ReturnObject(eng::GameObject* obj);
  // Takes back every copy this pool handed out, wherever it now sits in the object tree, and any
  // other pooled object found active under the pool's own object (that one goes to its own pool).
  void Reset();
  // A new copy of the template, a child of the pool's object at the template's world position.
  eng::GameObject* CreateInstance();

  // Copies made by this pool that still exist, idle or in use.
  int CopyCount();

  // Every pool on the object and its descendants, active or not, in the order of a depth-first
  // walk (an object's own components before its children's).
  static std::vector<eng::Ref<ObjectPool>> AllUnder(eng::GameObject* root);

 private:
  bool IsIdle(const eng::GameObject* obj) const;
  void ForgetDestroyed();
  // The pooled objects of other pools standing active at or under `go`, in walk order.
  void CollectStrangers(const eng::GameObject* go, std::vector<eng::Ref<class PooledObject>>& out) const;

  std::vector<eng::Ref<eng::GameObject>> made_;
};
