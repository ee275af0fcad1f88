#pragma once
#include "game/core/SaveKeys.h"

namespace mischief {

// The Value property of a stored-value accessor: reading loads from the store with the default,
// assigning stores and saves at once. Nothing is cached.
//   ClearedLevel::Value = ClearedLevel::Value + 1;
class StoredInt {
 public:
  constexpr StoredInt(StoreId store, const char* key, int defaultValue)
      : store_(store), key_(key), default_(defaultValue) {}

  operator int() const;
  const StoredInt& operator=(int value) const;
  StoredInt(const StoredInt&) = delete;

 private:
  StoreId store_;
  const char* key_;
  int default_;
};

}  // namespace mischief
