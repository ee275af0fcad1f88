#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/paintchair/PaintChairDataSet.h"
#include "game/minigames/paintchair/PaintChairGameManager.h"

namespace mischief::paintchair {

// Creates each paint-chair stage: a copy of the kind's template, initialised with the entry's
// DataSet.
class PaintChairStageManager final
    : public KindStageManager<PaintChairStageManager, StageType::PaintChair, PaintChairGameManager,
                              PaintChairDataSet> {};

}  // namespace mischief::paintchair
