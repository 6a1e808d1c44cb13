/*
 * Hands out copies of one template and takes them back, switching them on and off instead of
 * creating and destroying them. The list made_ records the copies built here, and instances is the
 * stack of idle ones, so a copy in use is in the first but not in the second. GetObject pops or
 * builds, ReturnObject pushes, and Reset recalls the difference between the lists. Both hold Refs
 * that become null when an object is destroyed, so dead entries have to be skipped or purged.
 */
#include "framework/ObjectPool.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tween.h"
#include "framework/PooledObject.h"

using eng::GameObject;
using eng::Ref;

GameObject* ObjectPool::CreateInstance() {
  GameObject* copy = nullptr;
  {
    // One scope around the template and the marker, so the copy's components wake with both set.
    eng::BuildScope scope;
    // A factory wins over a name when both are set; with neither, copy stays null and the error
    // below is logged.
    if (objectTemplate.factory)
      copy = objectTemplate.factory(nullptr);
    else if (!objectTemplate.name.empty())
      copy = eng::Engine::Get().templates().Instantiate(objectTemplate.name, nullptr);
    if (!copy) {
      eng::log::Error("ObjectPool {}: the template {} made no object", name(),
                      objectTemplate.name.empty() ? std::string("(factory)") : objectTemplate.name);
      return nullptr;
    }
    auto* marker = copy->GetComponent<PooledObject>();
    if (!marker) marker = copy->AddComponent<PooledObject>();
    marker->pool = this;
  }
  // Waking at the end of the scope can run component code that destroys the object; such a copy is
  // not recorded.
  if (copy->IsDestroyed()) return nullptr;
  copy->transform()->SetParent(transform(), true);
  made_.emplace_back(copy);
  return copy;
}

void ObjectPool::Initialize() {
  for (int i = 0; i < initialSize; ++i) {
    GameObject* copy = CreateInstance();
    // Stops at the first failure, so a template that makes nothing logs one error here, not
    // initialSize of them.
    if (!copy) return;
    copy->SetActive(false);
    instances.emplace_back(copy);
  }
}

GameObject* ObjectPool::GetObject() {
  GameObject* copy = nullptr;
  // Copies destroyed while idle (for example with an object they were moved under) are skipped.
  while (!copy && !instances.empty()) {
    copy = instances.back().get();
    instances.pop_back();
  }
  if (!copy) copy = CreateInstance();
  if (!copy) return nullptr;
  copy->SetActive(true);
  return copy;
}

bool ObjectPool::IsIdle(const GameObject* obj) const {
  return std::any_of(instances.begin(), instances.end(), [&](const Ref<GameObject>& r) { return r.get() == obj; });
}

void ObjectPool::ReturnObject(GameObject* obj) {
  if (!obj || obj->IsDestroyed()) return;
  // Tweens end before the object goes idle; one left running would keep changing the copy after
  // its next use began.
  eng::KillTweens(obj);
  obj->SetActive(false);
  // A duplicate entry would let GetObject hand the same copy to two users.
  if (!IsIdle(obj)) instances.emplace_back(obj);
}

void ObjectPool::ForgetDestroyed() {
  auto dead = [](const Ref<GameObject>& r) { return !r; };
  made_.erase(std::remove_if(made_.begin(), made_.end(), dead), made_.end());
  instances.erase(std::remove_if(instances.begin(), instances.end(), dead), instances.end());
}

void ObjectPool::Reset() {
  ForgetDestroyed();
  // Copies are gathered first and returned afterwards, because deactivating an object can run
  // component code that changes the lists or the tree. The Refs reveal a copy destroyed in the
  // meantime.
  std::vector<Ref<GameObject>> ours;
  for (auto& r : made_)
    if (!IsIdle(r.get())) ours.push_back(r);
  // Pooled objects of other pools that were placed under this pool's object go back to their own.
  std::vector<Ref<PooledObject>> strangers;
  CollectStrangers(gameObject(), strangers);
  for (auto& r : ours)
    if (GameObject* go = r.get()) ReturnObject(go);
  for (auto& r : strangers)
    if (PooledObject* p = r.get(); p && p->gameObject()->activeInHierarchy()) {
      // A stranger whose own pool is gone is adopted: it becomes idle here and can be handed out,
      // but it is not in made_, so CopyCount leaves it out.
      if (ObjectPool* owner = p->pool.get())
        owner->ReturnObject(p->gameObject());
      else
        ReturnObject(p->gameObject());
    }
}

void ObjectPool::CollectStrangers(const GameObject* go, std::vector<Ref<PooledObject>>& out) const {
  // An inactive object ends the walk for its whole subtree, since nothing beneath it can be active
  // in the hierarchy.
  if (!go->activeInHierarchy()) return;
  // The marker class is final: comparing the type is the cast, without walking class trees.
  for (const auto& c : go->components())
    if (c->IsAlive() && typeid(*c) == typeid(PooledObject))
      if (auto* p = static_cast<PooledObject*>(c.get()); !p->pool.Is(this)) out.emplace_back(p);
  for (const auto& child : go->children()) CollectStrangers(child.get(), out);
}

std::vector<Ref<ObjectPool>> ObjectPool::AllUnder(GameObject* root) {
  std::vector<Ref<ObjectPool>> pools;
  if (root)
    for (ObjectPool* p : root->GetComponentsInChildren<ObjectPool>(true)) pools.emplace_back(p);
  return pools;
}

int ObjectPool::CopyCount() {
  ForgetDestroyed();
  return static_cast<int>(made_.size());
}
