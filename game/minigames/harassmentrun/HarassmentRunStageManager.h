#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/harassmentrun/HarassmentPrankDataSet.h"
#include "game/minigames/harassmentrun/HarassmentRunGameManager.h"

namespace mischief::harassmentrun {

// Creates each harassment-run stage: a copy of the template with the entry's victim and rider.
class HarassmentRunStageManager final
    : public KindStageManager<HarassmentRunStageManager, StageType::HarassmentRun,
                              HarassmentRunGameManager, HarassmentPrankDataSet> {};

}  // namespace mischief::harassmentrun
