#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/windowclean/WindowCleanDataSet.h"
#include "game/minigames/windowclean/WindowCleanGameManager.h"

namespace mischief::windowclean {

// Creates each window-clean stage: a copy of the kind's template.
class WindowCleanStageManager final
    : public KindStageManager<WindowCleanStageManager, StageType::WindowClean,
                              WindowCleanGameManager, WindowCleanDataSet> {};

}  // namespace mischief::windowclean
