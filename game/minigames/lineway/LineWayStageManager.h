#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/lineway/LineWayDataSet.h"
#include "game/minigames/lineway/LineWayGameManager.h"

namespace mischief::lineway {

// Creates each line-way stage, built from the level its entry names (assets/lineway/), else
// from the first. An unknown name plays the first with a log line.
class LineWayStageManager final : public KindStageManager<LineWayStageManager, StageType::LineWay,
                                                          LineWayGameManager, LineWayDataSet> {
 public:
  eng::GameObject* InitStage(const DataSet& data) override;
};

}  // namespace mischief::lineway
