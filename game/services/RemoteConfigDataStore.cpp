/*
 * Supplies the store's built-in stage order and claims the single instance when its object wakes,
 * keeping that object across scene loads.
 */
#include "game/services/RemoteConfigDataStore.h"

namespace mischief {

std::vector<int> RemoteConfigDataStore::DefaultStageIndexList() {
  return {32, 34, 38, 12, 13, 14, 20, 40, 36, 44, 42, 8,  5,  21, 46, 23, 50, 48, 4,
          15, 17, 19, 6,  10, 9,  0,  1,  7,  12, 13, 14, 20, 16, 2,  18, 11, 8,  5,
          21, 22, 23, 49, 3,  4,  15, 17, 19, 6,  10, 9,  31, 33, 37, 12, 13, 14, 20,
          39, 35, 43, 41, 8,  5,  21, 45, 23, 50, 47, 4,  15, 17, 19, 6,  10, 9};
}

void RemoteConfigDataStore::Awake() {
  if (!CheckInstance()) return;
  // The root is what has to be kept: a parent destroyed with its scene would take this object
  // along.
  eng::DontDestroyOnLoad(transform().root()->gameObject());
  _IsDebug = false;
}

}  // namespace mischief
