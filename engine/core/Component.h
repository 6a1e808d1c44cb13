#pragma once
// A behaviour attached to a GameObject. Lifecycle, as scene code expects it:
//   Awake      once, when the object is (or first becomes) active in the hierarchy
//   OnEnable   each time the component becomes active and enabled
//   Start      once, on the frame loop, before its first Update
//   Update     once per frame while active and enabled
//   OnDisable  each time it stops being active and enabled
//   OnDestroy  once, when it or its object is destroyed (after it was awakened)
// The engine visits only components whose class overrides Update, while they are enabled and
// active: the base Update notes that it was reached and the component leaves the frame's list
// for good (so an override must not call Component::Update).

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
  virtual void Update() { updates_ = Updates::No; }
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
  bool enabled_ = true;
  bool awakened_ = false;
  bool started_ = false;
  bool enabledState_ = false;  // OnEnable ran and OnDisable has not
  bool destroyed_ = false;
  bool startQueued_ = false;
  bool awakeQueued_ = false;  // created inside a build scope; Awake runs when the scope closes
  // Whether the class overrides Update: unknown until the engine has called it once.
  enum class Updates : uint8_t { Unknown, Yes, No };
  Updates updates_ = Updates::Unknown;
  bool inUpdateList_ = false;
  uint64_t updateSerial_ = 0;  // place in the engine's update order; 0 while unregistered
  std::unique_ptr<CancellationTokenSource> destroySource_;
};

}  // namespace eng

// Component::GetComponent is defined with GameObject; every user of a component gets both.
#include "engine/core/GameObject.h"
