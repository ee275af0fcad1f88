#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/buttjutsu/ButtJutsuDataSet.h"
#include "game/minigames/buttjutsu/ButtJutsuGameManager.h"

namespace mischief::buttjutsu {

// Creates each butt-jutsu stage: a copy of the kind's template, initialised with the entry's
// DataSet.
class ButtJutsuStageManager final
    : public KindStageManager<ButtJutsuStageManager, StageType::ButtJutsu, ButtJutsuGameManager,
                              ButtJutsuDataSet> {};

}  // namespace mischief::buttjutsu
