#pragma once
#include <string>

#include "engine/store/KeyValueStore.h"
#include "game/core/SaveKeys.h"

namespace mischief {

// The settings store and the save store, as "settings.json" and "save.json" in one directory.
// They open on first use in eng::DataDirectory(); OpenStores picks another directory (tests,
// the --data-dir flag) and loads both at once.
namespace Stores {
inline constexpr const char* SETTINGS_FILE = "settings.json";
inline constexpr const char* SAVE_FILE = "save.json";

void Open(const std::string& dir, eng::FileOps& fs = eng::PosixFileOps::Shared());
// Forgets both (the next use opens them again from disk, as a restart would).
void Close();
eng::KeyValueStore& Get(StoreId store);
}  // namespace Stores

inline eng::KeyValueStore& SettingsStore() {
  return Stores::Get(StoreId::Settings);
}
inline eng::KeyValueStore& SaveStore() {
  return Stores::Get(StoreId::Save);
}

}  // namespace mischief
