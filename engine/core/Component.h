#pragma once
// A behaviour attached to a GameObject. Lifecycle, as scene code expects it:
//   Awake      once, when the object is (or first becomes) active in the hierarchy
//   OnEnable   each time the component becomes active and enabled
//   Start      once, on the frame loop, before its first Update
//   Update     once per frame while active and enabled
//   OnDisable  each time it stops being active and enabled
//   OnDestroy  once, when it or its object is destroyed (after it was awakened)
// The engine visits only components whose class overrides Update, while they are enabled and
// active: the base Update, once reached, takes the component (and later ones of its class) off
// the frame's list for good, so an override must not call Component::Update.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tasks/Cancellation.h"

namespace eng {

class GameObject;
class Transform;

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return owner_; }
  Transform* transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

  // Cancelled when this component or its object is destroyed.
  CancellationToken DestroyToken();

  template <class T>
  T* GetComponent() const;

 protected:
  Component() = default;
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Engine;
  friend class BuildScope;
  void RunAwake();
  void RunStart();
  void RefreshEnabled();  // calls OnEnable/OnDisable when the effective state changed
  void RunDestroy();

  GameObject* owner_ = nullptr;
  uint64_t updateSerial_ = 0;  // place in the engine's update order; 0 while unregistered
  uint32_t updateSlot_ = UINT32_MAX;  // where it was last put in the update list
  uint32_t startSlot_ = 0;            // its place in the engine's start queue
  uint32_t startQueue_ = 0;           // and which queue that is
  bool enabled_ = true;
  bool awakened_ = false;
  bool started_ = false;
  bool enabledState_ = false;  // OnEnable ran and OnDisable has not
  bool destroyed_ = false;
  bool startQueued_ = false;
  bool awakeQueued_ = false;  // created inside a build scope; Awake runs when the scope closes
  bool inUpdateList_ = false;
  bool updates_ = true;  // false once the base Update was reached: the class does not override it
  std::unique_ptr<CancellationTokenSource> destroySource_;
};

}  // namespace eng

// Component::GetComponent is defined with GameObject; every user of a component gets both.
#include "engine/core/GameObject.h"
