#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/baseballfist/BaseBallFistDataSet.h"
#include "game/minigames/baseballfist/BaseBallFistGameManager.h"

namespace mischief::baseballfist {

// Creates each baseball-fist stage: a copy of the kind's template, initialised with the entry's
// DataSet.
class BaseBallFistStageManager final
    : public KindStageManager<BaseBallFistStageManager, StageType::BaseBallFist,
                              BaseBallFistGameManager, BaseBallFistDataSet> {};

}  // namespace mischief::baseballfist
