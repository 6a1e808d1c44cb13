#pragma once
// Gives a pooled effect back to its pool after a fixed time in use.

#include "engine/core/GameObject.h"
#include "framework/PooledObject.h"

class AutoKillPooled : public eng::Component {
 public:
  float time = 2.0f;  // seconds of one use
  eng::Ref<PooledObject> pooledObject;
  float accTime = 0;  // seconds of the current use

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;
};
