#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/smashhead/SmashHeadDataSet.h"
#include "game/minigames/smashhead/SmashHeadGameManager.h"

namespace mischief::smashhead {

// Creates each smash-head stage: a copy of the kind's template, initialised with the entry's
// DataSet.
class SmashHeadStageManager final
    : public KindStageManager<SmashHeadStageManager, StageType::SmashHead, SmashHeadGameManager,
                              SmashHeadDataSet> {};

}  // namespace mischief::smashhead
