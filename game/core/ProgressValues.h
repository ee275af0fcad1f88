#pragma once
#include "game/core/StoredInt.h"

namespace mischief {

// The stored counters, each reached through its static Value. None of them can be negative: a
// damaged store's negative value reads as the default 0 (their range in SaveKeys).

// The count of cleared levels that drives the level loop (settings store).
struct ClearedLevel {
  static constexpr const char* key = SaveKeys::CLEARED_LEVEL;
  static constexpr int defaultValue = 0;
  static constexpr StoredInt Value{StoreId::Settings, key, defaultValue};
};

// The stand-alone next-level path's own count (save store); never read by the level loop.
struct SavedClearedLevel {
  static constexpr const char* KEY = SaveKeys::CLEARED_LEVEL;
  static constexpr int _defaultValue = 0;
  static constexpr StoredInt Value{StoreId::Save, KEY, _defaultValue};
};

struct TotalCoin {
  static constexpr const char* KEY = SaveKeys::TOTAL_COIN;
  static constexpr int defaultValue = 0;
  static constexpr StoredInt Value{StoreId::Save, KEY, defaultValue};
};

struct RoomLevel {
  static constexpr const char* KEY = SaveKeys::ROOM_LEVEL;
  static constexpr int defaultValue = 0;
  static constexpr StoredInt Value{StoreId::Save, KEY, defaultValue};
};

}  // namespace mischief
