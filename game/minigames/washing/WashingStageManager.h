#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/washing/WashingDataSet.h"
#include "game/minigames/washing/WashingGameManager.h"

namespace mischief::washing {

// Creates each washing stage: a copy of the kind's template, its target replaced by the entry's.
class WashingStageManager final : public KindStageManager<WashingStageManager, StageType::Washing,
                                                          WashingGameManager, WashingDataSet> {};

}  // namespace mischief::washing
