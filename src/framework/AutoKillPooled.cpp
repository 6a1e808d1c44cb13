#include "framework/AutoKillPooled.h"

#include "engine/core/Engine.h"

void AutoKillPooled::OnEnable() { accTime = 0; }

void AutoKillPooled::Start() { pooledObject = GetComponent<PooledObject>(); }

void AutoKillPooled::Update() {
  accTime += eng::Engine::Get().time().deltaTime();
  if (accTime < time) return;
  if (PooledObject* p = pooledObject.get()) {
    p->ReturnToPool();
  } else if (PooledObject* own = GetComponent<PooledObject>()) {
    pooledObject = own;
    own->ReturnToPool();
  } else {
    // Not made by a pool: nothing can reuse it, so it goes for good.
    eng::GameObject::Destroy(gameObject());
  }
}
