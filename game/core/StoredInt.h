#pragma once
#include "game/core/SaveKeys.h"

namespace mischief {

// The Value property of a stored-value accessor: reading loads from the store with the default,
// assigning stores and saves at once (or with the open Stores::WriteGroup). Nothing is cached.
//   ClearedLevel::Value = eng::SaturatingAdd(ClearedLevel::Value, 1);
// The store checks what it reads against the key's range (SaveKeys): a count never reads below 0,
// so it never turns into a negative level or price.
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
