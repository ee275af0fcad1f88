#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/facepaint/FacePaintDataSet.h"
#include "game/minigames/facepaint/FacePaintGameManager.h"

namespace mischief::facepaint {

// Creates each face-paint stage: a copy of the kind's template, initialised with the entry's
// DataSet.
class FacePaintStageManager final
    : public KindStageManager<FacePaintStageManager, StageType::FacePaint, FacePaintGameManager,
                              FacePaintDataSet> {};

}  // namespace mischief::facepaint
