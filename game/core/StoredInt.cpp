/*
 * Both operators go through Stores, which opens the files on first use if needed.
 */
#include "game/core/StoredInt.h"

#include "game/core/Stores.h"

namespace mischief {

StoredInt::operator int() const {
  return Stores::Get(store_).GetInt(key_, default_);
}

const StoredInt& StoredInt::operator=(int value) const {
  Stores::SetInt(store_, key_, value);
  return *this;
}

}  // namespace mischief
