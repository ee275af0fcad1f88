#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/match3d/Match3DDataSet.h"
#include "game/minigames/match3d/Match3DGameManager.h"

namespace mischief::match3d {

// Creates each match-3D stage: a copy of the kind's template, initialised with the entry's
// DataSet.
class Match3DStageManager final : public KindStageManager<Match3DStageManager, StageType::Match3D,
                                                          Match3DGameManager, Match3DDataSet> {};

}  // namespace mischief::match3d
