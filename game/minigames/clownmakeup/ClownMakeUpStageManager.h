#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/clownmakeup/ClownMakeUpDataSet.h"
#include "game/minigames/clownmakeup/ClownMakeUpGameManager.h"

namespace mischief::clownmakeup {

// Creates each make-up stage: a copy of the kind's template.
class ClownMakeUpStageManager final
    : public KindStageManager<ClownMakeUpStageManager, StageType::ClownMakeUp,
                              ClownMakeUpGameManager, ClownMakeUpDataSet> {};

}  // namespace mischief::clownmakeup
