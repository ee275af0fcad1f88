#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/runaway/RunCourse.h"
#include "game/minigames/runaway/RunGameDataSet.h"
#include "game/minigames/runaway/RunGameManager.h"

namespace mischief::runaway {

// Creates each run-away stage: a copy of the template laid out with the course the entry names
// ("level"), or the first shipped course, and the entry's chaser.
class RunGameStageManager final
    : public KindStageManager<RunGameStageManager, StageType::RunAway, RunGameManager,
                              RunGameDataSet, RunCourse> {};

}  // namespace mischief::runaway
