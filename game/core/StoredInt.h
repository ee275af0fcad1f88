#pragma once
#include <limits>

#include "game/core/SaveKeys.h"

namespace mischief {

// The Value property of a stored-value accessor: reading loads from the store with the default,
// assigning stores and saves at once. Nothing is cached.
//   ClearedLevel::Value = eng::SaturatingAdd(ClearedLevel::Value, 1);
// A count that cannot be negative names its floor: a stored value below it (bad data) reads as
// the floor, so it never turns into a negative level or price.
class StoredInt {
 public:
  constexpr StoredInt(StoreId store, const char* key, int defaultValue,
                      int lowest = std::numeric_limits<int>::min())
      : store_(store), key_(key), default_(defaultValue), lowest_(lowest) {}

  operator int() const;
  const StoredInt& operator=(int value) const;
  StoredInt(const StoredInt&) = delete;

 private:
  StoreId store_;
  const char* key_;
  int default_;
  int lowest_;
};

}  // namespace mischief
