#pragma once
// Tables of look-up cases shared by the tile pool and effect pool tests.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "framework/ObjectPool.h"

namespace test {

// A getter call and the field whose pool it must return (null: no pool).
struct PoolCase {
  const char* call;
  std::function<ObjectPool*()> get;
  const char* field;
};

template <class Pools>
void ExpectPools(const Pools& pools, std::initializer_list<PoolCase> cases) {
  for (const PoolCase& c : cases) {
    SCOPED_TRACE(c.call);
    ObjectPool* want = c.field ? pools.PoolByName(c.field) : nullptr;
    if (c.field) {
      EXPECT_NE(want, nullptr) << "no field " << c.field;
    }
    EXPECT_EQ(c.get(), want);
  }
}

// A call that must throw std::out_of_range with `message` in its text.
struct RangeErrorCase {
  std::function<void()> call;
  std::string message;
};

inline void ExpectRangeErrors(std::initializer_list<RangeErrorCase> cases) {
  for (const RangeErrorCase& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      c.call();
      ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace test
