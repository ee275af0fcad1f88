#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/dighole/DigHoleDataSet.h"
#include "game/minigames/dighole/DigHoleGameManager.h"

namespace mischief::dighole {

// Creates each dig-hole stage: a copy of the kind's template, initialised with the entry's
// DataSet.
class DigHoleStageManager final : public KindStageManager<DigHoleStageManager, StageType::DigHole,
                                                          DigHoleGameManager, DigHoleDataSet> {};

}  // namespace mischief::dighole
