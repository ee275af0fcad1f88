/*
 * Wraps any count or stage id into range with one shared remainder, and finds mission lines by
 * stage type.
 */
#include "game/core/StageSelection.h"

#include <cstdint>

namespace mischief {
namespace {
// Non-negative remainder; 64-bit so no intermediate overflows.
int64_t Mod(int64_t value, int64_t n) {
  // C++ % keeps the dividend's sign: for -1 and 5 it gives -1, adding 5 makes 4. The outer % turns
  // 0 + 5 back into 0. Callers rule out n = 0 first.
  return ((value % n) + n) % n;
}
}  // namespace

int GetStageId(const std::vector<int>& stageIndexList, int clearedLevel) {
  if (stageIndexList.empty()) return 0;
  return stageIndexList[static_cast<size_t>(
      Mod(clearedLevel, static_cast<int64_t>(stageIndexList.size())))];
}

int CatalogueIndex(int stageId, int catalogueSize) {
  if (catalogueSize <= 0) return -1;
  return static_cast<int>(Mod(stageId, catalogueSize));
}

std::optional<std::string> MissionLine(bool missionTextShow,
                                       const std::map<StageType, std::string>& missionTxts,
                                       StageType type) {
  if (!missionTextShow) return std::nullopt;
  auto it = missionTxts.find(type);
  if (it == missionTxts.end()) return std::nullopt;
  return it->second;
}

}  // namespace mischief
