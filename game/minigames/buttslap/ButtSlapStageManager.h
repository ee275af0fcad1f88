#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/buttslap/ButtSlapDataSet.h"
#include "game/minigames/buttslap/ButtSlapGameManager.h"

namespace mischief::buttslap {

// Creates each butt-slap stage: a copy of the kind's template, initialised with the entry's
// DataSet.
class ButtSlapStageManager final
    : public KindStageManager<ButtSlapStageManager, StageType::ButtSlap, ButtSlapGameManager,
                              ButtSlapDataSet> {};

}  // namespace mischief::buttslap
