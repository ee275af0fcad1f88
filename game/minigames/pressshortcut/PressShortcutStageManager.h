#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/pressshortcut/PressShortcutDataSet.h"
#include "game/minigames/pressshortcut/PressShortcutManager.h"

namespace mischief::pressshortcut {

// Creates each press-shortcut stage: a copy of the kind's template, given the entry's shortcut.
class PressShortcutStageManager final
    : public KindStageManager<PressShortcutStageManager, StageType::PressShortcut,
                              PressShortcutManager, PressShortcutDataSet> {};

}  // namespace mischief::pressshortcut
