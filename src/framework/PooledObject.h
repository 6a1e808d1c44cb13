#pragma once
// Marks a copy made by an ObjectPool and names the pool it goes back to.

#include "engine/core/GameObject.h"
#include "framework/ObjectPool.h"

class PooledObject final : public eng::Component {
 public:
  eng::Ref<ObjectPool> pool;

  // Gives the object back to its pool. When the pool no longer exists the copy cannot be reused,
  // so it is destroyed.
  void ReturnToPool() {
    eng::GameObject* go = gameObject();
    if (ObjectPool* p = pool.get())
      p->ReturnObject(go);
    else
      eng::GameObject::Destroy(go);
  }
};
