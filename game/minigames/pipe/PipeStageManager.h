#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/pipe/PipeDataSet.h"
#include "game/minigames/pipe/PipeGameManager.h"
#include "game/minigames/pipe/PipeLayout.h"

namespace mischief::pipe {

// Creates each pipe stage, built from the level its entry names (the layouts of assets/pipe/,
// read, checked and solved as the kind registers), else from the first, and initialised with the
// entry's data set.
class PipeStageManager final : public KindStageManager<PipeStageManager, StageType::Pipe,
                                                       PipeGameManager, PipeDataSet, PipeLayout> {
 public:
  eng::GameObject* InitStage(const DataSet& data) override;
};

}  // namespace mischief::pipe
