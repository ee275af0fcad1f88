#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/shuffle/BugGameManager.h"
#include "game/minigames/shuffle/ShuffleDataSet.h"

namespace mischief::shuffle {

// Creates each shuffle stage: a copy of the kind's template, initialised with the entry's
// DataSet.
class ShuffleStageManager final : public KindStageManager<ShuffleStageManager, StageType::Shuffle,
                                                          BugGameManager, ShuffleDataSet> {};

}  // namespace mischief::shuffle
