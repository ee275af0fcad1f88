#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/pipe/PipeDataSet.h"
#include "game/minigames/pipe/PipeGameManager.h"

namespace mischief::pipe {

// Creates each pipe stage, built from the level its entry names (assets/pipe/), else from the
// first, and initialised with the entry's data set. An unknown name plays the first with a log
// line.
class PipeStageManager final
    : public KindStageManager<PipeStageManager, StageType::Pipe, PipeGameManager, PipeDataSet> {
 public:
  eng::GameObject* InitStage(const DataSet& data) override;
};

}  // namespace mischief::pipe
