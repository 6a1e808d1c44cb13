#pragma once
// Base of everything that lives in a scene, and the weak handle that reads as null once its target
// has been destroyed.

#include <memory>

namespace eng {

// Shared between an object and every handle to it; `alive` turns false when the object is destroyed.
struct AliveBlock {
  bool alive = true;
};

class Object {
 public:
  Object() : alive_(std::make_shared<AliveBlock>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { alive_->alive = false; }

  // False from the moment the object is destroyed (its memory may stay until the frame ends).
  bool IsAlive() const { return alive_->alive; }
  const std::shared_ptr<AliveBlock>& AliveHandle() const { return alive_; }

 protected:
  void MarkDestroyed() { alive_->alive = false; }

 private:
  std::shared_ptr<AliveBlock> alive_;
};

// Weak reference to a scene object or component. Reads as null once the target is destroyed, so a
// stored reference never dangles.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p) {
    if (p) block_ = static_cast<const Object*>(p)->AliveHandle();
  }
  template <class U>
  Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}

  T* get() const { return (block_ && block_->alive) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }
  void reset() {
    block_.reset();
    ptr_ = nullptr;
  }
  // Identity comparison, also valid after destruction (the raw address is kept).
  bool Is(const T* p) const { return ptr_ == p && p != nullptr; }
  T* raw() const { return ptr_; }

 private:
  std::shared_ptr<AliveBlock> block_;
  T* ptr_ = nullptr;
};

template <class T, class U>
bool operator==(const Ref<T>& a, const Ref<U>& b) {
  return a.get() == b.get();
}
template <class T, class U>
bool operator==(const Ref<T>& a, const U* b) {
  return a.get() == b;
}
template <class T>
bool operator==(const Ref<T>& a, std::nullptr_t) {
  return a.get() == nullptr;
}

}  // namespace eng
