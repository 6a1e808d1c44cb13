#pragma once
// Live instances of a component type, for the systems that walk them every frame (renderers,
// cameras, colliders, canvases) without searching the scene. A component adds itself in its
// constructor and removes itself in its destructor; removal is O(1) through its slot.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// Creation order of registered components: the stable tie-break of sorting.
uint64_t NextCreationSerial();

template <class T>
class Registry {
 public:
  struct Slot {
    size_t index = static_cast<size_t>(-1);
  };

  static void Add(T* item, Slot& slot) {
    slot.index = items().size();
    items().push_back(item);
    slots().push_back(&slot);
  }
  static void Remove(T* item, Slot& slot) {
    auto& v = items();
    const size_t i = slot.index;
    if (i >= v.size() || v[i] != item) return;
    v[i] = v.back();
    slots()[i] = slots().back();
    slots()[i]->index = i;
    v.pop_back();
    slots().pop_back();
    slot.index = static_cast<size_t>(-1);
  }
  static const std::vector<T*>& All() { return items(); }

 private:
  static std::vector<T*>& items() {
    static std::vector<T*> v;
    return v;
  }
  static std::vector<Slot*>& slots() {
    static std::vector<Slot*> v;
    return v;
  }
};

}  // namespace eng
