#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/cuttheboard/CutTheBoardDataSet.h"
#include "game/minigames/cuttheboard/CutTheBoardGameManager.h"
#include "game/minigames/cuttheboard/CutTheBoardLayout.h"

namespace mischief::cuttheboard {

// Creates each cut-the-board stage from the level its entry names (the layouts of
// assets/cuttheboard/, read and checked as the kind registers), else from the first.
class CutTheBoardStageManager final
    : public KindStageManager<CutTheBoardStageManager, StageType::CutTheBoard,
                              CutTheBoardGameManager, CutTheBoardDataSet, CutTheBoardLayout> {
 public:
  eng::GameObject* InitStage(const DataSet& data) override;
};

}  // namespace mischief::cuttheboard
