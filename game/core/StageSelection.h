#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/StageData.h"

namespace mischief {

// The stage order, as pure functions (the remote list and the catalogue size come in).
//
// The stage id for a count of cleared levels: stageIndexList[clearedLevel mod length]. The
// remainder is taken non-negative, so a negative count still picks a list value. An empty list
// (the store keeps its built-in list, so this only happens with bad outside data) gives 0: the
// first catalogue entry.
int GetStageId(const std::vector<int>& stageIndexList, int clearedLevel);

// The catalogue entry a stage id selects: stageId mod catalogueSize, taken non-negative, so a
// negative value from the server never indexes out of range (-1 selects the last entry). -1 when
// the catalogue is empty.
int CatalogueIndex(int stageId, int catalogueSize);

// Both reductions in turn: the entry played after clearedLevel levels.
inline int SelectStageIndex(const std::vector<int>& stageIndexList, int clearedLevel,
                            int catalogueSize) {
  return CatalogueIndex(GetStageId(stageIndexList, clearedLevel), catalogueSize);
}

// The mission line to show above a stage of `type`, or nullopt to hide the mission group: shown
// only when missionTextShow is on and the kind has a line.
std::optional<std::string> MissionLine(bool missionTextShow,
                                       const std::map<StageType, std::string>& missionTxts,
                                       StageType type);

}  // namespace mischief
