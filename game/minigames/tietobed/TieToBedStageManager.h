#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/tietobed/TieToBedDataSet.h"
#include "game/minigames/tietobed/TieToBedGameManager.h"

namespace mischief::tietobed {

// Creates each tie-to-bed stage: a copy of the kind's template, initialised with the entry's
// DataSet.
class TieToBedStageManager final
    : public KindStageManager<TieToBedStageManager, StageType::TieToBed, TieToBedGameManager,
                              TieToBedDataSet> {};

}  // namespace mischief::tietobed
