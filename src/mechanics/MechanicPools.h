#pragma once
// Reading an entry of an effect array (a pool per step or per colour) that may be shorter than
// the index asked for.

#include <vector>

#include "engine/core/Object.h"
#include "framework/ObjectPool.h"

inline ObjectPool* PoolAt(const std::vector<eng::Ref<ObjectPool>>& pools, int i) {
  return i >= 0 && i < static_cast<int>(pools.size()) ? pools[static_cast<size_t>(i)].get() : nullptr;
}
