#pragma once
#include <climits>
#include <optional>
#include <vector>

#include "engine/store/KeyValueStore.h"

namespace mischief {

// The two stores the game keeps. They are separate files, so keys of the same name (both have
// "ClearedLevel") never meet.
enum class StoreId { Settings, Save };

// One stored value: its store, key, default on load (none: only whether it exists matters) and
// the values a reader accepts. A value outside them (a hand-edited or damaged file) reads as the
// default with one diagnostic line, as a bad configuration value keeps its default. This is the
// one read check of stored numbers; what the game adds to them saturates at the top of the range.
struct StoredKey {
  StoreId store;
  const char* key;
  std::optional<int> defaultValue;
  int min = INT_MIN, max = INT_MAX;
};

// Everything the game persists; every value is a 32-bit integer.
namespace SaveKeys {
inline constexpr const char* CLEARED_LEVEL = "ClearedLevel";
inline constexpr const char* TOTAL_COIN = "TotalCoin";
inline constexpr const char* ROOM_LEVEL = "RoomLevel";
inline constexpr const char* TOWN_ITEM_COUNT = "town_item_count";
inline constexpr const char* INST_COUNT = "INST_COUNT";
inline constexpr const char* RWD_COUNT = "RWD_COUNT";
inline constexpr const char* ALREADY_RATED = "ALREADY_RATED";
inline constexpr const char* GDPR_OK = "GDPR_OK";
inline constexpr const char* CLEARED_SHUFFLE_TUTORIAL = "ClearedShuffleTutorial";
inline constexpr const char* CLEARED_GRAFFITI_TUTORIAL = "ClearedGraffitiTutorial";
inline constexpr const char* CLEARED_RUN_GAME_TUTORIAL = "ClearedRunGameTutorial";
inline constexpr const char* CLEARED_THROW_TUTORIAL = "ClearedThrowTutorial";
// The player's switches of the settings panel: 1 on, 0 off.
inline constexpr const char* SOUND_ON = "SoundOn";
inline constexpr const char* MUSIC_ON = "MusicOn";
inline constexpr const char* HAPTICS_ON = "HapticsOn";

inline const std::vector<StoredKey>& All() {
  static const std::vector<StoredKey> keys = {
      {StoreId::Settings, CLEARED_LEVEL, 0, 0},
      {StoreId::Save, CLEARED_LEVEL, 0, 0},
      {StoreId::Save, TOTAL_COIN, 0, 0},
      {StoreId::Save, ROOM_LEVEL, 0, 0},
      {StoreId::Save, TOWN_ITEM_COUNT, 99, 0},
      {StoreId::Save, INST_COUNT, 0, 0},
      {StoreId::Save, RWD_COUNT, 0, 0},
      {StoreId::Save, ALREADY_RATED, -1, -1, 1},
      {StoreId::Save, GDPR_OK, std::nullopt},
      {StoreId::Save, CLEARED_SHUFFLE_TUTORIAL, std::nullopt},
      {StoreId::Save, CLEARED_GRAFFITI_TUTORIAL, std::nullopt},
      {StoreId::Save, CLEARED_RUN_GAME_TUTORIAL, std::nullopt},
      {StoreId::Save, CLEARED_THROW_TUTORIAL, std::nullopt},
      {StoreId::Settings, SOUND_ON, 1},
      {StoreId::Settings, MUSIC_ON, 1},
      {StoreId::Settings, HAPTICS_ON, 1},
  };
  return keys;
}

// The value types of one store's keys: a file holding another type there counts as damaged.
inline eng::KeyValueStore::Schema SchemaOf(StoreId store) {
  eng::KeyValueStore::Schema schema;
  for (const StoredKey& k : All())
    if (k.store == store)
      schema.emplace(k.key, eng::StoreKeyRule(eng::StoreValueType::Int, k.min, k.max));
  return schema;
}
}  // namespace SaveKeys

}  // namespace mischief
