#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/lineway/LineWayDataSet.h"
#include "game/minigames/lineway/LineWayGameManager.h"
#include "game/minigames/lineway/LineWayLayout.h"

namespace mischief::lineway {

// Creates each line-way stage, built from the level its entry names (the layouts of
// assets/lineway/, read, checked and solved as the kind registers), else from the first.
class LineWayStageManager final
    : public KindStageManager<LineWayStageManager, StageType::LineWay, LineWayGameManager,
                              LineWayDataSet, LineWayLayout> {
 public:
  eng::GameObject* InitStage(const DataSet& data) override;
};

}  // namespace mischief::lineway
